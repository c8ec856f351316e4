#include "game/washing/WaterShow.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/hair/HairMessages.h"
#include "game/washing/WashingMessages.h"
#include "game/washing/WaterTargets.h"

namespace {

constexpr float kLife = 2.0f;
constexpr float kSpeed = 16.0f;
constexpr float kSpinTime = 1.0f;
constexpr float kSplashFirst = 0.01f;
constexpr float kSplashPeriod = 0.05f;
constexpr int kKinds = 22;
constexpr int kBlindKind = 5;      // flies without testing anything
constexpr int kLastHairKind = 12;  // kinds up to this test hair, dirt and eye; the rest the body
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

bool stillDirty(const eng::Object* patch) {
    for (const auto& d : NewPub::finddirt)
        if (d.dirt.get() == patch) return true;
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
    // The drop's picture spins; the drop itself keeps its heading so the spray flies straight.
    eng::Object* picture = object().childCount() > 0 ? object().child(0) : &object();
    eng::Tween::rotateLocalZ(picture, 360.0f, kSpinTime).ease(eng::Ease::OutCirc);
    eye = WaterTargets::findCached(Pub_FindName::ponyeye, eyeCache);
    invoke(msg::DestoryGm, kLife);
    nochange = eng::Random::range(0, kKinds);
    if (nochange != kBlindKind) {
        distancegm = WaterTargets::findCached(Pub_FindName::bodylocator, locatorCache);
        if (eng::Object* d = distancegm.get()) count = d->childCount();
    }
}

void WaterShow::update() {
    const eng::Vec3 at = transform().position();
    if (nochange == kBlindKind) {
        locatorTest(at);
    } else if (!ishit) {
        if (nochange <= kLastHairKind) {
            hairTest(at);
            dirtTest(at);
            eyeTest(at);
        } else {
            locatorTest(at);
        }
        groundTest(at);
    }
    if (ishit && !firsthit) {
        firsthit = true;
        if (!img.empty()) invokeRepeating(msg::ChangeImg, kSplashFirst, kSplashPeriod);
    }
}

void WaterShow::lateUpdate() {
    if (firsthit) return;
    transform().translate(transform().up() * (-kSpeed * eng::World::current().time().deltaTime));
}

void WaterShow::DestoryGm() { eng::Object::destroy(&object()); }

void WaterShow::ChangeImg() {
    if (num >= static_cast<int>(img.size())) {
        cancelInvoke(msg::ChangeImg);
        eng::Object::destroy(&object());
        return;
    }
    if (!picture_) picture_ = object().getComponentInChildren<eng::Renderer>(true);
    if (eng::Renderer* r = picture_.get()) r->material()->setMainTexture(img[static_cast<std::size_t>(num)]);
    ++num;
}

void WaterShow::SetTrue() { ishit = true; }

void WaterShow::hairTest(eng::Vec3 at) {
    for (const auto& t : WaterTargets::current(eye, distancegm).handles) {
        if (!within(t.at, at, kHairReach)) continue;
        ishit = true;
        eng::Object* handle = t.object.get();
        if (eng::Object* strand = handle ? handle->parent() : nullptr) {
            strand->sendMessage(msg::HairDown, {}, kOptional);
            strand->broadcastMessage(msg::HideShampoo, {}, kOptional);
        }
    }
}

void WaterShow::dirtTest(eng::Vec3 at) {
    for (const auto& t : WaterTargets::current(eye, distancegm).dirt) {
        if (!within(t.at, at, kDirtReach)) continue;
        ishit = true;
        // A patch washed clean earlier in this frame has left the registry.
        eng::Object* patch = t.object.get();
        if (patch && stillDirty(patch)) patch->sendMessage(msg::ShowNext_Water, {}, kOptional);
    }
}

void WaterShow::eyeTest(eng::Vec3 at) {
    const WaterTargets& targets = WaterTargets::current(eye, distancegm);
    if (!targets.eyeHasFoam || !within(targets.eye.at, at, kEyeReach)) return;
    if (eng::Object* e = eye.get())
        for (int i = 0; i < e->childCount(); ++i) e->child(i)->sendMessage(msg::HideShampoo, {}, kOptional);
}

void WaterShow::locatorTest(eng::Vec3 at) {
    if (!distancegm || count < 2) return;
    const auto& locators = WaterTargets::current(eye, distancegm).locators;
    const int n = std::min(count, static_cast<int>(locators.size()));
    for (int i = 0; i < n; ++i) {
        const eng::Vec2 p = locators[static_cast<std::size_t>(i)].at;
        if (!within(p, at, kLocatorFoam)) continue; // the widest of the three radii
        eng::Object* loc = locators[static_cast<std::size_t>(i)].object.get();
        if (!loc) continue;
        if (within(p, at, kLocatorHit)) ishit = true;
        for (int j = 0; j < loc->childCount(); ++j) loc->child(j)->sendMessage(msg::HideShampoo, {}, kOptional);
        if (within(p, at, kLocatorSticker)) loc->broadcastMessage(msg::washing_out::WaterCloser, {}, kOptional);
    }
}

void WaterShow::groundTest(eng::Vec3 at) {
    // One splash call is enough: it comes within 0.09 s however often the drop is tested below 4.2.
    if (at.y < kGroundY && !groundCalled_) {
        groundCalled_ = true;
        invoke(msg::SetTrue, eng::Random::range(0.0f, kGroundSplashMax));
    }
}
