#pragma once

#include <functional>
#include <string>

#include "tools/synth/Buffer.h"
#include "tools/synth/Rng.h"

namespace synth {

/// How the finished clip is levelled and edged.
struct MasterSettings {
    /// Limiter threshold in dB below the raw peak; lower values even out loud moments more.
    float limitDb = -1.0f;
    /// Largest allowed ratio in dB of the peak to the loudest 50 ms; spikier clips are limited
    /// further (by at most 12 dB in all), so short clicks and long tones come out about equally loud.
    float maxCrestDb = 14.0f;
    /// Fade at the start of a one-shot, in seconds.
    float fadeInSeconds = 0.002f;
    /// Fade at the end of a one-shot, in seconds.
    float fadeOutSeconds = 0.02f;
    /// Cut a one-shot's silent tail.
    bool trimTail = true;
};

/// One clip of the library: where it goes, how long it may be, and the recipe that makes it.
struct ClipSpec {
    /// Unique id, also the output path without extension ("audiousingtools/8_HAIRgrow").
    std::string id;
    /// Output sample rate.
    int sampleRate = 22050;
    /// True for a clip made to repeat seamlessly.
    bool loop = false;
    /// Shortest allowed length in seconds.
    float minSeconds = 0.05f;
    /// Longest allowed length in seconds.
    float maxSeconds = 3.0f;
    /// Levelling and edges.
    MasterSettings master;
    /// The recipe: draws the raw sound with the clip's own random source.
    std::function<Buffer(Rng&, int)> render;
};

} // namespace synth
