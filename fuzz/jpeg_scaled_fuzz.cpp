// JPEG decoding shrunk while decoding (the gallery's thumbnails): the scale comes from the input's
// length, so each scale sees the whole corpus over a run.
#include "fuzz/ImageChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int scales[] = {2, 4, 8};
    const int scale = scales[size % 3];
    auto image = eng::decodeJpeg(fuzz_support::bytesOf(data, size), scale);
    fuzz_support::checkDecodedImage(image);
    if (image) {
        auto full = eng::decodeJpeg(fuzz_support::bytesOf(data, size));
        fuzz_support::require(full.has_value(), "a JPEG decoded shrunk but not at full size");
        fuzz_support::require(image->width == (full->width + scale - 1) / scale &&
                                  image->height == (full->height + scale - 1) / scale,
                              "a shrunk JPEG of the wrong size");
    }
    return 0;
}
