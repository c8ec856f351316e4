#pragma once
#include <array>
#include <string_view>

#include "content/pony/Ponies.h"

// Each pony's own stable picture: the backdrop of its play scene, and so the photo booth's background
// 0 (the booth keeps the picture the backdrop starts with).
namespace ms::content {

/// The plain stable the ponies shared before they got their own (the menu's drawing benches use it).
inline constexpr std::string_view kSharedStablePicture = "backgrounds/PlayScene_background";

/// Stable pictures in ponyscene order (1 SPORTY … 5 KID).
inline constexpr std::array<std::string_view, kPonies.size()> kStablePictures = {
    "backgrounds/Stable_SPORTY",    // the riding arena with its jumps
    "backgrounds/Stable_GIRLY",     // the pink stable with hearts and flowers
    "backgrounds/Stable_NERD",      // the study corner with the chalkboard and the telescope
    "backgrounds/Stable_HAFLINGER", // the alpine barn with the mountains and edelweiss
    "backgrounds/Stable_KID",       // the playroom with balloons and toys
};

/// The stable picture of a ponyscene number; the shared stable for a number outside 1 … 5.
constexpr std::string_view stablePicture(int ponyscene) {
    return ponyscene >= 1 && ponyscene <= static_cast<int>(kStablePictures.size())
               ? kStablePictures[static_cast<std::size_t>(ponyscene - 1)]
               : kSharedStablePicture;
}

} // namespace ms::content
