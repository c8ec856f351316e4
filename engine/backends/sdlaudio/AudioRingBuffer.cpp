/*
 * Queues samples in a circular vector described by a head index and a count, so full and empty
 * stay distinct without a spare slot. write() and read() hold the mutex for their whole run.
 */
#include "engine/backends/sdlaudio/AudioRingBuffer.h"

#include <algorithm>

namespace eng {

// A capacity of 0 becomes 1, because write() divides by the vector's size.
AudioRingBuffer::AudioRingBuffer(std::size_t capacity) : data_(std::max<std::size_t>(capacity, 1)) {}

std::size_t AudioRingBuffer::write(std::span<const float> samples) {
    std::lock_guard lock(mutex_);
    const std::size_t cap = data_.size();
    std::size_t dropped = 0;
    if (samples.size() > cap) {
        dropped += samples.size() - cap;
        samples = samples.subspan(samples.size() - cap);
    }
    // With cap 8, count_ 6 and 4 new samples, excess is 2: head_ skips two old samples, count_
    // falls to 4, and the new block brings it back to 8.
    if (count_ + samples.size() > cap) {
        std::size_t excess = count_ + samples.size() - cap;
        head_ = (head_ + excess) % cap;
        count_ -= excess;
        dropped += excess;
    }
    std::size_t tail = (head_ + count_) % cap;
    for (float s : samples) {
        data_[tail] = s;
        tail = tail + 1 == cap ? 0 : tail + 1;
    }
    count_ += samples.size();
    return dropped;
}

std::size_t AudioRingBuffer::read(std::span<float> out) {
    std::lock_guard lock(mutex_);
    const std::size_t cap = data_.size();
    std::size_t n = std::min(out.size(), count_);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = data_[head_];
        head_ = head_ + 1 == cap ? 0 : head_ + 1;
    }
    count_ -= n;
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), 0.0f);
    return n;
}

std::size_t AudioRingBuffer::size() const {
    std::lock_guard lock(mutex_);
    return count_;
}

} // namespace eng
