/*
 * Starts, fades, stops and removes tool sounds, keeping one object handle per kind so that
 * different kinds can sound together. Most starts go through playOnce, which leaves a playing
 * sound alone and otherwise replaces it. The volume methods work on the two shaver sounds, and the
 * raising ones also restart a silent sound. The cutting sound has no timed end: DestroyObj removes
 * it, directly or through the delay set by InvokeDestroy.
 */
#include "game/animation_audio/usingtool.h"

#include "engine/audio/AudioSource.h"
#include "game/animation_audio/AudioMessages.h"
#include "game/animation_audio/SoundObjects.h"
#include "game/core/UiEvents.h"

namespace {

constexpr std::string_view kScissorSnip = "audiousingtools/6e_SCISSORsnip5";
constexpr std::string_view kShaverRunning = "audiousingtools/7a_SHAVERloopRUNNING";
constexpr std::string_view kShaverCutting = "audiousingtools/7b_SHAVERloopCUTTING";
constexpr std::string_view kHairGrow = "audiousingtools/8_HAIRgrow";
constexpr std::string_view kCurling = "audiousingtools/9_CURLINGhair";
constexpr std::string_view kStraightening = "audiousingtools/10_STRAIGHTENINGhair";
constexpr std::string_view kBraiding = "audiousingtools/11_Braiding";
constexpr std::string_view kRubberCaps = "audiousingtools/12_RUBBERcaps";
constexpr std::string_view kBodySpray = "audiousingtools/13_BODYcolourSpray";
constexpr std::string_view kHairSpray = "audiousingtools/14_HAIRcolourSpray";
constexpr std::string_view kHoofPaint = "audiousingtools/16_HOOFpaint";

constexpr float kOneShotLife = 2.0f;
// Negative, so playOnce schedules no destroy and the sound object stays until something else
// removes it.
constexpr float kKeep = -1.0f;
constexpr float kRunningRestartLife = 6.0f;
constexpr float kRunningLow = 0.2f;
constexpr float kRunningLowFade = 0.5f;
constexpr float kRunningHigh = 1.0f;
constexpr float kRunningHighFade = 0.8f;
constexpr float kCuttingLow = 0.4f;
constexpr float kCuttingLowFade = 0.4f;
constexpr float kCuttingHigh = 0.8f;
constexpr float kCuttingHighFade = 0.2f;
constexpr float kCuttingEndDelay = 0.5f;

} // namespace

void usingtool::bindMessages(eng::MessageTable<usingtool>& t) {
    t.on(msg::InvokeDestroy, &usingtool::InvokeDestroy);
    t.on(msg::CancelInvodeObj, &usingtool::CancelInvodeObj);
    // InvokeDestroy names this message in its delayed call, so the removal depends on this
    // binding.
    t.on(msg::DestroyObj, &usingtool::DestroyObj);
}

void usingtool::start() {
    // The callback tests a handle instead of using a raw this, so an event that finds the
    // component gone does nothing.
    backBtn_.hold(ui_events::BackBtn.connect([self = eng::Handle<usingtool>(this)](const std::string& value) {
        if (self)
            self->BoothHide(value);
    }));
}

void usingtool::onDestroy() { backBtn_.reset(); }

// Calling this again while the kind still plays changes nothing, not even its remaining life. The
// scissor snip passes 2.0 and is destroyed after 2 s; the cutting shaver passes -1.0 and gets no
// timed end.
void usingtool::playOnce(eng::Handle<eng::Object>& kind, std::string_view path, float destroyAfter) {
    if (sounds::playing(kind))
        return;
    // The destroy is tied to a successful replace, so a failed one schedules nothing.
    if (sounds::replace(kind, path) && destroyAfter >= 0.0f)
        sounds::destroy(kind, destroyAfter);
}

void usingtool::PlayScissorAudio() { playOnce(CutHairAudio, kScissorSnip, kOneShotLife); }
void usingtool::PlayOutOfHairAudio() { playOnce(ToolAudio, kShaverRunning, kOneShotLife); }
void usingtool::PlayCutHairAudio() { playOnce(CutHairToolAudio, kShaverCutting, kKeep); }
void usingtool::PlayGrowHairAudio() { playOnce(growhairaudio, kHairGrow, kOneShotLife); }
void usingtool::PlayChangeHairMatAudio() { playOnce(_ChangeHairMat, kCurling, kOneShotLife); }
void usingtool::PlayChangeHairMatBackAudio() { playOnce(_ChangeHairMatBack, kStraightening, kOneShotLife); }
void usingtool::PlayChangeHairKnotAudio() { playOnce(_ChangeHairKnot, kBraiding, kOneShotLife); }
void usingtool::PlayChangeHairKnotSmallAudio() { playOnce(_ChangeHairKnotSmall, kRubberCaps, kOneShotLife); }
void usingtool::PlayChangeBodyColor() { playOnce(ChangeBodyColorAudio, kBodySpray, kOneShotLife); }
// Uses the same clip as the body colour but its own handle, so one does not hold back the other.
void usingtool::PlayChangeColor() { playOnce(changeColorAudio, kBodySpray, kOneShotLife); }
void usingtool::PlayChangeFootColor() { playOnce(ChangeafootColor, kHoofPaint, kOneShotLife); }

void usingtool::PlayChangeHairColorAudio() {
    // Asks whether the object is live, not whether it plays, so StopChangeHairColorAudio has to
    // destroy it before a new one can be made.
    if (!sounds::live(_ChangeHairColor))
        _ChangeHairColor = sounds::create(kHairSpray);
}

void usingtool::StopChangeHairColorAudio() {
    sounds::stop(_ChangeHairColor);
    sounds::destroy(_ChangeHairColor);
}

void usingtool::StopOutOfHairAudio() { sounds::stop(ToolAudio); }
void usingtool::StopCutHairAudio() { sounds::stop(CutHairToolAudio); }
void usingtool::StopScissorAudio() { sounds::stop(CutHairAudio); }
void usingtool::StopGrowHairAudio() { sounds::stop(growhairaudio); }

void usingtool::ChangeOutOfHairAudioVolumeLower() {
    if (sounds::playing(ToolAudio))
        sounds::fade(ToolAudio, kRunningLow, kRunningLowFade);
}

void usingtool::ChangeOutOfHairAudioVolumeHigh() {
    if (!sounds::playing(ToolAudio)) {
        // A restart gets 6 s of life instead of playOnce's 2 s, and no fade; a later call during
        // that time fades it to 1.0.
        if (sounds::replace(ToolAudio, kShaverRunning))
            sounds::destroy(ToolAudio, kRunningRestartLife);
    } else {
        sounds::fade(ToolAudio, kRunningHigh, kRunningHighFade);
    }
}

void usingtool::ChangeCutHairAudioVolumeLower() {
    if (sounds::playing(CutHairToolAudio))
        sounds::fade(CutHairToolAudio, kCuttingLow, kCuttingLowFade);
}

void usingtool::ChangeCutHairAudioVolumeHigh() {
    // Restarted without a timed destroy, as in PlayCutHairAudio, so DestroyObj still has to end
    // it.
    if (!sounds::playing(CutHairToolAudio))
        sounds::replace(CutHairToolAudio, kShaverCutting);
    else
        sounds::fade(CutHairToolAudio, kCuttingHigh, kCuttingHighFade);
}

void usingtool::InvokeDestroy() { invoke(msg::DestroyObj, kCuttingEndDelay); }
// Cancels by the same message that InvokeDestroy schedules; cutting again within the 0.5 s can
// thus keep the sound.
void usingtool::CancelInvodeObj() { cancelInvoke(msg::DestroyObj); }
void usingtool::DestroyObj() { sounds::destroy(CutHairToolAudio); }

void usingtool::BoothHide(const std::string& names) {
    if (names == "camera")
        StopOutOfHairAudio();
}
