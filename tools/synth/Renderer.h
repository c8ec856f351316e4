#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/synth/Buffer.h"
#include "tools/synth/ClipLibrary.h"

namespace synth {

/// Peak level every finished clip is normalised to, in dBFS.
constexpr float kTargetPeakDb = -3.0f;

/// One file written by the renderer.
struct RenderedFile {
    /// Id of the clip.
    std::string clipId;
    /// Path relative to the output folder, with extension.
    std::string file;
    /// "wav" or "ogg".
    std::string format;
    /// Samples per second.
    int sampleRate = 0;
    /// Length in frames.
    std::size_t frames = 0;
    /// True for a seamless loop.
    bool loop = false;
    /// Peak of the mastered signal in dBFS.
    float peakDb = 0.0f;
    /// RMS of the loudest 50 ms of the mastered signal in dBFS (a short-term loudness).
    float loudDb = 0.0f;
    /// Length in seconds.
    double duration() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

/// RMS of the loudest 50 ms stretch of a signal.
float loudestShortRms(const Buffer& audio);

/// Turns clip recipes into mastered audio and files.
class Renderer {
  public:
    /// Runs a clip's recipe with its own seeded random source and masters the result.
    static Buffer render(const ClipSpec& spec);
    /// Levels and edges raw audio as the clip's settings say (DC removal, limiter, peak, fades).
    static void master(Buffer& audio, const ClipSpec& spec);
    /// File format for a mastered clip: "ogg" for loops and clips longer than a second, else "wav".
    static std::string formatFor(const ClipSpec& spec, const Buffer& audio);
    /// Renders the clips whose id contains filter (all when empty) into outDir with `jobs` threads;
    /// files come back in library order. Returns false when any clip failed (see errors).
    static bool renderAll(const ClipLibrary& library, const std::string& outDir, int jobs, const std::string& filter,
                          std::vector<RenderedFile>& files, std::vector<std::string>& errors);
};

} // namespace synth
