#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/SoundAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"

namespace audiotest {

inline constexpr float kDt = 0.05f;
inline constexpr int kRate = 1000; // a low rate keeps the test clips tiny

/// A clip of one level for `seconds`; the name tells test clips apart in failure messages.
inline eng::Ref<eng::AudioClip> clip(std::string name, float seconds, float level = 0.5f) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate + 0.5f), level);
    return eng::AudioClip::create(std::move(name), std::move(s), 1, kRate);
}

/// The copy name a sound object made from a path carries.
inline std::string cloneName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1)) + "(Clone)";
}

/// A world with audio on the null output and the sound object templates, each with a test clip of
/// `seconds` (loops included) under its path. Time moves in steps of kDt.
class SoundWorld : public ::testing::Test {
  protected:
    explicit SoundWorld(float seconds = 0.5f) {
        audio.setOutput(std::make_unique<eng::NullAudioOutput>(kRate, false));
        for (const auto& entry : ms::content::soundObjectSettings())
            eng::Resources::add<eng::AudioClip>(entry.path, clip(std::string(entry.path), seconds));
        ms::content::registerSoundObjects();
    }
    ~SoundWorld() override { eng::Resources::clear(); }

    /// Runs frames until `seconds` have passed.
    void run(float seconds) {
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i)
            world.step(kDt);
    }
    /// Volume of a sound object's source (-1 when it is gone).
    static float volumeOf(const eng::Handle<eng::Object>& h) {
        eng::Object* o = h.get();
        auto* s = o ? o->getComponent<eng::AudioSource>() : nullptr;
        return s ? s->volume() : -1.0f;
    }
    static bool playing(const eng::Handle<eng::Object>& h) {
        eng::Object* o = h.get();
        auto* s = o && !o->isDestroyed() ? o->getComponent<eng::AudioSource>() : nullptr;
        return s && s->isPlaying();
    }

    eng::World world;
    eng::AudioSystem& audio = world.ensureSystem<eng::AudioSystem>();
};

} // namespace audiotest
