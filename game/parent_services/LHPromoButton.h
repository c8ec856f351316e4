#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace eng {
class Object;
}

namespace LarkhollowUtils {

class LHGate;

// Sends the parent to the store page of our apps (OpenStore), directly or, with forceShowingGate, behind
// the gate screen "GateCanvas", or asks the gate alone (OpenSimpleGate) and raises OnPassGate when it
// was passed; OnClose is raised whenever its gate closes. Carries its own two texts in 13 languages,
// chosen with the kit's language mapping. The store address is a stored setting.
class LHPromoButton : public eng::Component {
    ENG_COMPONENT(LHPromoButton)
  public:
    /// Stored-setting key of the store page address.
    static constexpr std::string_view GOOGLE_PLAY_LINK_SETTING = "PromoButton_storeLink";
    /// The address used while none is stored: the page shipped with the game.
    static constexpr std::string_view GOOGLE_PLAY_LINK_DEFAULT = "page:store_apps";

    LHPromoButton() = default;
    /// A copy has the original's settings and texts, no subscribers and no gate.
    LHPromoButton(const LHPromoButton& other);

    static void bindMessages(eng::MessageTable<LHPromoButton>& t);
    void awake() override;

    /// The store search page of our apps: the stored address, else the shipped page.
    static std::string GOOGLE_PLAY_LINK();

    void SetLocale(std::string_view newLocale);
    void UpdateTexts();
    std::string GetText(std::string_view key) const;
    bool HasText(std::string_view key) const;
    void GenerateTexts();
    void AddLanguage(const std::string& language, const std::string& moreAppsString, const std::string& continueString);
    void OpenStore();
    void OpenGate(std::string link);
    void OpenSimpleGate();
    void Pass();
    void Close();

    bool forceShowingGate = false;
    eng::Signal<> OnClose;
    eng::Signal<> OnPassGate;
    std::string locale{"en"};
    std::vector<std::string> supportedLanguages;
    static inline std::map<std::string, std::map<std::string, std::string>> languageKeys;
    std::string gateHeadline;
    eng::Handle<eng::Object> gate;

  private:
    LHGate* openGateScreen();

    int closeSubscription_ = 0;
};

} // namespace LarkhollowUtils
