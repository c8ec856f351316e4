#pragma once

// Names the photo booth and the scenes share for the special backgrounds' props: the templates, the
// carousel switch's collider, the ponies' companion props and the states and parameters of their
// animators.
namespace specialprops {

/// Object templates copied into the scene by the booth.
inline constexpr const char* ZirkusTemplate = "Bakcground/SpecialsBackgrounds_ZIRKUS_Geo";
inline constexpr const char* CarrouselTemplate = "Bakcground/SpecialsBackgrounds_CARROUSEL_Geo";
/// The carousel switch's tappable collider, two levels below the object carrying Special_Switch.
inline constexpr const char* SwitchCollider = "Caroussel_Switch_01";

/// The companion props hung (hidden) in the play scenes; which of them a pony has depends on the pony.
inline constexpr const char* addlittle = "addlittle";
inline constexpr const char* addlittle02 = "addlittle02";
inline constexpr const char* addlittle03 = "addlittle03";
/// The object whose animator is the second prop animator: KID's skipping rope, NERD's moth.
inline constexpr const char* kidrope = "kidrope";

/// States and parameters of the companion props' animators.
inline constexpr const char* BlowingBubbles = "D01_BlowingBubbles";
inline constexpr const char* SkippingRope1 = "E01_SkippingRope1";
inline constexpr const char* SkippingRope2 = "E02_SkippingRope2";
inline constexpr const char* playmoth = "playmoth";

/// The carousel switch's animator parameters.
inline constexpr const char* to_on = "to_on";
inline constexpr const char* to_off = "to_off";

} // namespace specialprops
