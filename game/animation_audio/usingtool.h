#pragma once
#include <string>

#include "engine/scene/Component.h"

// One-shot and looping sounds of hair and colour work, made as sound objects from resource paths,
// with volume fades for the razor. Lives on the object "AudioWithFade".
class usingtool : public eng::Component {
    ENG_COMPONENT(usingtool)
public:
    /// Stops the shaver's running sound.
    void StopOutOfHairAudio();
    /// Back-button event receiver: "camera" stops the running sound.
    void BoothHide(const std::string& names);
};
