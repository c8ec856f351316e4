#include "game/washing/ShampooShow.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/washing/WashingMessages.h"

namespace {

constexpr int kSponge = 11;
constexpr int kBrush = 13;
constexpr float kToolbarTop = 2.5f;
constexpr float kWipeReach = 0.8f;     // sponge and brush wipe blobs this close to the pointer
constexpr float kSizeMin = 0.7f;
constexpr float kSizeMax = 1.1f;
constexpr float kHairSize = 2.2f;      // foam on a strand's handle is bigger
constexpr float kFramePeriod = 0.05f;
constexpr float kHideWaitMin = 0.1f;
constexpr float kHideWaitMax = 0.5f;
constexpr float kShrinkMin = 0.2f;
constexpr float kShrinkMax = 0.6f;
constexpr float kLifeAfterHide = 1.0f;

bool onHairHandle(const eng::Object* parent) {
    if (!parent) return false;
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
    if (onHairHandle(transform().parent())) s *= kHairSize;
    transform().setLocalScale({s, s, s});
    if (!img.empty()) invokeRepeating(msg::ChangeImg, kFramePeriod, kFramePeriod);
}

void ShampooShow::update() {
    if (NewPub::toolnum != kSponge && NewPub::toolnum != kBrush) return;
    if (!eng::Input::pointerHeld()) return;
    const eng::Vec3 p = play::pointerWorldPoint();
    if (p.y < kToolbarTop) return;
    if (play::distanceXY(transform().position(), p) < kWipeReach) HideShampoo();
}

void ShampooShow::HideShampoo() {
    if (first) {
        invoke(msg::DelayHide, eng::Random::range(kHideWaitMin, kHideWaitMax));
        invoke(msg::DestoryGm, kLifeAfterHide);
        first = false;
    }
    if (!isInvoking(msg::DestoryGm)) invoke(msg::DestoryGm, kLifeAfterHide);
}

void ShampooShow::HideShampooNow() { eng::Object::destroy(&object()); }

void ShampooShow::ChangeImg() {
    if (num < static_cast<int>(img.size())) {
        if (auto* r = object().getComponentInChildren<eng::Renderer>(true))
            r->material()->setMainTexture(img[static_cast<std::size_t>(num)]);
        ++num;
    }
    if (num >= static_cast<int>(img.size())) cancelInvoke();
}

void ShampooShow::DelayHide() {
    eng::Handle<eng::Object> self(&object());
    eng::Tween::scale(&object(), 0.0f, eng::Random::range(kShrinkMin, kShrinkMax))
        .ease(eng::Ease::OutExpo)
        .onComplete([self] {
            if (eng::Object* o = self.get()) eng::Object::destroy(o);
        });
}

void ShampooShow::DestoryGm() { eng::Object::destroy(&object()); }
