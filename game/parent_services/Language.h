#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

// The text store of the parent screens: the loaded texts per language, looked up by key in the current
// language, with "${name}" placeholders filled from an ordered list of replacements. One shared instance;
// OnLanguageChanged is raised after the texts of a language were loaded.
class Language {
  public:
    /// Replacement pairs (name, value), applied in this order.
    using Replacements = std::vector<std::pair<std::string, std::string>>;
    /// Texts of one language by key.
    using TextMap = std::map<std::string, std::string>;

    static constexpr std::string_view DEFAULT_LANGUAGE = "en";

    std::string currentLanguage{DEFAULT_LANGUAGE};

    static inline eng::Signal<> OnLanguageChanged;
    static inline std::map<std::string, TextMap> languageKeys;
    static const std::vector<std::string> supportedLanguages;

    static Language& Instance();
    static std::string GetText(std::string_view key);
    static std::string GetText(std::string_view key, const Replacements& replacements);
    static std::string GetCurrent();
    static std::string SetCurrent(std::string_view locale);
    static bool IsSupported(std::string_view locale);
    static std::string Substitute(std::string_view text, const Replacements& replacements);

    bool HasText(std::string_view key) const;
    void InjectLanguage(const std::string& language, TextMap values);
    const TextMap& GetTextMap(const std::string& language) const;

    /// Forgets every loaded text and goes back to the default language (a fresh session).
    static void Reset();

  private:
    Language();
    static std::string GetTextImpl(std::string_view key, const Replacements* replacements);
};
