#pragma once
#include "engine/render/Tintable.h"
#include "engine/scene/Component.h"

namespace eng {

/// Fades a whole UI subtree: every renderer on this object and below it draws with its alpha multiplied
/// by this group's alpha (groups nest by multiplying). Fade tweens drive it through eng::AlphaGroup.
class CanvasGroup : public Component, public AlphaGroup {
    ENG_COMPONENT(CanvasGroup)
  public:
    CanvasGroup() = default;
    /// Copies the settings (the copy joins the renderer's live list once it is enabled).
    CanvasGroup(const CanvasGroup& other) = default;
    /// Leaves the renderer's live list.
    ~CanvasGroup() override;
    /// Joins the renderer's live list of groups.
    void onEnable() override;
    /// Leaves the renderer's live list of groups.
    void onDisable() override;

    /// The group alpha, 0..1.
    float alpha() const { return alpha_; }
    /// Sets the group alpha (clamped to 0..1).
    void setAlpha(float a);
    /// Same as alpha().
    float groupAlpha() const override { return alpha_; }
    /// Same as setAlpha().
    void setGroupAlpha(float a) override { setAlpha(a); }
    /// Whether the subtree's buttons take input.
    bool interactable() const { return interactable_; }
    /// Sets whether the subtree takes input.
    void setInteractable(bool on) { interactable_ = on; }
    /// Whether the subtree blocks pointer rays.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    /// Sets whether the subtree blocks pointer rays.
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace eng
