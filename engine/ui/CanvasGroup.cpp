/*
 * Joins the renderer's alpha group list on enabling, leaves it on disabling and again on
 * destruction, and clamps alpha to 0..1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"
#include "engine/render/RenderSystem.h"

namespace eng {

CanvasGroup::~CanvasGroup() { RenderSystem::leaveAlphaGroups(*this); }

void CanvasGroup::onEnable() { RenderSystem::joinAlphaGroups(*this, object()); }

void CanvasGroup::onDisable() { RenderSystem::leaveAlphaGroups(*this); }

void CanvasGroup::setAlpha(float a) { alpha_ = clamp01(a); }

} // namespace eng
