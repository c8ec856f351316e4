/*
 * Builds a notice scene from one row of a table: camera, meadow, board with picture and words,
 * back button and a black cover for the fade. The board object carries ComingSoonBoard and is also
 * the target of the cover's H_UI_DarkObj, which ties the fade's messages to the logic that leaves
 * the scene. Positions are worked out from the screen size once, while the scene is built.
 */
#include "content/menu/ComingSoonScene.h"

#include <algorithm>
#include <string>

#include "content/SceneKit.h"
#include "content/menu/ComingSoonBoard.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/SceneNames.h"
#include "game/flow/H_UI_DarkObj.h"
#include "game/flow/MenuNames.h"

namespace ms::content {

namespace {

using eng::Object;

constexpr float kBoardHalfHeight = 10.0f;
constexpr float kBoardCameraZ = -50.0f;
constexpr eng::Vec2 kBoardSize{23.3f, 15.0f}; // the board picture is 560 x 360
constexpr eng::Vec2 kBoardPicture{10.0f, 5.0f};
constexpr float kBackSize = 3.4f;
constexpr int kWordsPixels = 72;
constexpr float kWordsHeight = 1.9f;
constexpr eng::Color kWordsColour{0.45f, 0.25f, 0.12f, 1};
constexpr eng::Color kBoardSky{0.55f, 0.8f, 1.0f, 1};

struct ComingSoon {
    std::string_view scene;
    const char* picture; // the button's own picture, so the child knows what is coming
    const char* words;
};
constexpr ComingSoon kComingSoon[] = {
    {menunames::MoreApps, "MoreApps/MoreApps_en/MoreApps", "More games are coming soon!"},
};

void words(Object& parent, eng::Vec3 at, const std::string& s) {
    Object& o = makeEmpty("Words", &parent, at);
    auto& t = o.addComponent<eng::Text>(s);
    t.setFontSize(kWordsPixels);
    t.setPixelsPerUnit(static_cast<float>(kWordsPixels) / kWordsHeight);
    t.setColor(kWordsColour);
}

void buildComingSoon(const ComingSoon& c) {
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // Half the view's width in world units: 17.78 at 16:9, 13.33 at 4:3. A screen height of zero
    // falls back to 16:9 instead of dividing by zero.
    const float halfWidth = kBoardHalfHeight * (h > 0 ? w / h : 16.0f / 9.0f);

    Object& cam = makeEmpty(std::string(names::MainCamera), nullptr, {0, 0, kBoardCameraZ});
    cam.setTag(eng::Camera::kMainTag);
    auto& camera = cam.addComponent<eng::Camera>();
    camera.setOrthographic(true);
    camera.setOrthographicSize(kBoardHalfHeight);
    camera.setBackgroundColor(kBoardSky);

    // The meadow behind, the board with the button's picture and the words in front.
    const float backHeight = std::max(2.0f * kBoardHalfHeight, 2.0f * halfWidth * 20.25f / 66.0f);
    // At 16:9 the view is 35.56 wide and needs a height of only 10.9, so the 20 of the view's
    // height wins and the picture becomes 65.2 wide. The width decides only beyond an aspect of
    // about 3.26.
    makePicture("Meadow", nullptr, {0, 0, 20}, {backHeight * 66.0f / 20.25f, backHeight}, "backgrounds/Menu_meadow");
    Object& board = makePicture("Board", nullptr, {0, 0, 0}, kBoardSize, "menu/ComingSoon_board");
    makePicture("Picture", &board, {0, 2.2f, -1}, kBoardPicture, c.picture);
    words(board, {0, -2.6f, -1}, c.words);
    board.addComponent<ComingSoonBoard>();

    // The name must stay equal to the one ComingSoonBoard compares its ray hit with. At 16:9 the
    // centre lands at x -15.18, y 7.4, which leaves 0.9 to the top and left edges.
    Object& back = makePicture("ComingSoonBack", nullptr,
                               {-halfWidth + 0.9f + 0.5f * kBackSize, kBoardHalfHeight - 0.9f - 0.5f * kBackSize, -5},
                               {kBackSize, kBackSize}, "ui/BackButton");
    addBox(back, {}, eng::Vec2{kBackSize, kBackSize} * 0.9f, 0.4f);

    Object& dark = makeEmpty(std::string(names::DarkObj), nullptr, {0, 0, -10});
    addQuad(dark, {1, 1}, pictureMaterial("", eng::Color::black()));
    // The unit quad grows to the view plus two units on each side, 39.56 by 24 at 16:9. Its z of
    // -10 is nearer the camera than the button's -5, so the button darkens too.
    dark.setLocalScale({2.0f * halfWidth + 4.0f, 2.0f * kBoardHalfHeight + 4.0f, 1});
    dark.addComponent<H_UI_DarkObj>().target = &board;
}

} // namespace

void registerComingSoonScenes(eng::World& world) {
    // The builder may hold a reference to its row because the table is static and outlives the
    // registration.
    for (const ComingSoon& c : kComingSoon)
        if (!world.hasScene(std::string(c.scene)))
            world.registerScene(std::string(c.scene), [&c] { buildComingSoon(c); });
}

} // namespace ms::content
