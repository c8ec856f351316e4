#pragma once
#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace eng {

/// A fixed-size float queue between the main thread (which writes the frame's mix) and the audio
/// device thread (which reads). The only state the two threads share; one mutex guards it.
/// When full, the oldest samples make room, which bounds the latency.
class AudioRingBuffer {
  public:
    /// A queue holding up to `capacity` floats.
    explicit AudioRingBuffer(std::size_t capacity);

    /// Appends samples, dropping the oldest ones if they do not fit; returns how many were dropped.
    std::size_t write(std::span<const float> samples);
    /// Takes up to out.size() samples and fills the rest of out with silence; returns how many were real.
    std::size_t read(std::span<float> out);
    /// Number of queued samples.
    std::size_t size() const;
    /// Maximum number of queued samples.
    std::size_t capacity() const { return data_.size(); }

  private:
    mutable std::mutex mutex_;
    std::vector<float> data_;
    std::size_t head_ = 0; // next sample to read
    std::size_t count_ = 0;
};

} // namespace eng
