#pragma once
#include <string_view>

// Tags of the gallery's scrolling backdrops: only pointer hits on colliders with this tag drag the
// camera of MoveCamera and Z_Gallery_MoveCamera.
namespace tags {

inline constexpr std::string_view GalleryBG = "GalleryBG";

} // namespace tags
