/*
 * Polls for a tap or the back key, and either one leads to goBack, which begins loading the menu
 * with its activation held and then asks the dark object to fade. The fade answers through
 * FinishFadeToDark, which releases the load, so the menu replaces the board only once the screen
 * is black.
 */
#include "content/menu/ComingSoonBoard.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/SceneNames.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/MenuNames.h"

namespace ms::content {

namespace {
constexpr std::string_view kComingSoonBack = "ComingSoonBack";
}

void ComingSoonBoard::bindMessages(eng::MessageTable<ComingSoonBoard>& t) {
    t.on(msg::FinishFadeToDark, &ComingSoonBoard::FinishFadeToDark);
    t.on(msg::FinishFadeToBright, &ComingSoonBoard::FinishFadeToBright);
}

void ComingSoonBoard::update() {
    if (eng::Input::getBackKeyDown()) {
        goBack();
        return;
    }
    if (!eng::Input::pointerUp())
        return;
    eng::Camera* cam = eng::Camera::main();
    eng::RaycastHit hit;
    if (cam && eng::Physics::raycast(cam->screenPointToRay(eng::Input::pointerPosition()), hit) && hit.object() &&
        hit.object()->name() == kComingSoonBack)
        goBack();
}

void ComingSoonBoard::goBack() {
    if (leaving_)
        return;
    // Not cleared again here, so further taps during the fade cannot start a second load.
    leaving_ = true;
    auto load = eng::World::current().loadSceneAsync(std::string(menunames::Menu));
    load->allowSceneActivation = false;
    // Stored before TurnDark goes out, because FinishFadeToDark reaches the load only through this
    // weak pointer.
    load_ = load;
    if (eng::Object* dark = eng::Object::find(names::DarkObj))
        dark->sendMessage(msg::TurnDark);
    else
        load->allowSceneActivation = true;
}

void ComingSoonBoard::FinishFadeToDark() {
    if (auto load = load_.lock())
        load->allowSceneActivation = true;
}

void ComingSoonBoard::FinishFadeToBright() {}

} // namespace ms::content
