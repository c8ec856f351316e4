/*
 * Plays tool sounds by numeric key and silences them when the tool rests. Some keys name a clip
 * directly; others name a family, and a rotating digit is appended to pick the variant. playAudio
 * remembers the last key and ignores repeats, so tools may call it every frame without restarting
 * the clip. update sends "-1" on release or when the pointer drops below the toolbar line, which
 * stops the source and lets the same key sound again.
 */
#include "game/animation_audio/ToolAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/core/PlayPointer.h"
#include "game/core/ToolbarLayout.h"

namespace {

// Each count must match the digits present in the map: with four strokes, keys "130" to "133" are
// reached. A larger count would yield keys with no clip.
constexpr int kBrushStrokes = 4;
constexpr int kCombStrokes = 3;
constexpr int kSaddles = 5;
constexpr int kBlankets = 4;
constexpr int kBridles = 8;
constexpr int kRosettes = 5;

// Moves a rotation counter to the next variant and returns its digit.
std::string next(int& counter, int variants) {
    // Starting from -1, four variants give 0, 1, 2, 3 and then 0 again.
    counter = (counter + 1) % variants;
    return std::to_string(counter);
}

} // namespace

void ToolAudio::awake() {
    m_mapAnAu = {
        {"100", m_acShower},       {"11", m_acSponge},        {"12", m_acSoapLoop},      {"130", m_acBrushStroke1},
        {"131", m_acBrushStroke2}, {"132", m_acBrushStroke3}, {"133", m_acBrushStroke4}, {"210", m_acComb1},
        {"211", m_acComb2},        {"212", m_acComb3},        {"220", m_acScissorSnip2}, {"221", m_acScissorSnip3},
        {"222", m_acScissorSnip4}, {"223", m_acScissorSnip5}, {"41", m_acHairSpray},     {"42", m_acSpotSpray},
        {"43", m_acBodySpray},     {"44", m_acHoofPaint},     {"610", m_acSaddle1},      {"611", m_acSaddle2},
        {"612", m_acSaddle3},      {"613", m_acSaddle4},      {"614", m_acSaddle5},      {"620", m_acBlanket1},
        {"621", m_acBlanket2},     {"622", m_acBlanket3},     {"623", m_acBlanket4},     {"630", m_acBridle1},
        {"631", m_acBridle2},      {"632", m_acBridle3},      {"633", m_acBridle4},      {"634", m_acBridle5},
        {"635", m_acBridle6},      {"636", m_acBridle7},      {"637", m_acBridle8},      {"640", m_acRosette1},
        {"641", m_acRosette2},     {"642", m_acRosette3},     {"643", m_acRosette4},     {"644", m_acRosette5},
    };
    // One step before the first variant, because next advances before it returns.
    m_iBrush = m_iComb = m_iSaddle = m_iBlanket = m_iBridle = m_iRosette = -1;
}

void ToolAudio::update() {
    // Without a main camera there is no pointer world point to test against the toolbar.
    if (eng::Camera::main() && play::pointerWorldPoint().y < toolbarlayout::kToolbarTop)
        playAudio("-1");
    if (eng::Input::getMouseButtonUp(0))
        playAudio("-1");
}

void ToolAudio::playAudio(const std::string& key) {
    if (key == m_nameAC)
        return;
    // Stored even if the key turns out to be unknown; such a key leaves the current sound running.
    m_nameAC = key;

    // Accessory sounds switch looping off before they start, whereas brush and comb strokes keep
    // the source's present setting.
    auto accessory = [&](int& counter, int variants) {
        if (eng::AudioSource* s = source())
            s->setLoop(false);
        play(key + next(counter, variants));
    };
    if (key == "13") {
        play(key + next(m_iBrush, kBrushStrokes));
    } else if (key == "21") {
        play(key + next(m_iComb, kCombStrokes));
    } else if (key == "61") {
        accessory(m_iSaddle, kSaddles);
    } else if (key == "62") {
        accessory(m_iBlanket, kBlankets);
    } else if (key == "63") {
        accessory(m_iBridle, kBridles);
    } else if (key == "64") {
        accessory(m_iRosette, kRosettes);
    } else if (m_mapAnAu.count(key) != 0) {
        // Full keys such as "220" arrive here with their digit already chosen by the caller.
        play(key);
    } else if (key == "-1") {
        if (eng::AudioSource* s = source())
            s->stop();
    }
}

eng::AudioSource* ToolAudio::source() const { return object().getComponent<eng::AudioSource>(); }

void ToolAudio::play(const std::string& key) {
    auto it = m_mapAnAu.find(key);
    eng::AudioSource* s = source();
    // A missing entry or unset clip leaves the source as it was, though the variant counter has
    // already moved on.
    if (it == m_mapAnAu.end() || !it->second || !s)
        return;
    s->setClip(it->second);
    s->play();
}
