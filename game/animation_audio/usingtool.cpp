#include "game/animation_audio/usingtool.h"

void usingtool::StopOutOfHairAudio() {}
void usingtool::BoothHide(const std::string&) {}
