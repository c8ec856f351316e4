/*
 * Slides its own page in and out; Setup must run first, because Show and Hide use the position it
 * stores.
 */
#include "game/parent_services/MoreAppsView.h"

#include "engine/scene/Object.h"
#include "game/parent_services/PageSlide.h"

namespace LarkhollowUtils {

void MoreAppsView::Setup() { targetPos = parent_ui::setUpPage(object()); }

void MoreAppsView::Show() { parent_ui::slideInPage(object(), targetPos); }

void MoreAppsView::Hide() { parent_ui::slideOutPage(object(), targetPos); }

} // namespace LarkhollowUtils
