// The stored-settings file: any bytes in settings.json load without a crash, the values that loaded
// read back, and after a save the file holds them again.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The folder lives as long as the process (a function-local static would be gone before the
// clean-up at exit runs).
const std::filesystem::path& settingsFuzzFolder() {
    static const std::filesystem::path* folder = [] {
        // Memory-backed when there is such a folder: every save syncs its file to disk.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        auto* p = new std::filesystem::path(base / ("ms-fuzz-settings-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*p);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(settingsFuzzFolder(), ignored);
        });
        return p;
    }();
    return *folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quietLogs();
    eng::Files::setDataFolder(settingsFuzzFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    using eng::Settings;
    const fs::path& folder = settingsFuzzFolder();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        fs::remove_all(entry.path(), ec);
    {
        std::ofstream out(folder / Settings::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Settings::reload();
    // Keys the game uses and keys a damaged file may bring.
    const char* keys[] = {"BANNER", "volume", "language", "", "a"};
    int ints[5];
    float floats[5];
    std::string texts[5];
    for (int i = 0; i < 5; ++i) {
        ints[i] = Settings::getInt(keys[i], -7);
        floats[i] = Settings::getFloat(keys[i], -7.0f);
        texts[i] = Settings::getString(keys[i], "-");
    }
    Settings::setInt("fuzz.count", static_cast<int>(size));
    if (!Settings::save())
        return 0; // a file that could not be set aside blocks saving; that is logged
    Settings::reload();
    fuzz_support::require(Settings::getInt("fuzz.count") == static_cast<int>(size), "a saved int did not read back");
    for (int i = 0; i < 5; ++i) {
        fuzz_support::require(Settings::getInt(keys[i], -7) == ints[i], "an int changed across a save");
        fuzz_support::require(Settings::getString(keys[i], "-") == texts[i], "a text changed across a save");
        if (std::isfinite(floats[i]))
            fuzz_support::require(Settings::getFloat(keys[i], -7.0f) == floats[i], "a number changed across a save");
    }
    return 0;
}
