#pragma once
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzSupport.h"

// What every sound reader promises for any bytes: nothing, or a clip whose samples fill its frames.
namespace fuzz_support {

inline void checkDecodedClip(const eng::Ref<eng::AudioClip>& clip) {
    if (!clip)
        return;
    require(clip->channels() > 0 && clip->sampleRate() > 0, "a clip without channels or rate");
    require(clip->data().size() ==
                static_cast<std::size_t>(clip->samples()) * static_cast<std::size_t>(clip->channels()),
            "a clip whose samples do not fill its frames");
    for (float s : clip->data())
        require(std::isfinite(s), "a clip with a sample that is not a number");
}

} // namespace fuzz_support
