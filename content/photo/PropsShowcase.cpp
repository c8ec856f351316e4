/*
 * Runs a timed tour of the photo booth's special backgrounds in one pony's play scene. The scene
 * callback builds the play scene and adds the component, start() looks up the pony and backdrop,
 * and update() drives everything from one accumulated clock. It opens the booth once, then calls
 * background() for each step and tap() a second later; the carousel step has no such tap and waits
 * for pointer presses on its switch. Companion props are looked up by name at each use, while the
 * pony, backdrop and carousel are handles checked before use.
 */
#include "content/photo/PropsShowcase.h"

#include <string>
#include <vector>

#include "content/SceneKit.h"
#include "content/animation/PonyAnimator.h"
#include "content/animation/PonyRig.h"
#include "content/art/ArtLibrary.h"
#include "content/photo/SpecialProps.h"
#include "content/play/PlayScene.h"
#include "content/pony/Ponies.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/ToolNumbers.h"
#include "game/photo/PhotoMessages.h"
#include "game/photo/SpecialPropNames.h"
#include "game/photo/Special_Switch.h"

namespace ms::content {

namespace {

namespace sp = specialprops;
namespace st = ponystate;
using eng::Object;

// These are values of Pub_FindName::ponyscene, not background numbers: kShowKid and kShowCarousel
// are both 5 but are compared with different variables.
constexpr int kShowGirly = 2;
constexpr int kShowNerd = 3;
constexpr int kShowHaflinger = 4;
constexpr int kShowKid = 5;
constexpr int kShowCarousel = 5;      // the last background
constexpr float kShowTapAfter = 1.0f; // into each background, the tap on its area
constexpr float kShowPulseTime = 0.1f;
// Indexed by background number, so slot 0 only keeps the numbering aligned. The carousel, number
// 5, has no entry, which is why background() limits the lookup to 1 to 4.
constexpr const char* kShowBackdrops[] = {"", "Bakcground/ZIRKUS_background", "Bakcground/STEPPE_background",
                                          "Bakcground/US_background", "Bakcground/SPORT_background"};

// The search must include inactive objects, because companion props are hung hidden and could not
// otherwise be found to be shown.
Object* showProp(const char* name) { return Object::findIncludingInactive(name); }

void showSet(const char* name, bool on) {
    if (Object* o = showProp(name))
        o->setActive(on);
}

eng::Animator* showAnimator(const char* name) {
    Object* o = showProp(name);
    return o ? o->getComponent<eng::Animator>() : nullptr;
}

void showPlayClip(const char* name) {
    if (Object* o = showProp(name))
        if (auto* a = o->getComponent<eng::Animation>())
            a->play();
}

} // namespace

void PropsShowcase::start() {
    ponyscene_ = Pub_FindName::ponyscene;
    backdrop_ = Object::findIncludingInactive("Background");
    if (Object* root = findPonyRoot(ponyscene_))
        pony_ = root->getComponent<eng::Animator>();
}

// Sets the parameter now and leaves update() to clear it after kShowPulseTime. A null animator is
// ignored, so callers can pass a failed lookup straight in.
void PropsShowcase::pulseFor(eng::Animator* a, const char* parameter) {
    if (!a)
        return;
    a->setBool(parameter, true);
    pulses_.push_back({a, parameter, kShowPulseTime});
}

void PropsShowcase::openBooth() {
    // What the booth does when it opens: the tool, the circus props, and the carousel with its ride hidden.
    NewPub::toolnum = tools::PhotoBooth;
    circus_ = eng::Resources::instantiate(sp::ZirkusTemplate);
    carousel_ = eng::Resources::instantiate(sp::CarrouselTemplate);
    if (Object* c = carousel_.get())
        if (Object* ride = c->child(0))
            ride->setActive(false);
    if (ponyscene_ == kShowHaflinger)
        showSet(sp::addlittle, true);
    open_ = true;
}

void PropsShowcase::background(int n) {
    Pub_FindName::specialbg = n;
    if (n >= 1 && n <= 4)
        if (Object* b = backdrop_.get())
            if (auto* r = b->getComponent<eng::MeshRenderer>())
                r->material()->setMainTexture(artTexture(kShowBackdrops[n]));
    eng::Animator* pony = pony_.get();
    // The backdrop keeps the picture of background 4 here; only the ride hidden by openBooth() is
    // revealed and the pony's move started.
    if (n == kShowCarousel)
        if (Object* c = carousel_.get()) {
            if (Object* ride = c->child(0))
                ride->setActive(true);
            c->broadcastMessage(msg::SwitchShow, {}, eng::SendOptions::DontRequireReceiver);
            c->broadcastMessage(msg::ResetAgain, {}, eng::SendOptions::DontRequireReceiver);
            if (pony)
                pony->play(st::kCarrousel);
        }
    switch (ponyscene_) {
    case kShowGirly:
        showSet(sp::addlittle, n == 2);
        break;
    // The nerd's second and third props are crossed with the numbering: addlittle02 belongs to
    // background 3 and addlittle03 to background 2.
    case kShowNerd:
        showSet(sp::addlittle, n == 1);
        showSet(sp::addlittle02, n == 3);
        showSet(sp::addlittle03, n == 2);
        if (n == 1)
            if (eng::Animator* b = showAnimator(sp::addlittle))
                b->play(sp::BlowingBubbles);
        if (pony && n >= 1 && n <= 3)
            pony->play(n == 1 ? st::kZirkus : n == 2 ? st::kSteppe : st::kUs);
        break;
    case kShowHaflinger:
        showSet(sp::addlittle, n != 2);
        break;
    case kShowKid:
        showSet(sp::addlittle, n == 0);
        showSet(sp::kidrope, n == 1);
        if (pony && n == 2)
            pony->play(st::kSteppe);
        break;
    default:
        break;
    }
}

void PropsShowcase::tap(int n) {
    eng::Animator* pony = pony_.get();
    if (!pony)
        return;
    const bool nerd = ponyscene_ == kShowNerd;
    const bool kid = ponyscene_ == kShowKid;
    switch (n) {
    case 1:
        if (nerd) {
            pulseFor(pony, "special_nerd_blow_tap");
        } else if (kid) {
            pony->play(st::kZirkus);
            if (eng::Animator* rope = showAnimator(sp::kidrope))
                rope->play(sp::SkippingRope1);
        } else {
            pony->play(st::kZirkus);
        }
        break;
    case 2:
        if (kid) {
            pulseFor(pony, "special_steppe_tap");
        } else if (nerd) {
            pulseFor(pony, "special_nerd_tap");
            pulseFor(showAnimator(sp::kidrope), sp::playmoth);
        } else {
            if (ponyscene_ == kShowGirly)
                showPlayClip(sp::addlittle);
            pony->play(st::kSteppe);
        }
        break;
    case 3:
        if (nerd) {
            showPlayClip(sp::addlittle02);
            pulseFor(pony, "special_nerd_tap");
        } else {
            pony->play(st::kUs);
        }
        break;
    case 4:
        pony->play(st::kSport);
        break;
    default:
        break;
    }
}

void PropsShowcase::pointer() {
    // The carousel switch takes a tap as in the booth: "ChageState" to the object two levels above it.
    if (!eng::Input::getMouseButtonDown(0))
        return;
    eng::RaycastHit hit;
    if (!play::raycastPointer(hit, 100.0f, layers::mask(layers::Booth)) || !hit.collider)
        return;
    Object& o = hit.collider->object();
    if (o.name() != sp::SwitchCollider || !o.parent() || !o.parent()->parent())
        return;
    // The lever hangs under the stand and the stand under the ride, so two steps up reach the
    // object that carries Special_Switch.
    o.parent()->parent()->sendMessage(msg::ChageState);
}

void PropsShowcase::update() {
    clock_ += eng::World::current().time().deltaTime;
    // Pulses age before this frame's tap can add one, so a new pulse is not shortened by the frame
    // that set it. erase() returns the next entry, so the iterator advances only when the pulse
    // stays.
    for (auto it = pulses_.begin(); it != pulses_.end();) {
        it->left -= eng::World::current().time().deltaTime;
        if (it->left > 0) {
            ++it;
            continue;
        }
        if (eng::Animator* a = it->animator.get())
            a->setBool(it->parameter, false);
        it = pulses_.erase(it);
    }
    if (!open_) {
        // Opens at 2.0 s, half a second before the first background, and returns so that the steps
        // begin on a later frame.
        if (clock_ >= kFirst - 0.5f)
            openBooth();
        return;
    }
    pointer();
    // shown_ still counts the earlier backgrounds here, so the test gives the next one's start:
    // 2.5, 6, 9.5, 13 and 16.5 s. At most one background is shown per frame, even after a long
    // frame.
    if (shown_ < kShowCarousel && clock_ >= kFirst + kChapter * static_cast<float>(shown_)) {
        ++shown_;
        tapped_ = false;
        background(shown_);
    }
    // shown_ has already been raised, hence the minus one: background 2 starts at 6 s and is
    // tapped at 7 s. Before the first background this passes 0 to tap(), which does nothing.
    if (!tapped_ && shown_ < kShowCarousel &&
        clock_ >= kFirst + kChapter * static_cast<float>(shown_ - 1) + kShowTapAfter) {
        tapped_ = true;
        tap(shown_);
    }
}

void registerPropsShowcase(eng::World& world) {
    // Qualified: another file of this library may have a kPonies of its own in an unnamed namespace.
    for (const PonyInfo& pony : ms::content::kPonies)
        world.registerScene("props_" + std::string(pony.scene), [&pony] {
            // The order matters: the play scene must exist before the component, whose start()
            // searches it for the pony and the backdrop.
            Pub_FindName::identify(std::string(pony.scene));
            buildPlayScene(pony);
            makeEmpty("PropsShowcase").addComponent<PropsShowcase>();
        });
}

} // namespace ms::content
