#include "engine/video/VideoPlayer.h"

// The parts of VideoPlayer that name the platform's decoder live apart from the rest, so programs and
// tests that hand the player their own decoder factory link without any film backend.

namespace eng {

VideoPlayer::VideoPlayer() : VideoPlayer(&VideoDecoder::open) {}

VideoPlayer& VideoPlayer::get() { return World::current().ensureSystem<VideoPlayer>(); }

} // namespace eng
