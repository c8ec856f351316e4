/*
 * Builds the gallery: a wall of tiles, frame slots and decorations between two curtains, a
 * scrolling camera with its buttons, and the controller that receives all of these. The wall's
 * root is turned half a round, so root x becomes world -x, while the right curtain and the camera
 * limits are laid out in world axes. One screen class, found at the start, picks the camera's
 * start and is given to both the scroller and Z_Gallery. The empty marker objects made here carry
 * positions: slots, curtain references and camera limits. Registration adds the gallery templates
 * before the scene.
 */
#include "content/gallery/GalleryScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/SceneKit.h"
#include "content/SoundAssets.h"
#include "content/gallery/GalleryLayout.h"
#include "content/gallery/GalleryTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/SceneNames.h"
#include "game/flow/H_UI_DarkObj.h"
#include "game/flow/J_MENU_ScreenState.h"
#include "game/flow/MenuNames.h"
#include "game/flow/StartupNames.h"
#include "game/gallery/GalleryNames.h"
#include "game/gallery/GetPhoto_AutoSave.h"
#include "game/gallery/Z_Gallery.h"
#include "game/gallery/Z_Gallery_MoveCamera.h"

namespace ms::content {

namespace {

using eng::Object;
namespace gl = gallerylayout;
namespace gn = gallerynames;

constexpr eng::Color kGalleryBeyond{0.32f, 0.06f, 0.12f, 1}; // behind the curtains
constexpr eng::Vec3 kGalleryTurn{0, 180, 0};
constexpr const char* kGalleryDeleteClip = "gallery/Gallery_Delete";
constexpr const char* kGalleryOpenClip = "gallery/Gallery_Open";

// Looks the shape up by name; an unknown name falls back to the first entry, FlameA, so the
// reference stays valid.
const gl::FrameShape& galleryShape(std::string_view shape) {
    for (const gl::FrameShape& s : gl::kFrameShapes)
        if (s.shape == shape)
            return s;
    return gl::kFrameShapes[0];
}

// The root x of the right edge of the frames in slots 1 ... r.
float gallerySlotsEdge(int r) {
    // Takes the maximum over the slots because the two rows do not advance evenly to the right.
    // With the shapes noted beside kSlots, slot 1 (E) ends at 5.6 + 4.4 = 10.0 and slot 2 (C) at
    // 6.0 + 2.5 = 8.5, so r = 2 still gives 10.0. With r = 0 the result is 0.
    float edge = 0;
    for (int s = 1; s <= r; ++s) {
        const gl::FrameShape& shape = galleryShape(Z_Gallery::slotShape(s));
        edge = std::max(edge, gl::kSlots[static_cast<std::size_t>(s - 1)].x + 0.5f * shape.outer.x);
    }
    return edge;
}

// The root x of the curtain reference of RPos5 ... RPos15: the curtain's inner edge keeps
// kCurtainGap from the last frame on a 3:2 screen, given the table's shift for that screen class.
float galleryReferenceX(int reference) {
    // The index runs from 0 (RPos5) to 10 (RPos15). Indices 0 and 1 both measure five slots, 2 to
    // 9 measure index + 5 (index 2 gives 7), and 10 measures all the slots.
    const int r = reference == 10 ? Z_Gallery::kSlots : reference == 1 ? 5 : reference + 5;
    // The full wall is looked up as row 0, not by its slot count.
    const int row = reference == 10 ? 0 : r;
    // Class 1 is the 3:2 screen, the one for which the gap is exactly kCurtainGap.
    const float b = Z_Gallery::curtainPlace(row, 1).shift[1];
    return gallerySlotsEdge(r) + gl::kCurtainGap + b;
}

// Makes a child with an AudioSource of its own that stays silent until played; an empty clip path
// leaves it without a clip.
Object& galleryAudio(const char* name, Object& parent, const std::string& clip) {
    Object& o = makeEmpty(name, &parent);
    auto& source = o.addComponent<eng::AudioSource>();
    source.setPlayOnAwake(false);
    source.setLoop(false);
    if (!clip.empty())
        source.setClip(eng::Resources::load<eng::AudioClip>(clip));
    return o;
}

} // namespace

void buildGalleryScene() {
    const int width = eng::Screen::width();
    const int height = eng::Screen::height();
    // A height of zero would divide by zero, so 16:9 stands in for it.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 16.0f / 9.0f;
    const int screenClass = J_MENU_ScreenState::classify(width, height);
    // Half the view's width for each class: 13.5 for 4:3, about 15.19 for 3:2 and at least 18 for
    // the widest. Class 2 grows with the real screen, so 20:9 gives 22.5 and the camera limits
    // still fit.
    std::array<float, 3> halfWidths{};
    for (int c = 0; c < 3; ++c)
        halfWidths[static_cast<std::size_t>(c)] =
            gl::kHalfHeight *
            (c == 2 ? std::max(aspect, gl::kClassAspect[2]) : gl::kClassAspect[static_cast<std::size_t>(c)]);
    // Taken from the real aspect, not the class, because the fade has to cover the actual view.
    const float halfWidth = gl::kHalfHeight * aspect;

    // The wall's root faces the camera.
    Object& root = makeEmpty("GalleryRoot");
    root.setLocalEulerAngles(kGalleryTurn);

    Object& tiles = makeEmpty(std::string(gn::BG_BG1p), &root, {0, 0, gl::kTileZ});
    // Eight tiles centred from root x -20.4 to 51, together covering -25.5 to 56.1; their names
    // count from 0 although j starts at -2.
    for (int j = gl::kFirstTile; j <= gl::kLastTile; ++j) {
        Object& tile = makePicture("BG_Tile" + std::to_string(j - gl::kFirstTile), &tiles,
                                   {gl::kTileSize.x * static_cast<float>(j), 0, 0}, gl::kTileSize, "Gallery/WallTile");
        tile.setTag(tags::GalleryBG);
        addBox(tile, {}, gl::kTileSize, 0.2f);
    }
    for (int k = 0; k < 2; ++k) {
        // The strips are centred at root x 5 and 67 and meet at 36, so together they cover -26 to
        // 98 without a gap.
        const float x = gl::kFirstStripX + gl::kStripLength * (static_cast<float>(k) + 0.5f);
        makePicture("BG_Floor" + std::to_string(k), &root, {x, gl::kFloorY, gl::kWallStripZ}, gl::kFloorSize,
                    "Gallery/Floor");
        makePicture("BG_Rail" + std::to_string(k), &root, {x, gl::kRailY, gl::kWallStripZ}, gl::kRailSize,
                    "Gallery/Rail");
    }

    Object& frames = makeEmpty(std::string(gn::galleryFlameParent), &root, {0, 0, gl::kFrameZ});
    Object& decorations = makeEmpty("Decorations", &root);
    makePicture(std::string(gn::DoubleAwardA), &decorations,
                {Z_Gallery::kEmptyAward.x, Z_Gallery::kEmptyAward.y, gl::kDecorZ}, gl::kAwardSize,
                "Gallery/DoubleAwardA");
    makePicture(std::string(gn::Horse2p_2x2_Horse2pA), &decorations, {gl::kHorseAt.x, gl::kHorseAt.y, gl::kDecorZ},
                gl::kHorseSize, "Gallery/Horse2p");

    // The left curtain hangs from its anchor; the screen class shifts it.
    Object& anchor = makeEmpty("CurtainLAnchor", &root, {gl::kCurtainLAnchorX, 0, gl::kCurtainZ});
    Object& curtainL = makeEmpty("curtainL", &anchor);
    // Offset by half its width, so curtainL's origin is the drape's inner edge, the edge that the
    // shifts and the camera start are measured from.
    makePicture("Drape", &curtainL, {-0.5f * gl::kCurtainSize.x, 0, 0}, gl::kCurtainSize, "Gallery/Curtain");
    makePicture("Backstage", &curtainL, {-gl::kCurtainSize.x - 0.5f * gl::kBackstageSize.x, 0, gl::kBackstageZ},
                gl::kBackstageSize, "", kGalleryBeyond);

    // The right curtain is a root in world axes; its drape turns to the camera, mirrored.
    Object& curtainR = makeEmpty("curtainR");
    Object& drape =
        makePicture("Drape", &curtainR, {-0.5f * gl::kCurtainSize.x, 0, 0}, gl::kCurtainSize, "Gallery/Curtain");
    // The half turn faces the drape to the camera, and the negative x scale mirrors the picture.
    // The drape runs from the origin towards world -x, which is the screen's right, so here too
    // the origin is the inner edge.
    drape.setLocalEulerAngles(kGalleryTurn);
    drape.setLocalScale({-1, 1, 1});
    // Beyond it (when the screen is wider than a short wall) the stage is dark, in front of the wall.
    makePicture("Backstage", &curtainR, {-gl::kCurtainSize.x - 0.5f * gl::kBackstageSize.x, 0, -gl::kBackstageZ},
                gl::kBackstageSize, "", kGalleryBeyond);
    // Sits at the curtain's inner edge and moves with it.
    Object& cameraRightObj = makeEmpty("cameraRightObj", &curtainR);

    // The camera: at the wall's start, the screen's left edge showing a little of the left curtain.
    auto startX = [&](int c) {
        // Puts the screen's left edge kCurtainShown beyond the curtain's inner edge, then negates
        // root x into world x. For 4:3 with a shift of 0 the inner edge is at -1, so the camera
        // stands at world x -9.5 and its left edge shows root x -4, three units of curtain.
        const float inner = gl::kCurtainLAnchorX + Z_Gallery::kCurtainLX[static_cast<std::size_t>(c)];
        return -(inner - gl::kCurtainShown + halfWidths[static_cast<std::size_t>(c)]);
    };
    Object& cam = makeEmpty(std::string(names::MainCamera), nullptr, {startX(screenClass), 0, gl::kCameraZ});
    cam.setTag(eng::Camera::kMainTag);
    // Turned like the wall's root, so the camera looks along world -z and a positive local z on
    // its children lies in front of it.
    cam.setLocalEulerAngles(kGalleryTurn);
    auto& camera = cam.addComponent<eng::Camera>();
    camera.setOrthographic(true);
    camera.setOrthographicSize(gl::kHalfHeight);
    camera.setNearClipPlane(0.3f);
    camera.setFarClipPlane(200.0f);
    camera.setBackgroundColor(kGalleryBeyond);

    auto& scroller = cam.addComponent<Z_Gallery_MoveCamera>();
    scroller.screenState = screenClass;
    // Tables of pointers to the scroller's handles let one loop fill all twelve limits. Their rows
    // must follow the class order of halfWidths: 4:3, 3:2, then wide.
    eng::Handle<Object>* lefts[3][2] = {{&scroller.ipadLeftPosA, &scroller.ipadLeftPosB},
                                        {&scroller.iphone4LeftPosA, &scroller.iphone4LeftPosB},
                                        {&scroller.iphone5LeftPosA, &scroller.iphone5LeftPosB}};
    eng::Handle<Object>* rights[3][2] = {{&scroller.ipadRightPosA, &scroller.ipadRightPosB},
                                         {&scroller.iphone4RightPosA, &scroller.iphone4RightPosB},
                                         {&scroller.iphone5RightPosA, &scroller.iphone5RightPosB}};
    const char* classNames[3] = {"ipad", "iphone4", "iphone5"};
    for (int c = 0; c < 3; ++c) {
        const std::string n = classNames[c];
        // World x falls as the view moves right, so the limits descend from LeftPosA to RightPosB.
        // On the left A is the overshoot and B the resting limit; on the right it is the other way
        // round. For 4:3 the right pair lies at 10.5 and 8.5 from the curtain's inner edge, and as
        // children of curtainR both move along with it.
        const float b = startX(c);
        *lefts[c][0] = &makeEmpty(n + "LeftPosA", nullptr, {b + gl::kOvershoot, 0, 0});
        *lefts[c][1] = &makeEmpty(n + "LeftPosB", nullptr, {b, 0, 0});
        // The end follows the right curtain: the screen's right edge shows kCurtainShown of it.
        const float end = halfWidths[static_cast<std::size_t>(c)] - gl::kCurtainShown;
        *rights[c][0] = &makeEmpty(n + "RightPosA", &curtainR, {end, 0, 0});
        *rights[c][1] = &makeEmpty(n + "RightPosB", &curtainR, {end - gl::kOvershoot, 0, 0});
    }

    // Buttons in the top corners (Z_Gallery places them), the fade in front of them.
    Object& home = makePicture(std::string(gn::HomeButton), &cam, {0, 0, gl::kButtonDepth},
                               {gl::kHomeSize, gl::kHomeSize}, "ui/HoneButton");
    addBox(home, {}, eng::Vec2{gl::kHomeSize, gl::kHomeSize} * 0.9f, 0.4f);
    // Makes both states of the can alike, with the same place, size and tap box, so that swapping
    // them changes nothing but the picture.
    auto trash = [&](std::string_view name, const char* art) -> Object& {
        Object& t =
            makePicture(std::string(name), &cam, {0, 0, gl::kButtonDepth}, {gl::kTrashPicture, gl::kTrashPicture}, art);
        t.setLocalScale(Z_Gallery::kTrashRestScale);
        addBox(t, {}, eng::Vec2{gl::kTrashPicture, gl::kTrashPicture} * 0.9f, 0.4f);
        return t;
    };
    Object& trashOff = trash(gn::TrashCan_TtrunOff, "Gallery/TrashCan_TtrunOff");
    Object& trashOpen = trash(gn::TrashCan_Open, "Gallery/TrashCan_Open");
    // The wall starts with the closed can; the open one waits inactive in the same place.
    trashOpen.setActive(false);

    // The controller: photographs, wall and pointer, with its click and its two sounds.
    Object& control = makeEmpty("GalleryControl");
    // The click sits on the controller itself, while the delete and open sounds get child objects,
    // so each sound keeps its own source and clip.
    auto& click = control.addComponent<eng::AudioSource>();
    click.setPlayOnAwake(false);
    click.setClip(soundFieldClip("TapSound", "m_acTapCommon"));
    control.addComponent<GetPhoto_AutoSave>();
    auto& gallery = control.addComponent<Z_Gallery>();
    gallery.screenState = screenClass;
    gallery.btn_home = &home;
    gallery.btn_Trash_Open = &trashOpen;
    gallery.btn_Trash_Off = &trashOff;
    gallery.curtainR = &curtainR;
    gallery.curtainL = &curtainL;
    gallery.cameraRightObj = &cameraRightObj;
    gallery.galleryFlameParent = &frames;
    gallery.inputBlocker = std::string(menunames::LoadingCollider);
    for (int s = 0; s < Z_Gallery::kSlots; ++s) {
        // Slot names count from 1 and the arrays from 0, so flameObj1 stands at kSlots[0].
        // Z_Gallery::kSlots must not exceed the 15 positions of the layout.
        const eng::Vec2 at = gl::kSlots[static_cast<std::size_t>(s)];
        gallery.flameObj[static_cast<std::size_t>(s)] =
            &makeEmpty("flameObj" + std::to_string(s + 1), &root, {at.x, at.y, gl::kFrameZ});
    }
    // The order matters: entry k is RPos(k + 5), and the same k goes to galleryReferenceX.
    eng::Handle<Object>* refs[] = {
        &gallery.iphone5CurtainRPos5,  &gallery.iphone5CurtainRPos6,  &gallery.iphone5CurtainRPos7,
        &gallery.iphone5CurtainRPos8,  &gallery.iphone5CurtainRPos9,  &gallery.iphone5CurtainRPos10,
        &gallery.iphone5CurtainRPos11, &gallery.iphone5CurtainRPos12, &gallery.iphone5CurtainRPos13,
        &gallery.iphone5CurtainRPos14, &gallery.iphone5CurtainRPos15};
    for (int k = 0; k < static_cast<int>(std::size(refs)); ++k)
        *refs[k] =
            &makeEmpty("iphone5CurtainRPos" + std::to_string(k + 5), &root, {galleryReferenceX(k), 0, gl::kCurtainZ});
    gallery.deleteSound = galleryAudio("DeleteSound", control, kGalleryDeleteClip).getComponent<eng::AudioSource>();
    gallery.openSound = galleryAudio("OpenSound", control, kGalleryOpenClip).getComponent<eng::AudioSource>();
    // Optional: when instantiating gives null, loadingAnimation stays unset. Otherwise the
    // indicator starts hidden.
    if (Object* indicator = eng::Resources::instantiate(startup::LoadingIndicator)) {
        indicator->setActive(false);
        gallery.loadingAnimation = indicator;
    }

    // A child of the camera, so it follows the scrolling; at depth 6 it covers the buttons at
    // depth 10.
    Object& dark = makeEmpty(std::string(names::DarkObj), &cam, {0, 0, gl::kDarkDepth});
    addQuad(dark, {1, 1}, pictureMaterial("", eng::Color::black()));
    // Scales a unit quad to the view plus a margin of 2 on every side: at 16:9 it is 40 x 24.25
    // units over a view of 36 x 20.25.
    dark.setLocalScale({2.0f * (halfWidth + gl::kCoverMargin), 2.0f * (gl::kHalfHeight + gl::kCoverMargin), 1});
    // The fade object's target is the controller, which therefore has to exist by now.
    dark.addComponent<H_UI_DarkObj>().target = &control;
}

void registerGalleryScene(eng::World& world) {
    registerGalleryTemplates();
    world.registerScene(std::string(gn::Gallery), [] { buildGalleryScene(); });
}

} // namespace ms::content
