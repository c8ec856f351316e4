// The washing benchmarks' scene: GIRLY's play scene faded in and settled, with the shower's water drops
// and foam blobs topped up to chosen counts before each frame.
#pragma once

#include <filesystem>
#include <vector>

#include "content/Content.h"
#include "content/washing/WashingTemplates.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextureLoaders.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"
#include "game/washing/WaterpipeControl.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 60.0f;

// The build's assets folder, next to the bench folder.
inline void useBuildAssets() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path assets = exe.parent_path().parent_path() / "assets";
    for (const char* sub : {"textures", "sounds"})
        if (std::filesystem::is_directory(assets / sub, ec))
            eng::Resources::addAssetRoot(assets / sub);
    eng::Resources::addAssetRoot(assets);
    eng::registerTextureFileLoaders();
}

// The shower's water drops and foam blobs on GIRLY, topped up to chosen counts; find() looks up the
// hose, the body locators and the templates once the play scene is loaded.
struct WaterInFlight {
    std::vector<eng::Handle<eng::Object>> drops, blobs;
    eng::Object* locators = nullptr;
    WaterpipeControl* hose = nullptr;
    const eng::Object* dropTemplates[4] = {};
    const eng::Object* foamTemplates[4] = {};

    void find() {
        locators = eng::Object::find("GIRLY:BodyLocators");
        if (eng::Object* h = eng::Object::find("Waterpipe"))
            hose = h->getComponent<WaterpipeControl>();
        for (int k = 0; k < 4; ++k) {
            dropTemplates[k] = eng::Resources::loadTemplate(ms::content::kDropTemplates[k]);
            foamTemplates[k] = eng::Resources::loadTemplate(ms::content::kFoamTemplates[k]);
        }
        NewPub::toolbar_num = groups::Clean;
        NewPub::toolnum = tools::ShowerHose;
    }

    static void prune(std::vector<eng::Handle<eng::Object>>& v) {
        std::erase_if(v, [](const eng::Handle<eng::Object>& h) { return !h || h->isDestroyed(); });
    }

    // Drops over the pony falling at a slant, and foam on the body locators, up to their counts.
    void topUp(int dropCount, int blobCount) {
        prune(drops);
        prune(blobs);
        while (static_cast<int>(drops.size()) < dropCount && dropTemplates[0]) {
            const eng::Vec3 at{eng::Random::range(-12.0f, 9.0f), eng::Random::range(9.0f, 17.0f), -42.0f};
            const eng::Quat heading = eng::Quat::euler({0, 180, eng::Random::range(-30.0f, 30.0f)});
            drops.emplace_back(&eng::Object::instantiate(*dropTemplates[eng::Random::range(0, 4)], at, heading));
        }
        while (static_cast<int>(blobs.size()) < blobCount && foamTemplates[0] && locators) {
            eng::Object* loc = locators->child(eng::Random::range(0, locators->childCount()));
            const eng::Vec3 at =
                loc->position() + eng::Vec3{eng::Random::range(-0.2f, 0.2f), eng::Random::range(-0.2f, 0.2f), -0.05f};
            blobs.emplace_back(&eng::Object::instantiate(*foamTemplates[eng::Random::range(0, 4)], at, {}, loc));
        }
    }
};

struct ShowerScene : WaterInFlight {
    eng::World world;

    // addSystems runs on the new world before the scene is loaded (a renderer, for instance).
    template <class F> explicit ShowerScene(F&& addSystems) {
        eng::Screen::setSize(1600, 900);
        eng::Random::seed(5);
        addSystems(world);
        registerContent(world);
        world.loadScene("s_girly");
        world.runFrames(150, kFrame); // the scene fades in and settles
        find();
    }
    ShowerScene() : ShowerScene([](eng::World&) {}) {}

    // One frame as the player sees it: the hose sprays (three drops a frame while held), then the world
    // steps.
    void frame(bool spraying) {
        if (spraying && hose)
            for (int i = 0; i < 3; ++i)
                hose->sprayOne();
        world.step(kFrame);
    }
};

} // namespace bench
