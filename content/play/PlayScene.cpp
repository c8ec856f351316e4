#include "content/play/PlayScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/SceneKit.h"
#include "content/flow/ExitHooks.h"
#include "content/photo/PhotoCapture.h"
#include "content/photo/SpecialProps.h"
#include "content/play/AttachColour.h"
#include "content/play/AttachLook.h"
#include "content/play/AttachPaint.h"
#include "content/play/AttachPhoto.h"
#include "content/play/AttachStickers.h"
#include "content/play/PlayHooks.h"
#include "content/play/PlayHooks2.h"
#include "content/play/PlaySceneParts.h"
#include "content/play/PlayViewFit.h"
#include "content/play/StableBackdrops.h"
#include "content/play/ToolbarPageCulling.h"
#include "content/pony/PonyTemplate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"

namespace ms::content {

namespace {

using namespace layout;
using eng::Object;

// The backdrop picture: 36 x 20.25 units, its centre at y 9 and its floor line at y 3.2.
constexpr eng::Vec2 kBackdropSize{36.0f, 20.25f};
constexpr float kBackdropCenterY = 9.0f;
constexpr float kBackdropFloorY = 3.2f;
constexpr float kCoverMargin = 2.0f; // the fade object and the tap guard reach past every edge
constexpr eng::Color kClearColour{0.93f, 0.78f, 0.55f, 1};

void makeCamera(std::string_view name, std::string_view tag, bool draws) {
    Object& o = makeEmpty(std::string(name));
    o.setTag(tag);
    auto& c = o.addComponent<eng::Camera>();
    c.setOrthographic(true);
    c.setNearClipPlane(0.3f);
    c.setFarClipPlane(1000.0f);
    c.setBackgroundColor(kClearColour);
    if (!draws) {
        // The filter camera sees what the main camera sees (it stands in for it in pointer rays while
        // the pages move) and draws nothing until the photo booth gives it image effects.
        c.setDepth(1.0f);
        c.setCullingMask(0);
        c.setClearFlags(eng::CameraClearFlags::Nothing);
    }
}

void placeCameras(const ViewFit& fit) {
    for (std::string_view name : {names::MainCamera, names::Camera_Filter})
        if (Object* o = Object::findIncludingInactive(name)) {
            o->setLocalPosition({fit.center.x, fit.center.y, kCameraZ});
            if (auto* c = o->getComponent<eng::Camera>())
                c->setOrthographicSize(fit.halfHeight);
        }
}

void placeBackdrop(const ViewFit& fit) {
    Object* o = Object::findIncludingInactive("Background");
    if (!o)
        return;
    // Wider screens than the picture scale it about its floor line, so the stable floor stays under
    // the hooves.
    const float reach = std::max(std::abs(fit.left()), std::abs(fit.right()));
    const float k = std::max(1.0f, reach / (0.5f * kBackdropSize.x));
    o->setLocalPosition({0, kBackdropFloorY + (kBackdropCenterY - kBackdropFloorY) * k, kBackdropZ});
    o->setLocalScale({k, k, 1});
}

// Covers the whole view: the fade object.
void placeCover(std::string_view name, const ViewFit& fit, float z) {
    Object* o = Object::findIncludingInactive(name);
    if (!o)
        return;
    o->setLocalPosition({fit.center.x, fit.center.y, z});
    o->setLocalScale({2.0f * fit.halfWidth() + 2.0f * kCoverMargin, 2.0f * fit.halfHeight + 2.0f * kCoverMargin, 1});
}

// The home and camera buttons sit a tenth of the screen height in from the top corners (where the
// play-scene buttons put them again when they start); the booth's back button takes the camera's place.
void placeButtons(const ViewFit& fit) {
    const float inset = kButtonInset * 2.0f * fit.halfHeight;
    const float y = fit.top() - inset;
    if (Object* o = Object::findIncludingInactive(names::HoneButton))
        o->setPosition({fit.left() + inset, y, kButtonsZ});
    if (Object* o = Object::findIncludingInactive(names::homecollider))
        o->setPosition({fit.left() + inset, y, kGuardZ});
    for (std::string_view name : {names::CameraButton, names::BackButton})
        if (Object* o = Object::findIncludingInactive(name))
            o->setPosition({fit.right() - inset, y, kButtonsZ});
}

Object& button(std::string_view name, Object& parent) {
    Object& b = makePicture(std::string(name), &parent, {}, {kButtonSize, kButtonSize}, "ui/" + std::string(name));
    b.setLayer(layers::UI);
    addBox(b, {}, eng::Vec2{1, 1} * (kButtonSize * 0.9f), 0.4f);
    return b;
}

void buildButtons() {
    Object& statics = makeEmpty(std::string(names::A_StaticObj), nullptr, {0, 0, kButtonsZ});
    // The buttons hang under "bt", which the exit dialog hides as one while "A_StaticObj" keeps running.
    Object& bt = makeEmpty(std::string(names::bt), &statics);
    button(names::HoneButton, bt);
    button(names::CameraButton, bt);
    // Shown only while the photo booth is open.
    Object& boothOnly = makeEmpty("TheApple", &bt);
    button(names::BackButton, boothOnly);
    boothOnly.setActive(false);
}

void buildBackdrop(const PonyInfo& pony) {
    Object& o = makeEmpty("Background");
    addQuad(o, kBackdropSize, pictureMaterial(stablePicture(pony.ponyscene), eng::Color::white(), kOpaqueShader));
}

void buildFadeAndGuard() {
    // Over the home button until the scene has faded in (the buttons' components then remove it).
    Object& guard = makeEmpty(std::string(names::homecollider));
    addBox(guard, {}, {kButtonSize, kButtonSize}, 0.1f);
    // The fade object starts black.
    Object& dark = makeEmpty(std::string(names::DarkObj));
    addQuad(dark, {1, 1}, pictureMaterial("", eng::Color::black()));
}

} // namespace

void applyPlayView(const ViewFit& fit) {
    placeCameras(fit);
    placeBackdrop(fit);
    placeCover(names::DarkObj, fit, kDarkZ);
    placeToolbar(fit);
    placeButtons(fit);
}

void buildPlayScene(const PonyInfo& pony) {
    const ViewFit fit = fitScreen();
    makeCamera(names::MainCamera, eng::Camera::kMainTag, true);
    makeCamera(names::Camera_Filter, eng::Object::kUntagged, false);
    buildBackdrop(pony);
    instantiatePony(pony, {0, 0, kPonyZ});
    buildToolbar(fit);
    buildButtons();
    buildSwatchStrip();
    for (std::string_view holder : {names::ActionScripts, names::goTabSound, names::goToolAudio, names::AudioWithFade})
        makeEmpty(std::string(holder));
    buildFadeAndGuard();
    applyPlayView(fit);
    if (Object* cam = Object::findIncludingInactive(names::MainCamera))
        cam->addComponent<PlayViewFit>();
    if (Object* toolbar = Object::findIncludingInactive(names::Toolbar))
        toolbar->addComponent<ToolbarPageCulling>();

    attachPlayCore(pony.ponyscene);
    attachPlayAudio(pony.ponyscene);
    attachPlayHair(pony.ponyscene);
    attachPlayWashing(pony.ponyscene);
    attachPlayAnimation(pony.ponyscene);
    attachPlayStickers(pony.ponyscene);
    attachPlayPhotoProps(pony.ponyscene);
    attachPlayColour(pony.ponyscene);
    attachPlayPaint(pony.ponyscene);
    attachPlayExit(pony.ponyscene);
    attachPlayPhoto(pony.ponyscene);
    attachPlayPhotoCapture();
    attachPlayLook(pony.ponyscene);
}

void registerPlayScenes(eng::World& world) {
    for (const PonyInfo& pony : kPonies)
        world.registerScene(std::string(pony.scene), [&pony] { buildPlayScene(pony); });
}

} // namespace ms::content
