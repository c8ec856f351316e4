#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "game/core/SceneNames.h"
#include "game/persistence/AutoSave.h"
#include "game/persistence/LookText.h"
#include "support/PlayScenes.h"

// The game's real play scenes with the renderer's hooks (strand ribbons are built, so their drawn
// colours exist), a fresh data folder per test and the session state reset around each test.
class LookScene : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        // The packaged looks are text assets of the build's assets folder.
        const std::filesystem::path assets(MS_ASSETS_DIR);
        if (std::ranges::find(eng::Resources::assetRoots(), assets) == eng::Resources::assetRoots().end())
            eng::Resources::addAssetRoot(assets);
        world.addSystem<eng::RenderSystem>();
        ms::test::registerPlayScenes(world);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(MS_BINARY_DIR) / "test-output" / "looks" /
                 (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        eng::Files::setDataFolder(folder);
    }
    void TearDown() override {
        eng::Files::setDataFolder({});
        ms::test::resetSession();
    }

    /// Opens a play scene and lets it settle (start, the first drawn frames).
    void open(const std::string& scene, int settleFrames = 5) {
        drive.open(scene);
        drive.frames(settleFrames);
    }
    /// The scene's look component.
    static AutoSave& save() {
        auto* s = ms::test::PlayDriver::object(names::ToolbarPhoto).getComponent<AutoSave>();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    /// The scene's look document as text.
    static std::string written() { return look::writeLook(save().collect()); }

    eng::World world;
    ms::test::PlayDriver drive{world};
    std::filesystem::path folder;
};
