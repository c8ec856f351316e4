/*
 * Puts a group's tool back into toolnum, then lets SelectTools match it.
 */
#include "game/toolbar/GroupTool.h"

#include "game/core/NewPub.h"
#include "game/core/RememberedTool.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/SelectTools.h"

namespace grouptool {

void restore(int group, SelectTools* select) {
    // Comes before the null check, so the tool returns even without a SelectTools to update.
    NewPub::toolnum = remembered::toolOfGroup(group);
    if (!select)
        return;
    if (group == groups::Haircut && (NewPub::toolnum == tools::Scissors || NewPub::toolnum == tools::Razor))
        select->MoveToolCutHair();
    if (group == groups::ColourLab)
        select->ShowColors(NewPub::toolnum == tools::HairSpray ? 2 : 1);
}

} // namespace grouptool
