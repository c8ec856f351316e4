#pragma once
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "support/PlayScenes.h"

namespace ms::test {

/// Base of the tests that play the game's real scenes: a fresh session around each test, every scene
/// registered on `world`, and the log kept off the console while the test runs (`log` keeps its lines).
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        resetSession();
        registerPlayScenes(world);
    }
    void TearDown() override {
        resetSession();
        eng::setLogToStderr(true);
    }

    eng::LogCapture log;
    eng::World world;
};

} // namespace ms::test
