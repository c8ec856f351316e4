/*
 * Turns the OnTouch message into the onTouch signal, passing the id held at that moment.
 */
#include "game/parent_services/AppIconView.h"

#include "game/parent_services/ParentServicesMessages.h"

namespace LarkhollowUtils {

void AppIconView::bindMessages(eng::MessageTable<AppIconView>& t) { t.on(msg::OnTouch, &AppIconView::OnTouch); }

void AppIconView::OnTouch() { onTouch.raise(id); }

} // namespace LarkhollowUtils
