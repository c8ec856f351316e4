#include "game/parent_services/LocalizedTextHelper.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/parent_services/Language.h"

namespace LarkhollowUtils {

void LocalizedTextHelper::onEnable() {
    UpdateText();
    languageChanged_ = Language::OnLanguageChanged.connect([this] { UpdateText(); });
}

void LocalizedTextHelper::onDisable() { languageChanged_.reset(); }

void LocalizedTextHelper::UpdateText() {
    if (textID.empty())
        return;
    // A screen built before the texts of the current language are loaded (the menu's parent screens
    // start in the same frame as the banner view that loads them) waits for OnLanguageChanged rather
    // than reporting every key as missing.
    if (Language::languageKeys.find(Language::GetCurrent()) == Language::languageKeys.end())
        return;
    if (eng::Text* text = FindUIText())
        text->setText(Language::GetText(textID));
}

eng::Text* LocalizedTextHelper::FindUIText() const { return object().getComponentInChildren<eng::Text>(); }

} // namespace LarkhollowUtils
