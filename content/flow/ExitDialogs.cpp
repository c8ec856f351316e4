// The exit dialog templates and the loader the play-scene buttons open them with.
#include <string>

#include "content/AttachKit.h"
#include "content/SceneKit.h"
#include "content/flow/ExitHooks.h"
#include "content/play/PlayLayout.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"
#include "game/flow/ExitNames.h"
#include "game/flow/Exit_LoadExitObj.h"
#include "game/flow/Exit_Screen.h"
#include "game/flow/MenuPlayLang.h"

namespace ms::content {

namespace {

using eng::Object;

// The dialog in world units as built, centred in front of the filter camera (the play views are at
// least 20.25 units high and 27 wide); the panel with the card and buttons is then scaled and moved to
// the bottom of the view. Depths relative to the dialog: backdrops behind, buttons in front.
constexpr eng::Vec2 kExitCardSize{18.0f, layout::kExitCardHeight};
constexpr const char* kExitPanelName = "ExitPanel";
constexpr eng::Vec3 kExitCardAt{0, 0.6f, 0};
constexpr float kExitButtonSize = 3.2f;
constexpr eng::Vec3 kExitOkAt{1.0f, -2.0f, -0.5f};
constexpr eng::Vec3 kExitCrossAt{5.0f, -2.0f, -0.5f};
constexpr float kExitPressedZ = -0.1f; // the pressed picture lies just over the normal one
constexpr float kExitBackdropZ = 1.0f;
constexpr float kExitCloseSize = 1.7f;
constexpr eng::Vec3 kExitCloseAt{8.5f, 5.1f, -1.7f}; // the card's top right corner, seen from the backdrop

struct ExitBackdrop {
    eng::Handle<Object> Exit_Screen::*field;
    const char* art;
    eng::Vec2 size;
    std::string_view closeMark;
};
constexpr ExitBackdrop kExitBackdrops[] = {
    {&Exit_Screen::ipadExitBG, "Exit/ExitBG_4bi3", {32.0f, 24.0f}, exitnames::CloseMark43},
    {&Exit_Screen::iphone4ExitBG, "Exit/ExitBG_3bi2", {36.0f, 24.0f}, exitnames::CloseMark32},
    {&Exit_Screen::iphone6ExitBG, "Exit/ExitBG_16bi9", {56.0f, 24.0f}, exitnames::CloseMark169},
};

eng::Renderer* exitRenderer(Object& o) { return o.getComponent<eng::Renderer>(); }

// Stands the card with its buttons at the bottom of the view, over the toolbar the dialog hides, so the
// pony above it shows with its saddle, blanket, rosettes and glitters; the close marks go with the card.
// Runs as the dialog is made, while the main camera still frames the play view.
class ExitPanelPlacement : public eng::Component {
    ENG_COMPONENT(ExitPanelPlacement)
  public:
    void awake() override {
        const eng::Camera* cam = eng::Camera::main();
        Object* panel = object().findChild(kExitPanelName);
        if (!cam || !panel)
            return;
        const float halfHeight = cam->orthographicSize();
        const float k = 2.0f * halfHeight * layout::kExitPanelShareOfView / layout::kExitCardHeight;
        const float cardBottom = kExitCardAt.y - 0.5f * layout::kExitCardHeight;
        const eng::Vec3 at{0, -halfHeight + layout::kExitPanelMargin - k * cardBottom, 0};
        panel->setLocalPosition(at);
        panel->setLocalScale({k, k, 1});
        for (const ExitBackdrop& b : kExitBackdrops)
            if (Object* mark = object().findDeep(b.closeMark)) {
                const eng::Vec3 markAt{k * kExitCloseAt.x, k * kExitCloseAt.y, kExitCloseAt.z};
                mark->setLocalPosition(at + markAt - eng::Vec3{0, 0, kExitBackdropZ});
                mark->setLocalScale({k, k, 1});
            }
    }
};

void tapTarget(Object& o, eng::Vec2 size) {
    o.setLayer(layers::Exit);
    addBox(o, {}, size, 0.2f);
}

// One button: a group holding the normal picture (with the collider) and the pressed one (hidden).
eng::Renderer* exitButton(Object& dialog, std::string_view name, const char* normal, const char* pressed,
                          eng::Vec3 at) {
    Object& group = makeEmpty(std::string(name) + "_Group", &dialog, at);
    Object& button = makePicture(std::string(name), &group, {}, {kExitButtonSize, kExitButtonSize}, normal);
    tapTarget(button, eng::Vec2{kExitButtonSize, kExitButtonSize} * 0.85f);
    Object& down = makePicture(std::string(name) + "_Active", &group, {0, 0, kExitPressedZ},
                               {kExitButtonSize, kExitButtonSize}, pressed);
    exitRenderer(down)->setEnabled(false);
    return exitRenderer(down);
}

void buildExitDialog(Object& root, const std::string& code) {
    auto& screen = root.addComponent<Exit_Screen>();
    root.addComponent<ExitPanelPlacement>();
    screen.layerExit = layers::mask(layers::Exit);
    for (const ExitBackdrop& b : kExitBackdrops) {
        Object& bg =
            makePicture(std::string(b.art).substr(5), &root, {0, 0, kExitBackdropZ}, b.size, b.art, {1, 1, 1, 0});
        Object& mark = makePicture(std::string(b.closeMark), &bg, kExitCloseAt - eng::Vec3{0, 0, kExitBackdropZ},
                                   {kExitCloseSize, kExitCloseSize}, "Exit/ExitClose");
        tapTarget(mark, eng::Vec2{kExitCloseSize, kExitCloseSize});
        screen.*b.field = &bg;
    }
    Object& panel = makeEmpty(kExitPanelName, &root);
    Object& card = makePicture("ExitText", &panel, kExitCardAt, kExitCardSize, "Exit/ExitText_" + code);
    // Taps on the card itself neither close the dialog nor press anything.
    tapTarget(card, kExitCardSize * 0.96f);
    screen.exitText = exitRenderer(card);
    screen.OkBtn_Active = exitButton(panel, exitnames::OkButton, "ui/Button_OK", "Exit/Button_OK_pressed", kExitOkAt);
    screen.XBtn_Active =
        exitButton(panel, exitnames::CrossButton, "ui/Button_Cancel", "Exit/Button_Cancel_pressed", kExitCrossAt);
}

} // namespace

void registerExitDialogs() {
    for (const auto& entry : MenuPlayLanguage::languageTable()) {
        const std::string code = entry.second;
        const std::string path = std::string(exitnames::ExitPrefix) + code;
        if (eng::Resources::templateExists(path))
            continue; // several system languages share a code
        eng::Resources::addTemplate(path, [code](Object& root) { buildExitDialog(root, code); });
    }
}

void attachPlayExit(int /*ponyscene*/) {
    if (Object* filter = Object::findIncludingInactive(names::Camera_Filter))
        ensureComponent<Exit_LoadExitObj>(*filter);
}

} // namespace ms::content
