#pragma once

#include <cstdint>
#include <string_view>

namespace synth {

/// Small deterministic random source (splitmix64), so every render is reproducible.
class Rng {
  public:
    /// Starts the sequence from a number.
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    /// Starts the sequence from a text such as a clip id (FNV-1a hash), mixed with a salt.
    static Rng fromName(std::string_view name, std::uint64_t salt = 0) {
        return Rng(hashName(name) ^ (salt * 0x9E3779B97F4A7C15ull));
    }

    /// FNV-1a hash of a text; also used for Ogg stream serial numbers.
    static std::uint64_t hashName(std::string_view name) {
        std::uint64_t h = 1469598103934665603ull;
        for (char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        return h;
    }

    /// Next raw 64-bit value.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// Uniform value in [0, 1).
    float uniform() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }

    /// Uniform value in [lo, hi).
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

    /// Uniform value in [-1, 1).
    float bipolar() { return 2.0f * uniform() - 1.0f; }

    /// Uniform integer in [lo, hi].
    int integer(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }

    /// Roughly normal value with mean 0 and deviation 1 (sum of four uniforms).
    float gaussian() { return (uniform() + uniform() + uniform() + uniform() - 2.0f) * 1.7320508f; }

    /// A new generator whose sequence is independent of this one.
    Rng fork() { return Rng(next()); }

  private:
    std::uint64_t state_;
};

} // namespace synth
