// PNG decoding, and the sniffing decoder in front of both formats.
#include "fuzz/ImageChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = fuzz_support::bytesOf(data, size);
    auto image = eng::decodePng(bytes);
    fuzz_support::checkDecodedImage(image);
    // The two decoders are compared only for input sniffed as PNG, since decodeImage may accept
    // the other format where decodePng cannot. Just success or failure is compared, not the
    // pixels.
    if (eng::detectImageFormat(bytes) == eng::ImageFormat::Png)
        fuzz_support::require(eng::decodeImage(bytes).has_value() == image.has_value(),
                              "the sniffing decoder disagrees with the PNG decoder");
    return 0;
}
