#pragma once
#include "content/animation/PonyClips.h"

// The pony's repertoire of moves. Each function fills a clip maker with one kind of move; the states
// of the animator give it its name, voice and length.
namespace ms::content::motion {

// Standing about.
void idle(ClipMaker& c, int variant);
void lookAndListen(ClipMaker& c);
void sniffTheGround(ClipMaker& c);
void longIdle(ClipMaker& c);
// Getting bored and waking up again.
void toBored(ClipMaker& c);
void bored(ClipMaker& c);
void stretch(ClipMaker& c);
// Reactions to a touch on the head (1 ... 5), and to the saddle (6).
void generic(ClipMaker& c, int n);
// The hair dryer.
void toDryer(ClipMaker& c);
void dryerHigh(ClipMaker& c);
void dryerLow(ClipMaker& c);
void lookAtHairHappy(ClipMaker& c);
void lookAtHairSceptical(ClipMaker& c);
// Joy, and the photo booth's special backgrounds.
void happy(ClipMaker& c);
void kneel(ClipMaker& c);
void graze(ClipMaker& c);
void tapDance(ClipMaker& c);
void rearUp(ClipMaker& c);
void ride(ClipMaker& c);
void laugh(ClipMaker& c);
void skip(ClipMaker& c, float hopEvery);
void munch(ClipMaker& c);
void knock(ClipMaker& c);
void blowBubbles(ClipMaker& c);

} // namespace ms::content::motion
