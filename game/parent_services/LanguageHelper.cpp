/*
 * Chooses the language of the parent screens and loads its texts from the localization resource
 * into the shared store. SetUpLocalization settles the code first, because InitLanguageFiles reads
 * the current language back from the store to pick the member of each entry. The new texts go in
 * as one map, and the change signal follows. When the resource is missing or is no JSON array, the
 * store keeps what it had and nothing is raised.
 */
#include "game/parent_services/LanguageHelper.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextAsset.h"
#include "game/parent_services/Language.h"
#include "game/parent_services/SystemLanguageCodes.h"

namespace {

constexpr int kAppLastLanguage = 40; // ChineseSimplified

// The text of one entry in the current language, else in English, else empty.
std::string localizedEntryText(const nlohmann::json& entry, const std::string& language) {
    // A member that is absent or not a string, such as null, moves the search on to English.
    for (const std::string& member : {language, std::string(Language::DEFAULT_LANGUAGE)}) {
        auto it = entry.find(member);
        if (it != entry.end() && it->is_string())
            return it->get<std::string>();
    }
    return {};
}

} // namespace

std::string_view LanguageHelper::Get2LetterISOCode(int systemLanguage) {
    return parent_codes::codeUpTo(systemLanguage, kAppLastLanguage);
}

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    return std::string(Get2LetterISOCode(static_cast<int>(eng::Platform::systemLanguage())));
}

void LanguageHelper::SetUpLocalization(std::optional<std::string> isoLanguageCode) {
    std::string code = isoLanguageCode ? *isoLanguageCode : Get2LetterISOCodeFromSystemLanguage();
    if (!Language::IsSupported(code))
        code = std::string(Language::DEFAULT_LANGUAGE);
    eng::logInfo("[SetUpLocalization] Setting up localization for id=" + code);
    Language::SetCurrent(code);
    InitLanguageFiles();
}

void LanguageHelper::InitLanguageFiles() {
    const std::string path = std::string(LOCALIZATION_FOLDER) + std::string(LOCALIZATION_FILE_NAME);
    eng::Ref<eng::TextAsset> file = eng::Resources::load<eng::TextAsset>(path);
    if (!file) {
        eng::logWarning("[InitLanguageFiles] Failed to open localization file");
        return;
    }
    // With exceptions switched off, malformed JSON yields a discarded value, which is not an array
    // either, so the next check catches both cases.
    nlohmann::json doc = nlohmann::json::parse(file->text(), nullptr, false);
    if (!doc.is_array()) {
        eng::logWarning("[InitLanguageFiles] The localization file is not a JSON array; no texts loaded");
        return;
    }
    const std::string language = Language::GetCurrent();
    Language::TextMap texts;
    for (const nlohmann::json& entry : doc) {
        auto id = entry.is_object() ? entry.find("id") : entry.end();
        if (!entry.is_object() || id == entry.end() || !id->is_string()) {
            eng::logWarning("[InitLanguageFiles] Skipping an entry without a text \"id\"");
            continue;
        }
        const std::string key = id->get<std::string>();
        // With a repeated id the later entry wins, even if its text is empty.
        if (texts.contains(key))
            eng::logWarning("[InitLanguageFiles] Replacing content for key=" + key);
        texts[key] = localizedEntryText(entry, language);
    }
    // The texts go in before the signal is raised, since its handlers look them up at once.
    Language::Instance().InjectLanguage(language, std::move(texts));
    Language::OnLanguageChanged.raise();
}
