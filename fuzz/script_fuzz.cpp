// The scripted-input reader: any script parses without a crash and plays to its end into the input
// system, whatever positions, times and fingers it names.
#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quietLogs();
    eng::Screen::setSize(800, 600);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static eng::World world;
    eng::InputSystem& input = eng::InputSystem::get();
    auto& script = input.addSource<eng::ScriptedInput>(fuzz_support::textOf(data, size), "fuzz");
    fuzz_support::require(std::isfinite(script.duration()) && script.duration() >= 0.0f,
                          "a script with a duration that is not a time");
    // A few dozen frames that together cover the whole script.
    constexpr int kScriptFuzzFrames = 40;
    const float dt = std::max(0.02f, script.duration() / static_cast<float>(kScriptFuzzFrames - 2));
    for (int i = 0; i < kScriptFuzzFrames && !script.finished(); ++i)
        world.step(std::isfinite(dt) ? dt : 1.0f);
    input.clearSources();
    input.reset();
    return 0;
}
