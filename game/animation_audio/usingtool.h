#pragma once
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/EventLink.h"

// One-shot and looping sounds of hair and colour work, each a sound object made from a resource path,
// with volume fades for the razor. Lives on the object "AudioWithFade". Answers "InvokeDestroy",
// "CancelInvodeObj" and its own delayed "DestroyObj" (the razor's cutting sound ends 0.5 s after the
// last cut); BoothHide receives the back-button event UI_Btn.BackBtn from the first frame on.
class usingtool : public eng::Component {
    ENG_COMPONENT(usingtool)
  public:
    static void bindMessages(eng::MessageTable<usingtool>& t);

    void start() override;
    void onDestroy() override;

    // The current sound object of each kind.
    eng::Handle<eng::Object> ToolAudio;        // shaver running
    eng::Handle<eng::Object> CutHairAudio;     // scissor snip
    eng::Handle<eng::Object> CutHairToolAudio; // shaver cutting
    eng::Handle<eng::Object> ChangeBodyColorAudio;
    eng::Handle<eng::Object> ChangeafootColor;
    eng::Handle<eng::Object> changeColorAudio;
    eng::Handle<eng::Object> growhairaudio;
    eng::Handle<eng::Object> _ChangeHairMat;
    eng::Handle<eng::Object> _ChangeHairMatBack;
    eng::Handle<eng::Object> _ChangeHairKnotSmall;
    eng::Handle<eng::Object> _ChangeHairKnot;
    eng::Handle<eng::Object> _ChangeHairColor;

    /// Scissor snip, once per cut.
    void PlayScissorAudio();
    /// The shaver running in the air.
    void PlayOutOfHairAudio();
    /// The shaver cutting; it lasts until DestroyObj.
    void PlayCutHairAudio();
    /// Running shaver down to 0.2 (0.5 s).
    void ChangeOutOfHairAudioVolumeLower();
    /// Running shaver up to 1.0 (0.8 s), or started for 6 s when silent.
    void ChangeOutOfHairAudioVolumeHigh();
    /// Cutting shaver down to 0.4 (0.4 s).
    void ChangeCutHairAudioVolumeLower();
    /// Cutting shaver up to 0.8 (0.2 s), or started when silent.
    void ChangeCutHairAudioVolumeHigh();
    /// Stops the shaver's running sound.
    void StopOutOfHairAudio();
    /// Stops the shaver's cutting sound.
    void StopCutHairAudio();
    /// Stops the scissor snip.
    void StopScissorAudio();
    /// Hair growing.
    void PlayGrowHairAudio();
    /// Stops the hair-growing sound.
    void StopGrowHairAudio();
    /// Wave iron.
    void PlayChangeHairMatAudio();
    /// Straightening iron.
    void PlayChangeHairMatBackAudio();
    /// Plait.
    void PlayChangeHairKnotAudio();
    /// Knot (rubber caps).
    void PlayChangeHairKnotSmallAudio();
    /// Hair colour spray; made once and kept until StopChangeHairColorAudio.
    void PlayChangeHairColorAudio();
    /// Stops and removes the hair colour spray.
    void StopChangeHairColorAudio();
    /// Body colour spray.
    void PlayChangeBodyColor();
    /// Leg and spot colour spray.
    void PlayChangeColor();
    /// Hoof paint.
    void PlayChangeFootColor();
    /// Schedules DestroyObj in 0.5 s.
    void InvokeDestroy();
    /// Cancels a scheduled DestroyObj.
    void CancelInvodeObj();
    /// Removes the shaver's cutting sound.
    void DestroyObj();
    /// Back-button event receiver: "camera" stops the running sound.
    void BoothHide(const std::string& names);

  private:
    EventLink backBtn_;

    // Plays a one-shot of a kind unless its previous copy still plays; destroyAfter < 0 keeps it.
    void playOnce(eng::Handle<eng::Object>& kind, std::string_view path, float destroyAfter);
};
