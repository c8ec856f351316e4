/*
 * Turns a system language into an app code by way of one static map, which is filled from a
 * constant array on the first lookup. The lookup without an argument asks the platform for the
 * language and hands it to the other overload.
 */
#include "game/flow/MenuPlayLang.h"

#include <array>
#include <utility>

#include "engine/platform/Platform.h"

namespace {

constexpr std::array<std::pair<const char*, const char*>, 19> kSystemLanguageCodes = {{
    {"German", "de"},
    {"Danish", "dk"},
    {"English", "en"},
    {"Spanish", "es"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "jp"},
    {"Korean", "ko"},
    {"Dutch", "nl"},
    {"Norwegian", "no"},
    {"Portuguese", "pt"},
    {"Russian", "ru"},
    {"Swedish", "se"},
    {"Thai", "thai"},
    {"Turkish", "tr"},
    {"ChineseTraditional", "zh_tw"},
    {"ChineseSimplified", "zh"},
}};

constexpr const char* kFallbackLanguageCode = "en";

} // namespace

std::string MenuPlayLanguage::getSystemLang() { return getSystemLang(eng::Platform::systemLanguage()); }

const std::map<std::string, std::string>& MenuPlayLanguage::languageTable() {
    if (s_mapLang.empty())
        for (const auto& [name, code] : kSystemLanguageCodes)
            s_mapLang.emplace(name, code);
    return s_mapLang;
}

std::string MenuPlayLanguage::getSystemLang(eng::SystemLanguage language) {
    // Called only to fill s_mapLang; without it a first lookup would search an empty map and give
    // "en" even for Danish, whose code is "dk".
    languageTable();
    auto it = s_mapLang.find(std::string(eng::systemLanguageName(language)));
    return it == s_mapLang.end() ? kFallbackLanguageCode : it->second;
}
