// Adds the photo booth to a freshly built play scene: its boards, tap areas, flash and filters, and
// PhotoTools with every reference it works with.
#include "content/play/AttachPhoto.h"

#include <array>
#include <string>

#include "content/SceneKit.h"
#include "content/animation/PonyRig.h"
#include "content/photo/BoothBoardFit.h"
#include "content/play/PlayLayout.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/GrayscaleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/SepiaEffect.h"
#include "engine/scene/Object.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"
#include "game/photo/BoothNames.h"
#include "game/photo/PhotoTools.h"

namespace ms::content {

namespace {

using namespace layout;
using eng::Object;

constexpr float kBoothIconRestScale = 0.8f; // the scale a booth icon settles to after a press
// Relative to the board: nearer the camera than the board's own quad, so the corner pieces show in
// front of it.
constexpr float kBoothCornerZ = -0.1f;
// Far larger than the view, which is 36 x 20.25 units on a 16:9 screen, so a quad centred on the
// origin covers it without being fitted.
constexpr float kBoothFlashSize = 400.0f;
constexpr float kBoothGlowThreshold = 0.7f;
constexpr float kBoothGlowIntensity = 0.8f;
// Corner pieces by board: board 0 is the young frame, 1 the film, 2 and 3 the stamps.
constexpr std::array<const char*, 4> kBoothCornerPictures = {"booth/frame_small_4", "booth/frame_small_1",
                                                             "booth/frame_small_2", "booth/frame_small_3"};
// Indexed by board like the pictures above, so entry 2 tints the corners of board 2. A new board
// needs an entry in both arrays.
constexpr std::array<eng::Color, 4> kBoothCornerColours = {
    {{1.0f, 0.93f, 0.55f, 1}, {0.92f, 0.92f, 0.95f, 1}, {1.0f, 0.82f, 0.92f, 1}, {0.82f, 1.0f, 0.74f, 1}}};
constexpr eng::Color kBoothFrameTint{1.0f, 0.55f, 0.8f, 1};

// Includes inactive objects and gives null for a name the scene lacks. Callers either store that
// null in a booth field or test for it.
Object* boothFind(std::string_view name) { return Object::findIncludingInactive(name); }

// Builds each board as a parent with a picture quad and four corner pieces, then hands the pieces
// both to the board's fitter and to the booth.
void buildBoothBoards(PhotoTools& booth) {
    const ViewFit view = fitScreen();
    // The boards' depth of -70 puts them in front of the pony at -40 and behind the toolbar at
    // -80.
    Object& root = makeEmpty("PhotoBoards", nullptr, {0, 0, kBoardsZ});
    booth.filter1_mat = pictureMaterial("booth/frame_small_tint", kBoothFrameTint);
    for (std::size_t i = 0; i < booth::kBoards.size(); ++i) {
        // Starts at the hidden height of -8, below the bottom edge of a 16:9 view, which is 18.9 -
        // 20.25 = -1.35.
        Object& board = makeEmpty(std::string(booth::kBoards[i]), &root, {view.center.x, kBoardHiddenY, 0});
        // Without a picture until the first frame is chosen; the booth loads them then.
        addQuad(board, {1, 1}, pictureMaterial(""));
        auto& fitter = board.addComponent<BoothBoardFit>();
        // One material per board, shared by its four corner pieces, so a change to it shows on all
        // of them.
        const auto cornerMat = pictureMaterial(kBoothCornerPictures[i], kBoothCornerColours[i]);
        for (int k = 0; k < 4; ++k) {
            // The name ends in board and corner number: corner 3 of board 2 ends in "2_3".
            Object& c = makeEmpty(std::string(booth::kFramePiecePrefix) + std::to_string(i) + "_" + std::to_string(k),
                                  &board, {0, 0, kBoothCornerZ});
            addQuad(c, {kBoardCornerSize, kBoardCornerSize}, cornerMat);
            fitter.corners.push_back(&c);
            // Pieces are appended in board order, four at a time. Starting from an empty list,
            // corner 3 of board 2 lands at index 2 x 4 + 3 = 11, so the loops must keep their
            // nesting.
            booth.frame_small.push_back(&c);
        }
        // Must follow the corner loop, because the fitter works on the corners pushed into it
        // there.
        fitter.fit(view.center.x, view.halfWidth());
        booth.photobooth[i] = &board;
    }
}

// The areas share one centre and size and so cover each other completely. That is why each starts
// inactive: whoever switches one on decides which area takes the tap.
void buildBoothTapAreas(PhotoTools& booth) {
    Object& root = makeEmpty("PhotoTapAreas", nullptr, {0, 0, kTapAreaZ});
    for (std::size_t i = 0; i < booth::kTapAreas.size(); ++i) {
        Object& area = makeEmpty(std::string(booth::kTapAreas[i]), &root);
        area.setLayer(layers::Booth);
        addBox(area, kTapAreaCenter, kTapAreaSize, 0.5f);
        area.setActive(false);
        booth.special_collider[i] = &area;
    }
}

void buildBoothFlash(PhotoTools& booth) {
    Object& flash = makeEmpty(std::string(booth::kFlash), nullptr, {0, 0, kFlashZ});
    // White with alpha 0: the plane is in place from the start but invisible until its alpha is
    // raised.
    addQuad(flash, {kBoothFlashSize, kBoothFlashSize}, pictureMaterial("", eng::Color{1, 1, 1, 0}));
    booth.photobgwhite = &flash;
}

// The filter camera's three effects, all off until a filter is chosen.
void addBoothFilters(PhotoTools& booth) {
    // Without this camera filter_cam is left unset, and the rest of the booth is still built.
    Object* cam = boothFind(names::Camera_Filter);
    if (!cam) {
        eng::logWarning("attachPlayPhoto: no filter camera; the booth's filters change nothing");
        return;
    }
    cam->addComponent<eng::GrayscaleEffect>().setEnabled(false);
    // A gentle glow: only the brightest parts shine, so the pony's colours stay.
    auto& glow = cam->addComponent<eng::GlowEffect>();
    glow.threshold = kBoothGlowThreshold;
    glow.intensity = kBoothGlowIntensity;
    glow.setEnabled(false);
    cam->addComponent<eng::SepiaEffect>().setEnabled(false);
    booth.filter_cam = cam;
}

// Stores the background and frame icons in the order of their name lists, so index i means the
// same entry in both, and brings the icons to their resting scale.
void findBoothIcons(PhotoTools& booth) {
    for (std::size_t i = 0; i < booth::kBackgroundIcons.size(); ++i)
        booth.photobackground[i] = boothFind(booth::kBackgroundIcons[i]);
    for (std::size_t i = 0; i < booth::kFrameIcons.size(); ++i)
        booth.photoboothicon[i] = boothFind(booth::kFrameIcons[i]);
    booth.phototools = boothFind(booth::kIconRow);
    int missing = 0;
    // Takes a handle so that stored icons and fresh lookups go through the same path; a null one
    // is counted instead of scaled.
    auto rest = [&missing](const eng::Handle<Object>& h) {
        if (Object* o = h.get())
            o->setLocalScale({kBoothIconRestScale, kBoothIconRestScale, kBoothIconRestScale});
        else
            ++missing;
    };
    for (const auto& h : booth.photobackground)
        rest(h);
    for (const auto& h : booth.photoboothicon)
        rest(h);
    // The filter and camera icons are only scaled here and not kept in a booth field.
    rest(boothFind(booth::kFilterIcon));
    rest(boothFind(booth::kCameraIcon));
    // One warning with the total. The icon row in phototools is not part of the count.
    if (missing > 0)
        eng::logWarning("attachPlayPhoto: " + std::to_string(missing) + " booth icons are missing");
}

} // namespace

// Adds the booth component first, then fills it: plain lookups here, built parts through the
// helpers, which all write into the same PhotoTools.
void attachPlayPhoto(int ponyscene) {
    Object* page = boothFind(names::ToolbarPhoto);
    if (!page) {
        eng::logWarning("attachPlayPhoto: no \"ToolbarPhoto\"; the scene has no photo booth");
        return;
    }
    PhotoTools& booth = page->addComponent<PhotoTools>();
    // Covers two layers because the icons and the tap areas from buildBoothTapAreas, which are on
    // the Booth layer, are on different ones.
    booth.toollayer = layers::mask(layers::Tool) | layers::mask(layers::Booth);
    booth.background = boothFind("Background");
    booth.bt_camera = boothFind(names::CameraButton);
    booth.bt_home = boothFind(names::HoneButton);
    booth.toolbar_nav = boothFind("ToolBarRoot/ToolbarFrame");
    booth.toolbartool = boothFind(names::Toolbar);
    booth.audiogm = boothFind("AudioBackground");
    // The animator is read once here, so it must already be on the pony's root. If no root is
    // found, both pony fields keep their defaults.
    if (Object* pony = findPonyRoot(ponyscene)) {
        booth.pony = pony;
        booth.ponyanim = pony->getComponent<eng::Animator>();
    }
    findBoothIcons(booth);
    buildBoothBoards(booth);
    buildBoothTapAreas(booth);
    buildBoothFlash(booth);
    addBoothFilters(booth);
}

} // namespace ms::content
