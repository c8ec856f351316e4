/*
 * Turns a system language number into a two-letter code, either for a given number or for the
 * language the platform reports, with one fixed upper limit.
 */
#include "game/parent_services/LHLanguageHelper.h"

#include "engine/platform/Platform.h"
#include "game/parent_services/SystemLanguageCodes.h"

namespace LarkhollowUtils {

namespace {
constexpr int kKitLastLanguage = 39; // Vietnamese
}

std::string_view LanguageHelper::Get2LetterISOCode(int systemLanguage) {
    return parent_codes::codeUpTo(systemLanguage, kKitLastLanguage);
}

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    return std::string(Get2LetterISOCode(static_cast<int>(eng::Platform::systemLanguage())));
}

} // namespace LarkhollowUtils
