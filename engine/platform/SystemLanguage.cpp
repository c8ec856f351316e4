/*
 * Converts between language values, their names and locale strings. Names come from a table whose
 * position is the enum number, so the same table serves both directions. Locale strings are
 * trimmed, lower-cased and cut into subtags, and the language subtag is then looked up in a code
 * table. Chinese takes its own path, because script and region choose between two values. Input
 * that matches nothing ends as Unknown.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace eng {

namespace {

// Indexed by the enum's number; Hindi sits after Unknown.
constexpr std::array<std::string_view, 44> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",    "Hindi",
};

// ISO 639 language codes (lower case) to languages; Chinese is handled separately.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Comparing sizes first avoids building two lower-case copies for names that cannot match.
bool equalsIgnoreCase(std::string_view a, std::string_view b) { return a.size() == b.size() && lower(a) == lower(b); }

} // namespace

std::string_view systemLanguageName(SystemLanguage language) {
    // A negative value turns into a huge index here, so the single upper-bound check below covers
    // both ends of the range.
    auto i = static_cast<std::size_t>(language);
    return i < kNames.size() ? kNames[i] : kNames[static_cast<std::size_t>(SystemLanguage::Unknown)];
}

SystemLanguage systemLanguageFromName(std::string_view name) {
    // The name table has one spelling per number, so the legacy alias cannot be found by the loop
    // and is tested first.
    if (equalsIgnoreCase(name, "Hugarian"))
        return SystemLanguage::Hungarian;
    // The index of the match is the enum value: "german" matches entry 15, which is German. The
    // table must therefore keep the enum's order, without gaps.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (equalsIgnoreCase(name, kNames[i]))
            return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

SystemLanguage systemLanguageFromLocale(std::string_view locale) {
    // Drop the codeset and modifier ("de_DE.UTF-8@euro" -> "de_DE").
    if (auto cut = locale.find_first_of(".@"); cut != std::string_view::npos)
        locale = locale.substr(0, cut);
    // Tested after the cut, since a string such as ".UTF-8" becomes empty only then.
    if (locale.empty())
        return SystemLanguage::Unknown;
    // These two are compared before lower-casing, so they match in capitals only. "C.UTF-8"
    // arrives here as "C" and gives English.
    if (locale == "C" || locale == "POSIX")
        return SystemLanguage::English;

    // Split into subtags on '_' or '-': language, then script and/or region in any order.
    std::string tag = lower(locale);
    std::string language;
    std::string script;
    std::string region;
    std::size_t start = 0;
    // When no separator is left, end is tag.size() and start becomes one more than that, which
    // ends the loop. A trailing separator, as in "de_", yields one empty last subtag that fits no
    // branch.
    for (int part = 0; start <= tag.size(); ++part) {
        std::size_t end = tag.find_first_of("_-", start);
        if (end == std::string::npos)
            end = tag.size();
        std::string sub = tag.substr(start, end - start);
        if (part == 0) {
            // Subtags after the first are told apart by length, and the first of each kind wins.
            // "zh-Hant-HK" gives language "zh", script "hant" and region "hk".
            language = sub;
        } else if (sub.size() == 4 && script.empty()) {
            script = sub;
        } else if ((sub.size() == 2 || sub.size() == 3) && region.empty()) {
            region = sub;
        }
        start = end + 1;
    }

    // "zh_TW" has no script, so its region makes it traditional; "zh-Hans-HK" stays simplified
    // because the script outranks the region. A bare "zh" is simplified too.
    if (language == "zh") {
        // An explicit script decides; otherwise the region does.
        bool traditional =
            script == "hant" || (script != "hans" && (region == "tw" || region == "hk" || region == "mo"));
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // The whole language subtag must equal a table code, so "pt-BR" finds "pt" while a
    // three-letter code such as "deu" falls through to Unknown.
    for (auto& [code, value] : kCodes)
        if (code == language)
            return value;
    return SystemLanguage::Unknown;
}

} // namespace eng
