// ms_synth: renders the game's sound library from its recipes and writes the manifest.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tools/synth/ClipLibrary.h"
#include "tools/synth/Manifest.h"
#include "tools/synth/Montage.h"
#include "tools/synth/Renderer.h"

namespace {

void usage() {
    std::puts("usage: ms_synth --out DIR [--manifest FILE] [--jobs N] [--only TEXT] [--montage FILE.png] [--no-render] "
              "[--list] [--stats]\n"
              "  --out DIR        folder for the rendered clips (mirrors the resource paths)\n"
              "  --manifest FILE  manifest path (default DIR/manifest.json); skipped with --only\n"
              "  --jobs N         render threads (default: cores, at most 8)\n"
              "  --only TEXT      render/draw only clips whose id contains TEXT\n"
              "  --montage FILE   draw the rendered clips into a PNG montage\n"
              "  --no-render      only draw the montage from files already in DIR\n"
              "  --list           print the clip ids and exit\n"
              "  --stats          print duration, peak and short-term loudness of every clip");
}

} // namespace

// Works in a fixed order: parse the options, check the library, list, render, then draw the
// montage. Exit code 2 means a usage error, 1 a library, render, manifest or montage failure, and
// 0 success.
int main(int argc, char** argv) {
    std::string out, manifest, only, montage;
    // hardware_concurrency may return 0 when the count is unknown, so it is raised to 1 before the
    // cap: 0 gives 1 thread, 6 gives 6 and 16 gives 8.
    int jobs = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    bool render = true, list = false, stats = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Captures i by reference, so fetching a value also moves the loop past it. The next
        // argument is taken as it stands, even if it looks like an option: "--out --list" names a
        // folder "--list".
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "ms_synth: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--out") {
            out = value();
        } else if (a == "--manifest") {
            manifest = value();
        } else if (a == "--jobs") {
            // atoi returns 0 for text that isn't a number, which becomes one thread here, as do
            // negative counts.
            jobs = std::max(1, std::atoi(value().c_str()));
        } else if (a == "--only") {
            only = value();
        } else if (a == "--montage") {
            montage = value();
        } else if (a == "--no-render") {
            render = false;
        } else if (a == "--list") {
            list = true;
        } else if (a == "--stats") {
            stats = true;
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "ms_synth: unknown option %s\n", a.c_str());
            usage();
            return 2;
        }
    }

    const synth::ClipLibrary library = synth::ClipLibrary::standard();
    // Checked before any mode runs, so even --list stops on a faulty library. All problems are
    // printed before the exit.
    const std::vector<std::string> problems = library.problems();
    for (const std::string& p : problems) {
        std::fprintf(stderr, "ms_synth: %s\n", p.c_str());
    }
    if (!problems.empty()) {
        return 1;
    }
    // Comes before the --out check because listing needs no folder. It prints the whole library,
    // whatever --only says.
    if (list) {
        for (const synth::ClipSpec& c : library.clips()) {
            std::printf("%s\n", c.id.c_str());
        }
        return 0;
    }
    if (out.empty()) {
        usage();
        return 2;
    }

    if (render) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<synth::RenderedFile> files;
        std::vector<std::string> errors;
        // Passing an error_code makes the file system calls below report errors through it instead
        // of throwing.
        std::error_code ec;
        std::filesystem::create_directories(out, ec);
        const bool ok = synth::Renderer::renderAll(library, out, jobs, only, files, errors);
        // Printed before ok is tested, so messages appear whether or not the render counts as a
        // success.
        for (const std::string& e : errors) {
            std::fprintf(stderr, "ms_synth: %s\n", e.c_str());
        }
        if (!ok) {
            return 1;
        }
        // A filtered run leaves the manifest alone, even with --manifest given, so a partial
        // render can't replace the description of the full library.
        if (only.empty()) {
            std::string error;
            if (!synth::Manifest::write(manifest.empty() ? out + "/manifest.json" : manifest, library, files, error)) {
                std::fprintf(stderr, "ms_synth: %s\n", error.c_str());
                return 1;
            }
        }
        double seconds = 0.0;
        std::uintmax_t bytes = 0;
        for (const synth::RenderedFile& f : files) {
            seconds += f.duration();
            bytes += std::filesystem::file_size(std::filesystem::path(out) / f.file, ec);
            if (stats) {
                std::printf("%-64s %-3s %6.2fs peak %6.2f dB loudest 50 ms %6.2f dB%s\n", f.clipId.c_str(),
                            f.format.c_str(), f.duration(), f.peakDb, f.loudDb, f.loop ? " loop" : "");
            }
        }
        // The time covers writing the manifest and printing the stats as well as rendering.
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("ms_synth: %zu clips, %.1f s of audio, %.2f MB, rendered in %.1f s with %d threads\n", files.size(),
                    seconds, static_cast<double>(bytes) / 1e6, took, jobs);
    }

    // Runs after rendering so that it draws the new files; with --no-render it relies on those
    // already in the folder. The same --only filter applies.
    if (!montage.empty()) {
        std::string error;
        if (!synth::Montage::fromFolder(library, out, only, montage, error)) {
            std::fprintf(stderr, "ms_synth: %s\n", error.c_str());
            return 1;
        }
        std::printf("ms_synth: montage written to %s\n", montage.c_str());
    }
    return 0;
}
