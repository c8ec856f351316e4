/*
 * Registers the parent screens' template, the rating prompts and three demo scenes. Each scene
 * calls parentDemoBackdrop for the main camera and the menu picture, then either instantiates the
 * template over it or puts the rating loader and its opener on that camera. The template has to be
 * registered under the same name that the scenes instantiate later.
 */
#include <algorithm>
#include <string>

#include "content/SceneKit.h"
#include "content/parent/ParentScreens.h"
#include "content/parent/RatingPrompt.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "game/core/SceneNames.h"
#include "game/flow/J_Menu_LoadRatingOBJ.h"
#include "game/parent_services/BannerModel.h"
#include "game/parent_services/LanguageHelper.h"
#include "game/parent_services/ParentServicesNames.h"

namespace ms::content {

namespace {

constexpr float kParentDemoHalfHeight = 10.0f;
// The record that makes the next start of the banner scene its fifth.
constexpr const char* kParentDemoFourStarts =
    R"({"bannerAt":0,"homeScreenVisits":4,"showBanner":false,"bannerIndex":0})";

// Opens the rating prompt under the main camera before its first frame, whatever the schedule says.
class RatingDemoOpener : public eng::Component {
    ENG_COMPONENT(RatingDemoOpener)
  public:
    // The loader has to sit on the same object as this opener; without one, no prompt is shown.
    void start() override {
        if (auto* loader = object().getComponent<J_Menu_LoadRatingOBJ>())
            loader->ShowPrompt();
    }
};

// The menu's camera and backdrop, as the parent screens appear over the menu.
eng::Object& parentDemoBackdrop() {
    // Runs before the screens or the prompt are created, since their texts depend on the language.
    LanguageHelper::SetUpLocalization();
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // World units from the centre to the side edge; a screen height of zero is taken as 16:9.
    const float halfWidth = kParentDemoHalfHeight * (h > 0 ? w / h : 16.0f / 9.0f);

    eng::Object& cam = makeEmpty(std::string(names::MainCamera), nullptr, {0, 0, -100});
    cam.setTag(eng::Camera::kMainTag);
    auto& c = cam.addComponent<eng::Camera>();
    c.setOrthographic(true);
    c.setOrthographicSize(kParentDemoHalfHeight);
    c.setBackgroundColor({0.99f, 0.9f, 0.95f, 1});

    // The larger of two heights covers the view both ways. At 4:3 halfWidth is 13.3, which would
    // need only 15, so the height stays 20 and the 35.6-wide quad runs past both sides.
    const float panoramaHeight = std::max(2.0f * kParentDemoHalfHeight, 2.0f * halfWidth * 20.25f / 36.0f);
    eng::Object& back = makeEmpty("MenuBackground", nullptr, {0, 0, 50});
    addMesh(back, croppedQuad({panoramaHeight * 36.0f / 20.25f, panoramaHeight}, {1.0f / 3.0f, 0}, {2.0f / 3.0f, 1}),
            pictureMaterial("backgrounds/Menu_panorama", eng::Color::white(), kOpaqueShader));
    return cam;
}

} // namespace

void registerParentScreens(eng::World& world) {
    eng::Resources::addTemplate(parent_names::ParentScreens, [](eng::Object& root) { buildParentScreens(root); });
    registerRatingPrompts();
    world.registerScene("ParentAreaDemo", [] {
        parentDemoBackdrop();
        eng::Resources::instantiate(parent_names::ParentScreens);
    });
    world.registerScene("BannerDemo", [] {
        // Replaces the stored record on each load, before the screens exist, so they start from
        // four visits whatever earlier runs left behind.
        eng::Settings::setString(LarkhollowUtils::BannerModel::KEY, kParentDemoFourStarts);
        parentDemoBackdrop();
        eng::Resources::instantiate(parent_names::ParentScreens);
    });
    world.registerScene("RatingDemo", [] {
        eng::Object& cam = parentDemoBackdrop();
        // The loader goes on before the opener, which looks it up on this camera object.
        cam.addComponent<J_Menu_LoadRatingOBJ>();
        cam.addComponent<RatingDemoOpener>();
    });
}

} // namespace ms::content
