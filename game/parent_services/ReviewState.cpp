/*
 * Keeps a session count and the last reviewed app version as stored texts and works out from them
 * whether a review request is due. The typed accessors go through Load and Save, which build the
 * key and touch the settings. ShouldReview only reads; counting a session and recording a reviewed
 * version are left to its callers.
 */
#include "game/parent_services/ReviewState.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Settings.h"

namespace {

constexpr int kSessionsBeforeReview = 2;
// Stored texts never hold this byte, so it tells a value of another kind from a stored text.
constexpr std::string_view kReviewNotText = "\x01";

void resetReviewValue(const std::string& key, std::string_view why) {
    eng::logWarning("[ReviewState] " + std::string(why) + " under key = " + key + "; resetting it");
    eng::Settings::deleteKey(key);
    eng::Settings::save();
}

} // namespace

// Puts the id in place of "{0}", so "sessions" gives "Rating_sessions". The format must keep that
// placeholder: without it, replace would get npos and throw.
std::string ReviewState::IdToKey(std::string_view id) {
    std::string key(KEY_FORMAT_STRING);
    const std::size_t at = key.find("{0}");
    return key.replace(at, 3, id);
}

std::optional<std::string> ReviewState::Load(std::string_view id) {
    const std::string key = IdToKey(id);
    if (!eng::Settings::hasKey(key))
        return std::nullopt;
    eng::logInfo("[StorageService::Load] Loading data for key = " + key);
    // The key is known to exist here, so getting the marker back means the value is of another
    // kind, not that it is absent.
    std::string value = eng::Settings::getString(key, kReviewNotText);
    if (value == kReviewNotText) {
        resetReviewValue(key, "A stored value that is not a text");
        return std::nullopt;
    }
    return value;
}

void ReviewState::Save(std::string_view id, std::string_view data) {
    const std::string key = IdToKey(id);
    eng::logInfo("[StorageService::Save] Saving data with key = " + key);
    eng::Settings::setString(key, data);
    eng::Settings::save();
}

int ReviewState::sessions() {
    const std::optional<std::string> text = Load(SESSIONS_ID);
    if (!text)
        return 0;
    int value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text must be a number: "12x", an empty text, "-3" and a value too large for int
    // are all reset and read as 0.
    if (ec != std::errc() || ptr != end || value < 0) {
        resetReviewValue(IdToKey(SESSIONS_ID), "A session count \"" + *text + "\" that is not a count");
        return 0;
    }
    return value;
}

void ReviewState::sessions(int value) { Save(SESSIONS_ID, std::to_string(value)); }

std::string ReviewState::appVersionReviewed() {
    return Load(APP_VERSION_REVIEWED_ID).value_or(std::string(NOT_REVIEWED));
}

void ReviewState::appVersionReviewed(std::string_view value) { Save(APP_VERSION_REVIEWED_ID, value); }

bool ReviewState::ShouldReview() { return ShouldReview(eng::Platform::appVersion()); }

bool ReviewState::ShouldReview(std::string_view appVersion) {
    if (sessions() < kSessionsBeforeReview)
        return false;
    // Compares plain texts, so "1.4" and "1.4.0" count as different versions.
    return appVersionReviewed() != appVersion;
}
