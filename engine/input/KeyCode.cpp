/*
 * Turns a key's name into its KeyCode, ignoring case, and gives KeyCode::None when nothing
 * matches. Single letters and digits are tried first, then F1 to F12, then a table of words.
 */
#include "engine/input/KeyCode.h"

#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace eng {

KeyCode keyCodeFromName(std::string_view name) {
    std::string n(name);
    for (char& c : n)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n.size() == 1) {
        char c = n[0];
        // Relies on KeyCode giving letters and digits their lower-case character code: "A" becomes
        // 'a', which is 97.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            return static_cast<KeyCode>(c);
    }
    if (n.size() >= 2 && n[0] == 'f' && std::isdigit(static_cast<unsigned char>(n[1]))) {
        // The whole rest must be the number: "f1x" is no key, and digits past an int's range are none.
        int f = 0;
        auto [end, ec] = std::from_chars(n.data() + 1, n.data() + n.size(), f);
        // Relies on F1 to F12 being consecutive: "f5" gives F1 + 4, while "f0" and "f13" give
        // None. A plain "f" was already taken as a letter above.
        if (ec == std::errc() && end == n.data() + n.size() && f >= 1 && f <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
        return KeyCode::None;
    }
    static constexpr std::pair<std::string_view, KeyCode> kNames[] = {
        {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},
        {"return", KeyCode::Return},
        {"enter", KeyCode::Return},
        {"escape", KeyCode::Escape},
        {"esc", KeyCode::Escape},
        {"space", KeyCode::Space},
        {"delete", KeyCode::Delete},
        {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},
        {"right", KeyCode::RightArrow},
        {"left", KeyCode::LeftArrow},
        {"leftshift", KeyCode::LeftShift},
        {"rightshift", KeyCode::RightShift},
        {"leftcontrol", KeyCode::LeftControl},
        {"rightcontrol", KeyCode::RightControl},
        {"leftalt", KeyCode::LeftAlt},
        {"rightalt", KeyCode::RightAlt},
    };
    for (auto& [k, v] : kNames)
        if (k == n)
            return v;
    return KeyCode::None;
}

} // namespace eng
