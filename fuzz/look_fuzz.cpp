// The look document reader: any text is read without a crash, and what it reads writes out as a
// document that reads back to the same text (the writer never writes what the reader cannot take).
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/persistence/LookText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto doc = look::readLook(fuzz_support::textOf(data, size), "fuzz");
    if (!doc)
        return 0;
    const std::string written = look::writeLook(*doc);
    const auto again = look::readLook(written, "fuzz again");
    fuzz_support::require(again.has_value(), "a written look did not read back");
    fuzz_support::require(look::writeLook(*again) == written, "a written look changed on a second round");
    return 0;
}
