#pragma once

#include <cstddef>
#include <vector>

namespace synth {

/// Circular delay memory with fractional (linear) reads.
class DelayLine {
  public:
    /// A delay line able to hold maxFrames frames.
    explicit DelayLine(std::size_t maxFrames) : data_(maxFrames + 2, 0.0f) {}

    /// Stores the next input sample.
    void push(float x) {
        data_[write_] = x;
        if (++write_ == data_.size()) {
            write_ = 0;
        }
    }
    /// Sample written `delay` frames ago (1 = the latest); fractional delays interpolate.
    float read(float delay) const;

  private:
    std::vector<float> data_;
    std::size_t write_ = 0;
};

} // namespace synth
