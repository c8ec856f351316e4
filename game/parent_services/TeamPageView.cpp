/*
 * Hands its own object to the shared slide helpers; Setup must run first, because Show and Hide
 * use the position it stores.
 */
#include "game/parent_services/TeamPageView.h"

#include "engine/scene/Object.h"
#include "game/parent_services/PageSlide.h"

namespace LarkhollowUtils {

void TeamPageView::Setup() { targetPos = parent_ui::setUpPage(object()); }

void TeamPageView::Show() { parent_ui::slideInPage(object(), targetPos); }

void TeamPageView::Hide() { parent_ui::slideOutPage(object(), targetPos); }

} // namespace LarkhollowUtils
