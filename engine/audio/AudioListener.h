#pragma once
#include "engine/scene/Component.h"

namespace eng {

/// Marks the object the game listens from (usually the main camera) and holds the global volume.
/// Sound is not placed in space, so the component itself only documents the scene; the volume is global
/// to the current world.
class AudioListener : public Component {
    ENG_COMPONENT(AudioListener)
  public:
    /// The global volume 0..1 of the current world.
    static float volume();
    /// Sets the global volume of the current world (clamped to 0..1).
    static void setVolume(float v);
};

} // namespace eng
