/*
 * Checks which selection sound TapSound plays for a toolbar icon, both when a name is handed to it
 * and when a simulated press hits a collider. A single table of keys and fields fills the player
 * and states the expected results, with clips named after their fields. Presses go through the
 * input system and a world step, then the source is read before the release. The last test covers
 * the name rules alone, without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/animation_audio/TapSound.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"
#include "tests/game/animation_audio/AudioTestScene.h"

using audiotest::clip;
using audiotest::kDt;

namespace {

using Field = eng::Ref<eng::AudioClip> TapSound::*;

// Expands to two initialisers, the field's name and its member pointer, which fill the last two
// members of KeyCase.
#define FIELD(f) #f, &TapSound::f
struct KeyCase {
    const char* key;
    const char* field;
    Field member;
};
// Keys have to match the player's map letter for letter, odd spellings such as StaraightIron
// included. The table is also the list of fields that get a clip.
const KeyCase kKeys[] = {
    {"A_CLEAN_SpongeIcon", FIELD(m_acToolSponge)},
    {"A_CLEAN_ShampooIcon", FIELD(m_acToolSoapDispenser)},
    {"A_CLEAN_BrushIcon", FIELD(m_acToolHandBrush)},
    {"A_CLEAN_HairDryerIcon", FIELD(m_acToolHairDryer)},
    {"B_HAIRCUT_CombIcon", FIELD(m_acToolComb)},
    {"B_HAIRCUT_ScissorsIcon", FIELD(m_acToolScissor)},
    {"B_HAIRCUT_RazorIcon", FIELD(m_acToolShaver)},
    {"B_HAIRCUT_GGIcon", FIELD(m_acToolHairGrow)},
    {"C_HAIRSTYLE_WaveIronIcon", FIELD(m_acToolHairCurlers)},
    {"C_HAIRSTYLE_StaraightIronIcon", FIELD(m_acToolStraighteners)},
    {"C_HAIRSTYLE_PlaitIcon", FIELD(m_acToolBraids)},
    {"C_HAIRSTYLE_KnotIcon", FIELD(m_acToolKnot)},
    {"D3_COLOURLAB_SprayBodyIcon", FIELD(m_acToolBodyColour)},
    {"D1_COLOURLAB_SprayBodyIconhair", FIELD(m_acToolHairSprayColour)},
    {"E_STICKERSGLITTERS_Flat1pIcon", FIELD(m_acToolRoundSticker)},
    {"E_STICKERSGLITTERS_Flat2pIcon", FIELD(m_acToolDismondsSticker)},
    {"E_STICKERSGLITTERS_Flat3pIcon", FIELD(m_acToolTrianglesSticker)},
    {"E_STICKERSGLITTERS_Flat4pIcon", FIELD(m_acToolStarSticker)},
    {"E_STICKERSGLITTERS_Flat5pIcon", FIELD(m_acToolDropSticker)},
    {"E_STICKERSGLITTERS_Flat6pIcon", FIELD(m_acToolHeartSticker)},
    {"E_STICKERSGLITTERS_Flat7pIcon", FIELD(m_acToolSparklySticker)},
    {"group5", FIELD(m_acToolLegTape)},
    {"Blanket", FIELD(m_acToolBlanket)},
    {"Saddle", FIELD(m_acToolSaddle)},
    {"Headstall", FIELD(m_acToolBridle)},
    {"group4", FIELD(m_acToolRosette)},
    {"photobooth", FIELD(m_acTapCommon)},
};
#undef FIELD

// The player on "goTabSound" with every clip field holding a clip named after the field, a camera
// looking at the toolbar icons, built as a play scene is.
class TapSoundTest : public audiotest::SoundWorld {
  protected:
    TapSoundTest() {
        eng::Screen::setSize(1280, 720);
        // The builder captures this and sets source and player, so both stay null until loadScene
        // runs it at the end of the constructor.
        world.registerScene("play", [this] {
            eng::Object& o = eng::Object::create(std::string(names::goTabSound));
            source = &o.addComponent<eng::AudioSource>();
            source->setPlayOnAwake(false);
            player = &o.addComponent<TapSound>();
            // The clips are assigned while the scene is being built, before any frame has run.
            for (const auto& k : kKeys)
                player->*k.member = clip(k.field, 0.3f);

            eng::Object& cam = eng::Object::create(std::string(names::MainCamera));
            cam.setTag(eng::Camera::kMainTag);
            cam.setPosition({0, 0, -10});
            auto& c = cam.addComponent<eng::Camera>();
            c.setOrthographic(true);
            c.setOrthographicSize(10); // 1280 x 720 shows x -17.8..17.8, y -10..10
        });
        world.loadScene("play");
    }

    // Reads the clip only while the source is playing, so "-" covers both a stopped source and one
    // that never had a clip.
    std::string playingClip() const { return source->isPlaying() ? source->clip()->name() : std::string("-"); }

    // An icon with a collider on a layer at world x (y 0), optionally under a parent.
    eng::Object& icon(const std::string& name, float x, int layer = layers::Tool, eng::Object* parent = nullptr) {
        eng::Object& o = eng::Object::create(name, parent);
        o.setPosition({x, 0, 0});
        o.setLayer(layer);
        o.addComponent<eng::BoxCollider>(eng::Vec3{}, eng::Vec3{2, 2, 2});
        return o;
    }
    // Presses and releases at world x (y 0); returns what played on the press.
    std::string tapAt(float x) {
        // Silences the previous tap, so a sound heard afterwards belongs to this press.
        source->stop();
        // The screen's centre, pixel 640, is world x 0: x -12 lands on pixel 208 and x 12 on pixel
        // 1072. The y of 360 is half of 720, which is world y 0.
        const float sx = 640.0f + x * 36.0f; // 720 px over 20 units
        auto& input = eng::InputSystem::get();
        input.push(eng::InputEvent::pointerDown({sx, 360}));
        // The pushed event is handled during this step, so the sound has to be read after it and
        // before the release, which might otherwise change the result.
        world.step(kDt);
        std::string heard = playingClip();
        input.push(eng::InputEvent::pointerUp({sx, 360}));
        // Lets the release be handled too, so the next tap starts with the pointer up.
        world.step(kDt);
        return heard;
    }

    TapSound* player = nullptr;
    eng::AudioSource* source = nullptr;
};

} // namespace

TEST_F(TapSoundTest, EveryIconNamePlaysItsSelectionSound) {
    // Both sides have 27 entries; with every key below playing its own field, the map has no key
    // that this table lacks.
    ASSERT_EQ(player->m_mapToolSelect.size(), std::size(kKeys));
    for (const auto& k : kKeys) {
        source->stop();
        player->playTapAudio(k.key);
        EXPECT_EQ(playingClip(), k.field) << k.key;
    }
}

TEST_F(TapSoundTest, NamesOutsideTheMapPlayNothing) {
    // Includes near misses of real keys: photoBooth differs from photobooth only in case, Saddle1
    // has a digit too many, and group6 follows the mapped group4 and group5.
    for (const char* name : {"", "B_HAIRCUT", "E_STICKERSGLITTERS_Flat8pIcon", "photoBooth", "Saddle1", "group6"}) {
        player->playTapAudio(name);
        EXPECT_EQ(playingClip(), "-") << '"' << name << '"';
    }
}

TEST_F(TapSoundTest, CommonTapAndLegTapeCall) {
    player->playTap();
    EXPECT_EQ(playingClip(), "m_acTapCommon");
    // Despite its name this call plays a sound: it looks up the key it is given, and group4 is the
    // rosette.
    player->PlayNoAudio("group4");
    EXPECT_EQ(playingClip(), "m_acToolRosette");
}

TEST_F(TapSoundTest, PressesVoiceOnlyThePhotoBoothControls) {
    eng::Object& group4 = eng::Object::create("group4");
    struct PressCase {
        const char* name;
        float x;
        const char* heard;
    };
    // The icons stand 4 units apart and their boxes are 2 wide, so a press at one centre cannot
    // touch a neighbour.
    const PressCase cases[] = {
        {"G_PHOTOBOOTH_FrameIcon", -12, "m_acTapCommon"},
        {"A_CLEAN_SpongeIcon", -8, "-"}, // voiced by the tool handler
        {"E_STICKERSGLITTERS_Flat2pIcon", -4, "-"},
        {"SPORTY_BlanketIcon", 0, "-"}, // files as "Blanket"
        {"RosetteIcon", 4, "-"},        // under "group4"
        {"SomethingElse", 8, "-"},      // not in the map
    };
    // The x value picks out the RosetteIcon row, the only one that needs group4 as its parent.
    for (const auto& c : cases)
        icon(c.name, c.x, layers::Tool, c.x == 4 ? &group4 : nullptr);
    // Its name points to the photo booth, so a sound here would mean that the layer was not taken
    // into account.
    icon("PHOTOBOOTH_OnThePonyLayer", 12, layers::Pony);

    for (const auto& c : cases)
        EXPECT_EQ(tapAt(c.x), c.heard) << c.name;
    EXPECT_EQ(tapAt(12), "-") << "only toolbar icons are looked at";
}

// Uses plain TEST, as reduceName and voicedElsewhere are static and need no player. The cases show
// the order of the rules: Blanket wins over Saddle when a name has both, an object's own family
// wins over its parent group, the parent's name is used for Rosette2, and a name that fits no
// family comes back unchanged.
TEST(TapSoundNames, HitObjectsAreFiledUnderTheirFamily) {
    const struct {
        const char* name;
        const char* parent;
        const char* reduced;
    } cases[] = {
        {"NERD_BlanketSaddle", "x", "Blanket"}, {"Saddle_03", "group4", "Saddle"},
        {"HeadstallIcon", "x", "Headstall"},    {"G_PHOTOBOOTH_Filter", "x", "photobooth"},
        {"Rosette2", "group4", "group4"},       {"B_HAIRCUT_CombIcon", "group1", "B_HAIRCUT_CombIcon"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TapSound::reduceName(c.name, c.parent), c.reduced) << c.name;
    // This is why the press test hears only the photo booth icon: the other families count as
    // voiced elsewhere.
    EXPECT_FALSE(TapSound::voicedElsewhere("photobooth"));
    EXPECT_TRUE(TapSound::voicedElsewhere("group5"));
    EXPECT_TRUE(TapSound::voicedElsewhere("D3_COLOURLAB_SprayBodyIcon"));
}
