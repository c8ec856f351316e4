#include <algorithm>
#include <string>
#include <vector>

#include "content/SceneKit.h"
#include "content/pony/Ponies.h"
#include "content/pony/PonyTemplate.h"
#include "content/startup/StartupScenes.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/SceneNames.h"

// The scene drawn picture by picture into the logo film (tools: the film step of the art build): the
// menu meadow, two ponies trotting in from the sides, the title card popping up with sparkles, and a
// fade to black at the end. Every motion is a tween, so a fixed time step gives the same pictures.
namespace ms::content {

namespace {

using eng::Object;

constexpr float kLogoHalfHeight = 5.5f;
constexpr float kLogoCameraZ = -100.0f;
constexpr eng::Vec2 kLogoPanorama{36.0f, 20.25f};
constexpr float kLogoPonyScale = 0.3f;
constexpr float kLogoPonyY = -4.6f;
constexpr float kLogoPonyStartX = 15.0f;
constexpr float kLogoPonyEndX = 5.2f;
constexpr float kLogoTrot = 1.4f;
constexpr eng::Vec2 kLogoCard{9.0f, 4.5f};
constexpr float kLogoCardY = 1.8f;
constexpr float kLogoCardDelay = 0.6f;
constexpr float kLogoCardPop = 0.7f;
constexpr float kLogoSparkleSize = 2.2f;
constexpr float kLogoFadeAt = 3.4f;
constexpr float kLogoFadeTime = 0.6f;

// The film shows the ponies clean: no dirt patches, no grass.
void tidyLogoPony(Object& pony) {
    std::vector<Object*> stack{&pony};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (o->name().ends_with(":Dirt") || o->compareTag(tags::dirt_tag)) {
            o->setActive(false);
            continue;
        }
        for (Object* c : o->children())
            stack.push_back(c);
    }
}

void trotIn(const PonyInfo& pony, float side) {
    Object& model = instantiatePony(pony, {side * kLogoPonyStartX, kLogoPonyY, -20.0f});
    tidyLogoPony(model);
    model.setLocalScale({side * kLogoPonyScale, kLogoPonyScale, kLogoPonyScale});
    eng::Tween::moveX(&model, side * kLogoPonyEndX, kLogoTrot).ease(eng::Ease::OutQuad);
    // A little bounce while trotting.
    eng::Tween::moveY(&model, kLogoPonyY + 0.35f, kLogoTrot / 6.0f)
        .ease(eng::Ease::OutSine)
        .loop(eng::LoopMode::PingPong, 6);
}

} // namespace

void buildLogoFilmScene() {
    Object& cam = makeEmpty(std::string(names::MainCamera), nullptr, {0, 0, kLogoCameraZ});
    cam.setTag(eng::Camera::kMainTag);
    auto& c = cam.addComponent<eng::Camera>();
    c.setOrthographic(true);
    c.setOrthographicSize(kLogoHalfHeight);
    c.setBackgroundColor(eng::Color::black());

    // The middle of the menu panorama, scaled to cover a wide view.
    const float aspect =
        static_cast<float>(eng::Screen::width()) / static_cast<float>(std::max(1, eng::Screen::height()));
    const float height =
        std::max(2.0f * kLogoHalfHeight, 2.0f * kLogoHalfHeight * aspect * kLogoPanorama.y / kLogoPanorama.x);
    Object& back = makeEmpty("Meadow", nullptr, {0, 0, 50});
    addMesh(back, croppedQuad({height * kLogoPanorama.x / kLogoPanorama.y, height}, {1.0f / 3.0f, 0}, {2.0f / 3.0f, 1}),
            pictureMaterial("backgrounds/Menu_panorama", eng::Color::white(), kOpaqueShader));

    trotIn(kPonies[1], -1.0f); // GIRLY from the left
    trotIn(kPonies[0], 1.0f);  // SPORTY from the right

    Object& card = makePicture("LogoCard", nullptr, {0, kLogoCardY, -30.0f}, kLogoCard, "startup/LogoCard");
    card.setLocalScale({0.01f, 0.01f, 1.0f});
    eng::Tween::scale(&card, {1.0f, 1.0f, 1.0f}, kLogoCardPop).delay(kLogoCardDelay).ease(eng::Ease::OutBack);
    eng::Tween::rotateZ(&card, 4.0f, 0.5f)
        .delay(kLogoCardDelay + kLogoCardPop)
        .ease(eng::Ease::InOutSine)
        .loop(eng::LoopMode::PingPong, 4);

    const eng::Vec3 sparkles[] = {{-4.6f, 4.2f, -32}, {4.4f, 4.0f, -32}, {-3.2f, -0.8f, -32}, {3.6f, -0.6f, -32}};
    for (int i = 0; i < 4; ++i) {
        Object& s = makePicture("Sparkle" + std::to_string(i), nullptr, sparkles[i],
                                {kLogoSparkleSize, kLogoSparkleSize}, "washing/sparkle_" + std::to_string(i));
        s.setLocalScale({0.01f, 0.01f, 1.0f});
        const float at = kLogoCardDelay + kLogoCardPop + 0.15f * static_cast<float>(i);
        eng::Tween::scale(&s, {1.0f, 1.0f, 1.0f}, 0.35f)
            .delay(at)
            .ease(eng::Ease::OutBack)
            .loop(eng::LoopMode::PingPong, 4);
    }

    Object& dark = makeEmpty(std::string(names::DarkObj), nullptr, {0, 0, -60.0f});
    addQuad(dark, {80.0f, 60.0f}, pictureMaterial("", eng::Color{0, 0, 0, 0}));
    eng::Tween::fade(&dark, 1.0f, kLogoFadeTime).delay(kLogoFadeAt);
}

} // namespace ms::content
