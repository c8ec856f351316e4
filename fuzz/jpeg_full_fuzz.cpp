// JPEG decoding at full size (the gallery's large view).
#include "fuzz/ImageChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::checkDecodedImage(eng::decodeJpeg(fuzz_support::bytesOf(data, size)));
    return 0;
}
