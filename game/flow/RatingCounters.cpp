/*
 * Checks each stored counter against its range on reading, and saves every write at once.
 */
#include "game/flow/RatingCounters.h"

#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/flow/RatingNames.h"

namespace rating_counters {

int read(std::string_view key) {
    if (!eng::Settings::hasKey(key))
        return 0;
    // INT_MIN lies below both ranges, so this default fails the check below and selects the "not a
    // whole number" wording.
    const int value = eng::Settings::getInt(key, INT_MIN);
    const bool yesNo = key == rating::FirstTimeShowKey || key == rating::HaveRatedKey;
    const int most = yesNo ? 1 : kMaxCount;
    if (value >= 0 && value <= most)
        return value;
    eng::logWarning("[rating] The stored value under key = " + std::string(key) +
                    (value == INT_MIN ? std::string(" is not a whole number")
                                      : " = " + std::to_string(value) + " is out of range") +
                    "; resetting it to 0");
    // Storing the 0 lets the next read pass, so the warning is not repeated.
    write(key, 0);
    return 0;
}

void write(std::string_view key, int value) {
    eng::Settings::setInt(key, value);
    eng::Settings::save();
}

} // namespace rating_counters
