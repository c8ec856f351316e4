#pragma once
#include <map>
#include <string>

#include "engine/platform/SystemLanguage.h"

// The menu's system-language lookup: turns the device's language into the app language code, which
// also names the localized resource folders ("dk", "jp", "se", "thai" and "zh_tw" are written that
// way on purpose). The menu component derives from it.
struct MenuPlayLanguage {
    /// The code for the device's system language, "en" when it is not in the table.
    static std::string getSystemLang();
    /// The code for a given system language (the same table), "en" when it is not in it.
    static std::string getSystemLang(eng::SystemLanguage language);

    /// The whole table (system-language name -> code), filled on first use.
    static const std::map<std::string, std::string>& languageTable();

    /// System-language name -> app language code, filled on first use.
    static inline std::map<std::string, std::string> s_mapLang;
};
