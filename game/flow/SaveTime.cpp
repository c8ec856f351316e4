/*
 * Decides at start whether the logo film plays, and keeps the next scene loading in the background
 * meanwhile. CheckDate reads the stored time, and both of its branches call LoadNextLevel, which
 * holds the loaded scene back until ActiveLoad releases it. ActiveLoad comes from a delayed
 * message when there is no film and from the player's finish callback when there is one. The
 * stored time is text that formatTime writes and parseTime reads, both in local time.
 */
#include "game/flow/SaveTime.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/StartupMessages.h"
#include "game/flow/StartupNames.h"

namespace {

constexpr long long kFilmEveryDays = 7; // the film plays again after more than this many whole days
constexpr float kNoFilmWait = 2.0f;     // seconds the start-up scene stays when there is no film
constexpr long long kSecondsPerDay = 24LL * 60 * 60;

SaveTime::Clock::time_point saveTimeNow() { return SaveTime::clock ? SaveTime::clock() : SaveTime::Clock::now(); }

} // namespace

void SaveTime::bindMessages(eng::MessageTable<SaveTime>& t) { t.on(msg::ActiveLoad, &SaveTime::ActiveLoad); }

void SaveTime::start() { CheckDate(); }

void SaveTime::CheckDate() {
    const Clock::time_point now = saveTimeNow();
    std::optional<std::string> stored;
    if (eng::Settings::hasKey(startup::DayCountKey))
        stored = eng::Settings::getString(startup::DayCountKey);
    // Only logs; filmIsDue parses the text again and makes the decision.
    if (stored && !parseTime(*stored))
        eng::logWarning("SaveTime: stored start time \"" + *stored + "\" does not read; playing the logo film");
    if (!filmIsDue(stored, now)) {
        // The load must start before the wait, so that ActiveLoad finds an async to release and
        // the two seconds are used for loading.
        LoadNextLevel();
        invoke(msg::ActiveLoad, kNoFilmWait);
        return;
    }
    // The time is saved before the film starts, so a film that is cut short still counts as
    // played.
    eng::Settings::setString(startup::DayCountKey, formatTime(now));
    eng::Settings::save();
    LoadNextLevel();
    playJingle();
    // The film player does not block: "the call has returned" is its finish callback.
    eng::VideoPlayer::get().play(filmPath(), [self = eng::Handle<SaveTime>(this)] {
        // The handle is looked up again because the component may be gone by the time the film
        // ends.
        if (SaveTime* s = self.get())
            s->ActiveLoad();
    });
}

void SaveTime::playJingle() {
    if (jingle.empty())
        return;
    eng::Ref<eng::AudioClip> clip = eng::Resources::load<eng::AudioClip>(jingle);
    if (!clip) {
        eng::logWarning("SaveTime: no jingle \"" + jingle + "\"; the film plays silently");
        return;
    }
    auto& source = object().addComponent<eng::AudioSource>();
    source.setClip(clip);
    source.play();
}

void SaveTime::LoadNextLevel() {
    async = eng::World::current().loadSceneAsync(std::string(startup::LoadingScene));
    // Holds the finished scene back, otherwise it could replace this one in the middle of the
    // film.
    if (async)
        async->allowSceneActivation = false;
}

void SaveTime::ActiveLoad() {
    if (async)
        async->allowSceneActivation = true;
    object().setActive(false);
}

bool SaveTime::filmIsDue(const std::optional<std::string>& stored, Clock::time_point now) {
    // A first start plays the film, and so does a time written in a form that no longer reads.
    if (!stored)
        return true;
    const std::optional<Clock::time_point> then = parseTime(*stored);
    if (!then)
        return true;
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(now - *then).count();
    // The absolute value makes a clock set far back count too. The division drops part days: 7
    // days 23 hours gives 7 and no film, 8 days gives 8 and the film.
    const long long days = (seconds < 0 ? -seconds : seconds) / kSecondsPerDay;
    return days > kFilmEveryDays;
}

std::string SaveTime::formatTime(Clock::time_point t) {
    const std::time_t secs = Clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::optional<SaveTime::Clock::time_point> SaveTime::parseTime(std::string_view text) {
    const std::string s(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char sep = 0;
    int used = 0;
    // The %n conversions are not counted in got. "2024-03-05 10:20" gives got 6 and used 16; with
    // ":30" added they are 7 and 19. Comparing used with the length rejects trailing text.
    const int got = std::sscanf(s.c_str(), "%4d-%2d-%2d%c%2d:%2d%n:%2d%n", &year, &month, &day, &sep, &hour, &minute,
                                &used, &second, &used);
    if (got < 6 || (sep != ' ' && sep != 'T') || static_cast<std::size_t>(used) != s.size())
        return std::nullopt;
    // The day is checked only against 31 here; shorter months are caught after mktime. Second 60
    // admits a leap second.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 || year < 1970)
        return std::nullopt;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value makes mktime work out itself whether daylight saving time applies on that
    // date.
    local.tm_isdst = -1;
    const std::time_t secs = std::mktime(&local);
    if (secs == static_cast<std::time_t>(-1))
        return std::nullopt;
    // mktime rolls 31 April over to 1 May; such a date did not come from formatTime.
    if (local.tm_mday != day || local.tm_mon != month - 1)
        return std::nullopt;
    return Clock::from_time_t(secs);
}

std::string SaveTime::filmPath() {
    std::error_code ec;
    // The first root that holds the file wins; passing ec keeps a file system error from throwing,
    // so the search goes on to the next root.
    for (const std::filesystem::path& root : eng::Resources::assetRoots())
        if (std::filesystem::is_regular_file(root / startup::LogoFilmFile, ec))
            return (root / startup::LogoFilmFile).string();
    return startup::LogoFilmFile;
}
