// The exit dialog templates and the loader the play-scene buttons open them with.
#include <string>

#include "content/AttachKit.h"
#include "content/SceneKit.h"
#include "content/flow/ExitHooks.h"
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

// The dialog in world units, centred in front of the filter camera (the play views are at least
// 20.25 units high and 27 wide). Depths relative to the dialog: backdrops behind, buttons in front.
constexpr eng::Vec2 kExitCardSize{18.0f, 10.0f};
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
    screen.layerExit = layers::mask(layers::Exit);
    for (const ExitBackdrop& b : kExitBackdrops) {
        Object& bg =
            makePicture(std::string(b.art).substr(5), &root, {0, 0, kExitBackdropZ}, b.size, b.art, {1, 1, 1, 0});
        Object& mark = makePicture(std::string(b.closeMark), &bg, kExitCloseAt - eng::Vec3{0, 0, kExitBackdropZ},
                                   {kExitCloseSize, kExitCloseSize}, "Exit/ExitClose");
        tapTarget(mark, eng::Vec2{kExitCloseSize, kExitCloseSize});
        screen.*b.field = &bg;
    }
    Object& card = makePicture("ExitText", &root, kExitCardAt, kExitCardSize, "Exit/ExitText_" + code);
    // Taps on the card itself neither close the dialog nor press anything.
    tapTarget(card, kExitCardSize * 0.96f);
    screen.exitText = exitRenderer(card);
    screen.OkBtn_Active = exitButton(root, exitnames::OkButton, "ui/Button_OK", "Exit/Button_OK_pressed", kExitOkAt);
    screen.XBtn_Active =
        exitButton(root, exitnames::CrossButton, "ui/Button_Cancel", "Exit/Button_Cancel_pressed", kExitCrossAt);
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
