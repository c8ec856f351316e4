/*
 * Builds the demo scene and runs one gate in it. buildGateDemo makes the main camera, the
 * backdrop, the status text and an opener that is handed that text; when the opener starts, it
 * instantiates the gate template and subscribes to its two events. Either event writes its outcome
 * to the status line, but a close that follows a pass leaves the passed text standing.
 */
#include "content/parent/GateDemo.h"

#include <algorithm>
#include <string>

#include "content/SceneKit.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/SceneNames.h"
#include "game/parent_services/LHGate.h"
#include "game/parent_services/Language.h"
#include "game/parent_services/LanguageHelper.h"
#include "game/parent_services/ParentServicesNames.h"

namespace ms::content {

namespace {

constexpr float kGateDemoHalfHeight = 10.0f;
constexpr int kGateDemoStatusPixels = 72;
constexpr float kGateDemoStatusHeight = 1.4f;
constexpr eng::Color kGateDemoStatusColour{0.55f, 0.16f, 0.42f, 1};

} // namespace

void GateDemoOpener::start() {
    eng::Object* screen = eng::Resources::instantiate(parent_names::GateCanvas);
    auto* gate = screen ? screen->getComponent<LarkhollowUtils::LHGate>() : nullptr;
    if (!gate) {
        eng::logError("GateDemoOpener: no gate screen \"" + std::string(parent_names::GateCanvas) + "\"");
        return;
    }
    screen->setAsLastSibling();
    if (eng::Text* h = gate->headline.get())
        h->setText(Language::GetText(parent_names::GateHeadline));
    gate->isSimpleGate = true;
    // The callbacks hold a handle instead of a plain pointer, so an event that arrives after the
    // opener is gone finds null and does nothing.
    eng::Handle<GateDemoOpener> self = this;
    gate->OnPassGate.add([self] {
        if (GateDemoOpener* o = self.get()) {
            o->passed_ = true;
            if (eng::Text* s = o->status.get())
                s->setText(Language::GetText(parent_names::GatePassed));
        }
    });
    gate->OnCloseGate.add([self] {
        GateDemoOpener* o = self.get();
        if (o && !o->passed_)
            if (eng::Text* s = o->status.get())
                s->setText(Language::GetText(parent_names::GateClosed));
    });
}

void buildGateDemo() {
    // Comes first because the opener and the gate look up localized texts later.
    LanguageHelper::SetUpLocalization();

    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // Half the view's width in world units: 1920 by 1080 gives 10 * 1.78 = 17.8. A height of zero
    // falls back to 16:9 instead of dividing by it.
    const float halfWidth = kGateDemoHalfHeight * (h > 0 ? w / h : 16.0f / 9.0f);

    eng::Object& cam = makeEmpty(std::string(names::MainCamera), nullptr, {0, 0, -100});
    cam.setTag(eng::Camera::kMainTag);
    auto& c = cam.addComponent<eng::Camera>();
    c.setOrthographic(true);
    c.setOrthographicSize(kGateDemoHalfHeight);
    c.setBackgroundColor({0.99f, 0.9f, 0.95f, 1});

    // The menu's backdrop, scaled to cover the view, as the gate would appear over the menu.
    const float panoramaHeight = std::max(2.0f * kGateDemoHalfHeight, 2.0f * halfWidth * 20.25f / 36.0f);
    // In a 2:1 view halfWidth is 20, so the height becomes max(20, 22.5) = 22.5 and the quad is 40
    // wide, just filling the view.
    eng::Object& back = makeEmpty("MenuBackground", nullptr, {0, 0, 50});
    // The texture coordinates take only the middle third of the panorama's width.
    addMesh(back, croppedQuad({panoramaHeight * 36.0f / 20.25f, panoramaHeight}, {1.0f / 3.0f, 0}, {2.0f / 3.0f, 1}),
            pictureMaterial("backgrounds/Menu_panorama", eng::Color::white(), kOpaqueShader));

    eng::Object& line = makeEmpty("GateStatus", nullptr, {0, 0, -10});
    auto& status = line.addComponent<eng::Text>();
    status.setFontSize(kGateDemoStatusPixels);
    // 72 / 1.4 is about 51.4 pixels per unit, which makes the 72-pixel font 1.4 units high.
    status.setPixelsPerUnit(static_cast<float>(kGateDemoStatusPixels) / kGateDemoStatusHeight);
    status.setColor(kGateDemoStatusColour);

    eng::Object& opener = makeEmpty("GateOpener");
    opener.addComponent<GateDemoOpener>().status = &status;
}

} // namespace ms::content
