#include "content/menu/MenuScene.h"

#include <string>
#include <vector>

#include "content/SceneKit.h"
#include "content/SoundAssets.h"
#include "content/animation/PonyAnimator.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuParentServices.h"
#include "content/menu/MenuPonyHair.h"
#include "content/play/PlayHooks.h"
#include "content/pony/Ponies.h"
#include "content/pony/PonyTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tween.h"
#include "game/core/SceneNames.h"
#include "game/flow/H_UI_DarkObj.h"
#include "game/flow/MenuGirlyPlay.h"
#include "game/flow/MenuHaflingerPlay.h"
#include "game/flow/MenuKidPlay.h"
#include "game/flow/MenuNames.h"
#include "game/flow/MenuNerdPlay.h"
#include "game/flow/MenuPlay.h"
#include "game/flow/MenuSportyPlay.h"
#include "game/gallery/GalleryNames.h"
#include "game/gallery/MoveCamera.h"
#include "game/hair/CamHitHair.h"
#include "game/parent_services/LHPromoButton.h"

namespace ms::content {

namespace {

using eng::Object;
namespace ml = menulayout;

constexpr eng::Color kMenuSky{0.55f, 0.8f, 1.0f, 1};
constexpr const char* kMenuMusic = "audiobackground/MENU_MeadowWaltz";

// The voice clips of the menu: the pony's giggle or laugh when chosen, a quiet one while idling.
struct MenuVoice {
    const char* component;
    const char* idle;
    const char* happy;
};
constexpr MenuVoice kMenuVoices[] = {
    {"SportyAudio", "m_acLookAndListen", "m_acLaugh"}, {"GirlyAudio", "m_acLookAndListen", "m_acGiggle"},
    {"NerdAudio", "m_acHumming", "m_acGiggle"},        {"HaflingerAudio", "m_acLookListen", "m_acGiggle"},
    {"KidAudio", "m_acLookListen", "m_acGiggle"},
};

template <class T> void giveMenuVoice(Object& pony, const MenuVoice& v) {
    T& c = pony.addComponent<T>();
    c.m_acIdle = soundFieldClip(v.component, v.idle);
    c.m_acHappy = soundFieldClip(v.component, v.happy);
}

// Dirt, grass and the pony's own colliders belong to the play scene; the menu shows the ponies clean
// and touches them through one touch area each.
void tidyMenuPony(Object& pony) {
    std::vector<Object*> stack{&pony};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (o->name().ends_with(":Dirt") || o->compareTag(tags::dirt_tag))
            o->setActive(false);
        for (eng::Collider* c : o->getComponents<eng::Collider>())
            c->setEnabled(false);
        for (Object* c : o->children())
            stack.push_back(c);
    }
}

// The hair's tools (cutting, growing, the scissors' trail, the comb's grab) belong to the play scene.
void dropHairTools() {
    std::vector<Object*> tools;
    eng::World::current().forEachObject([&tools](Object& o) {
        if (!o.isDestroyed() && !o.parent() &&
            (o.name() == "HairTools" || o.name() == "HairTrail" || o.name() == "HairTrailStreak"))
            tools.push_back(&o);
    });
    for (Object* o : tools)
        Object::destroy(o);
    if (Object* cam = Object::findIncludingInactive(names::MainCamera))
        for (CamHitHair* grab : cam->getComponents<CamHitHair>())
            Object::destroy(grab);
}

const menunames::MenuPony& menuPonyOf(std::string_view word) {
    for (const menunames::MenuPony& p : menunames::kMenuPonies)
        if (p.pony == word)
            return p;
    return menunames::kMenuPonies[0];
}

void buildPony(const ml::MenuPonySpot& spot, Object& panorama) {
    const PonyInfo* info = ponyByNumber(spot.ponyscene);
    const menunames::MenuPony& ids = menuPonyOf(info->word);
    // The mane and tail are laid out as in the play scene, on the model at the origin, before the model
    // moves to its place on the panorama.
    Object& model = instantiatePony(*info, {});
    attachPlayHair(spot.ponyscene);
    dropHairTools();
    model.setParent(&panorama, false);
    model.setLocalPosition({spot.floor.x, spot.floor.y, ml::kPonyZ});
    model.setLocalRotation({});
    model.setLocalScale({spot.scale, spot.scale, spot.scale});
    tidyMenuPony(model);
    addPonyAnimator(model, spot.ponyscene, PonyStage::Menu);
    model.addComponent<MenuPonyHair>().ponyscene = spot.ponyscene;
    model.setName(std::string(ids.pony));

    auto& voice = model.addComponent<eng::AudioSource>();
    voice.setPlayOnAwake(false);
    voice.setLoop(false);
    const MenuVoice& v = kMenuVoices[spot.ponyscene - 1];
    switch (spot.ponyscene) {
    case 1:
        giveMenuVoice<MenuSportyPlay>(model, v);
        break;
    case 2:
        giveMenuVoice<MenuGirlyPlay>(model, v);
        break;
    case 3:
        giveMenuVoice<MenuNerdPlay>(model, v);
        break;
    case 4:
        giveMenuVoice<MenuHaflingerPlay>(model, v);
        break;
    default:
        giveMenuVoice<MenuKidPlay>(model, v);
        break;
    }

    // The touch area lies in front of the pony and drags the panorama like the backdrop does.
    Object& touch = makeEmpty(std::string(ids.collider), &model,
                              {ml::kPonyTouchCenter.x, ml::kPonyTouchCenter.y, -ml::kTouchZ / spot.scale});
    touch.setTag(tags::GalleryBG);
    addBox(touch, {}, ml::kPonyTouchSize, 0.5f);
}

Object& marker(const char* name, Object& panorama, float x) { return makeEmpty(name, &panorama, {x, 0, 0}); }

// A button on the camera: its picture, its pressed picture just in front and its touch area.
Object& button(std::string_view holder, std::string_view picture, std::string_view pressed, std::string_view touch,
               std::string_view art, std::string_view pressedArt, Object& cam, eng::Vec2 at) {
    Object& b = makeEmpty(std::string(holder), &cam, {at.x, at.y, ml::kUiZ});
    makePicture(std::string(picture), &b, {}, ml::kButtonSize, art);
    makePicture(std::string(pressed), &b, {0, 0, -ml::kPressedLift}, ml::kButtonSize, pressedArt);
    Object& area = makeEmpty(std::string(touch), &cam, {at.x, at.y, ml::kUiZ});
    addBox(area, {}, ml::kButtonSize * 0.92f, 0.4f);
    return b;
}

} // namespace

void buildMenuScene() {
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    const float halfWidth = ml::kHalfHeight * (h > 0 ? w / h : 16.0f / 9.0f);

    Object& cam = makeEmpty(std::string(names::MainCamera), nullptr, {0, 0, ml::kCameraZ});
    cam.setTag(eng::Camera::kMainTag);
    cam.setLocalEulerAngles({0, 180, 0});
    auto& c = cam.addComponent<eng::Camera>();
    c.setOrthographic(true);
    c.setOrthographicSize(ml::kHalfHeight);
    c.setNearClipPlane(0.3f);
    c.setFarClipPlane(200.0f);
    c.setBackgroundColor(kMenuSky);

    // The panorama faces the camera.
    Object& panorama = makeEmpty("Panorama");
    panorama.setLocalEulerAngles({0, 180, 0});
    Object& back =
        makePicture("MenuBackground", &panorama, {0, 0, ml::kPanoramaZ}, ml::kPanoramaSize, "backgrounds/Menu_meadow");
    back.setTag(tags::GalleryBG);
    addBox(back, {}, ml::kPanoramaSize, 0.5f);
    for (const ml::MenuPonySpot& spot : ml::kPonySpots)
        buildPony(spot, panorama);

    Object& a = marker("cameraBorderPosA", panorama, -(ml::kSoftRight - ml::kNarrowHalfWidth + ml::kOvershoot));
    Object& b = marker("cameraBorderPosB", panorama, ml::kSoftLeft);
    Object& cc = marker("cameraBorderPosC", panorama, ml::kSoftRight);
    Object& d = marker("cameraBorderPosD", panorama, ml::kSoftRight - ml::kNarrowHalfWidth + ml::kOvershoot);
    auto& mover = cam.addComponent<MoveCamera>();
    mover.cameraBorderPosA = &a;
    mover.cameraBorderPosB = &b;
    mover.cameraBorderPosC = &cc;
    mover.cameraBorderPosD = &d;

    // Buttons in the top corners, the more-apps button beside the gallery's.
    const float top = ml::kHalfHeight - ml::kButtonInset - 0.5f * ml::kButtonSize.y;
    const float left = -halfWidth + ml::kButtonInset + 0.5f * ml::kButtonSize.x;
    button("Gallery", menunames::Gallery_Gallery, menunames::Gallery_Gallery_active, menunames::goGallery,
           "GalleryLang/Gallery_en/Gallery", "GalleryLang/Gallery_en/Gallery_active", cam, {left, top});
    button("Credits", menunames::Credits_Credits, menunames::Credits_Credits_active, menunames::goCredits,
           "menu/Credits", "menu/Credits_active", cam, {-left, top});
    Object& more = button("MoreApps", menunames::MoreApps_MoreApps, menunames::MoreApps_MoreApps_acitve,
                          menunames::goMoreApp, "MoreApps/MoreApps_en/MoreApps", "MoreApps/MoreApps_en/MoreApps_active",
                          cam, {left + ml::kButtonSize.x + ml::kMoreAppsGap, top});

    // The hint arrow and its anchor (see MenuLayout.h).
    const int type = MenuPlay::getScreenType(eng::Screen::width(), eng::Screen::height());
    Object& anchor =
        makeEmpty("MoreAnchor", &cam, {halfWidth - ml::kArrowInset - ml::kArrowTypeX[type], ml::kArrowY, ml::kUiZ});
    Object& arrowParent = makeEmpty("More", &anchor);
    Object& arrow =
        makePicture(std::string(menunames::More_Arrow), &arrowParent, {}, ml::kArrowSize, "menu/More_Arrow");
    eng::Tween::moveLocalX(&arrow, ml::kArrowNudge, ml::kArrowNudgeTime)
        .ease(eng::Ease::InOutSine)
        .loop(eng::LoopMode::PingPong);
    // A tap on the arrow starts the pan; a drag that starts on it moves the panorama.
    Object& arrowTouch = makeEmpty(std::string(menunames::goArrow), &arrowParent);
    arrowTouch.setTag(tags::GalleryBG);
    addBox(arrowTouch, {}, ml::kArrowSize, 0.4f);

    // The menu's own object: the controller, its click and the promo button behind the more-apps
    // button, which asks a grown-up the sum before the store opens.
    Object& menu = makeEmpty("MenuControl");
    auto& click = menu.addComponent<eng::AudioSource>();
    click.setPlayOnAwake(false);
    click.setClip(soundFieldClip("TapSound", "m_acTapCommon"));
    menu.addComponent<LarkhollowUtils::LHPromoButton>().forceShowingGate = true;
    auto& play = menu.addComponent<MenuPlay>();
    play.activateMoreApps = true;
    play.moreApps = &more;
    play.moreAppsCollider = Object::findIncludingInactive(menunames::goMoreApp);
    play.goMoreApp = Object::findIncludingInactive(menunames::MoreApps_MoreApps_acitve);

    Object& music = makeEmpty(std::string(menunames::audiobg));
    auto& source = music.addComponent<eng::AudioSource>();
    source.setPlayOnAwake(false);
    source.setLoop(true);
    source.setClip(eng::Resources::load<eng::AudioClip>(kMenuMusic));

    // The fade object covers the view in front of everything and answers the menu.
    Object& dark = makeEmpty(std::string(names::DarkObj), &cam, {0, 0, ml::kDarkZ});
    addQuad(dark, {1, 1}, pictureMaterial("", eng::Color::black()));
    dark.setLocalScale({2.0f * (halfWidth + ml::kCoverMargin), 2.0f * (ml::kHalfHeight + ml::kCoverMargin), 1});
    auto& fade = dark.addComponent<H_UI_DarkObj>();
    fade.target = &menu;

    addMenuParentServices(cam, play, fade);
}

void registerMenuScene(eng::World& world) {
    world.registerScene(std::string(menunames::Menu), [] { buildMenuScene(); });
}

} // namespace ms::content
