/*
 * Checks the sample queue between the mixer and the audio device, and then the whole path from a
 * playing source to the device. The queue tests use plain numbers to show order, wrapping,
 * dropping and silence. The device test sets SDL's driver through the environment, plays a
 * constant level in a world, waits for the queue to drain, closes the device and compares the file
 * it wrote.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/sdlaudio/AudioRingBuffer.h"
#include "engine/backends/sdlaudio/SdlAudioOutput.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

TEST(AudioRingBuffer, QueuesInOrderAcrossTheWrap) {
    AudioRingBuffer ring(6);
    // write() returns how many samples were dropped, and read() how many real ones it delivered.
    EXPECT_EQ(ring.write(std::vector<float>{1, 2, 3, 4}), 0u);
    std::vector<float> out(3);
    EXPECT_EQ(ring.read(out), 3u);
    EXPECT_EQ(out, (std::vector<float>{1, 2, 3}));
    ring.write(std::vector<float>{5, 6, 7, 8}); // wraps around the end of the storage
    EXPECT_EQ(ring.size(), 5u);
    // Filled with -1 so that the two zeros at the end prove read() wrote the silence itself.
    std::vector<float> rest(7, -1.0f);
    EXPECT_EQ(ring.read(rest), 5u);
    EXPECT_EQ(rest, (std::vector<float>{4, 5, 6, 7, 8, 0, 0})) << "a dry queue plays silence";
}

TEST(AudioRingBuffer, AFullQueueDropsTheOldestSamples) {
    AudioRingBuffer ring(4);
    ring.write(std::vector<float>{1, 2, 3});
    // 3 held plus 3 new is 6 for 4 places, so 1 and 2 go and {3, 4, 5, 6} stays.
    EXPECT_EQ(ring.write(std::vector<float>{4, 5, 6}), 2u);
    // A write longer than the queue counts its own losses too: the 4 held samples and the new 7
    // make 5.
    EXPECT_EQ(ring.write(std::vector<float>{7, 8, 9, 10, 11}), 5u);
    std::vector<float> out(4);
    ring.read(out);
    EXPECT_EQ(out, (std::vector<float>{8, 9, 10, 11}));
}

namespace {

std::string outputDir() {
    const char* env = std::getenv("MS_TEST_OUTPUT");
    std::string dir = env ? env : std::string(MS_BINARY_DIR "/test-output");
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

// SDL's "disk" driver writes what the device would play to a file: the played clip must arrive there
// at its source volume times the global volume.
TEST(SdlAudioOutput, PlayedClipReachesTheDeviceAtItsVolume) {
    const std::string file = outputDir() + "/sdlaudio-disk.raw";
    // Without a leftover from an earlier run, opening the file below proves that this run wrote
    // it.
    std::filesystem::remove(file);
    // Both variables must be set before the output is built, as SDL reads them when it opens
    // audio.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);

    constexpr int kClipFrames = 4800; // 0.1 s at 48 kHz
    constexpr float kLevel = 0.8f, kVolume = 0.5f, kGlobal = 0.75f;
    const float expected = kLevel * kVolume * kGlobal;
    {
        World world;
        auto out = std::make_unique<SdlAudioOutput>(48000, 512, 1.0f);
        // Ownership moves to the audio system below, so this plain pointer is good only while that
        // system keeps the output.
        SdlAudioOutput* device = out.get();
        ASSERT_TRUE(device->isOpen());
        EXPECT_EQ(device->driverName(), "disk");
        AudioSystem& audio = world.ensureSystem<AudioSystem>();
        audio.setOutput(std::move(out));
        AudioListener::setVolume(kGlobal);

        // Scales the clip so it lasts 4800 frames at the device's own rate: a 24000 Hz device
        // would need 9600 clip samples.
        std::vector<float> samples(static_cast<std::size_t>(kClipFrames) * 48000 / device->sampleRate(), kLevel);
        AudioSource& source = Object::create("Source").addComponent<AudioSource>();
        source.setPlayOnAwake(false);
        source.setClip(AudioClip::create("level", samples, 1, 48000));
        source.setVolume(kVolume);
        source.play();
        world.runFrames(10, 0.02f); // 0.2 s: the clip and some silence after it
        EXPECT_FALSE(source.isPlaying());

        // Let the device thread drain the queue before closing it (closing flushes the file).
        for (int i = 0; i < 400 && device->queuedFrames() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The wait ends after 400 rounds of 10 ms, so a stuck device fails here instead of hanging
        // the test.
        EXPECT_EQ(device->queuedFrames(), 0);
        EXPECT_EQ(device->droppedFrames(), 0u);
        // An empty queue only means the samples were taken; the pause leaves time for the last
        // buffer to be written.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Later audio in this process must not write to the disk file.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> played(raw.size() / sizeof(float));
    std::memcpy(played.data(), raw.data(), played.size() * sizeof(float));
    int loud = 0;
    for (std::size_t i = 0; i < played.size(); ++i) {
        // Exact zeros are the silence around the clip; every other sample must be 0.8 * 0.5 * 0.75
        // = 0.3.
        if (played[i] == 0.0f)
            continue;
        ++loud;
        ASSERT_NEAR(played[i], expected, 1e-5f) << "sample " << i;
    }
    EXPECT_EQ(loud, 2 * kClipFrames) << "both channels of every frame of the clip, and nothing else";
}
