#include "game/washing/ShampooShow.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/ToolNumbers.h"
#include "game/core/ToolbarLayout.h"
#include "game/washing/BatchedSprite.h"
#include "game/washing/WashingMessages.h"

namespace {

constexpr float kWipeReach = 0.8f; // sponge and brush wipe blobs this close to the pointer
constexpr float kSizeMin = 0.7f;
constexpr float kSizeMax = 1.1f;
constexpr float kHairSize = 2.2f; // foam on a strand's handle is bigger
constexpr float kFramePeriod = 0.05f;
constexpr float kHideWaitMin = 0.1f;
constexpr float kHideWaitMax = 0.5f;
constexpr float kShrinkMin = 0.2f;
constexpr float kShrinkMax = 0.6f;
constexpr float kLifeAfterHide = 1.0f;
constexpr float kShampooShowTimeSlack = 1e-6f; // a frame that lands on a due time counts as reaching it

bool onHairHandle(const eng::Object* parent) {
    if (!parent)
        return false;
    const std::string& n = parent->name();
    return n == "cp1" || n == "cp2" || n == "cp4";
}

} // namespace

void ShampooShow::bindMessages(eng::MessageTable<ShampooShow>& t) {
    t.on(msg::HideShampoo, &ShampooShow::HideShampoo);
    t.on(msg::HideShampooNow, &ShampooShow::HideShampooNow);
    t.on(msg::ChangeImg, &ShampooShow::ChangeImg);
    t.on(msg::DelayHide, &ShampooShow::DelayHide);
    t.on(msg::DestoryGm, &ShampooShow::DestoryGm);
}

void ShampooShow::awake() {
    const int angle = eng::Random::range(0, 360);
    transform().setEulerAngles({0.0f, 180.0f, static_cast<float>(angle)});
    float s = eng::Random::range(kSizeMin, kSizeMax);
    if (onHairHandle(transform().parent()))
        s *= kHairSize;
    transform().setLocalScale({s, s, s});
    // The build-up frames are timed here rather than by a repeating call: a shower of water makes
    // and washes away many blobs a second, and the world's list of calls stays short.
    if (!img.empty())
        nextFrameAt_ = eng::World::current().time().time + kFramePeriod;
}

void ShampooShow::update() {
    if (nextFrameAt_ >= 0.0f && eng::World::current().time().time + kShampooShowTimeSlack >= nextFrameAt_) {
        nextFrameAt_ += kFramePeriod;
        ChangeImg();
    }
    if (NewPub::toolnum != tools::Sponge && NewPub::toolnum != tools::Brush)
        return;
    if (!eng::Input::pointerHeld())
        return;
    const eng::Vec3 p = play::pointerWorldPoint();
    if (p.y < toolbarlayout::kToolbarTop)
        return;
    if (play::distanceXY(transform().position(), p) < kWipeReach)
        HideShampoo();
}

void ShampooShow::HideShampoo() {
    // Water sends this to a blob many times a frame, so whether its removal is pending is kept here
    // rather than asked of the world's list of delayed calls.
    if (first) {
        invoke(msg::DelayHide, eng::Random::range(kHideWaitMin, kHideWaitMax));
        scheduleRemoval();
        first = false;
    }
    if (!removalPending_)
        scheduleRemoval();
}

void ShampooShow::scheduleRemoval() {
    invoke(msg::DestoryGm, kLifeAfterHide);
    removalPending_ = true;
}

void ShampooShow::HideShampooNow() { eng::Object::destroy(&object()); }

void ShampooShow::ChangeImg() {
    if (num < static_cast<int>(img.size())) {
        const eng::Ref<eng::Texture>& frame = img[static_cast<std::size_t>(num)];
        if (auto* s = object().getComponent<BatchedSprite>())
            s->setPicture(frame);
        else if (auto* r = object().getComponentInChildren<eng::Renderer>(true))
            r->material()->setMainTexture(frame);
        ++num;
    }
    if (num >= static_cast<int>(img.size())) {
        nextFrameAt_ = -1.0f;
        cancelInvoke();
        removalPending_ = false;
    }
}

void ShampooShow::DelayHide() {
    eng::Handle<eng::Object> self(&object());
    eng::Tween::scale(&object(), 0.0f, eng::Random::range(kShrinkMin, kShrinkMax))
        .ease(eng::Ease::OutExpo)
        .onComplete([self] {
            if (eng::Object* o = self.get())
                eng::Object::destroy(o);
        });
}

void ShampooShow::DestoryGm() { eng::Object::destroy(&object()); }
