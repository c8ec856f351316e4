/*
 * Reads a circular delay at fractional distances.
 */
#include "tools/synth/DelayLine.h"

#include <algorithm>
#include <cmath>

namespace synth {

float DelayLine::read(float delay) const {
    const float n = static_cast<float>(data_.size());
    // Below 1 the blend would mix in the oldest frame; n - 2 is the constructor's maxFrames.
    delay = std::clamp(delay, 1.0f, n - 2.0f);
    float pos = static_cast<float>(write_) - delay;
    if (pos < 0.0f) {
        pos += n;
    }
    const std::size_t i = static_cast<std::size_t>(pos);
    const float f = pos - static_cast<float>(i);
    const std::size_t j = (i + 1) % data_.size();
    return data_[i] + (data_[j] - data_[i]) * f;
}

} // namespace synth
