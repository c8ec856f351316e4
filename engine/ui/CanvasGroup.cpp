#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"

namespace eng {

void CanvasGroup::setAlpha(float a) { alpha_ = clamp01(a); }

} // namespace eng
