/*
 * Swings a gallery frame in a loop of two chained tweens: PrepareToDelete turns it one way and on
 * completion calls RotateToLeft, which turns it back and calls PrepareToDelete again. SetShake
 * enters the loop through a delayed message, and StopShake cancels both. isShaking is static, so
 * all frames share one flag.
 */
#include "game/gallery/Z_Gallery_Flame.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/gallery/GalleryMessages.h"
#include "game/gallery/GalleryNames.h"
#include "game/gallery/Z_Gallery.h"

void Z_Gallery_Flame::bindMessages(eng::MessageTable<Z_Gallery_Flame>& t) {
    t.on(msg::SetShake, &Z_Gallery_Flame::SetShake);
    t.on(msg::StopShake, &Z_Gallery_Flame::StopShake);
    t.on(msg::PrepareToDelete, &Z_Gallery_Flame::PrepareToDelete);
    t.on(msg::RotateToLeft, &Z_Gallery_Flame::RotateToLeft);
}

eng::Object* Z_Gallery_Flame::deleteButtonOf() const {
    eng::Object* picture = object().child(0);
    return picture ? picture->child(0) : nullptr;
}

void Z_Gallery_Flame::SetShake() {
    isShaking = true;
    ShowDeleteBtn();
    invoke(msg::PrepareToDelete, eng::Random::range(0.0f, kMaxStartDelay));
}

void Z_Gallery_Flame::ShowDeleteBtn() {
    if (object().name().find(gallerynames::FlameCollider) == std::string::npos)
        return;
    if (eng::Object* button = deleteButtonOf()) {
        button->setActive(true);
        deleteBtn = button;
    }
}

void Z_Gallery_Flame::PrepareToDelete() {
    // The trash state is tested here and not in RotateToLeft, so once it closes the running round
    // still finishes before the loop ends.
    if (!Z_Gallery::trashIsOpen)
        return;
    eng::Tween::rotateLocalZ(&object(), kSwingDegrees, kSwingTime)
        .ease(eng::Ease::InOutSine)
        .onComplete(msg::RotateToLeft);
}

void Z_Gallery_Flame::RotateToLeft() {
    eng::Tween::rotateLocalZ(&object(), -kSwingDegrees, kSwingTime)
        .ease(eng::Ease::InOutSine)
        .onComplete(msg::PrepareToDelete);
}

void Z_Gallery_Flame::StopShake() {
    if (const eng::Object* rest = eng::Object::findIncludingInactive(gallerynames::galleryFlameParent))
        object().setLocalRotation(rest->localRotation());
    // deleteBtn is empty until ShowDeleteBtn has found a button, hence the second lookup.
    if (object().name().find(gallerynames::FlameCollider) != std::string::npos)
        if (eng::Object* button = deleteBtn.get() ? deleteBtn.get() : deleteButtonOf())
            button->setActive(false);
    eng::Tween::cancelAll(&object());
    // Drops a start still waiting out its random delay, which would otherwise begin a swing after
    // the stop.
    cancelInvoke(msg::PrepareToDelete);
    isShaking = false;
}
