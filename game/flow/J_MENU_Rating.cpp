/*
 * Turns taps on the rating prompt into either a parental gate or a fade out. buttonEnable is the
 * lock between them: the rate button clears it and opens the gate, and CanControlButton sets it
 * again when the gate closes. Passing the gate leads to GoToAppStore, which records the rating,
 * opens the store page and removes the prompt.
 */
#include "game/flow/J_MENU_Rating.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/RatingCounters.h"
#include "game/flow/RatingNames.h"
#include "game/parent_services/AppIdUtils.h"
#include "game/parent_services/LHPromoButton.h"
#include "game/parent_services/LinkOpener.h"

void J_MENU_Rating::bindMessages(eng::MessageTable<J_MENU_Rating>& t) {
    t.on(msg::GoToAppStore, &J_MENU_Rating::GoToAppStore);
    t.on(msg::CanControlButton, &J_MENU_Rating::CanControlButton);
    t.on(msg::DestroySelf, &J_MENU_Rating::DestroySelf);
}

void J_MENU_Rating::start() {
    auto* p = object().getComponent<LarkhollowUtils::LHPromoButton>();
    if (!p)
        p = &object().addComponent<LarkhollowUtils::LHPromoButton>();
    promo = p;
    // The callbacks hold a handle instead of this, so one that fires after the prompt is destroyed
    // finds null and does nothing.
    eng::Handle<J_MENU_Rating> self = this;
    p->OnPassGate.add([self] {
        if (J_MENU_Rating* r = self.get())
            r->GoToAppStore();
    });
    p->OnClose.add([self] {
        if (J_MENU_Rating* r = self.get())
            r->CanControlButton();
    });
}

void J_MENU_Rating::update() {
    if (!eng::Input::pointerDown())
        return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return;
    ray = cam->screenPointToRay(eng::Input::pointerPosition());
    if (!eng::Physics::raycast(ray, hit))
        return;
    eng::Object* target = hit.object();
    if (!target)
        return;
    const std::string& name = target->name();
    // Matches part of the name, so any hit object whose name contains it counts as the rate
    // button; the backdrop below needs the whole name.
    if (name.find(rating::RateButtonPart) != std::string::npos) {
        // While the gate is open, the parent's taps on its keys also cross the prompt below: they must
        // not open a second gate over the first.
        if (!buttonEnable)
            return;
        buttonEnable = false;
        if (LarkhollowUtils::LHPromoButton* p = promo.get())
            p->OpenSimpleGate();
        eng::logInfo("Call Xcode");
    } else if (buttonEnable && (name.find(rating::CloseButtonPart) != std::string::npos || name == rating::Backdrop)) {
        playClick();
        RatingObjFadeOut();
    }
}

void J_MENU_Rating::playClick() {
    if (eng::Camera* cam = eng::Camera::main())
        if (auto* click = cam->object().getComponent<eng::AudioSource>())
            click->play();
}

void J_MENU_Rating::RatingObjFadeOut() {
    // The first close spends key, so further taps during the fade start no new tweens.
    if (!key)
        return;
    key = false;
    eng::Handle<eng::Object> prompt = &object();
    // Each child's tween sends its own DestroySelf to the prompt, so the message comes once per
    // child.
    for (eng::Object* child : object().children())
        eng::Tween::fade(child, 0.0f, kFadeSeconds).onComplete(prompt.get(), msg::DestroySelf);
}

void J_MENU_Rating::GoToAppStore() {
    // Stored once the gate is passed, before the store opens, whether or not a rating is then
    // given.
    rating_counters::write(rating::HaveRatedKey, 1);
    playClick();
    LinkOpener::open(LarkhollowUtils::AppIdUtils::AppStoreURL(LarkhollowUtils::AppId::ManeStreet));
    DestroySelf();
}

void J_MENU_Rating::CanControlButton() { buttonEnable = true; }

// Destruction waits another kFadeSeconds, so after a close the prompt object outlives its faded
// children by that time.
void J_MENU_Rating::DestroySelf() { eng::Object::destroy(&object(), kFadeSeconds); }
