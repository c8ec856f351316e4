/*
 * Draws come from one file-wide 128-bit xorshift state that each call to next() advances, so a run
 * repeats only if both the seed and the order of draws repeat.
 */
#include "engine/core/Random.h"

namespace eng {
namespace {
std::uint64_t gState[2] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull};

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void Random::seed(std::uint64_t s) {
    gState[0] = splitmix(s);
    gState[1] = splitmix(s);
    // Xorshift maps an all-zero state to itself, so next() would return 0 forever.
    if (gState[0] == 0 && gState[1] == 0)
        gState[1] = 1;
}

std::uint64_t Random::next() {
    std::uint64_t s1 = gState[0];
    const std::uint64_t s0 = gState[1];
    gState[0] = s0;
    s1 ^= s1 << 23;
    gState[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return gState[1] + s0;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widening before the subtraction keeps INT_MIN to INT_MAX from overflowing int. For range(-2,
    // 3) the span is 5, and a draw of 13 gives -2 + 3 = 1.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(next() % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so both ends are reachable.
    return static_cast<float>(next() >> 40) / 16777215.0f;
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

} // namespace eng
