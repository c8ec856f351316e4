/*
 * Sizes, mixes and measures mono sample buffers. Times become whole frames by rounding, and
 * negative lengths count as zero. Mixing adds source frames one for one without resampling, so
 * both buffers should share a sample rate.
 */
#include "tools/synth/Buffer.h"

#include <algorithm>
#include <cmath>

namespace synth {

Buffer::Buffer(int sampleRate, std::size_t frames) : sampleRate_(sampleRate), samples_(frames, 0.0f) {}

Buffer Buffer::seconds(int sampleRate, double seconds) {
    return Buffer(sampleRate, static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sampleRate)));
}

std::size_t Buffer::frames(double seconds) const {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sampleRate_));
}

void Buffer::mix(const Buffer& src, double atSeconds, float gain) {
    const long offset = std::lround(atSeconds * sampleRate_);
    // A negative start never grows the buffer: the source's part before time zero is dropped, and
    // so is any part past the end.
    if (offset < 0) {
        mixClipped(src, offset, gain);
        return;
    }
    const std::size_t end = static_cast<std::size_t>(offset) + src.size();
    if (end > samples_.size()) {
        samples_.resize(end, 0.0f);
    }
    mixClipped(src, offset, gain);
}

void Buffer::mixClipped(const Buffer& src, long offset, float gain) {
    const long n = static_cast<long>(samples_.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        const long j = offset + static_cast<long>(i);
        if (j >= 0 && j < n) {
            samples_[static_cast<std::size_t>(j)] += src[i] * gain;
        }
    }
}

void Buffer::mixWrapped(const Buffer& src, long offset, float gain) {
    const long n = static_cast<long>(samples_.size());
    if (n == 0) {
        return;
    }
    // The % operator keeps the sign of the offset, hence the added n: offset -3 in 10 frames
    // starts at 7. A source longer than the buffer laps it and adds onto its own earlier frames.
    long j = ((offset % n) + n) % n;
    for (std::size_t i = 0; i < src.size(); ++i) {
        samples_[static_cast<std::size_t>(j)] += src[i] * gain;
        if (++j == n) {
            j = 0;
        }
    }
}

void Buffer::scale(float gain) {
    for (float& s : samples_) {
        s *= gain;
    }
}

float Buffer::peak() const {
    float p = 0.0f;
    for (float s : samples_) {
        p = std::max(p, std::fabs(s));
    }
    return p;
}

float Buffer::rms() const {
    if (samples_.empty()) {
        return 0.0f;
    }
    // Summing in double keeps small squares from being lost in a long buffer's total.
    double sum = 0.0;
    for (float s : samples_) {
        sum += static_cast<double>(s) * s;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

} // namespace synth
