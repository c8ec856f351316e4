/*
 * Parses a text script into timed steps and plays them back as input events. The constructor reads
 * line by line while cursorTime_ tracks the script's clock, so steps_ ends up in ascending time
 * order. poll() walks that list with cursor_, pushing whatever is due into the InputSystem. A drag
 * is a single step that spans several polls and holds back the steps after it until it ends.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Files.h"

namespace eng {

namespace {

// Frame times are sums of floats; a command due "now" must not slip a frame by rounding.
constexpr float kTimeSlack = 1e-4f;

// The tokens are views into line, so its text must outlive them. Treating '\r' as a blank lets
// files with CRLF line ends parse the same.
std::vector<std::string_view> tokenize(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::optional<float> parseNumber(std::string_view s) {
    float v = 0;
    const eng::NumberParse r = eng::parseFloat(s.data(), s.data() + s.size(), v);
    // The whole token has to be a number, so "5px" is rejected instead of read as 5.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

std::optional<int> parseInt(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

} // namespace

ScriptedInput::ScriptedInput(std::string_view script, std::string name) : name_(std::move(name)) {
    int number = 0;
    std::size_t start = 0;
    // The <= lets a last line without a newline end the loop cleanly: start becomes size + 1. An
    // empty script counts as one blank line.
    while (start <= script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos)
            end = script.size();
        parseLine(script.substr(start, end - start), ++number);
        start = end + 1;
    }
    // Includes a trailing wait or a bare 'at', not just the time of the last step.
    duration_ = cursorTime_;
}

// Returns null, after logging, only when the file cannot be read. Bad lines still give a script,
// with errors_ counting them.
std::unique_ptr<ScriptedInput> ScriptedInput::fromFile(const std::filesystem::path& file) {
    // Only a regular file of reasonable size: /dev/zero would fill memory and a FIFO would hold the game
    // at its start until something writes to it.
    std::string error;
    std::optional<std::string> text = Files::readRegularFile(file, kMaxFileBytes, error);
    if (!text) {
        logError("ScriptedInput: cannot read script " + file.string() + ": " + error);
        return nullptr;
    }
    return std::make_unique<ScriptedInput>(*text, file.string());
}

void ScriptedInput::parseLine(std::string_view line, int number) {
    if (auto hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    std::vector<std::string_view> t = tokenize(line);
    if (t.empty())
        return;

    auto fail = [&](std::string_view reason) {
        ++errors_;
        std::string text(line);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
            text.pop_back();
        logError("ScriptedInput: " + name_ + " line " + std::to_string(number) + ": " + std::string(reason) + ": \"" +
                 text + "\"");
    };
    // "50%" is kept as 50 with a percent flag. It becomes pixels in resolve() at playback, so it
    // follows the screen size at that moment.
    auto coord = [](std::string_view s) -> std::optional<Coord> {
        bool percent = !s.empty() && s.back() == '%';
        if (percent)
            s.remove_suffix(1);
        auto v = parseNumber(s);
        if (!v)
            return std::nullopt;
        return Coord{*v, percent};
    };
    // Reads "X Y" at t[i], t[i+1].
    auto pos = [&](std::size_t i) -> std::optional<Pos> {
        if (i + 1 >= t.size())
            return std::nullopt;
        auto x = coord(t[i]);
        auto y = coord(t[i + 1]);
        if (!x || !y)
            return std::nullopt;
        return Pos{*x, *y};
    };

    // Everything is checked before anything is kept, so a bad line leaves no trace but its log line.
    std::size_t i = 0;
    float time = cursorTime_;
    if (t[0] == "at") {
        auto at = t.size() > 1 ? parseNumber(t[1]) : std::nullopt;
        if (!at || *at < 0)
            return fail("expected a time after 'at'");
        // The slack forgives rounding. With the clock at 1.50005, "at 1.5" is accepted, and the
        // max() below lifts it to 1.50005 so that steps stay in order.
        if (*at + kTimeSlack < cursorTime_)
            return fail("time goes back");
        time = std::max(*at, cursorTime_);
        i = 2;
        // A bare "at 2" only moves the clock on for the lines that follow.
        if (i == t.size()) {
            cursorTime_ = time;
            return;
        }
    }
    std::string_view cmd = t[i];
    std::size_t argc = t.size() - i - 1;
    // Takes the step by value, so a caller can change its own and keep it again. The advance moves
    // the clock past a drag: one at 1 s lasting 0.5 s puts the next line at 1.5 s.
    auto keep = [&](Step s, float advance = 0) {
        s.time = time;
        steps_.push_back(s);
        cursorTime_ = time + advance;
    };
    // Finds the finger's last scripted position, adding a default one for a new finger. The
    // reference points into lastFinger_ and may dangle once another finger is added.
    auto fingerPos = [&](int finger) -> Pos& {
        for (auto& [id, p] : lastFinger_)
            if (id == finger)
                return p;
        lastFinger_.push_back({finger, Pos{}});
        return lastFinger_.back().second;
    };
    // "X Y to X Y in T" starting at t[k].
    auto parseDrag = [&](std::size_t k, Step& s) -> bool {
        // The form takes seven tokens, k to k + 6. Checking the count first keeps the indexing
        // below in range.
        if (t.size() != k + 7 || t[k + 2] != "to" || t[k + 5] != "in")
            return false;
        auto a = pos(k);
        auto b = pos(k + 3);
        auto d = parseNumber(t[k + 6]);
        if (!a || !b || !d || *d < 0)
            return false;
        s.kind = Kind::Drag;
        s.pos = *a;
        s.to = *b;
        s.duration = *d;
        return true;
    };

    if (cmd == "wait") {
        auto d = argc == 1 ? parseNumber(t[i + 1]) : std::nullopt;
        // The i test rejects "at 2 wait 1"; a wait has to stand on its own line.
        if (!d || *d < 0 || i != 0)
            return fail("expected 'wait SECONDS'");
        cursorTime_ = time + *d;
        return;
    }
    if (cmd == "press" || cmd == "move" || cmd == "release") {
        Step s;
        s.type = cmd == "press"  ? InputEventType::PointerDown
                 : cmd == "move" ? InputEventType::PointerMove
                                 : InputEventType::PointerUp;
        if (argc == 2) {
            auto p = pos(i + 1);
            if (!p)
                return fail("bad position");
            s.pos = *p;
        } else if (argc != 0 || cmd == "move") {
            return fail("expected '" + std::string(cmd) + " X Y'");
        } else {
            // A press or release without a position happens where the last pointer command left
            // off.
            s.pos = lastMouse_;
        }
        lastMouse_ = s.pos;
        return keep(s);
    }
    if (cmd == "drag" || cmd == "swipe") {
        Step s;
        if (!parseDrag(i + 1, s))
            return fail("expected '" + std::string(cmd) + " X Y to X Y in SECONDS'");
        // A drag only sends moves, so the script must press first. A swipe adds its own press and
        // release.
        s.swipe = cmd == "swipe";
        lastMouse_ = s.to;
        return keep(s, s.duration);
    }
    if (cmd == "touch") {
        // Requiring two arguments also guarantees that t[i + 2] exists and that argc - 2 cannot
        // wrap below zero.
        auto finger = argc >= 2 ? parseInt(t[i + 1]) : std::nullopt;
        if (!finger || *finger < 0)
            return fail("expected 'touch ID down|move|up|cancel|drag|swipe ...'");
        std::string_view what = t[i + 2];
        std::size_t rest = argc - 2;
        Step s;
        s.finger = *finger;
        if (what == "down" || what == "move" || what == "up") {
            s.type = what == "down"   ? InputEventType::TouchDown
                     : what == "move" ? InputEventType::TouchMove
                                      : InputEventType::TouchUp;
            if (rest == 2) {
                auto p = pos(i + 3);
                if (!p)
                    return fail("bad position");
                s.pos = *p;
            } else if (rest == 0 && what == "up") {
                s.pos = fingerPos(*finger);
            } else {
                return fail("expected 'touch ID " + std::string(what) + " X Y'");
            }
            fingerPos(*finger) = s.pos;
            return keep(s);
        }
        if (what == "cancel" && rest == 0) {
            s.type = InputEventType::TouchCancel;
            return keep(s);
        }
        if (what == "drag" || what == "swipe") {
            if (!parseDrag(i + 3, s))
                return fail("expected 'touch ID " + std::string(what) + " X Y to X Y in SECONDS'");
            s.swipe = what == "swipe";
            fingerPos(*finger) = s.to;
            return keep(s, s.duration);
        }
        return fail("unknown touch action");
    }
    if (cmd == "back") {
        if (argc != 0)
            return fail("'back' takes nothing");
        Step s;
        s.type = InputEventType::BackKey;
        return keep(s);
    }
    if (cmd == "wheel") {
        auto n = argc == 1 ? parseNumber(t[i + 1]) : std::nullopt;
        if (!n)
            return fail("expected 'wheel NOTCHES'");
        Step s;
        s.type = InputEventType::Wheel;
        s.scroll = *n;
        return keep(s);
    }
    if (cmd == "key") {
        // The name goes first, so "5" means the digit key, while "13" matches no name and is taken
        // as key code 13.
        KeyCode k = argc >= 1 ? keyCodeFromName(t[i + 1]) : KeyCode::None;
        if (k == KeyCode::None && argc >= 1)
            if (auto n = parseInt(t[i + 1]); n && *n > 0)
                k = static_cast<KeyCode>(*n);
        if (k == KeyCode::None || argc > 2)
            return fail("expected 'key NAME [down|up]'");
        std::string_view edge = argc == 2 ? t[i + 2] : std::string_view("tap");
        if (edge != "down" && edge != "up" && edge != "tap")
            return fail("expected 'down' or 'up' after the key");
        Step s;
        s.key = k;
        s.type = edge == "up" ? InputEventType::KeyUp : InputEventType::KeyDown;
        keep(s);
        // Both steps carry the same time. InputSystem moves the release to the next frame, so the
        // key is seen down and then up.
        if (edge == "tap") {
            s.type = InputEventType::KeyUp;
            keep(s);
        }
        return;
    }
    fail("unknown command");
}

// On a screen 800 pixels wide, 50% gives 400. Plain values pass through as pixels, and neither
// kind is clamped to the screen.
Vec2 ScriptedInput::resolve(const Pos& p) {
    auto r = [](const Coord& c, int size) { return c.percent ? c.value * 0.01f * static_cast<float>(size) : c.value; };
    return {r(p.x, Screen::width()), r(p.y, Screen::height())};
}

void ScriptedInput::send(InputSystem& input, InputEventType type, int finger, Vec2 p) const {
    InputEvent e;
    e.type = type;
    e.position = p;
    // A negative finger marks a mouse step; its event carries finger 0.
    e.fingerId = finger < 0 ? 0 : finger;
    input.push(e);
}

void ScriptedInput::poll(InputSystem& input, float time) {
    // Script time counts from the first poll, so a script added late still plays from its
    // beginning.
    if (!started_) {
        started_ = true;
        startTime_ = time;
    }
    float elapsed = time - startTime_;
    // Sends everything due in one call, so a long frame catches up. As steps are in time order,
    // the first one not yet due ends the loop.
    while (cursor_ < steps_.size()) {
        const Step& s = steps_[cursor_];
        if (s.time > elapsed + kTimeSlack)
            break;
        if (s.kind == Kind::Event) {
            InputEvent e;
            e.type = s.type;
            e.position = resolve(s.pos);
            e.fingerId = s.finger < 0 ? 0 : s.finger;
            e.key = s.key;
            e.scroll = s.scroll;
            input.push(e);
            ++cursor_;
            continue;
        }
        bool mouse = s.finger < 0;
        InputEventType downType = mouse ? InputEventType::PointerDown : InputEventType::TouchDown;
        InputEventType moveType = mouse ? InputEventType::PointerMove : InputEventType::TouchMove;
        InputEventType upType = mouse ? InputEventType::PointerUp : InputEventType::TouchUp;
        Vec2 a = resolve(s.pos);
        Vec2 b = resolve(s.to);
        // A drag from 1 s lasting 0.5 s is at f = 0.5 when elapsed is 1.25. A zero duration counts
        // as finished, which avoids dividing by zero.
        float f = s.duration > 0 ? std::clamp((elapsed - s.time) / s.duration, 0.0f, 1.0f) : 1.0f;
        if (!dragStarted_) {
            // The first frame of a drag sits at its start; the movement shows from the next frame on.
            dragStarted_ = true;
            send(input, s.swipe ? downType : moveType, s.finger, a);
            // If the drag's whole time has already passed, control falls through and the end is
            // sent in the same poll.
            if (f < 1.0f)
                break;
        }
        // The slack test also finishes a drag that rounding left just short of its end, and b is
        // then sent exactly.
        if (f >= 1.0f || elapsed + kTimeSlack >= s.time + s.duration) {
            send(input, moveType, s.finger, b);
            if (s.swipe)
                send(input, upType, s.finger, b);
            // Cleared for the next drag, as the flag is shared by all of them. The loop then goes
            // on to steps already due.
            dragStarted_ = false;
            ++cursor_;
            continue;
        }
        send(input, moveType, s.finger, a + (b - a) * f);
        // cursor_ stays on this drag, so the next poll resumes it and later steps wait.
        break;
    }
}

} // namespace eng
