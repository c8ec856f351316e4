#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

// The start-up scene's decision: when the logo film last started more than a week ago (or never, or at
// a time that no longer reads), it plays the film full screen while "LoadingScene" loads behind it and
// opens the loading scene when the film is over; otherwise the loading scene opens after 2 s.
// Answers the delayed call ActiveLoad.
class SaveTime : public eng::Component {
    ENG_COMPONENT(SaveTime)
  public:
    using Clock = std::chrono::system_clock;

    static void bindMessages(eng::MessageTable<SaveTime>& t);

    void start() override;

    void CheckDate();
    void LoadNextLevel();
    void ActiveLoad();

    /// True when the film is due: no stored time, a stored time that does not read, or one whose
    /// distance from now is more than 7 whole days either way.
    static bool filmIsDue(const std::optional<std::string>& stored, Clock::time_point now);
    /// The stored form of a time: local date and time "YYYY-MM-DD HH:MM:SS", the same in every locale.
    static std::string formatTime(Clock::time_point t);
    /// Reads the stored form (a "T" between date and time and missing seconds are accepted too).
    static std::optional<Clock::time_point> parseTime(std::string_view text);
    /// The film file found under the asset folders (the bare file name when none has it).
    static std::string filmPath();

    /// The current time; tests put a fixed clock here (empty: the system clock).
    static inline std::function<Clock::time_point()> clock;

    std::shared_ptr<eng::AsyncLoad> async;
    /// Resource path of the film's jingle, played beside the film because the film player shows only
    /// the pictures; loaded only when the film plays (empty: silent).
    std::string jingle;

  private:
    void playJingle();
};
