#pragma once
#include <string>

#include "engine/scene/Component.h"

// The short sound of choosing a tool, keyed by icon name, and the common button tap.
// Lives on the object "goTabSound".
class TapSound : public eng::Component {
    ENG_COMPONENT(TapSound)
public:
    /// Plays the selection sound of the named icon; names outside the map play nothing.
    void playTapAudio(const std::string& name);
    /// Same as playTapAudio.
    void PlayNoAudio(const std::string& name);
    /// Plays the common tap.
    void playTap();
};
