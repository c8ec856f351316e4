/*
 * Opens the store page, directly or behind a gate screen, and supplies that screen's headline in
 * the user's language. awake() fills the text tables and picks the locale; OpenStore and
 * OpenSimpleGate then create a gate through openGateScreen. The gate reports back through its
 * signals: Pass forwards a right answer on a simple gate, and Close forwards the closing. On a
 * right answer Pass comes before Close, because the gate raises its signals in that order.
 */
#include "game/parent_services/LHPromoButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"
#include "game/parent_services/LHGate.h"
#include "game/parent_services/LHLanguageHelper.h"
#include "game/parent_services/LinkOpener.h"
#include "game/parent_services/ParentServicesMessages.h"
#include "game/parent_services/ParentServicesNames.h"
#include "game/parent_services/StoredText.h"

namespace LarkhollowUtils {

namespace {
constexpr const char* kPromoMoreApps = "ui.moreapps";
constexpr const char* kPromoHeadline = "ui.headline";
} // namespace

// languageKeys, the open gate and its subscription are not copied; awake() builds the texts anew.
LHPromoButton::LHPromoButton(const LHPromoButton& other)
    : eng::Component(other), forceShowingGate(other.forceShowingGate), locale(other.locale),
      supportedLanguages(other.supportedLanguages), gateHeadline(other.gateHeadline) {}

void LHPromoButton::bindMessages(eng::MessageTable<LHPromoButton>& t) {
    t.on(msg::OpenStore, &LHPromoButton::OpenStore);
    t.on(msg::OpenSimpleGate, &LHPromoButton::OpenSimpleGate);
}

void LHPromoButton::awake() {
    // The texts come first: SetLocale looks in supportedLanguages, and with an empty list it would
    // settle on "en" for everyone.
    GenerateTexts();
    SetLocale(LanguageHelper::Get2LetterISOCodeFromSystemLanguage());
}

// A stored setting takes precedence over the built-in link, and it is read anew on each call.
std::string LHPromoButton::GOOGLE_PLAY_LINK() {
    return parent_settings::readText(GOOGLE_PLAY_LINK_SETTING, GOOGLE_PLAY_LINK_DEFAULT);
}

// A code without texts, such as "pl", falls back to "en"; "de" is kept. The headline is refreshed
// either way.
void LHPromoButton::SetLocale(std::string_view newLocale) {
    const bool known =
        std::find(supportedLanguages.begin(), supportedLanguages.end(), newLocale) != supportedLanguages.end();
    locale = known ? std::string(newLocale) : std::string("en");
    UpdateTexts();
}

void LHPromoButton::UpdateTexts() { gateHeadline = GetText(kPromoHeadline); }

// An empty text counts as missing.
bool LHPromoButton::HasText(std::string_view key) const {
    auto lang = languageKeys.find(locale);
    if (lang == languageKeys.end())
        return false;
    auto it = lang->second.find(std::string(key));
    return it != lang->second.end() && !it->second.empty();
}

// HasText is asked first, so the at() calls cannot throw; a missing text gives an empty string.
std::string LHPromoButton::GetText(std::string_view key) const {
    return HasText(key) ? languageKeys.at(locale).at(std::string(key)) : std::string();
}

void LHPromoButton::AddLanguage(const std::string& language, const std::string& moreAppsString,
                                const std::string& continueString) {
    supportedLanguages.push_back(language);
    languageKeys[language] = {{kPromoMoreApps, moreAppsString}, {kPromoHeadline, continueString}};
}

void LHPromoButton::GenerateTexts() {
    // Both containers are cleared because AddLanguage appends to supportedLanguages without
    // looking for duplicates.
    languageKeys.clear();
    supportedLanguages.clear();
    AddLanguage("en", "More Apps", "Answer to continue");
    AddLanguage("de", "Weitere Apps", "Antworten, um fortzufahren");
    AddLanguage("es", "Más apps", "Responde para continuar");
    AddLanguage("fr", "Plus d’applications", "Répondez pour continuer");
    AddLanguage("it", "Più App", "Rispondi per continuare ");
    AddLanguage("nl", "Meer apps", "Beantwoorden om door te gaan");
    AddLanguage("pt", "Mais Apps", "Responda para continuar");
    AddLanguage("tr", "Daha fazla uygulama", "Devam etmek için cevapla");
    AddLanguage("zh", "更多 App", "回答以继续");
    AddLanguage("ru", "Еще приложения", "Ответь, чтобы продолжить");
    AddLanguage("ja", "他のアプリを見る", "答えて次に進む");
    AddLanguage("ko", "더많은앱", "계속하려면 질문에 답하세요");
    AddLanguage("sv", "Mer Apps", "Svara för att fortsätta");
}

void LHPromoButton::OpenStore() {
    eng::logInfo("open store");
    if (forceShowingGate) {
        // Here the link is only handed over; the gate itself opens it after a right answer.
        OpenGate(GOOGLE_PLAY_LINK());
        return;
    }
    eng::logInfo("open store");
    LinkOpener::open(GOOGLE_PLAY_LINK());
}

// Creates the screen, puts it in front of its siblings, sets the headline and subscribes to its
// closing. Returns null when the screen or its LHGate is absent, so callers must test the result.
LHGate* LHPromoButton::openGateScreen() {
    eng::Object* screen = eng::Resources::instantiate(parent_names::GateCanvas);
    LHGate* g = screen ? screen->getComponent<LHGate>() : nullptr;
    if (!g) {
        eng::logError("[LHPromoButton] No gate screen \"" + std::string(parent_names::GateCanvas) + "\"");
        // A screen without an LHGate could not close itself, so it is removed here.
        if (screen)
            eng::Object::destroy(screen);
        return nullptr;
    }
    gate = screen;
    screen->setAsLastSibling();
    if (eng::Text* h = g->headline.get())
        h->setText(gateHeadline);
    // The gate is a separate object and may outlive this button, hence the handle in the callback.
    eng::Handle<LHPromoButton> self = this;
    closeSubscription_ = g->OnCloseGate.add([self] {
        if (LHPromoButton* b = self.get())
            b->Close();
    });
    return g;
}

void LHPromoButton::OpenGate(std::string link) {
    // Setting the link after creation is early enough, as the gate reads it only when it checks an
    // answer.
    if (LHGate* g = openGateScreen())
        g->shopURL = std::move(link);
}

void LHPromoButton::OpenSimpleGate() {
    LHGate* g = openGateScreen();
    if (!g)
        return;
    // With this flag a right answer raises OnPassGate instead of opening a link.
    g->isSimpleGate = true;
    eng::Handle<LHPromoButton> self = this;
    g->OnPassGate.add([self] {
        if (LHPromoButton* b = self.get())
            b->Pass();
    });
}

void LHPromoButton::Pass() {
    // Without subscribers the pass would go unnoticed, so it is logged.
    if (OnPassGate.size() == 0) {
        eng::logWarning("Simple gate callback missing!!!");
        return;
    }
    OnPassGate.raise();
}

// Runs from the gate's OnCloseGate, while the screen still exists, so the subscription can be
// removed through it before OnClose is passed on.
void LHPromoButton::Close() {
    if (eng::Object* screen = gate.get())
        if (LHGate* g = screen->getComponent<LHGate>())
            g->OnCloseGate.disconnect(closeSubscription_);
    closeSubscription_ = 0;
    OnClose.raise();
}

} // namespace LarkhollowUtils
