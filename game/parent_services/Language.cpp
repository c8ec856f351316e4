/*
 * Holds the texts of the parent screens by language and key and answers lookups in the current
 * language. Both GetText overloads meet in GetTextImpl, which asks HasText first and, when
 * replacements are given, passes the found text through Substitute. The loaded texts are static
 * and the current language sits in the single instance, so callers share one state. SetCurrent
 * just switches the language; its texts must arrive through InjectLanguage before lookups in it
 * succeed.
 */
#include "game/parent_services/Language.h"

#include <algorithm>

#include "engine/core/Log.h"

const std::vector<std::string> Language::supportedLanguages = {"en", "de", "es", "fr", "it", "nl", "pt",
                                                               "sv", "tr", "zh", "ru", "ja", "ko"};

Language::Language() {
    // The event starts with one handler that does nothing, so raising it never needs a check.
    OnLanguageChanged.add([] {});
}

Language& Language::Instance() {
    static Language instance;
    return instance;
}

bool Language::IsSupported(std::string_view locale) {
    return std::find(supportedLanguages.begin(), supportedLanguages.end(), locale) != supportedLanguages.end();
}

std::string Language::GetCurrent() { return Instance().currentLanguage; }

std::string Language::SetCurrent(std::string_view locale) {
    Language& l = Instance();
    l.currentLanguage = IsSupported(locale) ? std::string(locale) : std::string(DEFAULT_LANGUAGE);
    return l.currentLanguage;
}

// An entry stored with an empty text counts as missing, so GetText logs it just like an unknown
// key.
bool Language::HasText(std::string_view key) const {
    auto lang = languageKeys.find(currentLanguage);
    if (lang == languageKeys.end())
        return false;
    auto it = lang->second.find(std::string(key));
    return it != lang->second.end() && !it->second.empty();
}

std::string Language::GetText(std::string_view key) { return GetTextImpl(key, nullptr); }

std::string Language::GetText(std::string_view key, const Replacements& replacements) {
    return GetTextImpl(key, &replacements);
}

std::string Language::GetTextImpl(std::string_view key, const Replacements* replacements) {
    if (key.empty())
        return {};
    Language& l = Instance();
    if (!l.HasText(key)) {
        eng::logWarning("Key not Found: Language key: \"" + std::string(key) + "\" not found");
        return {};
    }
    // HasText has already found both the language and the key, so these subscripts cannot insert
    // an empty entry.
    const std::string& text = languageKeys[l.currentLanguage][std::string(key)];
    return replacements ? Substitute(text, *replacements) : text;
}

// Pairs run one after another over the growing result, so order matters: "${a}" with (a, "${b}")
// then (b, "x") ends as "x", while the reverse order leaves "${b}".
std::string Language::Substitute(std::string_view text, const Replacements& replacements) {
    std::string out(text);
    for (const auto& [name, value] : replacements) {
        const std::string placeholder = "${" + name + "}";
        // Searching on after the inserted value keeps a value that contains its own placeholder from
        // being replaced again by the same pair; later pairs still see it.
        for (std::size_t at = out.find(placeholder); at != std::string::npos;
             at = out.find(placeholder, at + value.size()))
            out.replace(at, placeholder.size(), value);
    }
    return out;
}

// Replaces the whole set for the language; keys missing from the new map are gone.
void Language::InjectLanguage(const std::string& language, TextMap values) {
    languageKeys[language] = std::move(values);
}

const Language::TextMap& Language::GetTextMap(const std::string& language) const {
    static const TextMap none;
    auto it = languageKeys.find(language);
    return it == languageKeys.end() ? none : it->second;
}

void Language::Reset() {
    languageKeys.clear();
    Instance().currentLanguage = std::string(DEFAULT_LANGUAGE);
}
