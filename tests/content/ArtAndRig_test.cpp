// The art manifest as resources, and pony models built from rigs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/art/ArtLibrary.h"
#include "content/pony/HairAnchor.h"
#include "content/pony/PonyTemplate.h"
#include "content/pony/Rig.h"
#include "engine/core/Log.h"
#include "engine/media/Image.h"
#include "engine/media/ImageCodec.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/colour/PonyPartInfo.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"

namespace {

namespace fs = std::filesystem;
using ms::content::ArtOptions;

// Hands back an empty folder for the given name. What an earlier run left there is deleted first,
// so two folders needed at the same time must have different names. MS_TEST_OUTPUT, when set,
// replaces the build tree's test-output folder as the base.
fs::path scratch(const std::string& name) {
    const char* out = std::getenv("MS_TEST_OUTPUT");
    fs::path dir = fs::path(out ? out : MS_BINARY_DIR "/test-output") / "content" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Makes the parent folders first, because an ofstream does not create them and would fail
// silently. Binary mode keeps the PNG bytes from newline translation. The stream is a temporary
// that closes at the end of the statement, so the file is complete on return.
void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The pictures are plain squares; their edge length is what later tells a test which density's
// file was loaded.
void writePng(const fs::path& file, int size) {
    const auto png = eng::encodePng(eng::Image::filled(size, size, 4, 200));
    write(file, std::string(png.begin(), png.end()));
}

// Counts log entries that contain the text, whatever their level. An entry that holds the text
// twice still counts once.
int warnings(const eng::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const eng::LogEntry& e : log.entries())
        n += e.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

class ArtLibrary : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is named after the running test, so tests of this fixture do not wipe each
        // other's files.
        dir = scratch(::testing::UnitTest::GetInstance()->current_test_info()->name());
        writePng(dir / "icons/a.png", 2);
        writePng(dir / "icons/a@2x.png", 4);
        writePng(dir / "hair/h@2x.png", 4);
        // This file exists but does not decode, while ui/missing in the manifest has no file at
        // all: the two ways a listed picture can fail.
        write(dir / "ui/broken@2x.png", "this is not a picture");
        // The 1x size given for icons/a, 48 by 24, differs from the real 2 by 2 picture on purpose
        // of the size check: a world size taken from the pixels would come out wrong. hair/h has
        // only a 2x entry, which the density fallback needs.
        write(dir / "manifest.json", R"({"version": 1, "textures": {
            "icons/a": {"1x": {"file": "icons/a.png", "width": 48, "height": 24}, "2x": {"file": "icons/a@2x.png"}},
            "hair/h": {"2x": {"file": "hair/h@2x.png", "width": 4, "height": 4}},
            "ui/missing": {"2x": {"file": "ui/missing@2x.png"}},
            "ui/broken": {"2x": {"file": "ui/broken@2x.png"}}},
            "rigs": {"KID": "ponies/KID/rig.json"}})");
    }
    // The registered resources are static and outlive the fixture, so they are dropped before
    // another test registers its own.
    void TearDown() override { eng::Resources::clear(); }

    fs::path dir;
    eng::World world;
    eng::LogCapture log;
};

TEST_F(ArtLibrary, RegistersEveryPictureUnderItsResourcePathAtTheChosenDensity) {
    // Four is the number of manifest entries, including the missing and the broken picture:
    // registering does not depend on whether a file can be loaded.
    EXPECT_EQ(ms::content::registerArt(ArtOptions{2, dir}), 4);
    auto a = ms::content::artTexture("icons/a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width(), 4);
    EXPECT_EQ(a->wrapMode(), eng::TextureWrap::Clamp) << "sprites must not bleed across their edges";
    auto h = ms::content::artTexture("hair/h");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->wrapMode(), eng::TextureWrap::Repeat) << "hair bands repeat along the strand";
    // The world size follows the manifest's 1x pixels at 24 to the unit: 48 / 24 = 2 wide and 24 /
    // 24 = 1 high, even though density 2 was chosen.
    EXPECT_EQ(ms::content::artWorldSize("icons/a"), (eng::Vec2{2, 1}));
    EXPECT_EQ(ms::content::rigFile("KID"), dir / "ponies/KID/rig.json");
    EXPECT_TRUE(ms::content::rigFile("NOBODY").empty());

    // Cleared before registering at density 1, so that the 4 pixel texture loaded above cannot
    // answer for the 2 pixel one.
    eng::Resources::clear();
    EXPECT_EQ(ms::content::registerArt(ArtOptions{1, dir}), 4);
    ASSERT_TRUE(ms::content::artTexture("icons/a"));
    EXPECT_EQ(ms::content::artTexture("icons/a")->width(), 2);
    ASSERT_TRUE(ms::content::artTexture("hair/h")) << "a density the manifest lacks falls back to the other";
}

TEST_F(ArtLibrary, MissingOrBrokenPicturesLoadAsNullWithOneLogLineEach) {
    ms::content::registerArt(ArtOptions{2, dir});
    // Drops whatever registering logged, so the counts below cover the loads alone.
    log.clear();
    // Three rounds show that a failure is remembered: a loader that reported again on each request
    // would give counts of 3, not 1.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(ms::content::artTexture("ui/missing"));
        EXPECT_FALSE(ms::content::artTexture("ui/broken"));
        // This name is not in the manifest, yet it must behave like the listed pictures that fail.
        EXPECT_FALSE(ms::content::artTexture("ui/unknown"));
    }
    EXPECT_EQ(warnings(log, "ui/missing"), 1);
    EXPECT_EQ(warnings(log, "ui/broken"), 1);
    EXPECT_EQ(warnings(log, "ui/unknown"), 1);
}

TEST_F(ArtLibrary, AFolderWithoutAReadableManifestRegistersNothing) {
    // A second folder is needed because the fixture's own already holds a good manifest.
    const fs::path empty = scratch("NoManifest");
    EXPECT_EQ(ms::content::registerArt(ArtOptions{2, empty}), 0);
    write(empty / "manifest.json", "{ not json");
    EXPECT_EQ(ms::content::registerArt(ArtOptions{2, empty}), 0);
    // One line from each of the two calls: first for the absent file, then for the one that does
    // not parse.
    EXPECT_EQ(warnings(log, "manifest"), 2);
    EXPECT_TRUE(ms::content::artRoot().empty());
}

// The error field is a fragment that must occur in the parser's message, so the rest of the
// wording may change freely.
struct BadRig {
    const char* name;
    const char* json;
    const char* error;
};

TEST(Rig, RejectsRigsThatCannotBuildAModel) {
    const BadRig cases[] = {
        {"not json", "{", "parse"},
        {"no parts", R"({"pony": "KID", "parts": []})", "no parts"},
        {"child first", R"({"parts": [{"name": "a", "parent": "b"}, {"name": "b", "parent": ""}]})",
         "before its parent"},
        {"two roots", R"({"parts": [{"name": "a", "parent": ""}, {"name": "b", "parent": ""}]})", "more than one root"},
        {"nameless", R"({"parts": [{"parent": ""}]})", "without a name"},
    };
    for (const BadRig& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that a message from the case before cannot satisfy the
        // search below.
        std::string error;
        EXPECT_FALSE(ms::content::parseRig(c.json, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// A small model with every kind of part the builder treats differently.
constexpr const char* kRig = R"({
  "pony": "KID", "namespace": "KID", "ponyname": "KID_idle01_noArea",
  "bodyColor": [1, 0.9, 0.7, 1], "hairColor": [1, 0.5, 0.2, 1],
  "hairTextures": {"loose": ["hair/a", "hair/b"], "braid": "hair/c", "knots": "hair/d"},
  "parts": [
    {"name": "KID_idle01_noArea", "parent": "", "texture": null, "pos": [0, 0], "size": [0, 0], "z": 0, "visible": true, "tint": false},
    {"name": "KID:Geo", "parent": "KID_idle01_noArea", "texture": null, "pos": [0, 0], "size": [0, 0], "z": 0, "visible": true, "tint": false},
    {"name": "KID:KID_head", "parent": "KID:Geo", "texture": "ponies/KID/KID_head", "pos": [-9, 13], "size": [6, 5], "z": -0.3,
     "visible": true, "tint": true, "needdark": 2, "color": [1, 0.9, 0.7, 1], "collider": "KID_Body_Collider"},
    {"name": "KID:KID_marker_A", "parent": "KID:Geo", "texture": "ponies/KID/KID_marker_A", "pos": [2, 9], "size": [1, 1], "z": -0.02,
     "visible": true, "tint": true, "collider": "KID:KID_marker_A_Collider", "collider_boxes": [[0.1, 0, 0.5, 0.5], [-0.2, 0.1, 0.3, 0.3]]},
    {"name": "KID:KID_frontLegTape", "parent": "KID:Geo", "texture": "ponies/KID/KID_frontLegTape", "pos": [-2, 4], "size": [1, 2], "z": 0.06,
     "visible": false, "tint": true, "collider": "KID:KID_frontLegTape_Collider", "tag": "legtape_tag"},
    {"name": "KID:KID_eyeWhiteRed", "parent": "KID:KID_head", "texture": "ponies/KID/KID_eyeWhiteRed", "pos": [0, 1], "size": [2, 3], "z": 0,
     "visible": false, "tint": false},
    {"name": "KID:dirt_01", "parent": "KID_idle01_noArea", "texture": null, "pos": [1, 8], "size": [2.4, 1.7], "z": -0.45, "visible": true,
     "tint": false, "collider": "KID:dirt_01", "tag": "dirt_collider_tag"},
    {"name": "KID:ManeAnchor_01", "parent": "KID:Geo", "texture": null, "pos": [-3, 14], "size": [0, 0], "z": -0.16, "visible": true,
     "tint": false, "dir": [0.25, -1]},
    {"name": "KID:Saddle", "parent": "KID_idle01_noArea", "texture": null, "pos": [2, 9], "size": [0, 0], "z": -0.12, "visible": true, "tint": false},
    {"name": "KID:raceSaddle", "parent": "KID:Saddle", "texture": "ponies/KID/accessories/raceSaddle", "pos": [-1, 1], "size": [3, 3],
     "z": 0, "visible": false, "tint": false},
    {"name": "KID:AccessoryArea", "parent": "KID_idle01_noArea", "texture": null, "pos": [-3, 11], "size": [0, 0], "z": -0.2,
     "visible": true, "tint": false, "collider": "Collider_F_ACCESSOIRES", "collider_boxes": [[0, 0, 20, 10]]}
  ]})";

TEST(PonyModel, BuildsEachPartWithItsDepthVisibilityCollidersAndSceneData) {
    eng::World world;
    eng::LogCapture log; // the pictures are not registered here
    std::string error;
    auto rig = ms::content::parseRig(kRig, error);
    ASSERT_TRUE(rig) << error;
    EXPECT_EQ(rig->hairLoose.size(), 2u);
    // The object starts out as "KID" and is renamed by the builder: the rig's root part becomes
    // this object instead of a new child under it.
    eng::Object root("KID");
    ms::content::buildPonyModel(root, *rig);
    EXPECT_EQ(root.name(), "KID_idle01_noArea");

    eng::Object& geo = *root.findChild("KID:Geo");
    // The rig puts KID:Geo at z 0, so its local z is the bias alone. The head below it keeps its
    // own -0.3, which shows that the bias is not added again further down.
    EXPECT_FLOAT_EQ(geo.localPosition().z, ms::content::kModelDepthBias) << "the model lies behind its root";
    eng::Object& head = *root.findDeep("KID:KID_head");
    EXPECT_FLOAT_EQ(head.localPosition().z, -0.3f);
    ASSERT_NE(head.getComponent<PonyPartInfo>(), nullptr);
    EXPECT_EQ(head.getComponent<PonyPartInfo>()->needdark, 2);
    EXPECT_EQ(head.getComponent<eng::Renderer>()->sharedMaterial()->color(), (eng::Color{1, 0.9f, 0.7f, 1}));
    // The collider's name differs from the part's, so it gets a child object of its own. The width
    // 6 comes from the part's "size" of [6, 5].
    eng::Object& body = *head.findChild("KID_Body_Collider");
    EXPECT_EQ(body.layer(), layers::Colour);
    EXPECT_EQ(body.getComponent<eng::BoxCollider>()->size().x, 6.0f) << "without boxes the collider is the quad";

    eng::Object& spots = *root.findDeep("KID:KID_marker_A_Collider");
    // Two entries in "collider_boxes" become two colliders on one object. The second entry, [-0.2,
    // 0.1, 0.3, 0.3], starts with its centre, which is checked next.
    EXPECT_EQ(spots.getComponents<eng::BoxCollider>().size(), 2u);
    EXPECT_EQ(spots.getComponents<eng::BoxCollider>()[1]->center(), (eng::Vec3{-0.2f, 0.1f, 0}));
    EXPECT_LT(spots.getComponent<eng::BoxCollider>()->size().z, 0.01f) << "thin, so parts keep their depth order";

    // Hidden: a part with a collider keeps answering rays (renderer off), others are inactive.
    eng::Object& tape = *root.findDeep("KID:KID_frontLegTape");
    EXPECT_TRUE(tape.activeSelf());
    EXPECT_FALSE(tape.getComponent<eng::Renderer>()->enabled());
    // The tag goes on the part itself, while the Leg layer goes on the collider child.
    EXPECT_EQ(tape.tag(), tags::legtape_tag);
    EXPECT_EQ(tape.findChild("KID:KID_frontLegTape_Collider")->layer(), layers::Leg);
    EXPECT_FALSE(root.findDeep("KID:KID_eyeWhiteRed")->activeSelf());

    eng::Object& dirt = *root.findChild("KID:dirt_01");
    EXPECT_EQ(dirt.layer(), layers::Dirt);
    EXPECT_NE(dirt.getComponent<eng::BoxCollider>(), nullptr) << "a collider named like its part sits on the part";
    ASSERT_NE(root.findDeep("KID:ManeAnchor_01")->getComponent<ms::content::HairAnchor>(), nullptr);
    EXPECT_EQ(root.findDeep("KID:ManeAnchor_01")->getComponent<ms::content::HairAnchor>()->direction,
              (eng::Vec2{0.25f, -1}));

    // The rig names no collider for this part, yet it gets one. Being hidden without a collider
    // entry, it is made inactive, unlike the tape above.
    eng::Object& saddle = *root.findDeep("KID:raceSaddle");
    EXPECT_FALSE(saddle.activeSelf());
    EXPECT_EQ(saddle.layer(), layers::Accessory);
    EXPECT_NE(saddle.getComponent<eng::BoxCollider>(), nullptr);
    EXPECT_EQ(root.findDeep("Collider_F_ACCESSOIRES")->layer(), layers::AccessoryArea);
}

} // namespace

namespace {

// Widths are given in 1x pixels and in world units; zeros stand for a picture whose size is not
// known.
struct DensityCase {
    const char* what;
    float pixels1x, shownWidth, screenPixelsPerUnit;
    int density;
};

TEST(ArtDensity, OneXWhereTheScreenEnlargesItLittleTwoXBeyond) {
    const DensityCase cases[] = {
        {"world art, 1280x800", 240, 10, 39.5f, 1},  // 24 px per unit shown at 39.5: x1.65
        {"world art, 1920x1080", 240, 10, 53.3f, 2}, // x2.2 would blur the outlines
        {"toolbar icon, 1920x1080", 128, 2.4f, 53.3f, 1},
        {"toolbar icon, 4K", 128, 2.4f, 106.7f, 2},
        {"unknown size", 0, 0, 39.5f, 2},
    };
    for (const DensityCase& c : cases)
        EXPECT_EQ(ms::content::chooseDensity(c.pixels1x, c.shownWidth, c.screenPixelsPerUnit), c.density) << c.what;
}

} // namespace
