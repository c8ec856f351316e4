// Each pony's play scene stands in its own stable: the backdrop of the real scene is that pony's
// picture, the photo booth's background 0 brings it back after a special background, and every
// picture is in the rendered art at both densities with the size of the shared stable.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/art/ArtLibrary.h"
#include "content/play/StableBackdrops.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/SceneNames.h"
#include "game/photo/BoothNames.h"
#include "game/photo/PhotoTools.h"
#include "support/PlayScenes.h"

namespace {

using ms::test::PlayDriver;

// Ties a scene to the key of its stable picture. The same key finds the texture in the art library
// and the entry in the manifest.
struct StableCase {
    const char* scene;
    const char* picture;
};

// clang-format off
const StableCase kStableCases[] = {
    {"s_sporty",    "backgrounds/Stable_SPORTY"},
    {"s_girly",     "backgrounds/Stable_GIRLY"},
    {"s_nerd",      "backgrounds/Stable_NERD"},
    {"s_halfinger", "backgrounds/Stable_HAFLINGER"},
    {"s_kid",       "backgrounds/Stable_KID"},
};
// clang-format on

class StableBackdrop : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        // The art is registered before the scenes that show it. A fatal failure here makes gtest
        // skip the test body, so a missing art folder gives one clear message instead of many
        // picture mismatches.
        ASSERT_GT(ms::content::registerArt(ms::content::ArtOptions{1, MS_ASSETS_DIR "/textures"}), 0)
            << "no rendered art under " << MS_ASSETS_DIR;
        ms::test::registerPlayScenes(world);
    }
    void TearDown() override {
        ms::test::resetSession();
        // Resources are shared by the whole process, so the art registered in SetUp is dropped
        // before another test runs.
        eng::Resources::clear();
    }

    // Gives an empty reference when the renderer or its material is missing, so a broken backdrop
    // fails the comparison instead of crashing the test.
    static eng::Ref<eng::Texture> backdropPicture() {
        auto* r = PlayDriver::object("Background").getComponent<eng::Renderer>();
        return r && r->sharedMaterial() ? r->sharedMaterial()->mainTexture() : eng::Ref<eng::Texture>();
    }

    eng::World world;
    PlayDriver play{world};
};

TEST_F(StableBackdrop, EachPlaySceneShowsItsOwnPonysStableAndTheBoothsBackgroundZeroBringsItBack) {
    const auto shared = ms::content::artTexture(ms::content::kSharedStablePicture);
    for (const StableCase& c : kStableCases) {
        SCOPED_TRACE(c.scene);
        play.open(c.scene);
        play.frames(2);
        const auto own = ms::content::artTexture(c.picture);
        // Must hold before the comparisons below: two null textures would count as equal. The
        // checks compare texture objects, so a different texture with the same look would fail.
        ASSERT_TRUE(own) << c.picture << " is not in the rendered art";
        EXPECT_EQ(backdropPicture().get(), own.get());
        EXPECT_NE(backdropPicture().get(), shared.get()) << "still the shared stable";

        auto* booth = PlayDriver::object(names::ToolbarPhoto).getComponent<PhotoTools>();
        ASSERT_NE(booth, nullptr);
        EXPECT_EQ(booth->firstbg.get(), own.get()) << "the booth's background 0 is not the scene's own";
        // Numbers start at 1 for the special pictures because 0 stands for the scene's own stable:
        // background 4 is entry 3 of the table. Leaving the stable first makes the return to 0 a
        // real change.
        booth->HitBackground(4);
        const auto sport = ms::content::artTexture(booth::kBackgroundPictures[3]);
        ASSERT_TRUE(sport);
        EXPECT_EQ(backdropPicture().get(), sport.get());
        booth->HitBackground(0);
        EXPECT_EQ(backdropPicture().get(), own.get()) << "background 0 after the sport picture";
    }
}

TEST_F(StableBackdrop, EveryStableIsItsOwnPictureAtBothDensitiesWithTheSharedStablesSize) {
    std::ifstream in(MS_ASSETS_DIR "/textures/manifest.json");
    ASSERT_TRUE(in) << "no art manifest";
    const auto textures = nlohmann::json::parse(in).at("textures");
    // A missing shared stable makes at() throw, which gtest reports as a failure of this test.
    const auto& base = textures.at(std::string(ms::content::kSharedStablePicture));
    std::set<std::string> seen;
    for (const StableCase& c : kStableCases) {
        SCOPED_TRACE(c.picture);
        // insert() reports false in second when the key is already in the set, which catches a
        // picture listed for two scenes.
        EXPECT_TRUE(seen.insert(c.picture).second) << "two scenes share a stable";
        ASSERT_TRUE(textures.contains(c.picture));
        const auto& t = textures.at(c.picture);
        for (const char* density : {"1x", "2x"}) {
            // Has to stop the test when it fails, because operator[] on a const json object has no
            // defined result for a missing key.
            ASSERT_TRUE(t.contains(density)) << density;
            // Sizes are compared density by density, 1x with 1x and 2x with 2x, so each stable can
            // take the shared one's place at either.
            EXPECT_EQ(t[density].at("width"), base[density].at("width")) << density;
            EXPECT_EQ(t[density].at("height"), base[density].at("height")) << density;
            EXPECT_TRUE(std::ifstream(MS_ASSETS_DIR "/textures/" + t[density].at("file").get<std::string>()))
                << density << " file missing";
        }
    }
    // A number outside the five ponies keeps the shared stable rather than reading past the table.
    EXPECT_EQ(ms::content::stablePicture(0), ms::content::kSharedStablePicture);
    // 0 and 6 are the numbers just outside the valid range of 1 to 5.
    EXPECT_EQ(ms::content::stablePicture(6), ms::content::kSharedStablePicture);
}

} // namespace
