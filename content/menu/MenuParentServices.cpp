#include "content/menu/MenuParentServices.h"

#include <string>

#include "content/SceneKit.h"
#include "content/SoundAssets.h"
#include "content/parent/GateCanvas.h"
#include "content/parent/ParentButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Layers.h"
#include "game/flow/AppBgCount.h"
#include "game/flow/FadeSteps.h"
#include "game/flow/H_UI_DarkObj.h"
#include "game/flow/J_MENU_Rating.h"
#include "game/flow/J_Menu_LoadRatingOBJ.h"
#include "game/flow/MenuNames.h"
#include "game/flow/MenuPlay.h"
#include "game/flow/PreventHomeInput.h"
#include "game/gallery/MoveCamera.h"
#include "game/parent_services/LHGateView.h"
#include "game/parent_services/ParentAreaView.h"
#include "game/parent_services/ParentServicesNames.h"

namespace ms::content {

namespace {

constexpr const char* kMenuCounterName = "AppBgCount";
constexpr const char* kParentScreensBlockerName = "ParentScreensBlocker";
constexpr const char* kGrownUpsButtonName = "ParentAreaButton";
constexpr float kParentScreensBlockerDepth = 1.0f;
constexpr eng::Vec3 kParentScreensBlockerSize{400.0f, 200.0f, 1.0f};

// The parent screens step back while the menu is busy. While it is leaving (a pony, the gallery or the
// credits is loading) or the store visit holds the menu's own input blocker, they take no taps: an
// invisible wall on their layer, in front of their camera, catches them. While the rating prompt is
// open they are not drawn at all, so nothing of them lies over the prompt's card.
class MenuParentScreensBlock : public eng::Component {
    ENG_COMPONENT(MenuParentScreensBlock)
  public:
    void start() override {
        if (eng::Camera* cam = object().getComponentInChildren<eng::Camera>())
            camera_ = &cam->object();
    }

    void lateUpdate() override {
        eng::Object* cam = camera_.get();
        if (!cam)
            return;
        const eng::Camera* menuCamera = eng::Camera::main();
        const bool promptOpen = menuCamera && menuCamera->object().getComponentInChildren<J_MENU_Rating>();
        if (cam->activeSelf() == promptOpen)
            cam->setActive(!promptOpen);

        const bool menuBusy = MenuPlay::s_bLoading || eng::Object::find(menunames::LoadingColliderClone);
        eng::Object* wall = wall_.get();
        if (menuBusy && !wall) {
            eng::Object& w = eng::Object::create(kParentScreensBlockerName, cam);
            w.setLocalPosition({0, 0, kParentScreensBlockerDepth});
            w.addComponent<eng::BoxCollider>(eng::Vec3{}, kParentScreensBlockerSize);
            w.setLayer(layers::UI);
            wall_ = &w;
        } else if (!menuBusy && wall) {
            eng::Object::destroy(wall);
            wall_ = nullptr;
        }
    }

  private:
    eng::Handle<eng::Object> camera_;
    eng::Handle<eng::Object> wall_;
};

// On a screen of the parent services that lies over the whole menu (the parent area, the gate panel):
// while any of them shows, the panorama does not scroll under the parent's swipes.
class MenuScrollPause : public eng::Component {
    ENG_COMPONENT(MenuScrollPause)
  public:
    void onEnable() override { refresh(nullptr); }
    void onDisable() override { refresh(this); }

    eng::Handle<MoveCamera> mover;

  private:
    void refresh(const MenuScrollPause* leaving) {
        MoveCamera* m = mover.get();
        if (!m)
            return;
        bool paused = false;
        eng::World::current().forEachObject([&paused, leaving](eng::Object& o) {
            if (o.isDestroyed() || !o.activeInHierarchy())
                return;
            for (MenuScrollPause* p : o.getComponents<MenuScrollPause>())
                if (p != leaving && p->enabled())
                    paused = true;
        });
        m->setEnabled(!paused);
    }
};

// One counter for the whole run: it is made with the first menu and kept across scene changes, so a
// trip to the background from a play scene counts as well as one from the menu.
void ensureRunCounter() {
    bool found = false;
    eng::World::current().forEachObject([&found](eng::Object& o) {
        if (!o.isDestroyed() && o.getComponent<AppBgCount>())
            found = true;
    });
    if (found)
        return;
    auto& holder = eng::Object::create(kMenuCounterName);
    holder.addComponent<AppBgCount>().doCount = true;
    eng::World::current().dontDestroyOnLoad(holder);
}

} // namespace

bool menuPointerTakenAbove() { return parentScreensTakePointer() || gateScreenOpen(); }

void connectAppLifecycleToCounters() {
    static eng::Connection away;
    static eng::Connection back;
    if (away.connected())
        return;
    away = eng::AppLifecycle::onEnterBackground().connect([] { AppBgCount::CountAll(); });
    back = eng::AppLifecycle::onEnterForeground().connect([] { AppBgCount::ResumeAll(); });
}

void addMenuParentServices(eng::Object& camera, MenuPlay& menu, H_UI_DarkObj& fade) {
    // The rating prompt is copied under the camera when the schedule says so; its buttons click.
    auto& click = camera.addComponent<eng::AudioSource>();
    click.setPlayOnAwake(false);
    click.setClip(soundFieldClip("TapSound", "m_acTapCommon"));
    camera.addComponent<J_Menu_LoadRatingOBJ>();

    eng::Object* screens = eng::Resources::instantiate(parent_names::ParentScreens);
    auto* area = screens ? screens->getComponentInChildren<LarkhollowUtils::ParentAreaView>(true) : nullptr;
    if (!area) {
        eng::logError("[Menu] No parent screens \"" + std::string(parent_names::ParentScreens) + "\"");
    } else {
        menu.parentarea = area;
        auto* mover = camera.getComponent<MoveCamera>();
        if (eng::Object* content = area->content.get()) {
            content->addComponent<PreventHomeInput>().menu = &menu;
            content->addComponent<MenuScrollPause>().mover = mover;
        }
        if (auto* gate = screens->getComponentInChildren<LarkhollowUtils::LHGateView>(true))
            if (eng::Object* panel = gate->container.get())
                panel->addComponent<MenuScrollPause>().mover = mover;
        screens->addComponent<MenuParentScreensBlock>();
        // The grown-ups button comes up with the menu as it fades in, and fades out with it when it leaves.
        if (eng::Object* button = screens->findDeep(kGrownUpsButtonName)) {
            auto* group = button->getComponent<eng::CanvasGroup>();
            if (!group)
                group = &button->addComponent<eng::CanvasGroup>();
            group->setAlpha(0.0f);
            eng::Tween::fade(button, 1.0f, fade::kFadeTime);
            fade.parentAreaButton = group;
        }
    }
    menu.pointerTakenAbove = [] { return menuPointerTakenAbove(); };

    ensureRunCounter();
    connectAppLifecycleToCounters();
}

} // namespace ms::content
