#pragma once
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

// The steps shared by the fade objects ("DarkObj") of H_UI_DarkObj and H_UI_DarkDelay.
namespace fade {

inline constexpr float kFadeTime = 1.5f;    // black to clear and back
inline constexpr float kDarkMessage = 1.7f; // "FinishFadeToDark" follows "TurnDark" after this

/// Makes the fade object's material opaque black.
void makeBlack(eng::Object& fadeObject);
/// Fades the fade object and its children to alpha over kFadeTime.
eng::Tween toAlpha(eng::Object& fadeObject, float alpha, eng::Ease ease);

} // namespace fade
