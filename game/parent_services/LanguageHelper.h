#pragma once
#include <optional>
#include <string>
#include <string_view>

// Loads the parent screens' texts: chooses the language (from the device when no code is given) and
// fills the text store from the localization file "locale/localization", a JSON array of objects with
// an "id" and one member per language code. Holds the app's mapping from the system language number
// to a two-letter code (0 to 40; ChineseSimplified gives "zh").
class LanguageHelper {
  public:
    static constexpr std::string_view LOCALIZATION_FILE_NAME = "localization";
    /// Resource folder of the localization file.
    static constexpr std::string_view LOCALIZATION_FOLDER = "locale/";

    static void SetUpLocalization(std::optional<std::string> isoLanguageCode = std::nullopt);
    static void InitLanguageFiles();
    static std::string Get2LetterISOCodeFromSystemLanguage();

    /// The app's mapping for one system language number; "en" outside 0 to 40.
    static std::string_view Get2LetterISOCode(int systemLanguage);
};
