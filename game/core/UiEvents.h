#pragma once
#include <string>

#include "engine/core/Signal.h"

// Class-level events of the play scene's buttons, declared below the subsystems that raise them so
// components of lower subsystems can listen without depending on the buttons.
namespace ui_events {

// Raised by UI_Btn (as UI_Btn::BackBtn) with "camera", "back" or "home".
inline eng::Signal<const std::string&> BackBtn;

} // namespace ui_events
