#pragma once
#include <array>
#include <string_view>

// Two-letter codes of the system language numbers 0 to 40, shared by the app's and the kit's mappings
// (which differ only in how far they reach). Some codes are the older ones the platforms report:
// "by" for Belarusian, "iw" for Hebrew, "in" for Indonesian.
namespace parent_codes {

inline constexpr std::array<std::string_view, 41> kSystemLanguageCodes = {
    "af", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "iw", "hu", "is", "in", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh"};

/// The code of number n when 0 <= n <= last, else "en".
constexpr std::string_view codeUpTo(int n, int last) {
    if (n < 0 || n > last || n >= static_cast<int>(kSystemLanguageCodes.size()))
        return "en";
    return kSystemLanguageCodes[static_cast<std::size_t>(n)];
}

} // namespace parent_codes
