#include "game/washing/WaterShow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/hair/HairMessages.h"
#include "game/washing/BatchedSprite.h"
#include "game/washing/ShampooShow.h"
#include "game/washing/WashingMessages.h"
#include "game/washing/WaterTargets.h"

namespace {

constexpr float kLife = 2.0f;
constexpr float kSpeed = 16.0f;
constexpr float kSpinTime = 1.0f;
constexpr float kTurn = 6.2831853f; // one full turn, in radians
constexpr float kSplashFirst = 0.01f;
constexpr float kSplashPeriod = 0.05f;
constexpr float kWaterShowTimeSlack = 1e-6f; // a frame that lands on a due time counts as reaching it
constexpr int kKinds = 22;
constexpr int kBlindKind = 5;     // flies without testing anything
constexpr int kLastHairKind = 12; // kinds up to this test hair, dirt and eye; the rest the body
constexpr float kHairReach = 0.15f;
constexpr float kDirtReach = 1.2f;
constexpr float kEyeReach = 2.2f;
constexpr float kLocatorHit = 0.15f;
constexpr float kLocatorFoam = 2.3f;
constexpr float kLocatorSticker = 0.9f;
constexpr float kGroundY = 4.2f;
constexpr float kGroundSplashMax = 0.09f;

constexpr auto kOptional = eng::SendOptions::DontRequireReceiver;

// Distances are compared squared: a drop makes a hundred of these tests per frame.
bool within(eng::Vec2 a, eng::Vec3 b, float r) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < r * r;
}

// "HideShampoo" to one child of a locator. A foam blob is told directly (and only once: it ignores
// the message afterwards), which spares the message dispatch for the hundred blobs a shower wets in
// every frame; anything else on the locator gets the message.
void washFoam(eng::Object& child) {
    if (auto* foam = child.getComponent<ShampooShow>()) {
        if (foam->first && foam->isActiveAndEnabled())
            foam->HideShampoo();
        return;
    }
    child.sendMessage(msg::HideShampoo, {}, kOptional);
}

// Foam blobs and the locator itself do not answer "WaterCloser": a locator holding nothing else
// (most often) is not worth a broadcast.
bool answersWaterCloser(const eng::Object& locator) {
    for (int i = 0; i < locator.childCount(); ++i)
        if (!locator.child(i)->compareTag("shampoo"))
            return true;
    return false;
}

bool stillDirty(const eng::Object* patch) {
    for (const auto& d : NewPub::finddirt)
        if (d.dirt.get() == patch)
            return true;
    return false;
}

// The lookups every drop makes by name when it is created, shared between drops.
eng::Handle<eng::Object> eyeCache, locatorCache;

} // namespace

void WaterShow::bindMessages(eng::MessageTable<WaterShow>& t) {
    t.on(msg::DestoryGm, &WaterShow::DestoryGm);
    t.on(msg::ChangeImg, &WaterShow::ChangeImg);
    t.on(msg::SetTrue, &WaterShow::SetTrue);
}

void WaterShow::awake() {
    // The drop spins about its own z (eased out over a second) but keeps the heading it was given,
    // so the spray flies straight. Hundreds of drops fly at once: each turns itself in lateUpdate and
    // ends by a delayed destruction, rather than by a tween and a delayed call each.
    born_ = eng::World::current().time().time;
    heading_ = transform().up() * -1.0f;
    aim_ = transform().localRotation();
    eye = WaterTargets::findCached(Pub_FindName::ponyeye, eyeCache);
    eng::Object::destroy(&object(), kLife);
    nochange = eng::Random::range(0, kKinds);
    if (nochange != kBlindKind) {
        distancegm = WaterTargets::findCached(Pub_FindName::bodylocator, locatorCache);
        if (eng::Object* d = distancegm.get())
            count = d->childCount();
    }
}

void WaterShow::update() {
    const eng::Vec3 at = transform().position();
    if (nochange == kBlindKind || !ishit) {
        const WaterTargets& t = WaterTargets::current();
        if (nochange == kBlindKind) {
            locatorTest(t, at);
        } else {
            if (nochange <= kLastHairKind) {
                hairTest(t, at);
                dirtTest(t, at);
                eyeTest(t, at);
            } else {
                locatorTest(t, at);
            }
            groundTest(at);
        }
    }
    const float now = eng::World::current().time().time;
    if (ishit && !firsthit) {
        firsthit = true;
        // Timed here rather than by a repeating call, like the blobs' frames: hundreds of drops.
        if (!img.empty())
            splashAt_ = now + kSplashFirst;
    }
    if (splashAt_ >= 0.0f && now + kWaterShowTimeSlack >= splashAt_) {
        splashAt_ += kSplashPeriod;
        ChangeImg();
    }
}

void WaterShow::lateUpdate() {
    const eng::TimeState& time = eng::World::current().time();
    const float age = time.time + time.deltaTime - born_;
    if (age <= kSpinTime + time.deltaTime) {
        const float half = 0.5f * kTurn * eng::easeValue(eng::Ease::OutCirc, age / kSpinTime);
        transform().setLocalRotation(aim_ * eng::Quat{0, 0, std::sin(half), std::cos(half)});
    }
    if (firsthit)
        return;
    // The drop never turns, so its heading (its own -y) was taken once when it was made.
    const eng::Vec3 step = heading_ * (kSpeed * time.deltaTime);
    if (transform().parent())
        transform().translate(step);
    else
        transform().setLocalPosition(transform().localPosition() + step);
}

void WaterShow::DestoryGm() { eng::Object::destroy(&object()); }

void WaterShow::ChangeImg() {
    if (num >= static_cast<int>(img.size())) {
        splashAt_ = -1.0f;
        eng::Object::destroy(&object());
        return;
    }
    const eng::Ref<eng::Texture>& frame = img[static_cast<std::size_t>(num)];
    if (!sprite_ && !picture_) {
        sprite_ = object().getComponent<BatchedSprite>();
        if (!sprite_)
            picture_ = object().getComponentInChildren<eng::Renderer>(true);
    }
    if (BatchedSprite* s = sprite_.get())
        s->setPicture(frame);
    else if (eng::Renderer* r = picture_.get())
        r->material()->setMainTexture(frame);
    ++num;
}

void WaterShow::SetTrue() { ishit = true; }

void WaterShow::hairTest(const WaterTargets& targets, eng::Vec3 at) {
    if (!targets.handleArea.near({at.x, at.y}, kHairReach))
        return;
    for (const auto& t : targets.handles) {
        if (!within(t.at, at, kHairReach))
            continue;
        ishit = true;
        eng::Object* handle = t.object.get();
        if (eng::Object* strand = handle ? handle->parent() : nullptr) {
            strand->sendMessage(msg::HairDown, {}, kOptional);
            strand->broadcastMessage(msg::HideShampoo, {}, kOptional);
        }
    }
}

void WaterShow::dirtTest(const WaterTargets& targets, eng::Vec3 at) {
    if (!targets.dirtArea.near({at.x, at.y}, kDirtReach))
        return;
    for (const auto& t : targets.dirt) {
        if (!within(t.at, at, kDirtReach))
            continue;
        ishit = true;
        // A patch washed clean earlier in this frame has left the registry.
        eng::Object* patch = t.object.get();
        if (patch && stillDirty(patch))
            patch->sendMessage(msg::ShowNext_Water, {}, kOptional);
    }
}

void WaterShow::eyeTest(const WaterTargets& targets, eng::Vec3 at) {
    if (!targets.eyeHasFoam || targets.eye.foamWashed || !within(targets.eye.at, at, kEyeReach))
        return;
    targets.eye.foamWashed = true;
    if (eng::Object* e = eye.get())
        for (int i = 0; i < e->childCount(); ++i)
            e->child(i)->sendMessage(msg::HideShampoo, {}, kOptional);
}

void WaterShow::locatorTest(const WaterTargets& targets, eng::Vec3 at) {
    if (count < 2 || !targets.locatorArea.near({at.x, at.y}, kLocatorFoam))
        return;
    const auto& locators = targets.locators;
    const int n = std::min(count, static_cast<int>(locators.size()));
    // Foam and stickers answer these messages once, so one drop per frame tells each locator.
    for (int i = 0; i < n; ++i) {
        const WaterTargets::Target& t = locators[static_cast<std::size_t>(i)];
        if (!within(t.at, at, kLocatorFoam))
            continue; // the widest of the three radii
        if (within(t.at, at, kLocatorHit))
            ishit = true;
        const bool wet = !t.stickersWet && within(t.at, at, kLocatorSticker);
        if (t.foamWashed && !wet)
            continue;
        eng::Object* loc = t.object.get();
        if (!loc)
            continue;
        if (!t.foamWashed) {
            t.foamWashed = true;
            for (int j = 0; j < loc->childCount(); ++j)
                washFoam(*loc->child(j));
        }
        if (wet) {
            t.stickersWet = true;
            if (answersWaterCloser(*loc))
                loc->broadcastMessage(msg::washing_out::WaterCloser, {}, kOptional);
        }
    }
}

void WaterShow::groundTest(eng::Vec3 at) {
    // One splash call is enough: it comes within 0.09 s however often the drop is tested below 4.2.
    if (at.y < kGroundY && !groundCalled_) {
        groundCalled_ = true;
        invoke(msg::SetTrue, eng::Random::range(0.0f, kGroundSplashMax));
    }
}
