#pragma once
#include <cstdint>

// Scene layers of the play scenes, shared by the scene builders and the components' layer masks.
namespace layers {

inline constexpr int Default = 0;
inline constexpr int Water = 4;          // the hose's grab collider and water
inline constexpr int UI = 5;             // screen buttons: "HoneButton", "CameraButton", "BackButton"
inline constexpr int Tool = 8;           // toolbar icons
inline constexpr int Hair = 9;           // strand mesh colliders (scissors, razor)
inline constexpr int Colour = 10;        // the pony's colour colliders
inline constexpr int Toolbar = 11;       // toolbar page backgrounds (tags "ToolBarTag", "ToolBarState0..5")
inline constexpr int Pony = 12;          // pony body parts
inline constexpr int Accessory = 13;     // worn accessory colliders
inline constexpr int Leg = 14;           // leg colliders for leg tapes
inline constexpr int Swatch = 15;        // colour swatches
inline constexpr int Booth = 16;         // photo-booth props and preview
inline constexpr int Dirt = 17;          // dirt patches, grass and foam
inline constexpr int Control = 18;       // strand handles "cp1", "cp2", "cp4" (tag "cp_tag")
inline constexpr int AccessoryArea = 19; // the pony's accessory drop area "Collider_F_ACCESSOIRES"
inline constexpr int Paint = 20;         // leg paint surfaces (leg tape stripes, rubbed by the sponge)
inline constexpr int Exit = 21;          // the exit dialog's buttons, close marks and card
inline constexpr int Parade = 22;        // the credits parade's drag area "Cube"

/// The bit of one layer in a layer mask.
constexpr std::uint32_t mask(int layer) { return 1u << layer; }

} // namespace layers
