#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace LarkhollowUtils {

// Keeps a text element in step with the text store: shows the text of textID when enabled and again
// whenever the texts of a language were loaded while it is enabled. Until the texts of the current
// language are loaded it leaves the element as it is.
class LocalizedTextHelper : public eng::Component {
    ENG_COMPONENT(LocalizedTextHelper)
  public:
    LocalizedTextHelper() = default;
    explicit LocalizedTextHelper(std::string id) : textID(std::move(id)) {}
    /// A copy starts without the original's subscription.
    LocalizedTextHelper(const LocalizedTextHelper& other) : eng::Component(other), textID(other.textID) {}

    void onEnable() override;
    void onDisable() override;

    void UpdateText();
    eng::Text* FindUIText() const;

    std::string textID;

  private:
    eng::Connection languageChanged_;
};

} // namespace LarkhollowUtils
