/*
 * Appends written samples to the captured buffer while capturing, otherwise ignores them.
 */
#include "engine/audio/NullAudioOutput.h"

namespace eng {

void NullAudioOutput::write(std::span<const float> stereoFrames) {
    if (capture_)
        captured_.insert(captured_.end(), stereoFrames.begin(), stereoFrames.end());
}

} // namespace eng
