#include "game/toolbar/GroupTool.h"

#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/SelectTools.h"

namespace grouptool {

namespace {
bool oneOf(int v, int a, int b, int c) { return v == a || v == b || v == c; }
} // namespace

int toolFor(int group) {
    switch (group) {
    case groups::Clean:
        return oneOf(Pub_FindName::ToolNum_1, tools::Sponge, tools::Brush, tools::HairDryer) ? Pub_FindName::ToolNum_1
                                                                                             : tools::Shampoo;
    case groups::Haircut:
        return oneOf(Pub_FindName::ToolNum_2, tools::Scissors, tools::Razor, tools::HairGrower)
                   ? Pub_FindName::ToolNum_2
                   : tools::Comb;
    case groups::Hairstyle:
        return oneOf(Pub_FindName::ToolNum_3, tools::StraightIron, tools::Plait, tools::Knot) ? Pub_FindName::ToolNum_3
                                                                                              : tools::WaveIron;
    case groups::ColourLab:
        return Pub_FindName::ToolNum_4 == tools::HairSpray ? tools::HairSpray : tools::BodySpray;
    case groups::Accessories:
        return tools::Saddle;
    case groups::PhotoBooth:
        return tools::PhotoBooth;
    default:
        return tools::None;
    }
}

void restore(int group, SelectTools* select) {
    NewPub::toolnum = toolFor(group);
    if (!select)
        return;
    if (group == groups::Haircut && (NewPub::toolnum == tools::Scissors || NewPub::toolnum == tools::Razor))
        select->MoveToolCutHair();
    if (group == groups::ColourLab)
        select->ShowColors(NewPub::toolnum == tools::HairSpray ? 2 : 1);
}

} // namespace grouptool
