/*
 * Starts a prop's animation on one message and stops it with a delayed message to itself; a
 * missing prop or animation component is skipped at both ends.
 */
#include "game/animation_audio/Animation_Eve.h"

#include "engine/anim/Animation.h"
#include "game/animation_audio/PonyAnimationMessages.h"

namespace {
constexpr float kAppleTime = 2.0f;
} // namespace

void Animation_Eve::bindMessages(eng::MessageTable<Animation_Eve>& t) {
    t.on(msg::KidApple, &Animation_Eve::KidApple);
    t.on(msg::KidAppleStop, &Animation_Eve::KidAppleStop);
}

void Animation_Eve::KidApple() {
    if (eng::Object* a = apple.get())
        if (auto* anim = a->getComponent<eng::Animation>())
            anim->play();
    // Sent even when nothing played; KidAppleStop looks the prop up again.
    invoke(msg::KidAppleStop, kAppleTime);
}

void Animation_Eve::KidAppleStop() {
    if (eng::Object* a = apple.get())
        if (auto* anim = a->getComponent<eng::Animation>())
            anim->stop();
}
