/*
 * Builds the wall of framed pictures and turns pointer presses on it into opening, deleting or
 * leaving. SetStart sizes the wall from the photograph count and ends in SetFramePOS, which
 * creates the frames and fills photoFrames, the index that the thumbnail code relies on. From then
 * on update runs press, held and release in that order; they share the hit flags, the pressed
 * points and two delayed calls whose pending state tells a tap from a long press. Scene changes
 * load in the background with activation held back until the screen is dark. lateUpdate records
 * the camera for the next frame's held test and requests thumbnails near the view.
 */
#include "game/gallery/Z_Gallery.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tween.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/flow/FlowMessages.h"
#include "game/gallery/GalleryMessages.h"
#include "game/gallery/GalleryNames.h"
#include "game/gallery/GetPhoto_AutoSave.h"
#include "game/gallery/Z_Gallery_Flame.h"

namespace {

namespace gn = gallerynames;

bool nameHas(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

bool isFrameName(std::string_view name) {
    return nameHas(name, gn::FlameCollider) || nameHas(name, gn::DecorationFlame);
}

// A photograph frame is near the view when its centre lies within this many half widths of the view
// from the camera: the frames on screen and half a screen on either side.
constexpr float kThumbnailReach = 2.0f;

} // namespace

// The delayed calls are queued and cancelled by these same message keys, so OpenTrash,
// PrepareToDelete and ChangeScene need their entries here even when no other object sends them.
void Z_Gallery::bindMessages(eng::MessageTable<Z_Gallery>& t) {
    t.on(msg::SetStart, &Z_Gallery::SetStart);
    t.on(msg::OpenTrash, &Z_Gallery::OpenTrash);
    t.on(msg::CloseTrash, &Z_Gallery::CloseTrash);
    t.on(msg::PrepareToDelete, &Z_Gallery::PrepareToDelete);
    t.on(msg::ChangeScene, &Z_Gallery::ChangeScene);
    t.on(msg::FinishFadeToDark, &Z_Gallery::FinishFadeToDark);
    t.on(msg::FinishFadeToBright, &Z_Gallery::FinishFadeToBright);
}

// Slots count from 1, hence the -1 on the index. A number outside 1 ... 15 is clamped to the
// nearest end instead of reading past the table.
std::string_view Z_Gallery::slotShape(int slot) {
    static constexpr std::array<std::string_view, kSlots> kSlotShapes = {
        "FlameE", "FlameC", "FlameA", "FlameG", "FlameD", "FlameD", "FlameA", "FlameC",
        "FlameF", "FlameD", "FlameA", "FlameC", "FlameD", "FlameA", "FlameC"};
    return kSlotShapes[static_cast<std::size_t>(std::clamp(slot, 1, kSlots) - 1)];
}

// From remainder 7 up, the reference index is r - 5, the marker of the last occupied slot;
// remainder 0 means a full last section and takes index 10. Remainders 1 to 4 have no marker of
// their own and shift away from index 0 instead. Since the wall has at least the five decoration
// frames, a remainder below 5 comes with one or more full sections before it.
Z_Gallery::CurtainPlace Z_Gallery::curtainPlace(int r, int g) {
    switch (r) {
    case 0:
        return {10, {-2.1f, -0.9f, 1.2f}};
    case 1:
        return {0, {16.0f, 17.0f, 19.0f}};
    case 2:
        return {0, {11.0f, 12.0f, 14.0f}};
    case 3:
        return {0, {6.0f, 7.0f, 9.0f}};
    case 4:
        return {0, {4.0f, 5.0f, 7.5f}};
    case 5:
    case 6:
        return g == 0 ? CurtainPlace{0, {-2.0f, -1.0f, 0.0f}} : CurtainPlace{0, {0.0f, 0.0f, 0.0f}};
    case 7:
        return {2, {-2.0f, -0.5f, 1.3f}};
    case 8:
        return {3, {-2.2f, -1.1f, 1.0f}};
    case 9:
        return {4, {-1.9f, -0.5f, 1.5f}};
    case 10:
        return {5, {-2.2f, -0.9f, 1.3f}};
    case 11:
        return {6, {-1.8f, -0.5f, 1.7f}};
    case 12:
        return {7, {-1.8f, -0.5f, 1.7f}};
    case 13:
        return {8, {-2.1f, -0.9f, 1.3f}};
    default:
        return {9, {-2.1f, -0.9f, 1.2f}};
    }
}

// Gives null both for an index outside the table and for a handle that is not set; SetFramePOS
// then leaves the curtain where it is.
eng::Object* Z_Gallery::curtainReference(int index) const {
    const eng::Handle<eng::Object>* refs[] = {&iphone5CurtainRPos5,  &iphone5CurtainRPos6,  &iphone5CurtainRPos7,
                                              &iphone5CurtainRPos8,  &iphone5CurtainRPos9,  &iphone5CurtainRPos10,
                                              &iphone5CurtainRPos11, &iphone5CurtainRPos12, &iphone5CurtainRPos13,
                                              &iphone5CurtainRPos14, &iphone5CurtainRPos15};
    return index >= 0 && index < static_cast<int>(std::size(refs)) ? refs[index]->get() : nullptr;
}

// Two passes, and the second wins: a texture whose whole name equals a known picture replaces what
// the file word found. Within the first pass the earliest word in kFileWordOrder that occurs
// anywhere in the name decides, so the order of that table matters. The look name differs too: the
// first pass keeps the photograph's own name, the second the table's picture name.
Z_Gallery::Opening Z_Gallery::chooseOpening(std::string_view pictureName, std::string_view textureName) {
    Opening o;
    for (const gn::GalleryPony& p : gn::kFileWordOrder)
        if (nameHas(pictureName, p.fileWord)) {
            o.scene = std::string(p.scene);
            o.autoloadname = std::string(pictureName);
            break;
        }
    std::string upper(textureName);
    // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const gn::GalleryPony& p : gn::kPictureOrder)
        if (upper == p.pictureName) {
            o.scene = std::string(p.scene);
            o.autoloadname = std::string(p.pictureName);
            break;
        }
    return o;
}

// A name without the photograph ending comes back unchanged and would then be the photograph
// itself, which is why deletePhoto checks the ending before calling this.
std::string Z_Gallery::lookFileOf(std::string_view photoName) {
    std::string look(photoName);
    if (look.ends_with(gn::PhotoExtension))
        look.replace(look.size() - gn::PhotoExtension.size(), gn::PhotoExtension.size(), gn::LookExtension);
    return look;
}

void Z_Gallery::SetStart() {
    eng::Platform::setTargetFrameRate(kFrameRate);
    eng::Input::setMultiTouchEnabled(false);
    // A visit that ended in the delete mode must not leave the next one wobbling with the can open.
    trashIsOpen = false;
    Z_Gallery_Flame::isShaking = false;
    getphoto = object().getComponent<GetPhoto_AutoSave>();
    // Without the photograph component the wall still gets its decoration frames. SetFramePOS
    // takes all its counts from this value, so it must be set before that call.
    frameNumber = (getphoto.get() ? getphoto.get()->count : 0) + kDecorationFrames;

    const int c = std::clamp(screenState, 0, 2);
    platformString = std::string(gn::kPrefixes[static_cast<std::size_t>(c)]);
    auto setLocalX = [](const eng::Handle<eng::Object>& h, float x) {
        if (eng::Object* o = h.get()) {
            eng::Vec3 p = o->localPosition();
            p.x = x;
            o->setLocalPosition(p);
        }
    };
    setLocalX(curtainL, kCurtainLX[static_cast<std::size_t>(c)]);
    setLocalX(cameraRightObj, kCameraRightX[static_cast<std::size_t>(c)]);

    // The buttons sit a tenth of the screen height in from their corner, each at its own depth.
    if (eng::Camera* cam = eng::Camera::main()) {
        const float w = static_cast<float>(std::max(1, eng::Screen::width()));
        const float h = static_cast<float>(eng::Screen::height());
        // Viewport x is a fraction of the width, so a distance given in screen heights is rescaled
        // by h / w. On a 1024 x 768 screen this gives 0.075, which is 76.8 pixels, the same as 0.1
        // of the height.
        const float inset = kButtonInset * h / w;
        auto place = [cam](const eng::Handle<eng::Object>& b, float vx, float vy) {
            if (eng::Object* o = b.get()) {
                // The button's own depth is fed back into the conversion, so it moves across the
                // view without coming nearer to the camera or going further away.
                const float depth = cam->worldToViewportPoint(o->position()).z;
                o->setPosition(cam->viewportToWorldPoint({vx, vy, depth}));
            }
        };
        place(btn_home, inset, 1.0f - kButtonInset);
        place(btn_Trash_Open, 1.0f - inset, 1.0f - kButtonInset);
        place(btn_Trash_Off, 1.0f - inset, 1.0f - kButtonInset);
    }
    // Comes last because the layout reads frameNumber and platformString.
    SetFramePOS();
}

// Runs in a fixed order: slot positions, extra wall sections and tiles, frames, then the curtain.
// Nothing made by an earlier call is removed, so a second call would add another set of sections,
// tiles and frames.
void Z_Gallery::SetFramePOS() {
    // Only the first 15 entries are ever filled or read; frames in later sections reuse them with
    // an offset. A slot that is not set leaves a zero vector, and its frames are then placed
    // relative to the world origin.
    flamePos.assign(static_cast<std::size_t>(frameNumber), eng::Vec3{});
    for (int j = 0; j < kSlots && j < frameNumber; ++j)
        if (eng::Object* slot = flameObj[static_cast<std::size_t>(j)].get())
            flamePos[static_cast<std::size_t>(j)] = slot->position();
    // Twelve photographs make 17 frames: one full section and a remainder of 2.
    galleryInt = frameNumber / kSlots;
    galleryRemainder = frameNumber % kSlots;

    // Counting starts at 1 because section 0 gets no copy. The copies hang under the right
    // curtain, so they move along when the curtain is placed at the end.
    for (int i = 1; i <= galleryInt; ++i)
        if (eng::Object* section = eng::Resources::instantiate(gn::GalleryElement, curtainR.get())) {
            section->setName(std::string(gn::SectionPrefix) + std::to_string(i));
            section->setLocalPosition({kSectionWidth * static_cast<float>(i), 0, 0});
        }
    eng::Object* tiles = eng::Object::findIncludingInactive(gn::BG_BG1p);
    // Six tiles of 10.2 cover 61.2 units, slightly more than the 59.9 of a section, so the
    // background has no gap at a section's end.
    for (int j = 1; j <= kTilesPerSection * galleryInt; ++j)
        if (eng::Object* tile = eng::Resources::instantiate(gn::GalleryBackGround, tiles))
            tile->setLocalPosition({kTileWidth * static_cast<float>(j), 0, 0});

    GetPhoto_AutoSave* photos = getphoto.get();
    photoFrames.clear();
    for (int j = 0; j < frameNumber; ++j) {
        // Frame j = 17 lands in slot 3 of section 1: 17 % 15 + 1 = 3 and 17 / 15 = 1.
        const int s = j % kSlots + 1;
        newGalleryCount = j / kSlots;
        // Decoration frames use the iPad templates on every screen class; only the photographs'
        // frames follow platformString.
        const std::string_view prefix = j < kDecorationFrames ? gn::IpadPrefix : std::string_view(platformString);
        const std::string path = std::string(gn::FrameFolder) + std::string(prefix) + std::string(slotShape(s));
        eng::Object* frame = eng::Resources::instantiate(path, galleryFlameParent.get());
        if (!frame) {
            eng::logWarning("Z_Gallery: no frame template \"" + path + "\"");
            // An empty handle keeps photoFrames in step with the photograph list; without it every
            // later photograph would be matched to its neighbour's frame.
            if (j >= kDecorationFrames)
                photoFrames.emplace_back();
            continue;
        }
        if (j >= kDecorationFrames) {
            const int p = j - kDecorationFrames;
            // deletePhoto reads this number back from the name to find the photograph, so the
            // prefix and the plain decimal suffix must stay as they are. Frame 7 carries
            // photograph 2.
            frame->setName(std::string(gn::FlameCollider) + std::to_string(p));
            if (eng::Object* picture = frame->child(0)) {
                if (photos && p < static_cast<int>(photos->photonames.size())) {
                    // Naming the picture after its file is what lets chooseOpening find the pony's
                    // word in it and hand the name on as the look to load.
                    picture->setName(photos->photonames[static_cast<std::size_t>(p)]);
                    if (auto* r = picture->getComponent<eng::Renderer>())
                        r->material()->setMainTexture(photos->photos[static_cast<std::size_t>(p)]);
                }
            }
            photoFrames.emplace_back(frame);
        }
        // Adds the section's offset to the slot's place in section 0: a frame in slot 3 of section
        // 1 stands 59.9 units towards -x from slot 3's own position.
        frame->setPosition(flamePos[static_cast<std::size_t>(s - 1)] +
                           eng::Vec3{kSectionStepX * static_cast<float>(newGalleryCount), 0, 0});
    }

    const int r = galleryRemainder;
    const int g = galleryInt;
    // Five frames and no full section means there are no photographs at all, so the decoration
    // pieces are spread over the empty wall.
    if (r == 5 && g == 0) {
        const std::pair<std::string_view, eng::Vec3> pieces[] = {{gn::ipad_FlameEClone, kEmptyFlameE},
                                                                 {gn::IPad_FlameAClone, kEmptyFlameA},
                                                                 {gn::DoubleAwardA, kEmptyAward},
                                                                 {gn::Horse2p_2x2_Horse2pA, kEmptyHorse}};
        for (const auto& [name, at] : pieces)
            if (eng::Object* o = eng::Object::findIncludingInactive(name))
                o->setLocalPosition(at);
    }
    const CurtainPlace place = curtainPlace(r, g);
    eng::Object* ref = curtainReference(place.reference);
    eng::Object* curtain = curtainR.get();
    if (ref && curtain) {
        const float b = place.shift[static_cast<std::size_t>(std::clamp(screenState, 0, 2))];
        // With remainder 0 the last full section is the one the curtain closes, so it counts one
        // section less: 30 frames give g = 2 but a shift of one section, while 32 frames give g =
        // 2 and a shift of two.
        const int sections = r == 0 ? g - 1 : g;
        const eng::Vec3 at = ref->position();
        curtain->setPosition({at.x + b - kSectionWidth * static_cast<float>(sections), at.y, at.z});
    } else {
        eng::logWarning("Z_Gallery: the right curtain or its reference is missing; the curtain stays");
    }
}

// Changes only the flag and which of the two buttons is visible. The wobble is started separately
// by PrepareToDelete, so entering the delete mode takes both calls.
void Z_Gallery::OpenTrash() {
    trashIsOpen = true;
    if (eng::Object* o = btn_Trash_Open.get())
        o->setActive(true);
    if (eng::Object* o = btn_Trash_Off.get())
        o->setActive(false);
}

void Z_Gallery::CloseTrash() {
    trashIsOpen = false;
    if (eng::Object* o = btn_Trash_Open.get())
        o->setActive(false);
    if (eng::Object* o = btn_Trash_Off.get())
        o->setActive(true);
}

void Z_Gallery::PrepareToDelete() {
    // Puts the pressed point far from the wall, so that lifting the finger after a long press
    // fails the tap test in onRelease and does not close the can that has just opened.
    keyDownHitPoint = kLongPressDone;
    if (eng::Object* parent = galleryFlameParent.get())
        for (eng::Object* frame : parent->children())
            frame->sendMessageOptional(msg::SetShake);
}

void Z_Gallery::stopShakeAll() {
    if (eng::Object* parent = galleryFlameParent.get())
        for (eng::Object* frame : parent->children())
            frame->sendMessageOptional(msg::StopShake);
}

void Z_Gallery::cancelLongPress() {
    cancelInvoke(msg::PrepareToDelete);
    cancelInvoke(msg::OpenTrash);
}

void Z_Gallery::click() {
    if (auto* source = object().getComponent<eng::AudioSource>())
        source->play();
}

// Callers ignore the result: a missing resource is only logged and the scene change goes on
// without the blocker.
eng::Object* Z_Gallery::createInputBlocker() {
    eng::Object* blocker = inputBlocker.empty() ? nullptr : eng::Resources::instantiate(inputBlocker);
    if (!blocker) {
        eng::logWarning("Z_Gallery: no input blocker resource \"" + inputBlocker + "\"");
        return nullptr;
    }
    if (eng::Camera* cam = eng::Camera::main()) {
        blocker->setParent(&cam->object(), false);
        blocker->setLocalPosition({0, 0, kBlockerDepth});
        blocker->setLocalRotation({});
    }
    return blocker;
}

// Returns true only when the hit has an object, so callers may dereference out.object() without a
// check of their own. It also overwrites the shared ray.
bool Z_Gallery::castPointer(eng::RaycastHit& out) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return false;
    ray = cam->screenPointToRay(eng::Input::pointerPosition());
    return eng::Physics::raycast(ray, out) && out.object();
}

// The order matters when several of these hold in one frame: a press sets hitFlamePos before
// onHeld measures from it, and onHeld can cancel the long press before onRelease asks whether it
// is still pending.
void Z_Gallery::update() {
    if (eng::Input::getBackKeyDown())
        onBackKey();
    if (eng::Input::pointerDown())
        onPress();
    if (eng::Input::pointerHeld())
        onHeld();
    if (eng::Input::pointerUp())
        onRelease();
}

void Z_Gallery::onBackKey() {
    click();
    leaveForMenu();
}

void Z_Gallery::leaveForMenu() {
    createInputBlocker();
    if (eng::Object* dark = eng::Object::find(names::DarkObj))
        dark->sendMessage(msg::TurnDark);
    else
        eng::logWarning("Z_Gallery: no \"DarkObj\" to fade; the menu waits for it");
    eng::World& world = eng::World::current();
    if (!world.hasScene(std::string(gn::Menu))) {
        eng::logWarning("Z_Gallery: no scene \"Menu\"");
        return;
    }
    // The load starts at once but may not activate; FinishFadeToDark releases it, so the old scene
    // stays in place until the fade has ended.
    auto load = world.loadSceneAsync(std::string(gn::Menu));
    load->allowSceneActivation = false;
    asyn = load;
}

void Z_Gallery::FinishFadeToDark() {
    if (auto load = asyn.lock())
        load->allowSceneActivation = true;
}

void Z_Gallery::onPress() {
    if (!castPointer(hit))
        return;
    eng::Object& o = *hit.object();
    const std::string& name = o.name();
    keyDownHitPoint = hit.point;
    if (o.compareTag(tags::GalleryBG))
        lateHitPoint = hit.point; // the camera's scroller stops its own glide
    if (name == gn::HomeButton) {
        click();
        hitHomeBtn = true;
        hithome = &o;
        Bigger(&o);
    } else if (isFrameName(name)) {
        click();
        hitFlamePos = hit.point;
        // Skipped while a long press is already pending or the frames already wobble, so a press
        // in delete mode queues nothing. onRelease then finds no pending call and does not open
        // the frame.
        if (!isInvoking(msg::PrepareToDelete) && !Z_Gallery_Flame::isShaking) {
            invoke(msg::OpenTrash, kLongPress);
            invoke(msg::PrepareToDelete, kLongPress);
        }
    }
    if (name == gn::TrashCan_TtrunOff) {
        click();
        hitTrashOffBtn = true;
        // The pressed button is hidden by the swap and its twin takes over the animation, growing
        // to 1.1 times the pressed button's scale: from 1.59 to about 1.75.
        const eng::Vec3 pressed = o.localScale();
        OpenTrash();
        hitTrash = btn_Trash_Open;
        Bigger(hitTrash.get(), pressed * kTrashPressed);
    }
    // The name still belongs to the button that was pressed, so the swap above cannot make this
    // branch run as well and undo it.
    if (name == gn::TrashCan_Open) {
        click();
        hitTrashOpenBtn = true;
        const eng::Vec3 pressed = o.localScale();
        CloseTrash();
        hitTrash = btn_Trash_Off;
        Bigger(hitTrash.get(), pressed * kTrashPressed);
    }
    if (name == gn::Delete_X)
        click();
}

void Z_Gallery::onHeld() {
    // The wall is measured as it stood at the end of the last frame, before this frame's scroll: a
    // finger dragging the wall then moves off the point it pressed, as a finger held still does not.
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return;
    ray = cam->screenPointToRay(eng::Input::pointerPosition());
    // Moves the ray back to where the camera stood: if the camera went from x = 3 to x = 5, the
    // origin shifts by -2. In the first frame nothing has been recorded yet and the current
    // position is used.
    if (lastCameraSet_)
        ray.origin = ray.origin + (lastCameraPosition_ - cam->object().position());
    eng::RaycastHit now;
    if (!eng::Physics::raycast(ray, now) || !now.object())
        return;
    const std::string& name = now.object()->name();
    // Reaching the bare wall ends the long press at once; on other objects the finger may stray up
    // to kTapSlop from the pressed point.
    if (name == gn::GalleryBackGroundClone || nameHas(name, gn::BackgroundWord))
        cancelLongPress();
    else if (eng::Vec3::distance(now.point, hitFlamePos) > kTapSlop)
        cancelLongPress();
}

// Settles the buttons first, wherever the finger is lifted, and then acts on the object under it.
// The flags from onPress tell where the press began, and they are cleared on every path so that
// the next press starts fresh.
void Z_Gallery::onRelease() {
    if (hitHomeBtn)
        Smaller(hithome.get());
    if (hitTrashOffBtn || hitTrashOpenBtn)
        Smaller(hitTrash.get(), kTrashRestScale);

    if (castPointer(hit)) {
        eng::Object& o = *hit.object();
        const std::string& name = o.name();
        // Requires the press to have begun on the button too. loadMenu turns false for good, so
        // the home button starts the menu load once.
        if (name == gn::HomeButton && hitHomeBtn && loadMenu) {
            loadMenu = false;
            if (auto* collider = o.getComponent<eng::Collider>())
                collider->setEnabled(false);
            leaveForMenu();
        } else if (hitTrashOpenBtn) {
            // The can was already swapped when it was pressed, so a finger still on it now meets
            // the closed button. That confirms the closing; lifting it elsewhere takes the swap
            // back.
            if (name == gn::TrashCan_TtrunOff) {
                CloseTrash();
                stopShakeAll();
            } else {
                OpenTrash();
            }
        } else if (hitTrashOffBtn) {
            // The mirror case: the open button under the finger confirms, and only then do the
            // frames start to wobble.
            if (name == gn::TrashCan_Open) {
                PrepareToDelete();
                OpenTrash();
            } else {
                CloseTrash();
            }
        } else if (name == gn::Delete_X) {
            deletePhoto(o);
        } else if (o.compareTag(tags::GalleryBG)) {
            // A call that is still pending means the finger was lifted within a second and did not
            // stray, which is a tap. The test has to come before cancelLongPress below clears it.
            if (isFrameName(name) && isInvoking(msg::PrepareToDelete))
                openFrame(o);
            if (eng::Vec3::distance(hit.point, keyDownHitPoint) <= kTapSlop) {
                CloseTrash();
                stopShakeAll();
            }
        }
    }

    hitFlamePos = kNoPress;
    if (!hitTrashOffBtn)
        cancelLongPress();
    hitHomeBtn = hitTrashOpenBtn = hitTrashOffBtn = false;
}

// Expects the button under the picture and the picture under the frame, as the photograph's number
// stands in the frame's name.
void Z_Gallery::deletePhoto(eng::Object& deleteButton) {
    eng::Object* picture = deleteButton.parent();
    eng::Object* frame = picture ? picture->parent() : nullptr;
    GetPhoto_AutoSave* photos = getphoto.get();
    if (!frame || !photos)
        return;
    const std::string& frameName = frame->name();
    int p = -1;
    if (frameName.starts_with(gn::FlameCollider)) {
        const char* first = frameName.data() + gn::FlameCollider.size();
        const char* last = frameName.data() + frameName.size();
        // The whole rest of the name must be a number: "12" gives 12, while "12a" or an empty rest
        // gives -1. A negative number parses but is turned away by the range check.
        const auto [end, ec] = std::from_chars(first, last, p);
        if (ec != std::errc() || end != last)
            p = -1;
    }
    if (p < 0 || p >= static_cast<int>(photos->photonames.size())) {
        eng::logWarning("Z_Gallery: \"" + frameName + "\" is not a photograph's frame; nothing is deleted");
        return;
    }
    // Only names the gallery listed itself are removed: the photograph and its look file.
    const std::string& photo = photos->photonames[static_cast<std::size_t>(p)];
    if (!eng::Files::isPlainFileName(photo) || !photo.ends_with(gn::PhotoExtension)) {
        eng::logWarning("Z_Gallery: refusing to delete \"" + photo + "\"");
        return;
    }
    // The look goes first: the booth writes the photograph before its look, so a stop between the two
    // deletions leaves a photograph without a look, which the wall shows and opens with the default
    // look, never a look file whose photograph is gone.
    eng::Files::deleteFile(lookFileOf(photo));
    eng::Files::deleteFile(photo);
    // photonames keeps its entry, so the numbers in the other frames' names still point to the
    // right photographs.
    photos->thumbnails.forget(p);
    if (eng::AudioSource* sound = deleteSound.get())
        sound->play();
    // The frame shrinks to nothing but is not destroyed, and its handle stays in photoFrames.
    eng::Tween::scale(frame, 0.0f, kShrinkTime).ease(eng::Ease::OutExpo);
}

void Z_Gallery::openFrame(eng::Object& frame) {
    eng::Object* picture = frame.child(0);
    if (!picture) {
        eng::logWarning("Z_Gallery: the frame \"" + frame.name() + "\" has no picture");
        return;
    }
    // Stays empty when the renderer, material or texture is missing; chooseOpening then has only
    // the picture's name to go by.
    std::string textureName;
    if (auto* r = picture->getComponent<eng::Renderer>())
        if (const auto& m = r->sharedMaterial())
            if (const auto tex = m->mainTexture())
                textureName = tex->name();
    const Opening o = chooseOpening(picture->name(), textureName);
    if (!o.autoloadname.empty())
        Pub_FindName::autoloadname = o.autoloadname;
    if (eng::AudioSource* sound = openSound.get())
        sound->play();
    LoadScene(o.scene);
}

// Fades with its own tween and switches by timer, not by waiting for FinishFadeToDark. The fade
// takes 1.5 s and the switch comes after 1.6 s, so the screen is dark for a tenth of a second
// first; kChangeSceneDelay must stay above kFadeTime.
void Z_Gallery::LoadScene(const std::string& sceneName) {
    createInputBlocker();
    if (eng::Object* indicator = loadingAnimation.get())
        indicator->setActive(true);
    eng::World& world = eng::World::current();
    if (sceneName.empty() || !world.hasScene(sceneName)) {
        eng::logWarning("Z_Gallery: cannot load the scene \"" + sceneName + "\"");
        cancelInvoke();
    } else {
        auto load = world.loadSceneAsync(sceneName);
        load->allowSceneActivation = false;
        asyn = load;
    }
    if (eng::Object* dark = eng::Object::find(names::DarkObj))
        eng::Tween::fade(dark, 1.0f, kFadeTime).ease(eng::Ease::Linear);
    invoke(msg::ChangeScene, kChangeSceneDelay);
}

void Z_Gallery::ChangeScene() {
    if (auto load = asyn.lock())
        load->allowSceneActivation = true;
    else
        cancelInvoke();
}

void Z_Gallery::Bigger(eng::Object* button) {
    if (!button)
        return;
    // Ends any tween still running on the button, so a quick press and release do not leave two of
    // them driving the scale.
    eng::Tween::cancelAll(button);
    eng::Tween::scale(button, kHomeBig, kHomeBigTime).ease(eng::Ease::OutElastic);
}

void Z_Gallery::Smaller(eng::Object* button) {
    if (!button)
        return;
    eng::Tween::cancelAll(button);
    eng::Tween::scale(button, 1.0f, kHomeSmallTime).ease(eng::Ease::OutBack);
}

void Z_Gallery::Bigger(eng::Object* button, eng::Vec3 size) {
    if (!button)
        return;
    eng::Tween::cancelAll(button);
    eng::Tween::scale(button, size, kTrashBigTime).ease(eng::Ease::OutElastic);
}

// Shares the growing animation because only the target differs: the trash can rests at 1.59, not
// at the scale of 1 used by the other Smaller.
void Z_Gallery::Smaller(eng::Object* button, eng::Vec3 size) { Bigger(button, size); }

void Z_Gallery::lateUpdate() {
    if (eng::Camera* cam = eng::Camera::main()) {
        lastCameraPosition_ = cam->object().position();
        lastCameraSet_ = true;
        cameraX = lastCameraPosition_.x;
    }
    showThumbnails();
}

// Asks for each nearby photograph at the pixel width it has on screen, then fits those that poll
// hands back. Frames out of reach are skipped, so the number of requests depends on the view and
// not on the size of the collection.
void Z_Gallery::showThumbnails() {
    GetPhoto_AutoSave* photos = getphoto.get();
    eng::Camera* cam = eng::Camera::main();
    if (!photos || !cam || photoFrames.empty())
        return;
    const float h = static_cast<float>(std::max(1, eng::Screen::height()));
    const float w = static_cast<float>(std::max(1, eng::Screen::width()));
    const float halfHeight = cam->orthographicSize();
    const float halfWidth = halfHeight * w / h;
    // The view is twice orthographicSize high: with a size of 5 on a 768 pixel screen, one unit is
    // 76.8 pixels, and a picture 2 units wide asks for 154.
    const float pixelsPerUnit = h / (2.0f * halfHeight);
    const float camX = cam->object().position().x;
    for (int p = 0; p < static_cast<int>(photoFrames.size()); ++p) {
        eng::Object* frame = photoFrames[static_cast<std::size_t>(p)].get();
        if (!frame || std::abs(frame->position().x - camX) > kThumbnailReach * halfWidth)
            continue;
        eng::Object* picture = frame->child(0);
        auto* r = picture ? picture->getComponent<eng::Renderer>() : nullptr;
        if (!r)
            continue;
        const float shown = r->worldBounds().size().x * pixelsPerUnit;
        photos->thumbnails.want(p, static_cast<int>(std::ceil(shown)));
    }
    for (int p : photos->thumbnails.poll())
        fitPicture(p);
}

// Returns without touching the material while the picture's size is not positive, which also
// protects the divisions below.
void Z_Gallery::fitPicture(int p) {
    GetPhoto_AutoSave* photos = getphoto.get();
    if (!photos || p < 0 || p >= static_cast<int>(photoFrames.size()))
        return;
    eng::Object* frame = photoFrames[static_cast<std::size_t>(p)].get();
    eng::Object* picture = frame ? frame->child(0) : nullptr;
    auto* r = picture ? picture->getComponent<eng::Renderer>() : nullptr;
    const eng::Vec2 size = photos->thumbnails.pictureSize(p);
    if (!r || size.x <= 0 || size.y <= 0)
        return;
    // The photograph fills its opening and keeps its shape: the longer side is cropped evenly.
    const eng::Vec3 plane = picture->localScale();
    const eng::Vec3 bounds = r->worldBounds().size();
    // Uses the drawn bounds when they have a height, otherwise the plane's own scale, and a square
    // as the last resort, so the aspect never comes from a division by zero.
    const float planeAspect = bounds.y > 0 ? bounds.x / bounds.y : (plane.y > 0 ? plane.x / plane.y : 1.0f);
    const float pictureAspect = size.x / size.y;
    eng::Vec2 scale{1, 1};
    // A 4:3 picture in a square opening gets scale.x = 1 / 1.333 = 0.75 and an offset of 0.125,
    // showing the middle three quarters of its width. A 3:4 picture is cropped the same way in
    // height.
    if (pictureAspect > planeAspect)
        scale.x = planeAspect / pictureAspect;
    else
        scale.y = pictureAspect / planeAspect;
    auto m = r->material();
    m->setMainTextureScale(scale);
    m->setMainTextureOffset({0.5f * (1.0f - scale.x), 0.5f * (1.0f - scale.y)});
}
