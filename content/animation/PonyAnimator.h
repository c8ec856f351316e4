#pragma once
#include <string>
#include <vector>

#include "content/animation/PonyRig.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Ref.h"

// The pony's animator: idle, boredom, the reactions to a touch on the head, the hair dryer, joy and
// the photo booth's special moves, driven by the parameters the play scene's components set.
namespace eng {
class Animator;
class Object;
} // namespace eng

namespace ms::content {

/// Where a controller is used: the menu's ponies speak "idle" and "happy" to the menu instead of
/// their own voices.
enum class PonyStage { Play, Menu };

/// The animator's state names that every pony has.
namespace ponystate {
inline constexpr const char* kDefault = "C02_Default";
inline constexpr const char* kDefault2 = "C02_Default2";
inline constexpr const char* kDefault3 = "C02_Default3";
inline constexpr const char* kLookAndListen = "C05_LookAndListen";
inline constexpr const char* kLongIdle = "C22_LongIdle";
inline constexpr const char* kSniffTheGround = "C06_SniffTheGround";
inline constexpr const char* kTransitionToBored = "C07_TransitionToBored";
inline constexpr const char* kBored = "C08_Bored";
inline constexpr const char* kStretch = "C14_Stretch";
inline constexpr const char* kGeneric[6] = {"C10_Generic1", "C11_Generic2", "C12_Generic3",
                                            "C13_Generic4", "C15_Generic5", "C04_Generic6"};
inline constexpr const char* kDryerTransition = "C16_TransitionDefaultToDryer";
inline constexpr const char* kDryerHigh = "C17_Specific1_DryerHigh";
inline constexpr const char* kDryerLow = "C18_Specific2_DryerLow";
inline constexpr const char* kHairHappy = "C19_Specific3_LookingAtHair_Happy";
inline constexpr const char* kHairSceptical = "C20_Specific4_LookingAtHair_Sceptical";
inline constexpr const char* kHappy = "happy";
inline constexpr const char* kSport = "sport";
inline constexpr const char* kSteppe = "steppe";
inline constexpr const char* kUs = "us";
inline constexpr const char* kZirkus = "zirkus";
inline constexpr const char* kCarrousel = "carrousel";
inline constexpr const char* kCarrouselTap = "C09_CarrouselTap";
// KID only.
inline constexpr const char* kSkippingRope2 = "E02_SkippingRope2";
inline constexpr const char* kSpecialIdle = "E00_SpecialIdle";
inline constexpr const char* kSteppeTap = "C21_SteppeTap";
// NERD only.
inline constexpr const char* kKnock = "D02_Knock";
inline constexpr const char* kBlowBubbles = "D03_BlowBubbles";
} // namespace ponystate

/// The animator parameters: the play scene's (bools, and the int "generic") and the photo booth's.
const std::vector<std::string>& ponyBoolParameters();

/// Builds the pony's controller and its clips from its rig (one controller per pony and stage).
eng::Ref<eng::AnimatorController> makePonyController(const PonyRig& rig, PonyStage stage = PonyStage::Play);
/// Reads the rig below a pony's root and gives the root an animator with that pony's controller
/// (the menu's builder uses it with PonyStage::Menu); null for an unknown pony.
eng::Animator* addPonyAnimator(eng::Object& root, int ponyscene, PonyStage stage);

} // namespace ms::content
