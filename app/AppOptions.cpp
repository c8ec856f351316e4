/*
 * Turns the command-line words into one AppOptions value or a one-line error text. parseAppOptions
 * walks the words once, left to right, and the first bad one fills error and ends the parse, so a
 * caller gets either a complete result or none. A repeated option overwrites its earlier value.
 * Numbers go through toInt or toFloat, which accept a word only if it is a number to its last
 * character, and then through a range test in the option's own branch. The --fixed-dt limits shown
 * in the help and in the error come from the same constants as the test.
 */
#include "AppOptions.h"

#include <charconv>
#include <cstdio>

namespace ms {

namespace {

// from_chars reads base 10 and skips neither white space nor a plus sign. It stops at the first
// character that does not fit, so the end pointer has to be compared too: "12px" parses as 12 but
// stops at 'p' and is refused. By then out already holds 12, so use out only after a true result.
// An empty text and a number too large for int are refused through r.ec.
bool toInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// stof throws both when there is no number and when it does not fit a float; the catch turns
// either into false. It is looser than toInt: leading spaces, "1e-2", "inf" and "nan" all get
// through here, so callers must do a range test that refuses the last two.
bool toFloat(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        // For "0.5s" used is 3 and the size is 4, so the trailing unit is refused.
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// "0.001 to 0.1", the accepted --fixed-dt range as the help text and errors show it.
std::string fixedDtRange(const char* joiner) {
    char text[64];
    // %g keeps six significant digits, which hides the rounding of float: 0.1f widened to double
    // is about 0.1000000015, yet prints as 0.1.
    std::snprintf(text, sizeof text, "%g %s %g", kMinFixedDt, joiner, kMaxFixedDt);
    return text;
}

} // namespace

std::string quotedArg(std::string_view s) {
    std::string out = "\"";
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the < 0x20 test
    // without the cast, turning accented letters into '?'. A tab (0x09) or a newline (0x0a) does
    // become '?', one for each byte.
    for (char c : s)
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return out + "\"";
}

// Only the --fixed-dt range is built from constants. The other defaults in the text, 1280x720 and
// 60 frames, are typed by hand and must be changed together with the values the program uses.
std::string appUsage() {
    return "Usage: manestreet [options]\n"
           "  --help               show this text\n"
           "  --scene NAME         open this scene first\n"
           "  --look NAME          open the play scene with a kept look: a photograph's name in the data folder\n"
           "                       (10001girly.jpg) or a pony word for its default look (SPORTY, GIRLY, NERD,\n"
           "                       HALFINGER, KID)\n"
           "  --keep-look NAME     after the last frame, keep the play scene's look for the photograph NAME\n"
           "                       (10001girly.jpg): its look file is written to the data folder\n"
           "  --size WxH           window (or off-screen picture) size in pixels, default 1280x720\n"
           "  --fullscreen         start full screen (F11 toggles)\n"
           "  --data-dir DIR       folder for saved photographs, looks and settings\n"
           "  --lang CODE          language code, e.g. en, de, jp, zh_tw\n"
           "  --headless           draw off screen, no window (also used when there is no display)\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds of game time\n"
           "  --fixed-dt S         advance every frame by S seconds (" +
           fixedDtRange("to") +
           ") instead of real time\n"
           "  --seed N             seed the random numbers\n"
           "  --script FILE        play scripted input from FILE\n"
           "  --random-play SEED   play seeded random gestures (with --seconds and --fixed-dt: a soak test)\n"
           "  --screenshot FILE    write a PNG of the last frame\n"
           "  --screenshots DIR    write numbered PNGs into DIR ...\n"
           "  --every N            ... every N frames (default 60)\n"
           "  --no-picture-copy    keep booth photographs out of the Pictures folder\n"
           "  --startup-clock      once the first frame is drawn, print \"first frame drawn at T\" (T: wall clock in\n"
           "                       microseconds since 1970) for start-up timing\n";
}

// Expects the words without the program name. error is written only on failure, so it tells
// nothing after a successful parse.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word as the option's value and moves i, captured by reference, past it so
        // that the loop does not read it as an option. The word is taken as it stands, even with
        // leading dashes: "--scene --headless" asks for a scene called "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // A name or a path: an empty one would quietly mean the default.
        auto name = [&](std::string& out) {
            if (!value(out))
                return false;
            if (out.empty())
                error = a + " needs a value, not an empty text";
            return !out.empty();
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // The parse goes on after this, so a bad word later on the line still gives an error
            // instead of the help.
            o.help = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--no-picture-copy") {
            o.noPictureCopy = true;
        } else if (a == "--startup-clock") {
            o.startupClock = true;
        } else if (a == "--scene") {
            if (!name(o.scene))
                return std::nullopt;
        } else if (a == "--look") {
            if (!value(o.look))
                return std::nullopt;
        } else if (a == "--keep-look") {
            if (!value(o.keepLook))
                return std::nullopt;
        } else if (a == "--data-dir") {
            if (!name(o.dataDir))
                return std::nullopt;
        } else if (a == "--lang") {
            if (!name(o.lang))
                return std::nullopt;
        } else if (a == "--script") {
            if (!name(o.script))
                return std::nullopt;
        } else if (a == "--screenshot") {
            if (!name(o.screenshot))
                return std::nullopt;
        } else if (a == "--screenshots") {
            if (!name(o.screenshotDir))
                return std::nullopt;
        } else if (a == "--size") {
            if (!value(v))
                return std::nullopt;
            // "1280x720" splits at index 4 into "1280" and "720". The npos test has to come first,
            // because x + 1 would wrap to 0 and take the whole text as the height. A second x, as
            // in "10x20x30", leaves "20x30", which toInt refuses. A missing side is an empty text
            // and is refused as well.
            auto x = v.find_first_of("xX");
            if (x == std::string::npos || !toInt(v.substr(0, x), o.width) || !toInt(v.substr(x + 1), o.height) ||
                o.width < 1 || o.height < 1 || o.width > 16384 || o.height > 16384) {
                error = "--size wants WxH, e.g. 1280x720, not " + quotedArg(v);
                return std::nullopt;
            }
        } else if (a == "--frames" || a == "--every") {
            if (!value(v))
                return std::nullopt;
            int n = 0;
            // --every must be at least 1, since the frame loop takes a remainder by it and 0 in
            // the field means not given. --frames may be 0, which ends the loop before the first
            // frame.
            if (!toInt(v, n) || n < (a == "--every" ? 1 : 0)) {
                error = a + " wants a whole number, not " + quotedArg(v);
                return std::nullopt;
            }
            (a == "--frames" ? o.frames : o.every) = n;
        } else if (a == "--seconds") {
            if (!value(v))
                return std::nullopt;
            float f = 0;
            // Written as !(f > 0) because each comparison with NaN is false: f <= 0 would let
            // "nan" through. The upper limit also refuses "inf".
            if (!toFloat(v, f) || !(f > 0) || f > 1e6f) {
                error = a + " wants a positive number of seconds, not " + quotedArg(v);
                return std::nullopt;
            }
            o.seconds = f;
        } else if (a == "--fixed-dt") {
            if (!value(v))
                return std::nullopt;
            float f = 0;
            // NaN fails both comparisons and is refused, as above. Both limits are themselves
            // accepted. 0 is not, so the field's 0 keeps its one meaning of real time.
            if (!toFloat(v, f) || !(f >= kMinFixedDt && f <= kMaxFixedDt)) {
                error = a + " wants seconds between " + fixedDtRange("and") + ", not " + quotedArg(v);
                return std::nullopt;
            }
            o.fixedDt = f;
        } else if (a == "--seed" || a == "--random-play") {
            if (!value(v))
                return std::nullopt;
            int n = 0;
            // The number is read as an int, so the largest seed is 2147483647 although the field
            // is unsigned; 3000000000 overflows in toInt and is refused. Seed 0 is valid and
            // differs from no seed, because the field is an optional.
            if (!toInt(v, n) || n < 0) {
                error = a + " wants a whole number, not " + quotedArg(v);
                return std::nullopt;
            }
            (a == "--seed" ? o.seed : o.randomPlay) = static_cast<unsigned>(n);
        } else {
            // Words without dashes end up here too, as no option-free arguments are taken.
            error = "unknown option " + quotedArg(a) + " (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

} // namespace ms
