#include "game/core/RememberedTool.h"

#include "game/core/Pub_FindName.h"
#include "game/core/ToolNumbers.h"

namespace remembered {

namespace {
// The remembered tool when it is one of the three others of its group, else the group's first tool.
int rememberedOr(int remembered, int first, int a, int b, int c) {
    return remembered == a || remembered == b || remembered == c ? remembered : first;
}
} // namespace

int toolOfGroup(int group) {
    switch (group) {
    case groups::Clean:
        return rememberedOr(Pub_FindName::ToolNum_1, tools::Shampoo, tools::Sponge, tools::Brush, tools::HairDryer);
    case groups::Haircut:
        return rememberedOr(Pub_FindName::ToolNum_2, tools::Comb, tools::Scissors, tools::Razor, tools::HairGrower);
    case groups::Hairstyle:
        return rememberedOr(Pub_FindName::ToolNum_3, tools::WaveIron, tools::StraightIron, tools::Plait, tools::Knot);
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

} // namespace remembered
