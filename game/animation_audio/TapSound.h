#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
}

// The short sound of choosing a tool, keyed by icon name, and the common button tap. Lives on the
// object "goTabSound" with one audio source. The tool handlers voice their icons through
// playTapAudio; its own press check only voices the photo-booth controls (the common tap).
class TapSound : public eng::Component {
    ENG_COMPONENT(TapSound)
  public:
    eng::Ref<eng::AudioClip> m_acToolSponge;
    eng::Ref<eng::AudioClip> m_acToolSoapDispenser;
    eng::Ref<eng::AudioClip> m_acToolHandBrush;
    eng::Ref<eng::AudioClip> m_acToolHairDryer;
    eng::Ref<eng::AudioClip> m_acToolComb;
    eng::Ref<eng::AudioClip> m_acToolScissor;
    eng::Ref<eng::AudioClip> m_acToolShaver;
    eng::Ref<eng::AudioClip> m_acToolHairGrow;
    eng::Ref<eng::AudioClip> m_acToolHairCurlers;
    eng::Ref<eng::AudioClip> m_acToolStraighteners;
    eng::Ref<eng::AudioClip> m_acToolBraids;
    eng::Ref<eng::AudioClip> m_acToolKnot;
    eng::Ref<eng::AudioClip> m_acToolBodyColour;
    eng::Ref<eng::AudioClip> m_acToolHairSprayColour;
    eng::Ref<eng::AudioClip> m_acToolRoundSticker;
    eng::Ref<eng::AudioClip> m_acToolDismondsSticker;
    eng::Ref<eng::AudioClip> m_acToolTrianglesSticker;
    eng::Ref<eng::AudioClip> m_acToolStarSticker;
    eng::Ref<eng::AudioClip> m_acToolDropSticker;
    eng::Ref<eng::AudioClip> m_acToolHeartSticker;
    eng::Ref<eng::AudioClip> m_acToolSparklySticker;
    eng::Ref<eng::AudioClip> m_acToolSaddle;
    eng::Ref<eng::AudioClip> m_acToolBlanket;
    eng::Ref<eng::AudioClip> m_acToolBridle;
    eng::Ref<eng::AudioClip> m_acToolRosette;
    eng::Ref<eng::AudioClip> m_acToolLegTape;
    eng::Ref<eng::AudioClip> m_acTapCommon;

    /// Icon name to selection sound, built before the first frame.
    std::map<std::string, eng::Ref<eng::AudioClip>> m_mapToolSelect;
    /// Layers of the toolbar icons the press check looks at.
    std::uint32_t toollayer = 0;

    TapSound();

    void awake() override;
    void update() override;

    /// Plays the selection sound of the named icon; names outside the map play nothing.
    void playTapAudio(const std::string& name);
    /// Same as playTapAudio (the leg-tape icon's call).
    void PlayNoAudio(const std::string& name);
    /// Plays the common tap.
    void playTap();

    /// The name the press check files a hit object under ("Blanket", "Saddle", "Headstall",
    /// "photobooth", "group4" for rosette icons, else the object's own name).
    static std::string reduceName(const std::string& name, const std::string& parentName);
    /// True for the reduced names the press check leaves to the tool handlers.
    static bool voicedElsewhere(const std::string& reduced);

  private:
    void play(const eng::Ref<eng::AudioClip>& clip);
    eng::AudioSource* source() const;
};
