// The ponies' companion props for the booth's special backgrounds, hung hidden in the play scene where
// the booth finds them by name: GIRLY's butterfly on its flowers, NERD's soap bubbles, dancing cactus,
// lantern and moth, HAFLINGER's little bird, KID's apple bucket and skipping rope.
#include <string>

#include "content/SceneKit.h"
#include "content/photo/PropCurves.h"
#include "content/photo/SpecialProps.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/core/PonyNumbers.h"
#include "game/photo/SpecialPropNames.h"

namespace ms::content {

namespace {

namespace pc = propcurves;
namespace sp = specialprops;
using eng::AnimationClip;
using eng::Object;
using eng::Ref;
using eng::Vec2;
using eng::Vec3;

// In front of the pony (its model lies between z -39 and -38), behind the booth's boards.
constexpr float kCompanionZ = -45.0f;
constexpr float kBehindPony = 10.0f;      // local z that puts a prop's part behind the pony
constexpr float kCompanionGroundY = 3.2f; // the floor line under the hooves
constexpr float kUnderHeadX = -9.5f;      // room on the floor under the pony's head
constexpr float kMuzzle[2] = {-12.4f, 10.8f};
constexpr float kKidPace = 0.9f; // KID's clips run at this pace; its rope keeps time with its hops

Object& hiddenProp(const char* name, Vec3 at) {
    Object& o = makeEmpty(name, nullptr, at);
    o.setActive(false);
    return o;
}

eng::Animation& propPlayer(Object& o, Ref<AnimationClip> clip, bool autoplay) {
    auto& a = o.addComponent<eng::Animation>();
    a.addClip(clip);
    a.setPlayAutomatically(autoplay);
    return a;
}

// GIRLY: a butterfly rests on a patch of flowers; its animation flies it up to her nose and back.
void girlyButterfly() {
    Object& prop = hiddenProp(sp::addlittle, {kUnderHeadX + 1.0f, kCompanionGroundY, kCompanionZ});
    makePicture("FlowerPatch", &prop, {0, 1.0f, 0}, {3.2f, 2.2f}, "booth/props/FlowerPatch");
    const Vec3 rest{0.4f, 2.5f, -0.1f};
    makePicture("Butterfly", &prop, rest, {2.0f, 1.6f}, "booth/props/Butterfly");
    constexpr float kFlight = 3.2f;
    auto clip = Ref<AnimationClip>::make("ButterflyFlight", kFlight, false);
    clip->addPositionCurves(
        "Butterfly",
        pc::smooth(
            {{0, rest.x}, {0.5f, -0.8f}, {1.0f, -3.6f}, {1.5f, -2.0f}, {2.0f, 0.8f}, {2.6f, 1.6f}, {kFlight, rest.x}}),
        pc::smooth(
            {{0, rest.y}, {0.5f, 5.0f}, {1.0f, 7.4f}, {1.5f, 9.0f}, {2.0f, 7.2f}, {2.6f, 4.4f}, {kFlight, rest.y}}),
        {});
    clip->addScaleCurves("Butterfly", pc::sampled(kFlight, 64, [](float t) { return pc::flap(t, 5.0f, 0.25f); }), {},
                         {});
    clip->addRotationCurves("Butterfly", {}, {},
                            pc::smooth({{0, 0}, {0.5f, 15}, {1.0f, 25}, {1.6f, -10}, {2.4f, -20}, {kFlight, 0}}));
    propPlayer(prop, clip, false);
}

// NERD at the circus: soap bubbles that swell at the muzzle and float away (animator state
// "D01_BlowingBubbles", back to no bubbles when it ends).
Ref<eng::AnimatorController> bubbleController() {
    constexpr int kCount = 6;
    constexpr float kBlow = 3.0f;
    auto none = Ref<AnimationClip>::make("D00_NoBubbles", 0.5f, true);
    auto blow = Ref<AnimationClip>::make(sp::BlowingBubbles, kBlow, false);
    for (int i = 0; i < kCount; ++i) {
        const std::string path = "Bubble_" + std::to_string(i);
        none->addScaleCurves(path, eng::AnimationCurve::constant(0), eng::AnimationCurve::constant(0), {});
        const float born = 0.3f + 0.35f * static_cast<float>(i);
        const float size = 0.7f + 0.25f * static_cast<float>(i % 3);
        const float drift = -1.0f - 0.6f * static_cast<float>(i % 4);
        auto grow = pc::sampled(kBlow, 60, [born, size](float t) {
            if (t < born)
                return 0.0f;
            const float s = std::min(1.0f, (t - born) / 0.3f) * size;
            // A bubble pops near the end of its flight.
            return t > born + 2.2f ? 0.0f : s;
        });
        blow->addScaleCurves(path, grow, grow, {});
        blow->addPositionCurves(path,
                                pc::sampled(kBlow, 60,
                                            [born, drift](float t) {
                                                const float a = std::max(0.0f, t - born);
                                                return drift * a + 0.3f * std::sin(4.0f * a);
                                            }),
                                pc::sampled(kBlow, 60, [born](float t) { return 1.6f * std::max(0.0f, t - born); }),
                                {});
    }
    auto c = Ref<eng::AnimatorController>::make("NerdBubbles");
    c->addState("D00_NoBubbles", none);
    c->addState(sp::BlowingBubbles, blow);
    c->addTransition(sp::BlowingBubbles, "D00_NoBubbles").withExitTime(1.0f);
    return c;
}

void nerdBubbles() {
    Object& prop = hiddenProp(sp::addlittle, {kMuzzle[0], kMuzzle[1], kCompanionZ});
    for (int i = 0; i < 6; ++i)
        makePicture("Bubble_" + std::to_string(i), &prop, {}, {1.7f, 1.7f}, "booth/props/Bubble")
            .setLocalScale({0, 0, 1});
    prop.addComponent<eng::Animator>(bubbleController());
}

// NERD in the desert: a cactus that dances when its animation plays.
void nerdCactus() {
    Object& prop = hiddenProp(sp::addlittle02, {13.6f, kCompanionGroundY - 0.2f, kCompanionZ});
    Object& cactus = makeEmpty("Cactus", &prop);
    addMesh(cactus, croppedQuad({3.4f, 5.2f}, {0, 0}, {1, 1}, {0, 2.6f}), pictureMaterial("booth/props/Cactus"));
    constexpr float kDance = 2.4f;
    auto clip = Ref<AnimationClip>::make("CactusDance", kDance, false);
    clip->addRotationCurves("Cactus", {}, {}, pc::sampled(kDance, 48, [](float t) {
                                return 12.0f * std::sin(pc::kTwoPi * 1.25f * t) * std::sin(3.14159f * t / kDance);
                            }));
    auto squash = pc::sampled(kDance, 48, [](float t) {
        return 1.0f - 0.08f * std::abs(std::sin(pc::kTwoPi * 1.25f * t)) * std::sin(3.14159f * t / kDance);
    });
    clip->addScaleCurves("Cactus", {}, squash, {});
    propPlayer(prop, clip, false);
}

// NERD on the steppe: a lantern on a post; the moth on it (the second prop animator, "playmoth")
// flutters round the pony's nose and settles again.
Ref<eng::AnimatorController> mothController() {
    constexpr float kFly = 3.0f;
    auto rest = Ref<AnimationClip>::make("M00_Resting", 1.6f, true);
    rest->addScaleCurves("MothWings", pc::sampled(1.6f, 16, [](float t) { return pc::flap(t, 1.25f, 0.6f); }), {}, {});
    rest->addPositionCurves("", eng::AnimationCurve::constant(0.5f), eng::AnimationCurve::constant(6.3f), {});
    auto fly = Ref<AnimationClip>::make("M01_Flying", kFly, false);
    fly->addScaleCurves("MothWings", pc::sampled(kFly, 60, [](float t) { return pc::flap(t, 6.0f, 0.2f); }), {}, {});
    fly->addPositionCurves(
        "", pc::smooth({{0, 0.5f}, {0.6f, -0.6f}, {1.2f, -2.4f}, {1.8f, -3.4f}, {2.4f, -1.0f}, {kFly, 0.5f}}),
        pc::smooth({{0, 6.3f}, {0.6f, 8.5f}, {1.2f, 7.2f}, {1.8f, 8.8f}, {2.4f, 8.0f}, {kFly, 6.3f}}), {});
    auto c = Ref<eng::AnimatorController>::make("NerdMoth");
    c->addBool(sp::playmoth);
    c->addState("M00_Resting", rest);
    c->addState("M01_Flying", fly);
    c->addTransition(std::string(eng::kAnyState), "M01_Flying").whenTrue(sp::playmoth).toSelf(false);
    c->addTransition("M01_Flying", "M00_Resting").withExitTime(1.0f).withDuration(0.2f);
    return c;
}

void nerdLantern() {
    Object& prop = hiddenProp(sp::addlittle03, {kUnderHeadX - 0.3f, kCompanionGroundY - 0.2f, kCompanionZ});
    makePicture("LanternPost", &prop, {0, 3.6f, 0}, {1.8f, 7.2f}, "booth/props/LanternPost");
    Object& glow = makePicture("LanternGlow", &prop, {0.5f, 5.1f, 0.05f}, {3.0f, 3.0f}, "booth/props/LanternGlow");
    auto pulse = pc::sampled(2.0f, 16, [](float t) { return 1.0f + 0.15f * std::sin(pc::kTwoPi * t / 2.0f); });
    auto glowClip = Ref<AnimationClip>::make("LanternGlow", 2.0f, true);
    glowClip->addScaleCurves("", pulse, pulse, {});
    propPlayer(glow, glowClip, true);
    Object& moth = makeEmpty(sp::kidrope, &prop, {0.5f, 6.3f, -0.1f});
    makePicture("MothWings", &moth, {}, {2.2f, 1.5f}, "booth/props/Moth");
    moth.addComponent<eng::Animator>(mothController());
}

// HAFLINGER: a little bird on a tuft of hay, hopping and looking about.
void haflingerBird() {
    Object& prop = hiddenProp(sp::addlittle, {kUnderHeadX, kCompanionGroundY, kCompanionZ});
    makePicture("HayTuft", &prop, {0, 0.7f, 0}, {3.4f, 1.6f}, "booth/props/HayTuft");
    const float restY = 1.9f;
    makePicture("Bird", &prop, {0.2f, restY, -0.1f}, {1.8f, 1.5f}, "booth/props/Bird");
    constexpr float kHop = 2.4f;
    auto clip = Ref<AnimationClip>::make("BirdHop", kHop, true);
    clip->addPositionCurves(
        "Bird", pc::smooth({{0, 0.2f}, {0.9f, 0.2f}, {1.1f, -0.3f}, {1.9f, -0.3f}, {2.1f, 0.2f}, {kHop, 0.2f}}),
        pc::smooth({{0, restY},
                    {0.9f, restY},
                    {1.0f, restY + 0.6f},
                    {1.1f, restY},
                    {2.0f, restY},
                    {2.1f, restY + 0.6f},
                    {2.2f, restY},
                    {kHop, restY}}),
        {});
    clip->addRotationCurves("Bird", {}, {},
                            pc::smooth({{0, 0}, {0.3f, 12}, {0.6f, 0}, {1.4f, -10}, {1.7f, 0}, {kHop, 0}}));
    propPlayer(prop, clip, true);
}

// KID: a bucket of apples on the floor.
void kidBucket() {
    Object& prop = hiddenProp(sp::addlittle, {kUnderHeadX, kCompanionGroundY - 0.2f, kCompanionZ});
    makePicture("AppleBucket", &prop, {0, 1.4f, 0}, {3.2f, 2.8f}, "booth/props/AppleBucket");
}

// KID's skipping rope: its ends at the pony's chest and rump, the loop passing under the hooves at the
// top of every hop, then up in front of the pony, over its head and down behind it.
Ref<AnimationClip> ropeClip(const char* name, float every) {
    const float a = every * kKidPace; // one hop of the pony's clip
    const float length = 3.0f * a;
    // The angle of the rope about the line between its ends: 0 hangs below, pi stands above. It swings
    // once in the lead-up to the first hop, once per hop after it, and once more to hang still again.
    auto angle = [a, length](float t) {
        const float first = 0.35f * a;
        const float lastPeak = first + 2.0f * a;
        if (t <= first)
            return pc::kTwoPi * t / first;
        if (t <= lastPeak)
            return pc::kTwoPi * (1.0f + (t - first) / a);
        return pc::kTwoPi * (3.0f + (t - lastPeak) / (length - lastPeak));
    };
    auto clip = Ref<AnimationClip>::make(name, length, false);
    clip->addScaleCurves("Rope", {}, pc::sampled(length, 96, [angle](float t) { return std::cos(angle(t)); }), {});
    eng::AnimationCurve depth;
    for (int i = 0; i <= 96; ++i) {
        const float t = length * static_cast<float>(i) / 96.0f;
        depth.addKey(t, std::sin(angle(t)) >= 0 ? -0.1f : kBehindPony, eng::Interpolation::Constant);
    }
    clip->addPositionCurves("Rope", {}, {}, depth);
    return clip;
}

Ref<eng::AnimatorController> ropeController() {
    auto still = Ref<AnimationClip>::make("R00_Still", 1.0f, true);
    still->addScaleCurves("Rope", {}, eng::AnimationCurve::constant(1.0f), {});
    still->addPositionCurves("Rope", {}, {}, eng::AnimationCurve::constant(-0.1f));
    auto c = Ref<eng::AnimatorController>::make("KidRope");
    c->addState("R00_Still", still);
    c->addState(sp::SkippingRope1, ropeClip(sp::SkippingRope1, 1.0f));
    c->addState(sp::SkippingRope2, ropeClip(sp::SkippingRope2, 0.7f));
    for (const char* s : {sp::SkippingRope1, sp::SkippingRope2})
        c->addTransition(s, "R00_Still").withExitTime(1.0f);
    return c;
}

void kidRope() {
    Object& prop = hiddenProp(sp::kidrope, {-1.5f, 11.0f, kCompanionZ});
    // The rope's ends lie on the object; the loop hangs below them.
    Object& rope = makeEmpty("Rope", &prop, {0, 0, -0.1f});
    addMesh(rope, croppedQuad({24.0f, 8.4f}, {0, 0}, {1, 1}, {0, -4.2f}), pictureMaterial("booth/props/SkippingRope"));
    prop.addComponent<eng::Animator>(ropeController());
}

} // namespace

void attachPlayPhotoProps(int ponyscene) {
    registerSpecialPropTemplates();
    switch (ponyscene) {
    case ponyscenes::GIRLY:
        girlyButterfly();
        break;
    case ponyscenes::NERD:
        nerdBubbles();
        nerdCactus();
        nerdLantern();
        break;
    case ponyscenes::HAFLINGER:
        haflingerBird();
        break;
    case ponyscenes::KID:
        kidBucket();
        kidRope();
        break;
    default:
        break; // SPORTY has no companion props
    }
}

} // namespace ms::content
