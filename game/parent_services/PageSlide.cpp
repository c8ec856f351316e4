/*
 * Slides a page between its resting place and a spot one view width to the right, and keeps it
 * inactive while hidden.
 */
#include "game/parent_services/PageSlide.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace parent_ui {

float pageSlideDistance(const eng::Object& page) {
    eng::Camera* cam = const_cast<eng::Object&>(page).root().getComponentInChildren<eng::Camera>();
    if (!cam)
        cam = eng::Camera::main();
    // Twice the orthographic size is the view height, and the aspect turns it into the width: size
    // 5 and aspect 1.5 give 15.
    if (cam && cam->orthographic())
        return 2.0f * cam->orthographicSize() * cam->aspect();
    return static_cast<float>(eng::Screen::width());
}

eng::Vec3 setUpPage(eng::Object& page) {
    page.setActive(false);
    return page.position();
}

void slideInPage(eng::Object& page, eng::Vec3 rest) {
    page.setActive(true);
    page.setPosition({rest.x + pageSlideDistance(page), rest.y, rest.z});
    eng::Tween::moveX(&page, rest.x, kPageSlideDuration);
}

void slideOutPage(eng::Object& page, eng::Vec3 rest) {
    // The page may be destroyed during the slide, so its end goes through a handle.
    eng::Handle<eng::Object> moved = &page;
    eng::Tween::moveX(&page, rest.x + pageSlideDistance(page), kPageSlideDuration).onComplete([moved] {
        if (eng::Object* o = moved.get())
            o->setActive(false);
    });
}

} // namespace parent_ui
