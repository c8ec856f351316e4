#pragma once
#include <string_view>

namespace eng {

/// The device's language as the engine reports it. The numbers are stable: stored data and
/// lookup tables index by them, so new values are only ever appended.
enum class SystemLanguage : int {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Hugarian = 18, ///< legacy misspelling kept for old tables; same value as Hungarian
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43, ///< appended after Unknown so that the older numbers stay put
};

/// The value's name ("German", "ChineseTraditional", "Unknown"); Hungarian for the legacy alias.
std::string_view systemLanguageName(SystemLanguage language);

/// The value with the given name (exact, case-insensitive; "Hugarian" is accepted), or Unknown.
SystemLanguage systemLanguageFromName(std::string_view name);

/// Maps a POSIX locale ("de_DE.UTF-8", "pt_BR", "zh_TW", "C") or a BCP 47 tag ("zh-Hant-HK", "nb-NO")
/// to a language. Chinese is told apart by script (Hant, Hans) or else region (TW, HK, MO: traditional;
/// anything else: simplified); nb, nn and no are Norwegian; sr, hr, bs and sh are SerboCroatian; the old codes
/// iw and in are Hebrew and Indonesian. "C" and "POSIX" are English; empty or unmatched is Unknown.
SystemLanguage systemLanguageFromLocale(std::string_view locale);

} // namespace eng
