#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Plays and stops a small prop animation (the KID pony's apple) from the pony's animation events.
// Answers the clip event KidApple and KidAppleStop (its own delayed call, also sent by PlayAnimation).
class Animation_Eve : public eng::Component {
    ENG_COMPONENT(Animation_Eve)
  public:
    static void bindMessages(eng::MessageTable<Animation_Eve>& t);

    /// The prop with a simple animation.
    eng::Handle<eng::Object> apple;

    /// Plays the apple's animation and stops it again after 2 s.
    void KidApple();
    /// Stops the apple's animation.
    void KidAppleStop();
};
