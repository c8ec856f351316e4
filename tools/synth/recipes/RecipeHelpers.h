#pragma once

#include <functional>
#include <string>
#include <utility>

#include "tools/synth/ClipLibrary.h"

namespace synth {

/// Sample rate of effects and voices.
constexpr int kEffectRate = 22050;
/// Sample rate of music and the long ambience loops.
constexpr int kMusicRate = 32000;

/// Adds a one-shot clip with its allowed length range.
inline ClipSpec& addOneShot(ClipLibrary& library, std::string id, float minSeconds, float maxSeconds,
                            std::function<Buffer(Rng&, int)> render, int sampleRate = kEffectRate) {
    ClipSpec spec;
    spec.id = std::move(id);
    spec.sampleRate = sampleRate;
    spec.minSeconds = minSeconds;
    spec.maxSeconds = maxSeconds;
    spec.render = std::move(render);
    return library.add(std::move(spec));
}

/// Adds a seamless loop clip of an exact length.
inline ClipSpec& addLoop(ClipLibrary& library, std::string id, float seconds, std::function<Buffer(Rng&, int)> render,
                         int sampleRate = kEffectRate) {
    ClipSpec spec;
    spec.id = std::move(id);
    spec.sampleRate = sampleRate;
    spec.loop = true;
    spec.minSeconds = seconds - 0.01f;
    spec.maxSeconds = seconds + 0.01f;
    spec.render = std::move(render);
    return library.add(std::move(spec));
}

} // namespace synth
