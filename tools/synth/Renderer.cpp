/*
 * Turns clip recipes into mastered audio and writes each clip as WAV or Ogg, with the work shared
 * among threads. A worker renders and masters a clip, picks the format from the mastered length,
 * writes the file and records its levels. An atomic counter hands out the clips and each has its
 * own result slot, so no lock is needed; the calling thread gathers files and errors after all
 * workers have joined.
 */
#include "tools/synth/Renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>

#include "tools/synth/Effects.h"
#include "tools/synth/OggFile.h"
#include "tools/synth/WavFile.h"

namespace synth {

namespace {

constexpr float kOggQuality = 0.5f;
constexpr double kLongestWavSeconds = 1.0;
constexpr float kDeepestAutoLimitDb = -12.0f;
// Lossy coding can lift peaks a little; a decoded peak above this is corrected by re-encoding.
constexpr float kOggPeakToleranceDb = 0.25f;

} // namespace

float loudestShortRms(const Buffer& audio) {
    const std::size_t window = std::max<std::size_t>(1, audio.frames(0.05));
    const std::size_t hop = std::max<std::size_t>(1, window / 4);
    float best = 0.0f;
    for (std::size_t start = 0; start < audio.size(); start += hop) {
        const std::size_t end = std::min(audio.size(), start + window);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) {
            sum += static_cast<double>(audio[i]) * audio[i];
        }
        // Dividing by the full window makes sounds under 50 ms read quieter: 10 ms at constant
        // full scale gives sqrt(0.2), about 0.45.
        best = std::max(best, static_cast<float>(std::sqrt(sum / static_cast<double>(window))));
        // Later starts would cover only part of the samples just summed, so they cannot be louder.
        if (end == audio.size()) {
            break;
        }
    }
    return best;
}

namespace {

// Encodes, decodes the file again and lowers the level if the decoded peak is too high, for at
// most three tries. The audio is taken by value because it is rescaled between tries. False means
// a file error; a peak still too high after the third try is accepted and reported through
// decodedPeak.
bool writeOgg(const std::string& path, Buffer audio, const std::string& id, float& decodedPeak, std::string& error) {
    const std::uint32_t serial = static_cast<std::uint32_t>(Rng::hashName(id));
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!OggFile::write(path, audio, kOggQuality, serial, error)) {
            return false;
        }
        Buffer decoded;
        if (!OggFile::read(path, decoded, error)) {
            return false;
        }
        decodedPeak = decoded.peak();
        if (gainToDb(decodedPeak) <= kTargetPeakDb + kOggPeakToleranceDb) {
            return true;
        }
        audio.scale(dbToGain(kTargetPeakDb) / decodedPeak);
    }
    return true;
}

} // namespace

Buffer Renderer::render(const ClipSpec& spec) {
    // The seed depends on the id alone, so the random sequence is the same whatever thread or
    // order the clips run in.
    Rng rng = Rng::fromName(spec.id);
    Buffer audio = spec.render(rng, spec.sampleRate);
    master(audio, spec);
    return audio;
}

void Renderer::master(Buffer& audio, const ClipSpec& spec) {
    // One NaN or infinity would spoil the averages and peaks computed below.
    for (float& s : audio.samples()) {
        if (!std::isfinite(s)) {
            s = 0.0f;
        }
    }
    if (audio.empty()) {
        return;
    }
    const bool loop = spec.loop;
    removeDc(audio, loop);
    // A loop keeps its full length, since cutting the tail would move the seam.
    if (!loop && spec.master.trimTail) {
        trimTail(audio, audio.peak() * 1e-3f, 0.02f);
    }
    normalizePeak(audio, 1.0f);
    limitPeaks(audio, dbToGain(spec.master.limitDb), 0.003f, 0.08f, loop);
    // Limiting a spike also lowers the loudest stretch around it, so a few passes are needed
    // to bring a clicky clip's crest down; the total cut stays within kDeepestAutoLimitDb.
    float cutDb = spec.master.limitDb;
    for (int pass = 0; pass < 4; ++pass) {
        normalizePeak(audio, 1.0f);
        const float loudest = loudestShortRms(audio);
        const float crestDb = loudest > 0.0f ? gainToDb(1.0f / loudest) : 0.0f;
        // With the peak at 1, the crest is the inverse of the loudest RMS. For maxCrestDb 12, a
        // crest of 18 and 3 dB already cut, the step is max(-6, -9) = -6. Once the budget is used
        // up the step is 0 or more, which ends the loop.
        const float stepDb = std::max(spec.master.maxCrestDb - crestDb, kDeepestAutoLimitDb - cutDb);
        if (stepDb > -0.25f) {
            break;
        }
        limitPeaks(audio, dbToGain(stepDb), 0.003f, 0.08f, loop);
        cutDb += stepDb;
    }
    if (!loop) {
        fadeIn(audio, spec.master.fadeInSeconds);
        fadeOut(audio, spec.master.fadeOutSeconds);
    }
    // Comes last because a fade can lower the peak when it lies near an edge.
    normalizePeak(audio, dbToGain(kTargetPeakDb));
}

std::string Renderer::formatFor(const ClipSpec& spec, const Buffer& audio) {
    return (spec.loop || audio.duration() > kLongestWavSeconds) ? "ogg" : "wav";
}

bool Renderer::renderAll(const ClipLibrary& library, const std::string& outDir, int jobs, const std::string& filter,
                         std::vector<RenderedFile>& files, std::vector<std::string>& errors) {
    std::vector<const ClipSpec*> todo;
    for (const ClipSpec& c : library.clips()) {
        if (filter.empty() || c.id.find(filter) != std::string::npos) {
            todo.push_back(&c);
        }
    }
    // Longest clips first, so a thread is not left rendering a whole piece of music at the end.
    std::vector<std::size_t> order(todo.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return todo[a]->maxSeconds > todo[b]->maxSeconds; });
    // Sized before the threads start, so slots never move and each worker writes only at the index
    // it drew.
    std::vector<RenderedFile> results(todo.size());
    std::vector<std::string> failures(todo.size());
    std::atomic<std::size_t> next{0};

    auto work = [&] {
        for (std::size_t k = next++; k < order.size(); k = next++) {
            const std::size_t i = order[k];
            const ClipSpec& spec = *todo[i];
            const Buffer audio = render(spec);
            const std::string format = formatFor(spec, audio);
            const std::filesystem::path base = std::filesystem::path(outDir) / spec.id;
            std::error_code ec;
            // Errors are ignored here; a folder that could not be made shows up when the file is
            // written.
            std::filesystem::create_directories(base.parent_path(), ec);
            // A clip whose format changed must not leave its old file behind.
            std::filesystem::remove(base.string() + (format == "ogg" ? ".wav" : ".ogg"), ec);
            const std::string path = base.string() + "." + format;
            std::string error;
            float filePeak = audio.peak();
            const bool ok =
                format == "ogg" ? writeOgg(path, audio, spec.id, filePeak, error) : WavFile::write(path, audio, error);
            if (!ok) {
                failures[i] = spec.id + ": " + error;
                continue;
            }
            // A clip peaking below -80 dBFS is reported as failed, but its file exists and is
            // still listed.
            if (audio.empty() || audio.peak() < 1e-4f) {
                failures[i] = spec.id + ": silent";
            }
            RenderedFile& r = results[i];
            r.clipId = spec.id;
            r.file = spec.id + "." + format;
            r.format = format;
            r.sampleRate = audio.sampleRate();
            r.frames = audio.size();
            r.loop = spec.loop;
            r.peakDb = gainToDb(filePeak);
            r.loudDb = gainToDb(loudestShortRms(audio));
        }
    };
    // The calling thread works too, so 8 jobs for 3 clips start 2 extra threads, and zero jobs
    // still leaves one worker.
    const int threads = std::max(1, std::min<int>(jobs, static_cast<int>(todo.size())));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& t : pool) {
        t.join();
    }
    files.clear();
    for (std::size_t i = 0; i < todo.size(); ++i) {
        if (!failures[i].empty()) {
            errors.push_back(failures[i]);
        }
        if (!results[i].clipId.empty()) {
            files.push_back(results[i]);
        }
    }
    // errors is appended to and not cleared, so it must come in empty for the result to cover this
    // run alone.
    return errors.empty();
}

} // namespace synth
