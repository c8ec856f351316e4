// The Ogg Vorbis reader.
#include "engine/backends/vorbis/VorbisDecoder.h"
#include "fuzz/SoundChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes go to the decoder unchanged, and whatever it returns goes straight to the shared
    // clip checks.
    fuzz_support::checkDecodedClip(eng::decodeOggVorbis(fuzz_support::bytesOf(data, size), "fuzz"));
    return 0;
}
