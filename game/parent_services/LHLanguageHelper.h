#pragma once
#include <string>
#include <string_view>

namespace LarkhollowUtils {

// The kit's mapping from the system language number to a two-letter code (0 to 39, so ChineseSimplified
// and everything after it give "en"); the promo button picks its texts with it.
class LanguageHelper {
  public:
    static std::string Get2LetterISOCodeFromSystemLanguage();

    /// The kit's mapping for one system language number; "en" outside 0 to 39.
    static std::string_view Get2LetterISOCode(int systemLanguage);
};

} // namespace LarkhollowUtils
