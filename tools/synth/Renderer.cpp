#include "tools/synth/Renderer.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

#include "tools/synth/Effects.h"
#include "tools/synth/OggFile.h"
#include "tools/synth/WavFile.h"

namespace synth {

namespace {

constexpr float kOggQuality = 0.5f;
constexpr double kLongestWavSeconds = 1.0;

} // namespace

Buffer Renderer::render(const ClipSpec& spec)
{
    Rng rng = Rng::fromName(spec.id);
    Buffer audio = spec.render(rng, spec.sampleRate);
    master(audio, spec);
    return audio;
}

void Renderer::master(Buffer& audio, const ClipSpec& spec)
{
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
    if (!loop && spec.master.trimTail) {
        trimTail(audio, audio.peak() * 1e-3f, 0.02f);
    }
    normalizePeak(audio, 1.0f);
    limitPeaks(audio, dbToGain(spec.master.limitDb), 0.003f, 0.08f, loop);
    if (!loop) {
        fadeIn(audio, spec.master.fadeInSeconds);
        fadeOut(audio, spec.master.fadeOutSeconds);
    }
    normalizePeak(audio, dbToGain(kTargetPeakDb));
}

std::string Renderer::formatFor(const ClipSpec& spec, const Buffer& audio)
{
    return (spec.loop || audio.duration() > kLongestWavSeconds) ? "ogg" : "wav";
}

bool Renderer::renderAll(const ClipLibrary& library, const std::string& outDir, int jobs, const std::string& filter,
                         std::vector<RenderedFile>& files, std::vector<std::string>& errors)
{
    std::vector<const ClipSpec*> todo;
    for (const ClipSpec& c : library.clips()) {
        if (filter.empty() || c.id.find(filter) != std::string::npos) {
            todo.push_back(&c);
        }
    }
    std::vector<RenderedFile> results(todo.size());
    std::vector<std::string> failures(todo.size());
    std::atomic<std::size_t> next{0};

    auto work = [&] {
        for (std::size_t i = next++; i < todo.size(); i = next++) {
            const ClipSpec& spec = *todo[i];
            const Buffer audio = render(spec);
            const std::string format = formatFor(spec, audio);
            const std::filesystem::path base = std::filesystem::path(outDir) / spec.id;
            std::error_code ec;
            std::filesystem::create_directories(base.parent_path(), ec);
            // A clip whose format changed must not leave its old file behind.
            std::filesystem::remove(base.string() + (format == "ogg" ? ".wav" : ".ogg"), ec);
            const std::string path = base.string() + "." + format;
            std::string error;
            const bool ok = format == "ogg" ? OggFile::write(path, audio, kOggQuality, static_cast<std::uint32_t>(Rng::hashName(spec.id)), error)
                                            : WavFile::write(path, audio, error);
            if (!ok) {
                failures[i] = spec.id + ": " + error;
                continue;
            }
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
            r.peakDb = gainToDb(audio.peak());
            r.rmsDb = gainToDb(audio.rms());
        }
    };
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
    return errors.empty();
}

} // namespace synth
