#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
}

// The sound of a tool at work on the pony, keyed by tool number as text, on the object "goToolAudio"
// with one audio source. A key plays once until "-1" (pointer on the toolbar or released) stops it;
// brush, comb, saddle, blanket, bridle and rosette rotate through their variants.
class ToolAudio : public eng::Component {
    ENG_COMPONENT(ToolAudio)
  public:
    eng::Ref<eng::AudioClip> m_acTemp;
    eng::Ref<eng::AudioClip> m_acBlowHigh;
    eng::Ref<eng::AudioClip> m_acBlowLow;
    eng::Ref<eng::AudioClip> m_acShower;
    eng::Ref<eng::AudioClip> m_acSprayHair;
    eng::Ref<eng::AudioClip> m_acSponge;
    eng::Ref<eng::AudioClip> m_acSoapLoop;
    eng::Ref<eng::AudioClip> m_acBrushStroke1;
    eng::Ref<eng::AudioClip> m_acBrushStroke2;
    eng::Ref<eng::AudioClip> m_acBrushStroke3;
    eng::Ref<eng::AudioClip> m_acBrushStroke4;
    eng::Ref<eng::AudioClip> m_acComb1;
    eng::Ref<eng::AudioClip> m_acComb2;
    eng::Ref<eng::AudioClip> m_acComb3;
    eng::Ref<eng::AudioClip> m_acScissorSnip2;
    eng::Ref<eng::AudioClip> m_acScissorSnip3;
    eng::Ref<eng::AudioClip> m_acScissorSnip4;
    eng::Ref<eng::AudioClip> m_acScissorSnip5;
    eng::Ref<eng::AudioClip> m_acBodySpray;
    eng::Ref<eng::AudioClip> m_acHairSpray;
    eng::Ref<eng::AudioClip> m_acSpotSpray;
    eng::Ref<eng::AudioClip> m_acHoofPaint;
    eng::Ref<eng::AudioClip> m_acSaddle1;
    eng::Ref<eng::AudioClip> m_acSaddle2;
    eng::Ref<eng::AudioClip> m_acSaddle3;
    eng::Ref<eng::AudioClip> m_acSaddle4;
    eng::Ref<eng::AudioClip> m_acSaddle5;
    eng::Ref<eng::AudioClip> m_acBlanket1;
    eng::Ref<eng::AudioClip> m_acBlanket2;
    eng::Ref<eng::AudioClip> m_acBlanket3;
    eng::Ref<eng::AudioClip> m_acBlanket4;
    eng::Ref<eng::AudioClip> m_acBridle1;
    eng::Ref<eng::AudioClip> m_acBridle2;
    eng::Ref<eng::AudioClip> m_acBridle3;
    eng::Ref<eng::AudioClip> m_acBridle4;
    eng::Ref<eng::AudioClip> m_acBridle5;
    eng::Ref<eng::AudioClip> m_acBridle6;
    eng::Ref<eng::AudioClip> m_acBridle7;
    eng::Ref<eng::AudioClip> m_acBridle8;
    eng::Ref<eng::AudioClip> m_acRosette1;
    eng::Ref<eng::AudioClip> m_acRosette2;
    eng::Ref<eng::AudioClip> m_acRosette3;
    eng::Ref<eng::AudioClip> m_acRosette4;
    eng::Ref<eng::AudioClip> m_acRosette5;

    /// Key to clip, built before the first frame.
    std::map<std::string, eng::Ref<eng::AudioClip>> m_mapAnAu;
    /// The last key played.
    std::string m_nameAC;
    int m_iBrush = -1;
    int m_iComb = -1;
    int m_iSaddle = -1;
    int m_iBlanket = -1;
    int m_iBridle = -1;
    int m_iRosette = -1;

    void awake() override;
    void update() override;

    /// Plays the sound of a key: a tool number as text, or "-1" to stop. The last key is not replayed.
    void playAudio(const std::string& key);

  private:
    void play(const std::string& key);
    eng::AudioSource* source() const;
};
