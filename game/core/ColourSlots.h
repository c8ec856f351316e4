#pragma once
#include "engine/core/Math.h"
#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"

// The colour slots of the swatch strip: slot n (1 … 12) is index n - 1 of NewPub::selectc and holds
// the colour a colour tool takes from the strip. Shared by the strip, the tool selector and the tools
// that read their slot's colour (body spray, hair spray, glitter stickers, leg tapes).
namespace colourslots {

inline constexpr int None = 0;
inline constexpr int Body = 1;
inline constexpr int Hair = 2;
inline constexpr int Glitter1 = 5; // glitter sticker k has slot Glitter1 - 1 + k
inline constexpr int LegTape = 12;
inline constexpr int Count = 12;

/// The slot of a tool; None for a tool without a colour of its own.
constexpr int slotOf(int toolnum) {
    if (toolnum == tools::BodySpray)
        return Body;
    if (toolnum == tools::HairSpray)
        return Hair;
    if (toolnum >= tools::Glitter1 && toolnum <= tools::Glitter6)
        return Glitter1 + toolnum - tools::Glitter1;
    if (toolnum == tools::LegTape)
        return LegTape;
    return None;
}

/// Whether the strip stays on screen while this tool is current.
constexpr bool takesColour(int toolnum) { return slotOf(toolnum) != None; }

/// The shared colour field of a slot; NewPub::select_color for None and the slots no tool uses.
inline eng::Color& colourOf(int slot) {
    switch (slot) {
    case Body:
        return NewPub::select_color_body;
    case Hair:
        return NewPub::select_color_hairs;
    case Glitter1:
        return NewPub::select_color_e1;
    case Glitter1 + 1:
        return NewPub::select_color_e2;
    case Glitter1 + 2:
        return NewPub::select_color_e3;
    case Glitter1 + 3:
        return NewPub::select_color_e4;
    case Glitter1 + 4:
        return NewPub::select_color_e5;
    case Glitter1 + 5:
        return NewPub::select_color_e6;
    case LegTape:
        return NewPub::select_color_paintleg;
    default:
        return NewPub::select_color;
    }
}

} // namespace colourslots
