#pragma once
#include <string_view>

// Reads and writes the rating prompt's stored counters. A stored value that is not a whole number, is
// negative, lies beyond any real count, or (for the two yes/no keys) is neither 0 nor 1 is logged and
// reset to 0, so a damaged settings file can neither stop the schedule nor overflow it.
namespace rating_counters {

/// The largest counter value taken from the settings.
inline constexpr int kMaxCount = 1000000;

/// The counter under key, 0 when absent or reset.
int read(std::string_view key);
/// Stores the counter and writes the settings to disk.
void write(std::string_view key, int value);

} // namespace rating_counters
