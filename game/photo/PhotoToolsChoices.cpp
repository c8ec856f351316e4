// The booth's three rings (background, frame, filter) and the replay of a stored choice.
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/GrayscaleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/SepiaEffect.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/Audiobackground.h"
#include "game/core/PonyNumbers.h"
#include "game/core/Pub_FindName.h"
#include "game/photo/BoothNames.h"
#include "game/photo/PhotoMessages.h"
#include "game/photo/PhotoTools.h"

namespace {

// Heights that moveBoard tweens between; a board is parked at the hidden height rather than
// deactivated.
constexpr float kBoardShown = 7.68f;
constexpr float kBoardHidden = -8.0f;
constexpr float kBoardMoveTime = 0.2f;
// The delays order the replays: the first frame step is due at 0.02 s, before the first filter
// step at 0.05 s. The fourth filter step, due at 0.11 s, needs a frame on show, because
// ChangeFilter otherwise wraps to 0.
constexpr float kReplayBgDelay = 0.01f;
constexpr float kReplayPbDelay = 0.02f;
constexpr float kReplayFilterDelay = 0.05f;
constexpr float kReplayPeriod = 0.11f;
constexpr float kReplayFilterPeriod = 0.02f;
constexpr eng::Vec3 kChoicePonyHome{0, 0, -40};

void choiceShow(const eng::Handle<eng::Object>& h, bool on) {
    if (eng::Object* o = h.get())
        o->setActive(on);
}

void choiceStopAnimation(const eng::Handle<eng::Object>& h) {
    if (eng::Object* o = h.get())
        if (auto* a = o->getComponent<eng::Animation>())
            a->stop();
}

// Does nothing when the camera or the effect component is missing, so a scene may carry only some
// of the effects.
template <class E> void choiceEffect(eng::Object* cam, bool on) {
    if (cam)
        if (E* e = cam->getComponent<E>())
            e->setEnabled(on);
}

} // namespace

// Expects to be called in ring order: it hides only the icon before num, or icon 5 when num is 0,
// so jumping from 1 to 4 would leave icon 1 showing. The replay therefore walks through each
// choice in between.
void PhotoTools::HitBackground(int num) {
    // Keeps every index below in range; a rejected number changes neither the stored choice nor
    // the scene.
    if (num < 0 || num > 5) {
        eng::logWarning("PhotoTools::HitBackground: no background " + std::to_string(num));
        return;
    }
    // Overwritten on each step, replay steps included, which is why ChangeSpecial copies the
    // target to savebg first.
    Pub_FindName::specialbg = num;
    if (Audiobackground* a = audiobg.get()) {
        switch (num) {
        case 0:
            a->Reback();
            break;
        case 1:
            a->PlayCircusAudio();
            break;
        case 2:
            a->PlaySteppesAudio();
            break;
        case 3:
            a->PlayDesertAudio();
            break;
        case 4:
            a->PlaySportAudio();
            break;
        default:
            a->PlayCarouselAudio();
            break;
        }
    }
    if (num == 0) {
        choiceShow(photobackground[5], false);
        choiceShow(photobackground[0], true);
    } else {
        choiceShow(photobackground[static_cast<std::size_t>(num - 1)], false);
        choiceShow(photobackground[static_cast<std::size_t>(num)], true);
    }
    // Tap area num - 1 belongs to background num: 3 turns on entry 2 and turns the others off,
    // while 0 leaves all five off.
    choiceShow(special_collider[0], num == 1);
    for (int i = 1; i < 5; ++i)
        choiceShow(special_collider[static_cast<std::size_t>(i)], num >= 2 && i == num - 1);

    eng::Renderer* backdrop = nullptr;
    if (eng::Object* bg = background.get())
        backdrop = bg->getComponent<eng::Renderer>();
    // Going back to the scene's own background also undoes what the carousel choice, the one
    // before it in the ring, may have changed: the picture, the pony's place and the ride.
    if (num == 0) {
        if (backdrop)
            backdrop->material()->setMainTexture(firstbg);
        if (eng::Object* p = pony.get())
            p->setPosition(kChoicePonyHome);
        resetRide();
    } else if (num <= 4) {
        // The picture list has no entry for the scene's own background, so choice 1 reads index 0
        // and choice 4 reads index 3.
        const std::string_view path = booth::kBackgroundPictures[static_cast<std::size_t>(num - 1)];
        // If loading fails, the previous picture stays up and a warning is logged; the rest of the
        // choice still applies.
        if (auto picture = eng::Resources::load<eng::Texture>(path); picture && backdrop)
            backdrop->material()->setMainTexture(picture);
        else if (!picture)
            eng::logWarning("PhotoTools: no background picture \"" + std::string(path) + "\"");
    } else {
        // The carousel loads no picture of its own, so the backdrop keeps the one from the
        // previous choice behind the ride.
        showRide(true);
        eng::Animator* a = ponyanim.get();
        if (a)
            a->play(booth::anim::carrousel);
    }
    companionProps(num);
}

// The ride is the first child of special_carrousel. The object itself is left as it is, and only
// that child is switched.
void PhotoTools::showRide(bool on) {
    eng::Object* c = special_carrousel.get();
    eng::Object* ride = c ? c->child(0) : nullptr;
    if (!ride) {
        // The props are copied half a second after the scene starts, and only when they exist.
        if (!warnedNoCarousel_)
            eng::logWarning("PhotoTools: the carousel props are not in the scene; no ride to show");
        // Limits the warning to the first miss, since the ring can come round to the carousel many
        // times.
        warnedNoCarousel_ = true;
        return;
    }
    ride->setActive(on);
    // The props are notified only when the ride is shown, after it is active, with SwitchShow
    // ahead of ResetAgain.
    if (on) {
        c->broadcastMessage(msg::SwitchShow, {}, eng::SendOptions::DontRequireReceiver);
        c->broadcastMessage(msg::ResetAgain, {}, eng::SendOptions::DontRequireReceiver);
    }
}

// The per-pony column of a background: companion props and idle triggers.
void PhotoTools::companionProps(int num) {
    // A pony without a case here keeps its props and animation unchanged by the background.
    switch (Pub_FindName::ponyscene) {
    case ponyscenes::SPORTY:
        Play_Idle();
        break;
    case ponyscenes::GIRLY:
        // The prop appears only on background 2. Play_Idle is called for every choice except 1,
        // before the prop is hidden for 0 and after it for 3 to 5.
        if (num == 2) {
            Play_Idle();
            choiceShow(addlittle, true);
            break;
        }
        if (num == 0)
            Play_Idle();
        choiceStopAnimation(addlittle);
        choiceShow(addlittle, false);
        if (num >= 3)
            Play_Idle();
        break;
    case ponyscenes::NERD:
        // At most one of the three props is visible: addlittle on 1, addlittle03 on 2, addlittle02
        // on 3, and none on 0, 4 or 5.
        if (num == 1) {
            choiceShow(addlittle, true);
            // The state check lets an animation that is already running continue instead of
            // starting it again.
            if (eng::Animator* b = addlittleani.get(); b && !b->isInState(booth::anim::D01_BlowingBubbles))
                b->play(booth::anim::D01_BlowingBubbles);
            if (eng::Animator* a = ponyanim.get())
                a->play(booth::anim::zirkus);
            choiceShow(addlittle02, false);
            choiceShow(addlittle03, false);
            Play_Idle();
        } else if (num == 2) {
            Play_Idle();
            choiceStopAnimation(addlittle02);
            choiceShow(addlittle, false);
            choiceShow(addlittle02, false);
            choiceShow(addlittle03, true);
            if (eng::Animator* a = ponyanim.get())
                a->play(booth::anim::steppe);
        } else if (num == 3) {
            choiceShow(addlittle, false);
            if (eng::Animator* a = ponyanim.get())
                a->play(booth::anim::us);
            choiceShow(addlittle02, true);
            choiceShow(addlittle03, false);
            Play_Idle();
        } else {
            // The two tests exclude each other, so Play_Idle is called once: before the props are
            // hidden for 0, after it for 4 and 5.
            if (num == 0)
                Play_Idle();
            choiceStopAnimation(addlittle02);
            choiceShow(addlittle, false);
            choiceShow(addlittle02, false);
            choiceShow(addlittle03, false);
            if (num != 0)
                Play_Idle();
        }
        break;
    case ponyscenes::HAFLINGER:
        Play_Idle();
        choiceShow(addlittle, num != 2);
        break;
    case ponyscenes::KID: {
        // kidrope holds the animator, so the rope is switched through the object that owns it.
        eng::Object* rope = kidrope ? &kidrope->object() : nullptr;
        // Choices 2 to 5 leave addlittle alone, relying on the ring having passed 1, which hid it.
        if (num == 0)
            choiceShow(addlittle, true);
        else if (num == 1)
            choiceShow(addlittle, false);
        // Background 2 gets neither trigger because it plays its own state directly below; 5 gets
        // Play_Idle, and 0, 1, 3 and 4 get Special_Idle.
        if (num == 5)
            Play_Idle();
        else if (num != 2)
            Special_Idle();
        if (rope)
            rope->setActive(num == 1);
        if (num == 2)
            if (eng::Animator* a = ponyanim.get())
                a->play(booth::anim::steppe);
        break;
    }
    default:
        break;
    }
}

void PhotoTools::loadBoardPictures() {
    // Board i takes picture i. A board without a renderer is skipped, and a picture that fails to
    // load is logged without stopping the others.
    for (std::size_t i = 0; i < photobooth.size(); ++i) {
        eng::Object* b = photobooth[i].get();
        eng::Renderer* r = b ? b->getComponent<eng::Renderer>() : nullptr;
        if (!r)
            continue;
        if (auto picture = eng::Resources::load<eng::Texture>(booth::kBoardPictures[i]))
            r->material()->setMainTexture(picture);
        else
            eng::logWarning("PhotoTools: no frame picture \"" + std::string(booth::kBoardPictures[i]) + "\"");
    }
}

// The index is not checked here; callers pass 0 to 3.
void PhotoTools::moveBoard(int index, float y) {
    eng::Object* b = photobooth[static_cast<std::size_t>(index)].get();
    if (!b)
        return;
    // A board can be sent back while still moving: replay steps are 0.11 s apart but a move takes
    // 0.2 s, so board 1 is told to hide about halfway up. Cancelling first keeps two tweens from
    // pulling it both ways.
    eng::Tween::cancelAll(b);
    eng::Tween::moveY(b, y, kBoardMoveTime);
}

// Frames 1 to 3 use the board of the same index and frame 4 uses board 0. Like the backgrounds,
// each step puts away only its predecessor's icon and board, so the choices must come in ring
// order.
void PhotoTools::HitPhotoBooth(int num) {
    if (num < 0 || num > 4) {
        eng::logWarning("PhotoTools::HitPhotoBooth: no frame " + std::to_string(num));
        return;
    }
    // Board 0 stands for all four: if its shared material is missing or has no texture, the
    // pictures of every board are loaded now, before one slides into view.
    eng::Object* board0 = photobooth[0].get();
    eng::Renderer* r0 = board0 ? board0->getComponent<eng::Renderer>() : nullptr;
    if (r0 && (!r0->sharedMaterial() || !r0->sharedMaterial()->mainTexture()))
        loadBoardPictures();
    Pub_FindName::specialpb = num;
    // Choice 0 follows 4 in the ring, so icon 4 and its board, number 0, are the ones to put away.
    if (num == 0) {
        choiceShow(photoboothicon[4], false);
        choiceShow(photoboothicon[0], true);
        moveBoard(0, kBoardHidden);
        // The frame tint belongs to the frame: without one it would be kept (and stored) unseen.
        if (filter_state == 4)
            ChangeFilter();
        return;
    }
    choiceShow(photoboothicon[static_cast<std::size_t>(num - 1)], false);
    choiceShow(photoboothicon[static_cast<std::size_t>(num)], true);
    if (num == 1) {
        moveBoard(0, kBoardHidden);
        moveBoard(1, kBoardShown);
    } else if (num < 4) {
        moveBoard(num - 1, kBoardHidden);
        moveBoard(num, kBoardShown);
    } else {
        moveBoard(3, kBoardHidden);
        moveBoard(0, kBoardShown);
    }
}

// Sets all three effects on every call, so a step need not know which one was on before.
void PhotoTools::setEffects(bool gray, bool glow, bool sepia) {
    eng::Object* cam = filter_cam.get();
    choiceEffect<eng::GrayscaleEffect>(cam, gray);
    choiceEffect<eng::GlowEffect>(cam, glow);
    choiceEffect<eng::SepiaEffect>(cam, sepia);
}

void PhotoTools::ChangeFilter() {
    // Icon 0 is active exactly while no frame is chosen, as HitPhotoBooth keeps it; a missing icon
    // also counts as no frame.
    const bool noFrame = !photoboothicon[0] || photoboothicon[0]->activeSelf();
    switch (filter_state) {
    case 0:
        setEffects(true, false, false);
        filter_state = 1;
        break;
    case 1:
        setEffects(false, true, false);
        filter_state = 2;
        break;
    case 2:
        setEffects(false, false, true);
        filter_state = 3;
        break;
    case 3:
        // With a frame the ring runs 0, 1, 2, 3, 4, 0; without one, state 3 falls through to the
        // reset and goes straight to 0. State 4 has no camera effect and instead gives the frame
        // pieces filter1_mat.
        if (!noFrame) {
            setEffects(false, false, false);
            for (const auto& piece : frame_small)
                if (eng::Object* o = piece.get())
                    if (auto* r = o->getComponent<eng::Renderer>())
                        r->setSharedMaterial(filter1_mat);
            filter_state = 4;
            break;
        }
        [[fallthrough]];
    default:
        setEffects(false, false, false);
        // Gives each piece back its own material by matching index; a piece with no entry in
        // frame_small_mat keeps what it has.
        for (std::size_t i = 0; i < frame_small.size(); ++i)
            if (eng::Object* o = frame_small[i].get())
                if (auto* r = o->getComponent<eng::Renderer>(); r && i < frame_small_mat.size())
                    r->setSharedMaterial(frame_small_mat[i]);
        filter_state = 0;
        break;
    }
    // Stores the state reached, not the number of taps, so a skipped tint is stored as 0.
    Pub_FindName::specialfilter = filter_state;
}

// Each ring with a nonzero choice gets its own repeating call, and a zero choice needs none
// because the rings are expected to stand at their first choice.
void PhotoTools::ChangeSpecial() {
    if (Pub_FindName::specialbg != 0) {
        // The target must be copied before the first step, since HitBackground(1) sets specialbg
        // to 1 and would end the replay early.
        savebg = Pub_FindName::specialbg;
        invokeRepeating(msg::DoChangeBg, kReplayBgDelay, kReplayPeriod);
    }
    if (Pub_FindName::specialpb != 0) {
        savepb = Pub_FindName::specialpb;
        invokeRepeating(msg::DoChangePb, kReplayPbDelay, kReplayPeriod);
    }
    if (Pub_FindName::specialfilter != 0) {
        savefilter = Pub_FindName::specialfilter;
        invokeRepeating(msg::DoChangeFilter, kReplayFilterDelay, kReplayFilterPeriod);
    }
}

void PhotoTools::DoChangeBg() {
    // The call after the last step cancels the repetition. With savebg 3, backgrounds 1, 2 and 3
    // are due at 0.01, 0.12 and 0.23 s, and the cancel at 0.34 s.
    if (tempbg > savebg) {
        cancelInvoke(msg::DoChangeBg);
        return;
    }
    HitBackground(tempbg);
    ++tempbg;
}

void PhotoTools::DoChangePb() {
    // Same stopping rule as the background: with savepb 2, frames 1 and 2 are shown and the third
    // call cancels.
    if (temppb > savepb) {
        cancelInvoke(msg::DoChangePb);
        return;
    }
    HitPhotoBooth(temppb);
    ++temppb;
}

void PhotoTools::DoChangeFilter() {
    // ChangeFilter takes no target, so tempfilter counts steps. Starting from filter_state 0, a
    // savefilter of 3 means three steps to state 3, and the fourth call cancels.
    if (tempfilter > savefilter) {
        cancelInvoke(msg::DoChangeFilter);
        return;
    }
    ChangeFilter();
    ++tempfilter;
}
