/*
 * Turns sound bytes into clips through a table from extension to decoder function. Loading a file
 * reads it whole and passes its bytes, extension and stem to decodeAudio, which finds the decoder
 * and returns its result unchanged. Registration and lookup normalise the extension the same way,
 * so ".OGG" and "ogg" reach the same entry.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "engine/audio/WavCodec.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

std::string normalise(std::string_view ext) {
    if (!ext.empty() && ext.front() == '.')
        ext.remove_prefix(1);
    std::string s(ext);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The table is filled on the main thread at start-up; WAV is always there.
std::map<std::string, AudioDecodeFn>& table() {
    static std::map<std::string, AudioDecodeFn> t = [] {
        std::map<std::string, AudioDecodeFn> m;
        m["wav"] = [](std::span<const std::uint8_t> d, const std::string& n) { return decodeWav(d, n); };
        return m;
    }();
    return t;
}

std::string sniff(std::span<const std::uint8_t> d) {
    // Bytes 4 to 7 hold the RIFF size, so only the tags around them are compared.
    if (d.size() >= 12 && std::memcmp(d.data(), "RIFF", 4) == 0 && std::memcmp(d.data() + 8, "WAVE", 4) == 0)
        return "wav";
    if (d.size() >= 4 && std::memcmp(d.data(), "OggS", 4) == 0)
        return "ogg";
    return {};
}

} // namespace

void registerAudioDecoder(std::string_view extension, AudioDecodeFn decoder) {
    // Registering an extension again replaces its decoder, the built-in WAV one included.
    table()[normalise(extension)] = std::move(decoder);
}

bool hasAudioDecoder(std::string_view extension) { return table().count(normalise(extension)) != 0; }

Ref<AudioClip> decodeAudio(std::span<const std::uint8_t> data, std::string_view extension, const std::string& name) {
    // A file without an extension also arrives here with an empty one, so its first bytes decide.
    std::string ext = extension.empty() ? sniff(data) : normalise(extension);
    auto it = table().find(ext);
    if (it == table().end()) {
        logWarning("Audio: " + name + ": no decoder for " +
                   (ext.empty() ? std::string("this data") : "\"." + ext + "\""));
        return nullptr;
    }
    return it->second(data, name);
}

Ref<AudioClip> loadAudioClip(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logWarning("Audio: cannot open " + path);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::path p(path);
    return decodeAudio(bytes, p.extension().string(), p.stem().string());
}

} // namespace eng
