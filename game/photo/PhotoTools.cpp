/*
 * Runs the photo booth page: taps on its icons and on a background's special areas, the reactions
 * of the pony and its props, and the clearing up when the page closes. A back-button signal opens
 * or closes the booth by its text. While the booth is the current tool, update turns a press into
 * an immediate reaction or into a held icon, which release then accepts or drops. Many reactions
 * raise an animator flag and leave a delayed message to lower it, so such a flag needs both
 * halves. The pony number in Pub_FindName decides which props and animations are used.
 */
#include "game/photo/PhotoTools.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/Audiobackground.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/PonyNumbers.h"
#include "game/core/Pub_FindName.h"
#include "game/core/ToolNumbers.h"
#include "game/core/UiEvents.h"
#include "game/photo/BoothNames.h"
#include "game/photo/PhotoMessages.h"
#include "game/photo/Special_Switch.h"

namespace {

constexpr float kBoothTapSlack = 0.5f; // a tap ends within this of its press (x and y)
constexpr float kBoothPressScale = 1.1f;
constexpr float kBoothPressTime = 0.3f;
constexpr float kBoothReleaseScale = 0.8f;
constexpr float kBoothReleaseTime = 0.2f;
// Seconds an animator flag stays raised before its delayed call lowers it; Play_Idle uses a
// shorter time of its own.
constexpr float kBoothTriggerTime = 0.1f;
constexpr float kBoothCarouselLoadDelay = 0.5f;
constexpr int kBoothFirstPhotoNumber = 10000;
constexpr eng::Vec3 kBoothPonyHome{0, 0, -40};

// An empty handle is passed over, so callers can name props that a given pony's scene does not
// have.
void boothSetActive(const eng::Handle<eng::Object>& h, bool on) {
    if (eng::Object* o = h.get())
        o->setActive(on);
}

void boothSetBool(const eng::Handle<eng::Animator>& a, std::string_view name, bool on) {
    if (eng::Animator* an = a.get())
        an->setBool(name, on);
}

void boothPlayState(const eng::Handle<eng::Animator>& a, std::string_view state) {
    if (eng::Animator* an = a.get())
        an->play(state);
}

} // namespace

// Delayed calls made with invoke use these messages too, so a method that is only called later by
// this component still needs its entry here.
void PhotoTools::bindMessages(eng::MessageTable<PhotoTools>& t) {
    t.on(msg::ChangeSpecial, &PhotoTools::ChangeSpecial);
    t.on(msg::Play_Idle, &PhotoTools::Play_Idle);
    t.on(msg::DelayLoad, &PhotoTools::DelayLoad);
    t.on(msg::DoChangeBg, &PhotoTools::DoChangeBg);
    t.on(msg::DoChangePb, &PhotoTools::DoChangePb);
    t.on(msg::DoChangeFilter, &PhotoTools::DoChangeFilter);
    t.on(msg::SetAnimFalse, &PhotoTools::SetAnimFalse);
    t.on(msg::Play_Idle_false, &PhotoTools::Play_Idle_false);
    t.on(msg::Special_Idle_false, &PhotoTools::Special_Idle_false);
    t.on(msg::NerdMothFalse, &PhotoTools::NerdMothFalse);
    t.on(msg::ToTakePhoto, &PhotoTools::ToTakePhoto);
    t.on(msg::HideToolBar, &PhotoTools::HideToolBar);
    t.on(msg::PhotoOver, &PhotoTools::PhotoOver);
    t.on(msg::TakePhotoAutoSave, &PhotoTools::TakePhotoAutoSave);
    t.on(msg::TakePhotoAutoSaveOver, &PhotoTools::TakePhotoAutoSaveOver);
}

void PhotoTools::start() {
    // The number is written only when none is stored, so a later run goes on counting from where
    // the last one stopped.
    if (!eng::Settings::hasKey(booth::kPhotoNumberKey))
        eng::Settings::setInt(booth::kPhotoNumberKey, kBoothFirstPhotoNumber);
    if (eng::Object* bg = background.get())
        if (auto* r = bg->getComponent<eng::Renderer>(); r && r->sharedMaterial())
            firstbg = r->sharedMaterial()->mainTexture();
    // The listener captures a handle and tests it, so a signal that comes after this component is
    // gone does nothing. The connection itself is held in backBtn_ and dropped in onDestroy.
    backBtn_.hold(ui_events::BackBtn.connect([self = eng::Handle<PhotoTools>(this)](const std::string& v) {
        if (self)
            self->BoothHide(v);
    }));
    findMissingProps();
    // This list stays parallel to frame_small: a missing piece or renderer adds an empty
    // reference, so index i means the same piece in both.
    frame_small_mat.clear();
    for (const auto& piece : frame_small) {
        eng::Renderer* r = piece ? piece->getComponent<eng::Renderer>() : nullptr;
        frame_small_mat.push_back(r ? r->sharedMaterial() : eng::Ref<eng::Material>());
    }
    if (eng::Object* a = audiogm.get())
        audiobg = a->getComponent<Audiobackground>();
    // Pony numbers start at 1 and the words at index 0, so pony 3 gives "nerd". A number outside 1
    // to 5 leaves photonameadd as it was.
    const int p = Pub_FindName::ponyscene;
    if (p >= 1 && p <= static_cast<int>(booth::kPonyWords.size()))
        photonameadd = std::string(booth::kPonyWords[static_cast<std::size_t>(p - 1)]);
    invoke(msg::DelayLoad, kBoothCarouselLoadDelay);
}

void PhotoTools::onDestroy() { backBtn_.reset(); }

// Companion props and animators not set with the scene are found by their names, so props that
// arrive later in the scene's build are still used.
void PhotoTools::findMissingProps() {
    // Inactive objects are searched as well, because these props are hidden between uses. A handle
    // that is already set is kept.
    auto byName = [](eng::Handle<eng::Object>& h, std::string_view name) {
        if (!h)
            h = eng::Object::findIncludingInactive(name);
    };
    byName(addlittle, booth::addlittle);
    byName(addlittle02, booth::addlittle02);
    byName(addlittle03, booth::addlittle03);
    // This has to follow the search for addlittle, whose object carries the animator.
    if (!addlittleani)
        if (eng::Object* o = addlittle.get())
            addlittleani = o->getComponent<eng::Animator>();
    if (!kidrope)
        if (eng::Object* o = eng::Object::findIncludingInactive(booth::kidrope))
            kidrope = o->getComponent<eng::Animator>();
    if (!ponyanim)
        if (eng::Object* o = pony.get())
            ponyanim = o->getComponent<eng::Animator>();
}

// Creates the carousel props once and hides their ride. A repeated call reuses the existing copy,
// and a missing template is logged only the first time.
void PhotoTools::DelayLoad() {
    if (!special_carrousel) {
        if (!eng::Resources::templateExists(booth::kCarouselProps)) {
            if (!warnedNoCarousel_)
                eng::logWarning("PhotoTools: no carousel props \"" + std::string(booth::kCarouselProps) +
                                "\"; the carousel background shows no ride");
            warnedNoCarousel_ = true;
            return;
        }
        special_carrousel = eng::Resources::instantiate(booth::kCarouselProps);
    }
    if (eng::Object* c = special_carrousel.get())
        if (eng::Object* ride = c->child(0))
            ride->setActive(false);
}

// Handles opening as well as closing: "camera" prepares the booth, "back" puts everything away,
// and any other text is ignored.
void PhotoTools::BoothHide(const std::string& names) {
    if (names == "camera") {
        // The circus props are created on the first opening and then kept. Closing only hides
        // them, which is why a later opening has to activate them again.
        if (!special_zirkus) {
            if (eng::Resources::templateExists(booth::kCircusProps))
                special_zirkus = eng::Resources::instantiate(booth::kCircusProps);
            else
                eng::logWarning("PhotoTools: no circus props \"" + std::string(booth::kCircusProps) + "\"");
        }
        if (eng::Object* z = special_zirkus.get(); z && !z->activeSelf())
            z->setActive(true);
        if (Pub_FindName::ponyscene == ponyscenes::HAFLINGER)
            boothSetActive(addlittle, true);
        return;
    }
    if (names != "back")
        return;
    // A replay still running would go on changing the scene after the booth closed.
    cancelInvoke(msg::DoChangeBg);
    cancelInvoke(msg::DoChangePb);
    cancelInvoke(msg::DoChangeFilter);

    if (eng::Object* p = pony.get())
        p->setPosition(kBoothPonyHome);
    if (Audiobackground* a = audiobg.get())
        a->Reback();
    boothSetActive(special_zirkus, false);
    resetRide();
    propsOnClose();
    // ChangeFilter takes no argument and is the same call a tap on the filter icon makes, so the
    // state it starts from is set first.
    filter_state = 4;
    ChangeFilter();
    for (int i = 0; i < static_cast<int>(photobooth.size()); ++i)
        moveBoard(i, -8.0f);
    // Only entry 0 of the icons and of the backgrounds stays active, so the next opening begins
    // with the first of each.
    for (std::size_t i = 0; i < photoboothicon.size(); ++i)
        boothSetActive(photoboothicon[i], i == 0);
    for (std::size_t i = 0; i < photobackground.size(); ++i)
        boothSetActive(photobackground[i], i == 0);
    for (const auto& area : special_collider)
        boothSetActive(area, false);
    // Raised here and lowered by Play_Idle_false after 0.1 s, so that it works as a trigger.
    boothSetBool(ponyanim, booth::anim::special_to_idle, true);
    invoke(msg::Play_Idle_false, kBoothTriggerTime);
}

// The same handles serve different props depending on the pony, so each case clears only what that
// pony uses. A running animation is stopped while its object is still active, then the object is
// hidden.
void PhotoTools::propsOnClose() {
    switch (Pub_FindName::ponyscene) {
    case ponyscenes::GIRLY:
        if (eng::Object* o = addlittle.get())
            if (auto* a = o->getComponent<eng::Animation>())
                a->stop();
        boothSetActive(addlittle, false);
        break;
    case ponyscenes::HAFLINGER:
        boothSetActive(addlittle, false);
        break;
    case ponyscenes::NERD:
        if (eng::Object* o = addlittle02.get())
            if (auto* a = o->getComponent<eng::Animation>())
                a->stop();
        boothSetActive(addlittle, false);
        boothSetActive(addlittle02, false);
        boothSetActive(addlittle03, false);
        break;
    case ponyscenes::KID:
        if (eng::Animator* rope = kidrope.get())
            rope->object().setActive(false);
        break;
    default:
        break;
    }
}

// The ride is shown while the carousel props' child 0 is active; hiding it stops it too.
void PhotoTools::resetRide() {
    eng::Object* c = special_carrousel.get();
    eng::Object* ride = c ? c->child(0) : nullptr;
    // With the ride already hidden there is nothing to stop, and neither the flag nor the props
    // are touched.
    if (!ride || !ride->activeSelf())
        return;
    // This flag is static, so hiding objects does not change it; it is cleared here by hand.
    Special_Switch::switchonoff = false;
    c->broadcastMessage(msg::Reset, {}, eng::SendOptions::DontRequireReceiver);
}

void PhotoTools::update() {
    if (NewPub::toolnum != tools::PhotoBooth)
        return;
    if (eng::Input::getMouseButtonDown(0))
        press();
    // The ishit test lets through only the release of a press that took hold of an icon. Switch
    // and area presses never set it, as they are finished at once.
    if (eng::Input::getMouseButtonUp(0) && ishit)
        release();
}

// Sorts a press by what the ray meets. The carousel switch and the tap areas react immediately,
// while an icon is only remembered and enlarged until the button comes up.
void PhotoTools::press() {
    if (!play::raycastPointer(hit, play::kToolRayLength, toollayer))
        return;
    eng::Object* o = hit.object();
    if (!o)
        return;
    // Kept so that release can measure how far the pointer has moved.
    hitpoint = hit.point;
    const std::string& name = o->name();
    if (name == booth::kCarouselSwitchCollider) {
        // The switch component sits two levels above its collider, so the message goes to the
        // grandparent.
        eng::Object* up = o->parent() ? o->parent()->parent() : nullptr;
        if (up)
            up->sendMessage(msg::ChageState, {}, eng::SendOptions::DontRequireReceiver);
        else
            eng::logWarning("PhotoTools: the carousel switch collider has no switch two levels above it");
        return;
    }
    for (std::string_view area : booth::kTapAreas)
        if (name == area) {
            tapArea(*o);
            return;
        }
    // Only the booth's own icons grow under the finger (the toolbar's covers share their layer).
    if (eng::Object* row = phototools.get(); row && !o->isChildOf(*row))
        return;
    firsthitgm = o;
    Bigger(o);
    ishit = true;
}

// Picks the reaction from the area and the pony. Some reactions play a state directly; others
// raise a flag that SetAnimFalse lowers 0.1 s later, so a flag added here must be cleared there
// too.
void PhotoTools::tapArea(eng::Object& o) {
    const std::string& name = o.name();
    const int p = Pub_FindName::ponyscene;
    if (name == booth::kTapAreas[4]) {
        boothSetBool(ponyanim, booth::anim::special_carrousel_tap, true);
        invoke(msg::SetAnimFalse, kBoothTriggerTime);
    } else if (name == booth::kTapAreas[3]) {
        boothPlayState(ponyanim, booth::anim::sport);
    } else if (name == booth::kTapAreas[1]) {
        if (p == ponyscenes::KID) {
            boothSetBool(ponyanim, booth::anim::special_steppe_tap, true);
            invoke(msg::SetAnimFalse, kBoothTriggerTime);
        } else if (p == ponyscenes::NERD) {
            boothSetBool(ponyanim, booth::anim::special_nerd_tap, true);
            invoke(msg::SetAnimFalse, kBoothTriggerTime);
            NerdMoth();
        } else {
            if (p == ponyscenes::GIRLY)
                if (eng::Object* prop = addlittle.get())
                    if (auto* a = prop->getComponent<eng::Animation>())
                        a->play();
            boothPlayState(ponyanim, booth::anim::steppe);
        }
    } else if (name == booth::kTapAreas[2]) {
        if (p == ponyscenes::NERD) {
            // The prop is shown before its animation starts, since closing the booth leaves it
            // hidden.
            boothSetActive(addlittle02, true);
            if (eng::Object* prop = addlittle02.get())
                if (auto* a = prop->getComponent<eng::Animation>())
                    a->play();
            boothSetBool(ponyanim, booth::anim::special_nerd_tap, true);
            invoke(msg::SetAnimFalse, kBoothTriggerTime);
        } else {
            boothPlayState(ponyanim, booth::anim::us);
        }
    } else if (name == booth::kTapAreas[0]) {
        if (p == ponyscenes::NERD) {
            boothSetActive(addlittle, true);
            // Bubbles that are already being blown are not restarted by another tap, although the
            // pony's own flag is raised each time.
            if (eng::Animator* b = addlittleani.get(); b && !b->isInState(booth::anim::D01_BlowingBubbles))
                b->play(booth::anim::D01_BlowingBubbles);
            boothSetBool(ponyanim, booth::anim::special_nerd_blow_tap, true);
            invoke(msg::SetAnimFalse, kBoothTriggerTime);
        } else if (p == ponyscenes::KID) {
            eng::Animator* a = ponyanim.get();
            // Taps are ignored while either routine is running, so the pony and the rope are not
            // switched halfway through.
            if (a && !a->isInState(booth::anim::zirkus) && !a->isInState(booth::anim::E02_SkippingRope2)) {
                // Chooses between two matched pairs with about equal chance: 0.7 plays zirkus with
                // the first rope state, 0.2 plays the second skipping state on both.
                if (eng::Random::value() >= 0.5f) {
                    a->play(booth::anim::zirkus);
                    boothPlayState(kidrope, booth::anim::E01_SkippingRope1);
                } else {
                    a->play(booth::anim::E02_SkippingRope2);
                    boothPlayState(kidrope, booth::anim::E02_SkippingRope2);
                }
            }
        } else {
            if (p == ponyscenes::GIRLY)
                Play_Idle();
            boothPlayState(ponyanim, booth::anim::zirkus);
        }
    }
}

// The icon shrinks back whether or not the tap counts. To count, the pointer must still be over
// the same object and less than 0.5 from the press point: moving from x 2.0 to 2.3 is accepted, to
// 2.6 is not. An icon destroyed in the meantime gives a null handle, and the tap is dropped.
void PhotoTools::release() {
    eng::Object* first = firsthitgm.get();
    if (first)
        Smaller(first);
    eng::RaycastHit up;
    const bool accepted = first && play::raycastPointer(up, eng::Physics::kInfinity, toollayer) &&
                          up.object() == first && play::distanceXY(up.point, hitpoint) < kBoothTapSlack;
    lasthitgm = accepted ? up.object() : nullptr;
    if (accepted)
        acceptTap(first->name());
    firsthitgm = nullptr;
    ishit = false;
}

void PhotoTools::acceptTap(const std::string& name) {
    for (std::size_t k = 0; k < booth::kBackgroundIcons.size(); ++k)
        if (name == booth::kBackgroundIcons[k]) {
            // The remainder closes the circle: the first icon (k = 0) asks for background 1, the
            // last (k = 5) for (5 + 1) % 6 = 0.
            HitBackground(static_cast<int>((k + 1) % booth::kBackgroundIcons.size()));
            return;
        }
    for (std::size_t k = 0; k < booth::kFrameIcons.size(); ++k)
        if (name == booth::kFrameIcons[k]) {
            HitPhotoBooth(static_cast<int>((k + 1) % booth::kFrameIcons.size()));
            return;
        }
    if (name == booth::kFilterIcon)
        ChangeFilter();
    else if (name == booth::kCameraIcon && !isphoto)
        CameraIconTapped();
}

void PhotoTools::Bigger(eng::Object* gm) {
    if (!gm)
        return;
    // A tween still running from an earlier tap would compete with the new one for the icon's
    // scale.
    eng::Tween::cancelAll(gm);
    eng::Tween::scale(gm, kBoothPressScale, kBoothPressTime).ease(eng::Ease::OutElastic);
}

void PhotoTools::Smaller(eng::Object* gm) {
    if (!gm)
        return;
    // A quick tap ends before the 0.3 s growth does, so the growth is cancelled before shrinking
    // begins.
    eng::Tween::cancelAll(gm);
    eng::Tween::scale(gm, kBoothReleaseScale, kBoothReleaseTime).ease(eng::Ease::OutBack);
}

void PhotoTools::Play_Idle() {
    boothSetBool(ponyanim, booth::anim::special_to_idle, true);
    invoke(msg::Play_Idle_false, 0.01f);
}

void PhotoTools::Play_Idle_false() { boothSetBool(ponyanim, booth::anim::special_to_idle, false); }

void PhotoTools::Special_Idle() {
    boothSetBool(ponyanim, booth::anim::special_to_specialidle, true);
    invoke(msg::Special_Idle_false, kBoothTriggerTime);
}

void PhotoTools::Special_Idle_false() { boothSetBool(ponyanim, booth::anim::special_to_specialidle, false); }

// The flag goes to the animator in kidrope, not to the pony's. For the kid the same handle plays
// the skipping rope states.
void PhotoTools::NerdMoth() {
    boothSetBool(kidrope, booth::anim::playmoth, true);
    invoke(msg::NerdMothFalse, kBoothTriggerTime);
}

void PhotoTools::NerdMothFalse() { boothSetBool(kidrope, booth::anim::playmoth, false); }

// Common end of the flags raised in tapArea. The carousel flag is lowered for every pony, the
// others only for the pony whose taps raise them.
void PhotoTools::SetAnimFalse() {
    boothSetBool(ponyanim, booth::anim::special_carrousel_tap, false);
    if (Pub_FindName::ponyscene == ponyscenes::NERD) {
        boothSetBool(ponyanim, booth::anim::special_nerd_blow_tap, false);
        boothSetBool(ponyanim, booth::anim::special_nerd_tap, false);
    }
    if (Pub_FindName::ponyscene == ponyscenes::KID) {
        boothSetBool(ponyanim, booth::anim::special_to_specialidle, false);
        boothSetBool(ponyanim, booth::anim::special_steppe_tap, false);
    }
}

void PhotoTools::HideToolBar() {
    boothSetActive(toolbar_nav, false);
    boothSetActive(toolbartool, false);
    boothSetActive(phototools, false);
}

// The navigation bar stands for all three objects: when it is missing or already active, the other
// two are left as they are.
void PhotoTools::ShowToolBar() {
    eng::Object* nav = toolbar_nav.get();
    if (!nav || nav->activeSelf())
        return;
    nav->setActive(true);
    boothSetActive(toolbartool, true);
    boothSetActive(phototools, true);
}
