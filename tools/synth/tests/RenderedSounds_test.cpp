// Checks the library the build rendered (the files the game will load), read back through the
// decoders, against what the manifest claims and what a child's ears deserve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/synth/ClipLibrary.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Manifest.h"
#include "tools/synth/Montage.h"
#include "tools/synth/OggFile.h"
#include "tools/synth/Renderer.h"
#include "tools/synth/WavFile.h"

namespace {

using namespace synth;

// Just enough JSON to read the manifest back.
struct Json {
    // Tells which of the fields below holds the value; the others keep their defaults. Null is the
    // default, so a JSON null needs no further work.
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<Json> items;
    // A vector of pairs keeps the order of the file, and the lookup below returns the first entry
    // with a given name.
    std::vector<std::pair<std::string, Json>> members;

    // Gives null when the key is missing, and also for a value that is not an object, since its
    // member list is empty. The pointer leads into this object and is valid as long as the tree is
    // neither changed nor destroyed.
    const Json* get(const std::string& key) const {
        for (const auto& [k, v] : members) {
            if (k == key) {
                return &v;
            }
        }
        return nullptr;
    }
};

// A recursive descent parser with one shared position in the text. Each method moves the position
// past what it accepted, and the first false travels up through the calls to parse().
class JsonReader {
  public:
    explicit JsonReader(const std::string& s) : s_(s) {}
    bool parse(Json& out) {
        const bool ok = value(out);
        space();
        // After the value just white space may follow, so a complete object with more text behind
        // it is refused.
        return ok && pos_ == s_.size();
    }

  private:
    void space() {
        // The cast matters: isspace is undefined for negative values, which a plain char can hold
        // for bytes outside ASCII.
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) {
            ++pos_;
        }
    }
    // Moves on just after a full match, so the caller can try one word after another from the same
    // place.
    bool literal(const char* word) {
        const std::string w = word;
        if (s_.compare(pos_, w.size(), w) != 0) {
            return false;
        }
        pos_ += w.size();
        return true;
    }
    bool string(std::string& out) {
        // At the end of the text, indexing a const string at its size gives a null character, so
        // this comparison fails cleanly.
        if (s_[pos_] != '"') {
            return false;
        }
        ++pos_;
        while (pos_ < s_.size() && s_[pos_] != '"') {
            // Stepping over the backslash keeps an escaped quote from ending the string. The
            // letters n and t become newline and tab; any other escaped character, such as a quote
            // or a backslash, stands for itself.
            if (s_[pos_] == '\\' && pos_ + 1 < s_.size()) {
                ++pos_;
                out += s_[pos_] == 'n' ? '\n' : s_[pos_] == 't' ? '\t' : s_[pos_];
            } else {
                out += s_[pos_];
            }
            ++pos_;
        }
        // The text ran out before a closing quote.
        if (pos_ >= s_.size()) {
            return false;
        }
        ++pos_;
        return true;
    }
    // The first character after white space decides the kind of value. Numbers come last because
    // they have no single opening character.
    bool value(Json& out) {
        space();
        if (pos_ >= s_.size()) {
            return false;
        }
        const char c = s_[pos_];
        if (c == '{') {
            out.kind = Json::Kind::Object;
            ++pos_;
            space();
            // The empty object needs its own test, because the loop below insists on a key.
            if (s_[pos_] == '}') {
                ++pos_;
                return true;
            }
            for (;;) {
                space();
                std::string key;
                if (!string(key)) {
                    return false;
                }
                space();
                // Truncated text is caught here too: at the end the character read is a null, not
                // a colon, and the parse stops.
                if (s_[pos_++] != ':') {
                    return false;
                }
                Json v;
                if (!value(v)) {
                    return false;
                }
                out.members.emplace_back(std::move(key), std::move(v));
                space();
                // A comma leads back to the top, where another key is required, so a comma just
                // before the closing brace is refused.
                if (s_[pos_] == ',') {
                    ++pos_;
                    continue;
                }
                return s_[pos_++] == '}';
            }
        }
        if (c == '[') {
            out.kind = Json::Kind::Array;
            ++pos_;
            space();
            // Handled apart for the same reason as the empty object: the loop starts by demanding
            // a value.
            if (s_[pos_] == ']') {
                ++pos_;
                return true;
            }
            for (;;) {
                Json v;
                if (!value(v)) {
                    return false;
                }
                out.items.push_back(std::move(v));
                space();
                if (s_[pos_] == ',') {
                    ++pos_;
                    continue;
                }
                return s_[pos_++] == ']';
            }
        }
        if (c == '"') {
            out.kind = Json::Kind::String;
            return string(out.text);
        }
        if (literal("true") || literal("false")) {
            out.kind = Json::Kind::Bool;
            // Both words end in e, so the letter before it decides: u in true, s in false. The
            // position already stands behind the word at this point.
            out.boolean = s_[pos_ - 1] == 'e' && s_[pos_ - 2] == 'u';
            return true;
        }
        if (literal("null")) {
            return true;
        }
        std::size_t used = 0;
        try {
            // stod reads as far as the number goes and reports its length in used, so a comma or
            // bracket behind it is left for the caller. It throws when there is no number or it is
            // out of range, and both count as a parse error.
            out.number = std::stod(s_.substr(pos_), &used);
        } catch (...) {
            return false;
        }
        out.kind = Json::Kind::Number;
        pos_ += used;
        return true;
    }
    // A reference, not a copy, so the text must outlive the reader. The parsed tree owns its
    // strings and does not depend on it.
    const std::string& s_;
    std::size_t pos_ = 0;
};

const std::string kDir = MS_SOUNDS_DIR;

// One listed file with its decoded samples. The info pointer leads into the manifest tree, so the
// tree must live at least as long as this object.
struct Decoded {
    std::string file;
    const Json* info = nullptr;
    Buffer audio;
};

// The manifest and every file it lists, decoded once for all tests. A missing or broken library
// fails every test here: a fault in SetUpTestSuite would only mark them skipped.
class RenderedSounds : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { loadError_ = load(); }
    // A failed assertion here keeps the test body from running, so the tests may use the manifest
    // and the decoded files without checking them for null.
    void SetUp() override { ASSERT_TRUE(loadError_.empty()) << loadError_; }

    // Returns an empty string on success and otherwise a message for the first problem met. A
    // single file that cannot be decoded ends the loading.
    static std::string load() {
        std::ifstream in(kDir + "/manifest.json");
        if (!in.good()) {
            return "no manifest in " + kDir + " (build the ms_sounds target)";
        }
        std::stringstream ss;
        ss << in.rdbuf();
        text_ = std::make_unique<std::string>(ss.str());
        manifest_ = std::make_unique<Json>();
        if (!JsonReader(*text_).parse(*manifest_)) {
            return "manifest is not valid JSON";
        }
        decoded_ = std::make_unique<std::vector<Decoded>>();
        const Json* files = manifest_->get("files");
        if (files == nullptr) {
            return "manifest without \"files\"";
        }
        // Iterating by reference is essential: the address of info is stored below and must be
        // that of the entry in the tree, not of a loop copy.
        for (const auto& [file, info] : files->members) {
            Decoded d;
            d.file = file;
            d.info = &info;
            std::string error;
            const std::string path = kDir + "/" + file;
            // The length test comes first so that the subtraction cannot wrap around on a very
            // short name. Names without the .ogg ending go to the WAV reader.
            const bool ok = file.size() > 4 && file.substr(file.size() - 4) == ".ogg"
                                ? OggFile::read(path, d.audio, error)
                                : WavFile::read(path, d.audio, error);
            if (!ok) {
                return file + ": " + error;
            }
            decoded_->push_back(std::move(d));
        }
        return {};
    }
    static void TearDownTestSuite() {
        // Released before the manifest, because its entries point into that tree.
        decoded_.reset();
        manifest_.reset();
        text_.reset();
    }

    static const ClipLibrary& library() {
        static const ClipLibrary lib = ClipLibrary::standard();
        return lib;
    }
    // Cutting the four characters of .ogg or .wav turns a file name into its clip id:
    // "toolaudio/ScissorSnip5.wav" becomes "toolaudio/ScissorSnip5".
    static const ClipSpec* specOf(const std::string& file) { return library().find(file.substr(0, file.size() - 4)); }

    // Static because gtest creates a new fixture object for each test, while the decoded audio
    // should be loaded once and shared.
    static std::string loadError_;
    static std::unique_ptr<std::string> text_;
    static std::unique_ptr<Json> manifest_;
    static std::unique_ptr<std::vector<Decoded>> decoded_;
};

std::string RenderedSounds::loadError_;
std::unique_ptr<std::string> RenderedSounds::text_;
std::unique_ptr<Json> RenderedSounds::manifest_;
std::unique_ptr<std::vector<Decoded>> RenderedSounds::decoded_;

TEST_F(RenderedSounds, ManifestListsEveryClipOnceWithItsTrueLength) {
    // Equal counts together with the lookup of a spec for each file mean that, with distinct file
    // names, no clip is left out.
    ASSERT_EQ(decoded_->size(), library().clips().size());
    for (const Decoded& d : *decoded_) {
        SCOPED_TRACE(d.file);
        const ClipSpec* spec = specOf(d.file);
        ASSERT_NE(spec, nullptr) << "a file no recipe made";
        EXPECT_EQ(d.audio.sampleRate(), static_cast<int>(d.info->get("sampleRate")->number));
        // The frame count must be exact, while the duration in seconds may be off by a
        // millisecond.
        EXPECT_EQ(static_cast<double>(d.audio.size()), d.info->get("frames")->number);
        EXPECT_NEAR(d.audio.duration(), d.info->get("duration")->number, 1e-3);
        EXPECT_EQ(d.info->get("loop")->boolean, spec->loop);
        EXPECT_EQ(d.info->get("channels")->number, 1.0);
    }
}

TEST_F(RenderedSounds, EveryNameInTheManifestPointsAtAListedFile) {
    const Json* files = manifest_->get("files");
    std::size_t names = 0;
    // An assertion inside the lambda leaves just the lambda, so one bad entry does not hide the
    // ones after it. The counter goes up first, so failing entries are counted as well.
    auto check = [&](const std::string& where, const Json& entry) {
        ++names;
        const Json* file = entry.get("file");
        ASSERT_NE(file, nullptr) << where;
        const Json* info = files->get(file->text);
        ASSERT_NE(info, nullptr) << where << " names " << file->text;
        EXPECT_EQ(entry.get("loop")->boolean, info->get("loop")->boolean) << where;
        EXPECT_NEAR(entry.get("duration")->number, info->get("duration")->number, 1e-9) << where;
    };
    // Resources are one level deep, from path to entry. The other two sections have a table for
    // each component in between, hence the extra loop below.
    for (const auto& [path, entry] : manifest_->get("resources")->members) {
        check(path, entry);
    }
    for (const char* section : {"fields", "keys"}) {
        for (const auto& [component, table] : manifest_->get(section)->members) {
            for (const auto& [name, entry] : table.members) {
                check(component + "." + name, entry);
            }
        }
    }
    // The checks above cover what the manifest contains; this total notices bindings that never
    // reached it.
    EXPECT_EQ(names, library().bindings().size());
    // Two fixed examples tie a name to a real file, one stored as WAV and one as Ogg.
    EXPECT_EQ(manifest_->get("keys")->get("ToolAudio")->get("223")->get("file")->text, "toolaudio/ScissorSnip5.wav");
    EXPECT_EQ(manifest_->get("resources")->get("audioloop/00_SHOWERINGloop_5secs")->get("file")->text,
              "audioloop/00_SHOWERINGloop_5secs.ogg");
}

TEST_F(RenderedSounds, EveryClipIsAudibleAndPeaksNearMinusThreeWithoutClipping) {
    for (const Decoded& d : *decoded_) {
        SCOPED_TRACE(d.file);
        // Measured on the decoded audio, so the effect of the coding is included. The window runs
        // from 1 dB below the target to half a dB above it.
        const float peakDb = gainToDb(d.audio.peak());
        EXPECT_GT(peakDb, kTargetPeakDb - 1.0f);
        EXPECT_LT(peakDb, kTargetPeakDb + 0.5f) << "lossy coding must not push peaks towards clipping";
        EXPECT_NEAR(d.info->get("peakDb")->number, peakDb, 0.05);
        // Not silent, and not a lone click in silence either.
        EXPECT_GT(gainToDb(loudestShortRms(d.audio)), -30.0f);
    }
}

TEST_F(RenderedSounds, DurationsStayInTheirRanges) {
    for (const Decoded& d : *decoded_) {
        SCOPED_TRACE(d.file);
        const ClipSpec* spec = specOf(d.file);
        ASSERT_NE(spec, nullptr);
        EXPECT_GE(d.audio.duration(), spec->minSeconds);
        EXPECT_LE(d.audio.duration(), spec->maxSeconds);
        if (d.file.rfind("audiobackground/", 0) == 0) {
            // Tighter than the spec, whose limits for background music may reach a tenth of a
            // second outside this range.
            EXPECT_GE(d.audio.duration(), 30.0);
            EXPECT_LE(d.audio.duration(), 60.0);
        }
    }
}

TEST_F(RenderedSounds, LoopsJoinWithoutAClickOrAJump) {
    int loops = 0;
    for (const Decoded& d : *decoded_) {
        if (!d.info->get("loop")->boolean) {
            continue;
        }
        ++loops;
        SCOPED_TRACE(d.file);
        const Buffer& a = d.audio;
        const std::size_t n = a.size();
        // Guards the indexing below, which looks at 64 samples from either end.
        ASSERT_GT(n, 1000u);
        // The step from the last sample to the first must look like any step nearby.
        float local = 0.0f;
        // Finds the largest step among the 63 at the start and the 63 at the end of the clip.
        for (std::size_t i = 1; i < 64; ++i) {
            local = std::max(local, std::fabs(a[i] - a[i - 1]));
            local = std::max(local, std::fabs(a[n - i] - a[n - i - 1]));
        }
        // The small constant keeps a clip with nearly silent ends from failing over a tiny step.
        EXPECT_LE(std::fabs(a[0] - a[n - 1]), 1.5f * local + 1e-3f);
        if (a.duration() > 10.0) {
            continue; // music may well run from a quiet upbeat into a loud downbeat
        }
        // A texture's level must not jump: its end and its start are equally loud.
        const std::size_t w = a.frames(0.05);
        double head = 0.0, tail = 0.0;
        for (std::size_t i = 0; i < w; ++i) {
            head += a[i] * a[i];
            tail += a[n - 1 - i] * a[n - 1 - i];
        }
        // The tiny constants prevent a division by zero and the logarithm of zero when an end is
        // silent. A difference of 6 dB is an energy ratio of about four, in either direction.
        EXPECT_LT(std::fabs(10.0 * std::log10((head + 1e-9) / (tail + 1e-9))), 6.0);
    }
    // Every looping recipe was rendered and checked.
    const auto& clips = library().clips();
    // Without this count, a manifest that had lost its loop flags would pass by skipping each
    // clip.
    EXPECT_EQ(loops, std::count_if(clips.begin(), clips.end(), [](const auto& c) { return c.loop; }));
}

TEST_F(RenderedSounds, OneShotsStartAndEndAtRest) {
    for (const Decoded& d : *decoded_) {
        if (d.info->get("loop")->boolean) {
            continue;
        }
        SCOPED_TRACE(d.file);
        // Averaged over a few samples, so coding noise of an Ogg file does not count as a click.
        const std::size_t n = d.audio.size();
        float head = 0.0f, tail = 0.0f;
        // Absolute values are averaged, so samples of opposite sign cannot cancel out and hide a
        // click.
        for (std::size_t i = 0; i < 4; ++i) {
            head += std::fabs(d.audio[i]) / 4.0f;
        }
        for (std::size_t i = 0; i < 16; ++i) {
            tail += std::fabs(d.audio[n - 1 - i]) / 16.0f;
        }
        EXPECT_LT(head, 0.02f);
        EXPECT_LT(tail, 0.01f);
    }
}

TEST_F(RenderedSounds, RenderingAgainGivesTheSameFiles) {
    const auto dir = std::filesystem::path(MS_SYNTH_TEST_TMP) / "determinism";
    // Old output is removed first, so the comparison cannot be made with files from an earlier
    // run.
    std::filesystem::remove_all(dir);
    std::vector<RenderedFile> files;
    std::vector<std::string> errors;
    // A voice (Ogg), a tool snip (WAV) and a loop, on several threads.
    for (const char* only : {"voices/Kid/Giggle", "toolaudio/ScissorSnip3", "audiousingtools/7b_SHAVERloopCUTTING"}) {
        ASSERT_TRUE(Renderer::renderAll(library(), dir.string(), 3, only, files, errors)) << only;
        // The list is reused for the three renders, so a size of one also means that each call
        // starts it afresh.
        ASSERT_EQ(files.size(), 1u) << only;
        auto bytes = [](const std::filesystem::path& p) {
            // Binary mode reads the bytes unchanged. A file that cannot be opened gives an empty
            // string.
            std::ifstream in(p, std::ios::binary);
            return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        };
        const std::string fresh = bytes(dir / files[0].file);
        // Two files that both failed to open would compare equal, so the new one must have
        // content.
        EXPECT_FALSE(fresh.empty());
        EXPECT_EQ(fresh, bytes(std::filesystem::path(kDir) / files[0].file)) << only;
    }
    std::filesystem::remove_all(dir);
}

TEST_F(RenderedSounds, MontageDrawsAPanelForEachClip) {
    std::filesystem::create_directories(MS_SYNTH_TEST_TMP);
    const auto png = std::filesystem::path(MS_SYNTH_TEST_TMP) / "montage.png";
    std::string error;
    ASSERT_TRUE(Montage::fromFolder(library(), kDir, "audioloop/", png.string(), error)) << error;
    std::ifstream in(png, std::ios::binary);
    // Zeroed first, so a file that is too short leaves bytes that cannot match.
    char sig[8] = {};
    in.read(sig, 8);
    // A PNG file starts with one non-text byte followed by these three letters, hence the offset
    // of 1. Just the file type is checked, not the picture.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    std::filesystem::remove(png);
}

} // namespace
