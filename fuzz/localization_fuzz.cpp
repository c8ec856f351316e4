// The localization file: any content loads without a crash and every text it gave can be fetched and
// filled in.
#include <string>

#include "engine/core/Ref.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextAsset.h"
#include "fuzz/FuzzSupport.h"
#include "game/parent_services/Language.h"
#include "game/parent_services/LanguageHelper.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path =
        std::string(LanguageHelper::LOCALIZATION_FOLDER) + std::string(LanguageHelper::LOCALIZATION_FILE_NAME);
    eng::Resources::add<eng::TextAsset>(path,
                                        eng::Ref<eng::TextAsset>::make(std::string(fuzz_support::textOf(data, size))));
    // The language comes from the last byte, so the corpus reaches more than one member per entry.
    const auto& languages = Language::supportedLanguages;
    const std::string language = size > 0 && !languages.empty() ? languages[data[size - 1] % languages.size()] : "en";
    LanguageHelper::SetUpLocalization(language);
    const Language::Replacements fill = {{"name", "Pip"}, {"count", "${count}"}};
    for (const auto& [key, text] : Language::Instance().GetTextMap(Language::GetCurrent())) {
        fuzz_support::require(key.empty() || Language::GetText(key) == text, "a loaded text did not read back");
        (void)Language::GetText(key, fill);
    }
    Language::Reset();
    return 0;
}
