#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/core/Log.h"

// Shared by the fuzz targets: every reader logs its complaints, which at a million runs would only
// slow the fuzzer down, and a broken promise of a reader stops the run like a sanitizer report.
namespace fuzz_support {

inline void quietLogs() { eng::setLogToStderr(false); }

inline std::span<const std::uint8_t> bytesOf(const std::uint8_t* data, std::size_t size) { return {data, size}; }

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void brokenPromise(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

inline void require(bool ok, const char* what) {
    if (!ok)
        brokenPromise(what);
}

} // namespace fuzz_support
