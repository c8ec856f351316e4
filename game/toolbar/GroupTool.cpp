#include "game/toolbar/GroupTool.h"

#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/toolbar/SelectTools.h"

namespace grouptool {

namespace {
bool oneOf(int v, int a, int b, int c) { return v == a || v == b || v == c; }
} // namespace

int toolFor(int group) {
    switch (group) {
    case 0:
        return oneOf(Pub_FindName::ToolNum_1, 11, 13, 14) ? Pub_FindName::ToolNum_1 : 12;
    case 1:
        return oneOf(Pub_FindName::ToolNum_2, 22, 23, 24) ? Pub_FindName::ToolNum_2 : 21;
    case 2:
        return oneOf(Pub_FindName::ToolNum_3, 32, 33, 34) ? Pub_FindName::ToolNum_3 : 31;
    case 3:
        return Pub_FindName::ToolNum_4 == 41 ? 41 : 43;
    case 5:
        return 61;
    case 6:
        return 71;
    default:
        return 0;
    }
}

void restore(int group, SelectTools* select) {
    NewPub::toolnum = toolFor(group);
    if (!select)
        return;
    if (group == 1 && (NewPub::toolnum == 22 || NewPub::toolnum == 23))
        select->MoveToolCutHair();
    if (group == 3)
        select->ShowColors(NewPub::toolnum == 41 ? 2 : 1);
}

} // namespace grouptool
