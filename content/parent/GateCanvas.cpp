#include "content/parent/GateCanvas.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/SceneKit.h"
#include "content/parent/GateDemo.h"
#include "content/parent/GateKey.h"
#include "content/parent/GateTextFit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/Layers.h"
#include "game/parent_services/LHGate.h"
#include "game/parent_services/LHGateView.h"
#include "game/parent_services/LocalizedTextHelper.h"
#include "game/parent_services/ParentServicesNames.h"

namespace ms::content {

namespace {

using eng::Object;

// The screen lives far from every scene's own cameras, which therefore never see it; its camera shows
// 20 units of height, like the menu's, so the sizes below are fractions of the screen height.
constexpr eng::Vec3 kGateOrigin{0.0f, 5000.0f, 0.0f};
constexpr float kGateHalfHeight = 10.0f;
constexpr float kGateCameraDepth = 100.0f;
constexpr eng::Vec2 kGateDimSize{120.0f, 40.0f};
constexpr eng::Color kGateDim{0.16f, 0.05f, 0.14f, 0.55f};
constexpr eng::Vec2 kGatePanelSize{21.3f, 16.0f};
constexpr float kGatePanelY = -0.4f;
constexpr float kGateHeadlineY = 5.5f;
constexpr float kGateHintY = 3.9f;
constexpr float kGateSumY = 1.4f;
constexpr eng::Vec2 kGateAnswerSize{3.4f, 3.06f};
constexpr float kGateAnswerX = 3.0f;
constexpr float kGateTaskRight = 0.9f;
// The widest a hint line may be: the card less its rim and the close button.
constexpr float kGateLineWidth = 17.5f;
// The headline shares its row with the card's two hearts on the left and the close button on the
// right: it is centred on the room between them (the hearts end 5.7 units left of the card's middle,
// the close button begins 8.3 units right of it) and kept inside it.
constexpr float kGateHeadlineX = 1.3f;
constexpr float kGateHeadlineWidth = 12.8f;
constexpr eng::Vec2 kGateKeySize{3.3f, 2.97f};
constexpr float kGateKeyStep = 3.7f;
constexpr std::array<float, 2> kGateKeyRows{-2.35f, -5.55f};
constexpr eng::Vec2 kGateClosePos{9.6f, 6.9f};
constexpr float kGateCloseSize = 2.6f;
// Text heights in world units (the glyphs are drawn at a fixed pixel size and scaled to these).
constexpr float kGateHeadlineHeight = 1.5f;
constexpr float kGateHintHeight = 0.85f;
constexpr float kGateSumHeight = 2.1f;
constexpr float kGateDigitHeight = 1.9f;
constexpr int kGateTextPixels = 96;
constexpr eng::Color kGateHeadlineColour{0.69f, 0.13f, 0.42f, 1};
constexpr eng::Color kGateInk{0.24f, 0.15f, 0.27f, 1};
constexpr eng::Color kGateDigitColour{0.45f, 0.22f, 0.04f, 1};
constexpr std::array<const char*, 10> kGateDigits{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

eng::Text& gateText(const char* name, Object& parent, eng::Vec3 at, float height, eng::Color colour,
                    eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter, std::string text = {}) {
    Object& o = makeEmpty(name, &parent, at);
    auto& t = o.addComponent<eng::Text>(std::move(text));
    const int pixels = std::max(24, static_cast<int>(kGateTextPixels * height / kGateSumHeight));
    t.setFontSize(pixels);
    t.setPixelsPerUnit(static_cast<float>(pixels) / height);
    t.setColor(colour);
    t.setAlignment(anchor);
    return t;
}

void gateKey(Object& parent, int index) {
    const int row = index / 5;
    const float x = (static_cast<float>(index % 5) - 2.0f) * kGateKeyStep;
    const std::string digit = kGateDigits[static_cast<std::size_t>(index)];
    Object& key = makePicture("Key_" + digit, &parent, {x, kGateKeyRows[static_cast<std::size_t>(row)], -2},
                              kGateKeySize, "gate/Gate_key");
    addBox(key, {}, kGateKeySize, 0.5f);
    key.addComponent<GateKey>(digit);
    gateText("Digit", key, {0, 0.1f, -0.5f}, kGateDigitHeight, kGateDigitColour, eng::TextAnchor::MiddleCenter, digit);
}

} // namespace

GateCardTexts buildGateCard(Object& parent) {
    // The dimmed backdrop also takes the taps that miss the card, so they reach nothing behind it.
    Object& dim = makePicture("Dim", &parent, {0, 0, 10}, kGateDimSize, "", kGateDim);
    addBox(dim, {}, kGateDimSize, 0.5f);

    Object& card = makePicture("Panel", &parent, {0, kGatePanelY, 8}, kGatePanelSize, "gate/Gate_panel");
    addBox(card, {}, kGatePanelSize, 0.5f);
    Object& content = makeEmpty("Content", &parent, {0, 0, 6});

    auto& headline =
        gateText("Headline", content, {kGateHeadlineX, kGateHeadlineY, 0}, kGateHeadlineHeight, kGateHeadlineColour);
    Object& hint = gateText("Hint", content, {0, kGateHintY, 0}, kGateHintHeight, kGateInk).object();
    hint.addComponent<LarkhollowUtils::LocalizedTextHelper>(std::string(parent_names::GateHint));
    hint.addComponent<GateTextFit>(kGateLineWidth);
    headline.object().addComponent<GateTextFit>(kGateHeadlineWidth);
    auto& task = gateText("Task", content, {kGateTaskRight, kGateSumY, 0}, kGateSumHeight, kGateInk,
                          eng::TextAnchor::MiddleRight);
    makePicture("AnswerBox", &content, {kGateAnswerX, kGateSumY, 0.5f}, kGateAnswerSize, "gate/Gate_answer");
    auto& result =
        gateText("Result", content, {kGateAnswerX, kGateSumY + 0.1f, -0.5f}, kGateSumHeight, kGateHeadlineColour);

    for (int i = 0; i < static_cast<int>(kGateDigits.size()); ++i)
        gateKey(content, i);

    Object& close = makePicture("CloseButton", &content, {kGateClosePos.x, kGateClosePos.y, -2},
                                {kGateCloseSize, kGateCloseSize}, "ui/Button_Cancel");
    addBox(close, {}, {kGateCloseSize, kGateCloseSize}, 0.5f);
    close.addComponent<GateKey>();

    parent.setLayerRecursively(layers::UI);
    return {&headline, &task, &result};
}

void buildGateCanvas(Object& root) {
    root.setLocalPosition(kGateOrigin);

    Object& camObj = makeEmpty("GateCamera", &root, {0, 0, -50});
    auto& cam = camObj.addComponent<eng::Camera>();
    cam.setOrthographic(true);
    cam.setOrthographicSize(kGateHalfHeight);
    cam.setDepth(kGateCameraDepth);
    cam.setClearFlags(eng::CameraClearFlags::DepthOnly);
    cam.setCullingMask(layers::mask(layers::UI));

    const GateCardTexts texts = buildGateCard(root);
    auto& gate = root.addComponent<LarkhollowUtils::LHGate>();
    gate.headline = texts.headline;
    gate.task = texts.task;
    gate.result = texts.result;
    root.setLayerRecursively(layers::UI);
}

LarkhollowUtils::LHGateView& buildGateViewPanel(Object& parent) {
    Object& view = makeEmpty("GateView", &parent);
    Object& container = makeEmpty("GatePanel", &view);
    const GateCardTexts texts = buildGateCard(container);
    texts.headline->object().addComponent<LarkhollowUtils::LocalizedTextHelper>(
        std::string(parent_names::GateHeadline));
    auto& gate = view.addComponent<LarkhollowUtils::LHGateView>();
    gate.headline = texts.headline;
    gate.task = texts.task;
    gate.result = texts.result;
    gate.container = &container;
    view.setLayerRecursively(layers::UI);
    container.setActive(false);
    return gate;
}

bool gateScreenOpen() {
    const Object* gate = Object::find(parent_names::GateCanvasClone);
    return gate && !gate->isDestroyed();
}

void registerGateCanvas(eng::World& world) {
    eng::Resources::addTemplate(parent_names::GateCanvas, [](Object& root) { buildGateCanvas(root); });
    world.registerScene(std::string(parent_names::GateCanvas), [] { buildGateDemo(); });
}

} // namespace ms::content
