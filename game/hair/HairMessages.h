#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the hair components (strand model, shaping, blowing and follow points).
namespace msg {

// Strand model (CBezier).
ENG_MESSAGE(ChangeHairTexture);
ENG_MESSAGE(ChangeHairMat);
ENG_MESSAGE(ChangeHairMatBack);
ENG_MESSAGE(ChangeHairKnot);
ENG_MESSAGE(ChangeHairKnotSmall);
ENG_MESSAGE(ChangeHairMat_Auto);
ENG_MESSAGE(UpdateVec);
ENG_MESSAGE(HairWait1);
ENG_MESSAGE(HairWait2);

// Shaping (ControlHair, ControlTail).
ENG_MESSAGE(HitP1);
ENG_MESSAGE(HitP2);
ENG_MESSAGE(HitP3);
ENG_MESSAGE(HairLengthAdd);
ENG_MESSAGE(HairDown);
ENG_MESSAGE(HairDownAgain);
ENG_MESSAGE(HairDownTwice);
ENG_MESSAGE(CheckMaxDis);
ENG_MESSAGE(TooShort);
ENG_MESSAGE(AddM);
ENG_MESSAGE(Setabc);

// Blowing and follow points.
ENG_MESSAGE(BlowHairs);
ENG_MESSAGE(FindNear);
ENG_MESSAGE(Free);

} // namespace msg
