/*
 * Lays out a menu of five pony tiles in two rows and fits them to the screen. buildDevMenu makes
 * the camera and backdrop, works out one tile width for all five, and calls tile for each pony.
 * Each tile is a miniature play scene under one scaled root, which also carries the collider and
 * the DevMenuButton that opens the pony's scene. The camera looks along +z from z -100, so a
 * smaller z is nearer the viewer.
 */
#include "content/menu/DevMenu.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/SceneKit.h"
#include "content/menu/DevMenuButton.h"
#include "content/pony/Ponies.h"
#include "content/pony/PonyTemplate.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"

namespace ms::content {

namespace {

using eng::Object;

constexpr float kHalfHeight = 10.0f;
constexpr float kCameraZ = -100.0f;
// A tile is a small play scene: the stable backdrop (36 x 20.25, centre at y 9) with the pony
// standing in it at the origin, framed by a photo-booth board.
constexpr eng::Vec2 kSceneSize{36.0f, 20.25f};
constexpr float kSceneCenterY = 9.0f;
constexpr float kMaxTileWidth = 10.5f;
constexpr float kGap = 1.0f;
constexpr float kLabelGap = 1.0f;
constexpr int kLabelPixels = 56;
// Indexed by ponyscene minus one, not by the tile's place in the menu, so ponyscene must stay
// within 1 to 5.
constexpr std::array<const char*, 5> kFrames = {"booth/stamp_frame3p", "booth/stamp_frame2p", "booth/film_frame1p",
                                                "booth/young_frame4p", "booth/stamp_frame2p"};
constexpr eng::Color kTitleColour{0.55f, 0.16f, 0.42f, 1};
constexpr eng::Color kLabelColour{0.3f, 0.17f, 0.35f, 1};

void text(const char* name, Object* parent, eng::Vec3 at, const std::string& s, int pixels, eng::Color c,
          float height) {
    Object& o = makeEmpty(name, parent, at);
    auto& t = o.addComponent<eng::Text>(s);
    t.setFontSize(pixels);
    // Dividing by the wanted height ties the text's world size to height rather than to the font
    // size: the title's 96 pixels over 2.2 units give about 43.6 pixels per unit.
    t.setPixelsPerUnit(static_cast<float>(pixels) / height);
    t.setColor(c);
}

// Dirt and grass belong to the play scene; the menu shows the ponies clean.
void tidy(Object& pony) {
    // This pass goes by name and sees direct children only. The walk below goes by tag through the
    // whole tree, including what lies under objects already switched off.
    for (Object* c : pony.children())
        if (c->name().ends_with(":Dirt"))
            c->setActive(false);
    std::vector<Object*> stack{&pony};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (o->compareTag(tags::dirt_tag))
            o->setActive(false);
        for (Object* c : o->children())
            stack.push_back(c);
    }
}

void tile(const PonyInfo& pony, eng::Vec2 centre, float width) {
    // Children are placed in play scene units and shrunk by this factor: a width of 10.5 gives
    // 0.29, and so a tile 5.9 high.
    const float scale = width / kSceneSize.x;
    Object& t = makeEmpty(std::string("Tile_") + std::string(pony.word), nullptr, {centre.x, centre.y, -10});
    t.setLocalScale({scale, scale, scale});
    t.setLayer(layers::UI);
    addBox(t, {}, kSceneSize, 1.0f);
    t.addComponent<DevMenuButton>(std::string(pony.scene));

    Object& stable = makeEmpty("Stable", &t, {0, 0, 6});
    addQuad(stable, kSceneSize,
            pictureMaterial("backgrounds/PlayScene_background", eng::Color::white(), kOpaqueShader));
    Object& model = instantiatePony(pony, {0, -kSceneCenterY, 0});
    model.setParent(&t, false);
    // The backdrop's centre is 9 above the play scene's origin, so the pony's origin belongs 9
    // below the tile's centre.
    model.setLocalPosition({0, -kSceneCenterY, 0});
    tidy(model);
    makePicture("Frame", &t, {0, 0, -4}, kSceneSize, kFrames[static_cast<std::size_t>(pony.ponyscene - 1)]);

    const float tileHeight = kSceneSize.y * scale;
    // Without a parent the label keeps its height of one unit and stays still when the tile
    // shrinks under a press.
    text("Label", nullptr, {centre.x, centre.y - 0.5f * tileHeight - kLabelGap, -12}, std::string(pony.label),
         kLabelPixels, kLabelColour, 1.0f);
}

} // namespace

void buildDevMenu() {
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    const float aspect = h > 0 ? w / h : 16.0f / 9.0f;
    const float halfWidth = kHalfHeight * aspect;

    Object& cam = makeEmpty(std::string(names::MainCamera), nullptr, {0, 0, kCameraZ});
    cam.setTag(eng::Camera::kMainTag);
    auto& c = cam.addComponent<eng::Camera>();
    c.setOrthographic(true);
    c.setOrthographicSize(kHalfHeight);
    c.setBackgroundColor({0.99f, 0.9f, 0.95f, 1});

    // The middle third of the menu panorama, scaled to cover the view.
    const float panoramaHeight = std::max(2.0f * kHalfHeight, 2.0f * halfWidth * 20.25f / 36.0f);
    // At 16:9 both limits give a height of 20; at 2:1 the width asks for 22.5, and the top and
    // bottom run past the view.
    Object& back = makeEmpty("MenuBackground", nullptr, {0, 0, 50});
    addMesh(back, croppedQuad({panoramaHeight * 36.0f / 20.25f, panoramaHeight}, {1.0f / 3.0f, 0}, {2.0f / 3.0f, 1}),
            pictureMaterial("backgrounds/Menu_panorama", eng::Color::white(), kOpaqueShader));

    text("Title", nullptr, {0, kHalfHeight - 1.7f, -12}, "Mane Street", 96, kTitleColour, 2.2f);

    // Three tiles above, two below, as large as the screen allows, under the title.
    constexpr float kBelowTitle = 6.4f;
    constexpr float kLabelHeight = 0.7f;
    constexpr float kRowGap = 0.5f;
    // The room left for each row once both labels and the row gap are taken off: (6.4 + 10 - 3.4 -
    // 0.5) / 2 = 6.25, which allows a width of 11.1.
    const float byHeight = (kBelowTitle + kHalfHeight - 2.0f * (kLabelGap + kLabelHeight) - kRowGap) / 2.0f;
    // The tightest limit wins. The four gaps are two between the tiles and one at each side: at
    // 16:9 that leaves 10.52, so the cap of 10.5 holds, while 4:3 gives 7.56.
    const float width =
        std::min({kMaxTileWidth, (2.0f * halfWidth - 4.0f * kGap) / 3.0f, byHeight * kSceneSize.x / kSceneSize.y});
    const float height = width * kSceneSize.y / kSceneSize.x;
    const float rowGap = height + kLabelGap + kLabelHeight + kRowGap;
    // With tiles 10.5 wide the rows are centred at about y 3.45 and -4.66.
    const float topRow = kBelowTitle - 0.5f * height;
    for (int i = 0; i < 5; ++i) {
        const bool upper = i < 3;
        // Both rows are centred on x 0. With a step of 11.5 the upper tiles stand at -11.5, 0 and
        // 11.5, the lower ones at -5.75 and 5.75.
        const float x = upper ? (static_cast<float>(i) - 1.0f) * (width + kGap)
                              : (static_cast<float>(i - 3) - 0.5f) * (width + kGap);
        tile(kPonies[static_cast<std::size_t>(i)], {x, upper ? topRow : topRow - rowGap}, width);
    }
}

void registerDevMenu(eng::World& world) {
    world.registerScene("Menu", [] { buildDevMenu(); });
}

} // namespace ms::content
