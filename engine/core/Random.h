#pragma once
#include <cstdint>

namespace eng {

/// The engine's random source (xorshift128+), seedable for deterministic runs.
class Random {
  public:
    /// Reseeds the global source.
    static void seed(std::uint64_t s);
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    static float range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    static float value();

  private:
    static std::uint64_t next();
};

} // namespace eng
