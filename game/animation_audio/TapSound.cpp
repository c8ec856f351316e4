#include "game/animation_audio/TapSound.h"

void TapSound::playTapAudio(const std::string&) {}
void TapSound::PlayNoAudio(const std::string& name) { playTapAudio(name); }
void TapSound::playTap() {}
