#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"

namespace eng {

/// Plays input from a small text script, for tests, demos and recorded sessions.
///
/// One command per line; '#' starts a comment; blank lines are skipped. Every command happens at the
/// script's current time, which starts at 0 (the first frame the source is polled) and moves on with
/// `wait`, `at` and the duration of drags:
///
///     at 0.5                      # set the current time to 0.5 s (absolute; may not go back)
///     at 0.5 press 400 300        # the same, then a command
///     wait 0.25                   # advance the current time by 0.25 s
///     press 400 300               # mouse button 0 down at (400, 300)
///     move 420 300                # the mouse moves
///     release                     # button 0 up (at the last position, or at `release X Y`)
///     drag 400 300 to 600 300 in 0.5   # the mouse moves from A to B, one move per frame; no press
///     swipe 400 300 to 600 300 in 0.5  # press at A, move to B over 0.5 s, release at B
///     touch 1 down 100 100        # finger 1 touches down
///     touch 1 move 120 100        # finger 1 moves
///     touch 1 up                  # finger 1 lifts (at its last position, or at `touch 1 up X Y`)
///     touch 1 cancel              # the system cancels finger 1
///     touch 2 drag 100 100 to 300 100 in 0.4   # finger moves (also `touch N swipe ...`)
///     back                        # the device back key
///     key escape                  # a key tap (`key space down`, `key a up` for one edge only)
///     wheel 2                     # the mouse wheel turns 2 notches away from the user (-2 towards)
///
/// Positions are pixels from the bottom-left corner, or fractions of the screen with a '%' suffix
/// (`press 50% 20%` is the middle of the width, a fifth of the way up), resolved when the event is sent
/// so a script works at any window size. Commands due in the same frame are sent in script order; the
/// input system spreads a press and release of the same button over two frames. A line that does not
/// parse is logged with its line number and skipped.
class ScriptedInput : public InputSource {
  public:
    /// Parses a script; name is used in log lines.
    explicit ScriptedInput(std::string_view script, std::string name = "script");
    /// Largest script file fromFile reads.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
    /// Reads a script file, named by its path in log lines; null (one line logged) when it is missing,
    /// not a regular file (a pipe, a device) or larger than kMaxFileBytes.
    static std::unique_ptr<ScriptedInput> fromFile(const std::filesystem::path& file);

    /// Sends the events that are due.
    void poll(InputSystem& input, float time) override;
    /// True once every command was sent.
    bool finished() const { return cursor_ >= steps_.size(); }
    /// Script time of the end of the last command.
    float duration() const { return duration_; }
    /// Number of lines that did not parse.
    int errorCount() const { return errors_; }
    /// Number of commands parsed.
    std::size_t commandCount() const { return steps_.size(); }

  private:
    struct Coord {
        float value = 0;
        bool percent = false;
    };
    struct Pos {
        Coord x, y;
    };
    enum class Kind { Event, Drag };
    struct Step {
        float time = 0;
        Kind kind = Kind::Event;
        InputEventType type = InputEventType::PointerMove;
        Pos pos{};
        int finger = -1; // -1: the mouse
        KeyCode key = KeyCode::None;
        Pos to{};
        float duration = 0;
        bool swipe = false;
        float scroll = 0;
    };

    void parseLine(std::string_view line, int number);
    static Vec2 resolve(const Pos& p);
    void send(InputSystem& input, InputEventType type, int finger, Vec2 p) const;

    std::string name_;
    std::vector<Step> steps_;
    float duration_ = 0;
    int errors_ = 0;

    // Parsing state.
    float cursorTime_ = 0;
    Pos lastMouse_{};
    std::vector<std::pair<int, Pos>> lastFinger_;

    // Playback state.
    bool started_ = false;
    float startTime_ = 0;
    std::size_t cursor_ = 0;
    bool dragStarted_ = false;
};

} // namespace eng
