/*
 * Checks how a key string picks a clip on ToolAudio's single source. A key names one clip, steps
 * through a group of variants, plays nothing or, as "-1", stops the sound. Each listed clip field
 * gets a clip named after itself, so the source's clip tells which field was played. The last key
 * is kept in m_nameAC and repeating it changes nothing until a stop, so press follows each key
 * with "-1".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/animation_audio/ToolAudio.h"
#include "game/core/SceneNames.h"
#include "tests/game/animation_audio/AudioTestScene.h"

using audiotest::clip;
using audiotest::kDt;

namespace {

using ToolAudioField = eng::Ref<eng::AudioClip> ToolAudio::*;

// The player on "goToolAudio", each clip field holding a clip named after the field. Built inside
// a scene, as the play scene does, so the map is made from the filled fields.
class ToolAudioTest : public audiotest::SoundWorld {
  protected:
    ToolAudioTest() {
        world.registerScene("play", [this] {
            eng::Object& o = eng::Object::create(std::string(names::goToolAudio));
            source = &o.addComponent<eng::AudioSource>();
            source->setPlayOnAwake(false);
            player = &o.addComponent<ToolAudio>();
            for (const auto& [name, field] : allFields())
                player->*field = clip(name, 0.4f);
        });
        // Loading runs the builder above, which sets player and source before a test body uses
        // them.
        world.loadScene("play");
    }

    static std::vector<std::pair<std::string, ToolAudioField>> allFields();
    // A dash stands for silence, since a stopped source may still hold its last clip.
    std::string playingClip() const { return source->isPlaying() ? source->clip()->name() : std::string("-"); }
    // One press of a tool: its key, then the release.
    std::string press(const std::string& key) {
        player->playAudio(key);
        // Read before the "-1", which silences the source and lets the same key count as a new
        // press.
        std::string heard = playingClip();
        player->playAudio("-1");
        return heard;
    }

    ToolAudio* player = nullptr;
    eng::AudioSource* source = nullptr;
};

// The macro takes the name and the member pointer from one token, so a clip's name cannot drift
// from its field.
#define FIELD(f)                                                                                                       \
    std::pair<std::string, ToolAudioField> { #f, &ToolAudio::f }
std::vector<std::pair<std::string, ToolAudioField>> ToolAudioTest::allFields() {
    return {FIELD(m_acShower),       FIELD(m_acSponge),       FIELD(m_acSoapLoop),     FIELD(m_acBrushStroke1),
            FIELD(m_acBrushStroke2), FIELD(m_acBrushStroke3), FIELD(m_acBrushStroke4), FIELD(m_acComb1),
            FIELD(m_acComb2),        FIELD(m_acComb3),        FIELD(m_acScissorSnip2), FIELD(m_acScissorSnip3),
            FIELD(m_acScissorSnip4), FIELD(m_acScissorSnip5), FIELD(m_acBodySpray),    FIELD(m_acHairSpray),
            FIELD(m_acSpotSpray),    FIELD(m_acHoofPaint),    FIELD(m_acSaddle1),      FIELD(m_acSaddle2),
            FIELD(m_acSaddle3),      FIELD(m_acSaddle4),      FIELD(m_acSaddle5),      FIELD(m_acBlanket1),
            FIELD(m_acBlanket2),     FIELD(m_acBlanket3),     FIELD(m_acBlanket4),     FIELD(m_acBridle1),
            FIELD(m_acBridle2),      FIELD(m_acBridle3),      FIELD(m_acBridle4),      FIELD(m_acBridle5),
            FIELD(m_acBridle6),      FIELD(m_acBridle7),      FIELD(m_acBridle8),      FIELD(m_acRosette1),
            FIELD(m_acRosette2),     FIELD(m_acRosette3),     FIELD(m_acRosette4),     FIELD(m_acRosette5),
            FIELD(m_acTemp),         FIELD(m_acBlowHigh),     FIELD(m_acBlowLow),      FIELD(m_acSprayHair)};
}
#undef FIELD

// counter holds the zero-based position in variants of the clip played last, with -1 before the
// first press.
struct RotationCase {
    const char* key;
    int ToolAudio::*counter;
    std::vector<std::string> variants; // clip fields in the order they play
};

const RotationCase kRotations[] = {
    {"13", &ToolAudio::m_iBrush, {"m_acBrushStroke1", "m_acBrushStroke2", "m_acBrushStroke3", "m_acBrushStroke4"}},
    {"21", &ToolAudio::m_iComb, {"m_acComb1", "m_acComb2", "m_acComb3"}},
    {"61", &ToolAudio::m_iSaddle, {"m_acSaddle1", "m_acSaddle2", "m_acSaddle3", "m_acSaddle4", "m_acSaddle5"}},
    {"62", &ToolAudio::m_iBlanket, {"m_acBlanket1", "m_acBlanket2", "m_acBlanket3", "m_acBlanket4"}},
    {"63",
     &ToolAudio::m_iBridle,
     {"m_acBridle1", "m_acBridle2", "m_acBridle3", "m_acBridle4", "m_acBridle5", "m_acBridle6", "m_acBridle7",
      "m_acBridle8"}},
    {"64", &ToolAudio::m_iRosette, {"m_acRosette1", "m_acRosette2", "m_acRosette3", "m_acRosette4", "m_acRosette5"}},
};

} // namespace

TEST_F(ToolAudioTest, CountersStartBeforeTheFirstVariant) {
    for (const auto& r : kRotations)
        EXPECT_EQ(player->*r.counter, -1) << r.key;
    EXPECT_EQ(player->m_nameAC, "");
}

TEST_F(ToolAudioTest, RotatingToolsCycleThroughTheirVariantsPressByPress) {
    for (const auto& r : kRotations) {
        SCOPED_TRACE(r.key);
        std::vector<std::string> heard;
        // One press more than there are variants: key "21" gives m_acComb1, m_acComb2, m_acComb3
        // and then m_acComb1 again, which leaves the counter at 0.
        for (std::size_t i = 0; i <= r.variants.size(); ++i)
            heard.push_back(press(r.key));
        std::vector<std::string> expected = r.variants;
        expected.push_back(r.variants.front()); // one more press starts over
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(player->*r.counter, 0);
    }
}

// Each group has its own counter, so a comb press between two brush presses does not move the
// brush on.
TEST_F(ToolAudioTest, RotationsKeepTheirOwnPlaceWhenToolsAlternate) {
    EXPECT_EQ(press("13"), "m_acBrushStroke1");
    EXPECT_EQ(press("21"), "m_acComb1");
    EXPECT_EQ(press("13"), "m_acBrushStroke2");
    EXPECT_EQ(press("21"), "m_acComb2");
}

TEST_F(ToolAudioTest, PlainKeysPlayTheirClip) {
    // A third digit picks a variant directly, counted from 0: "130" is the first brush stroke,
    // "212" the third comb and "637" the eighth bridle. The snips are numbered from 2, so "220" is
    // m_acScissorSnip2 and "223" is m_acScissorSnip5.
    const std::pair<const char*, const char*> cases[] = {
        {"100", "m_acShower"},   {"11", "m_acSponge"},        {"12", "m_acSoapLoop"},      {"41", "m_acHairSpray"},
        {"42", "m_acSpotSpray"}, {"43", "m_acBodySpray"},     {"44", "m_acHoofPaint"},     {"130", "m_acBrushStroke1"},
        {"212", "m_acComb3"},    {"220", "m_acScissorSnip2"}, {"223", "m_acScissorSnip5"}, {"637", "m_acBridle8"},
    };
    for (const auto& [key, field] : cases)
        EXPECT_EQ(press(key), field) << key;
}

TEST_F(ToolAudioTest, StickerAndLegTapeNumbersPlayNothing) {
    for (const char* key : {"51", "52", "53", "54", "55", "56", "65", "0", "99"}) {
        EXPECT_EQ(press(key), "-") << key;
    }
    // The key is remembered even though no clip plays for it; press would hide that by ending with
    // "-1".
    player->playAudio("65");
    EXPECT_EQ(player->m_nameAC, "65");
}

TEST_F(ToolAudioTest, SameKeyDoesNotRestartUntilStopped) {
    player->playAudio("11");
    // Half of the 0.4 s clip, so the source is still playing and a restart would show as a jump
    // back to 0.
    run(0.2f);
    const float position = source->time();
    player->playAudio("11");
    EXPECT_NEAR(source->time(), position, 1e-6f) << "the sponge sound was restarted";
    EXPECT_EQ(player->m_nameAC, "11");
    player->playAudio("-1");
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(player->m_nameAC, "-1");
    player->playAudio("-1"); // again: nothing
    player->playAudio("11");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(ToolAudioTest, AccessorySoundsSwitchLoopingOff) {
    source->setLoop(true);
    press("12");
    EXPECT_TRUE(source->loop()) << "tool-work sounds leave the source's looping alone";
    for (const char* key : {"61", "62", "63", "64"}) {
        // Set again for each key, because the press before it has switched looping off.
        source->setLoop(true);
        press(key);
        EXPECT_FALSE(source->loop()) << key;
    }
}

TEST_F(ToolAudioTest, PointerOnTheToolbarOrReleasedStopsTheSound) {
    // A camera whose view spans y -10..10: screen y 540 of 720 is world y 5, screen y 180 is -5.
    eng::Screen::setSize(1280, 720);
    eng::Object& cam = eng::Object::create(std::string(names::MainCamera));
    cam.setTag(eng::Camera::kMainTag);
    cam.setPosition({0, 0, -10});
    auto& c = cam.addComponent<eng::Camera>();
    c.setOrthographic(true);
    // Half the view's height: 540 of 720 is 0.75 of a 20-unit span from -10, which is 5.
    c.setOrthographicSize(10);
    auto& input = eng::InputSystem::get();

    // The pointer goes down and a frame passes before the sound starts, since a pointer that is
    // not held stops the sound.
    input.push(eng::InputEvent::pointerDown({640, 540}));
    world.step(kDt);
    player->playAudio("11");
    // Short of the clip's 0.4 s, so silence after the next frame comes from the toolbar and not
    // from the clip's end.
    run(0.2f);
    EXPECT_TRUE(source->isPlaying()) << "held above the toolbar";
    EXPECT_EQ(player->m_nameAC, "11");

    input.push(eng::InputEvent::pointerMove({640, 180}));
    world.step(kDt);
    EXPECT_FALSE(source->isPlaying()) << "slid onto the toolbar";
    EXPECT_EQ(player->m_nameAC, "-1");

    input.push(eng::InputEvent::pointerMove({640, 540}));
    world.step(kDt);
    // The stop left "-1" behind, so the same key counts as new although the pointer has stayed
    // down.
    player->playAudio("11");
    input.push(eng::InputEvent::pointerUp({640, 540}));
    world.step(kDt);
    EXPECT_FALSE(source->isPlaying()) << "released";
    EXPECT_EQ(player->m_nameAC, "-1");
}
