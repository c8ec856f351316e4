/*
 * Builds a small play scene out of coloured quads and empty objects, and drives it with pointer
 * input. The builder lays out cameras, toolbar, buttons, swatches and tagged objects under the
 * names and tags that lookups expect, and attaches the play components last. registerPlayScenes
 * puts that one scene behind all five pony names, unless an environment variable selects the
 * content scenes. Static session state outlives a world, so resetSession belongs between tests.
 * The driver queues events and then runs frames, so results can be checked right after each call.
 */
#include "support/StandInPlayScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "content/Content.h"
#include "content/play/PlayHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/animation_audio/TapSound.h"
#include "game/animation_audio/usingtool.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/toolbar/ToolBarControl.h"
#include "engine/platform/Screen.h"
#include "game/toolbar/ToolCatalogue.h"

namespace ms::test {

namespace {

using eng::Object;
using eng::Vec3;

// Depth orders the scene. The camera looks from z -100, so the toolbar at -60 lies in front of the
// hair and dirt around -40 and behind the buttons at -70.
constexpr float kToolbarZ = -60.0f;
constexpr float kIconSpacing = 4.0f;
constexpr float kIconRestY = 1.15f;

eng::Ref<eng::Material> material(eng::Color c, const char* shader = "Unlit/Color") {
    // A new material on each call, so recolouring one object leaves the others alone.
    auto m = eng::Ref<eng::Material>::make(shader);
    m->setColor(c);
    return m;
}

// A quad with its own material, and a box collider when a size is given.
Object& quad(const std::string& name, Object* parent, Vec3 local, eng::Vec2 size, eng::Color c, int layer = 0,
             bool collider = false, const char* shader = "Unlit/Color") {
    Object& o = Object::create(name, parent);
    o.setLocalPosition(local);
    o.setLayer(layer);
    o.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad(size.x, size.y)));
    o.addComponent<eng::MeshRenderer>(material(c, shader));
    // The quad is flat, but its collider is 2 units deep and centred on it, reaching 1 unit to
    // either side.
    if (collider) o.addComponent<eng::BoxCollider>(Vec3{0, 0, 0}, Vec3{size.x, size.y, 2.0f});
    return o;
}

Object& empty(const std::string& name, Object* parent = nullptr, Vec3 local = {}) {
    Object& o = Object::create(name, parent);
    o.setLocalPosition(local);
    return o;
}

void camera(const char* name, const char* tag) {
    // Centred on y 10 like the backdrop. With size 10 as half the view height, the camera sees y 0
    // to 20, which is the backdrop's full height.
    Object& o = empty(name, nullptr, {0, 10, -100});
    o.setTag(tag);
    auto& c = o.addComponent<eng::Camera>();
    c.setOrthographic(true);
    c.setOrthographicSize(10.0f);
}

// An icon standing on its page at column x (page-local), tagged like the real toolbar colliders.
Object& icon(const std::string& name, Object& page, float x, int group) {
    // The collider reaches from z -1 to 1 in the page's space, and the page's own from -1 to -0.5.
    // The half turn of PageParent points local +z at the camera, so a pointer ray meets the icon
    // before the page.
    Object& o = quad(name, &page, {x, kIconRestY, 0}, {2, 2}, {0.9f, 0.8f, 0.3f, 1}, layers::Tool, true);
    // Groups up to 5 get a numbered tag, for example ToolBarState3. Group 6 shares the plain
    // ToolBarTag with the page backgrounds.
    o.setTag(group <= 5 ? "ToolBarState" + std::to_string(group) : "ToolBarTag");
    return o;
}

void toolbar() {
    Object& root = empty("ToolBarRoot", nullptr, {0, 0, kToolbarZ});
    Object& posRoot = empty("PagePOSRoot", &root);
    Object& posParent = empty("PosParent", &posRoot);
    Object& pageRoot = empty("PageRoot", &posParent);
    Object& pageParent = empty("PageParent", &pageRoot);
    // Turned about y, so moving the page root by -dx along its own x follows the finger.
    pageParent.setLocalEulerAngles({0, 180, 0});
    // Because of the half turn, page g comes to x 0 when the page root stands at kPageSpacing * g.
    // Pos i therefore shows page 6 - i: Pos6 at 0 shows page 0, and Pos0 shows page 6. The two
    // borders mark the ends of that range.
    for (int i = 0; i < 7; ++i) empty("Pos" + std::to_string(i), &posParent, {kPageSpacing * (6 - i), 0, 0});
    empty("RightBorder", &posParent, {0, 0, 0});
    empty("LeftBorder", &posParent, {kPageSpacing * 6, 0, 0});
    empty("WhiteDot", &root, {-12.35121f, 0.3f, -1});

    std::array<Object*, 7> pages{};
    for (int g = 0; g < 7; ++g) {
        Object& page = empty("Page" + std::to_string(g), &pageParent, {kPageSpacing * g, 0, 0});
        page.setLayer(layers::Toolbar);
        // The page's background collider lies just behind its icons.
        page.addComponent<eng::BoxCollider>(Vec3{0, 1.25f, -0.75f}, Vec3{kPageSpacing, 2.5f, 0.5f});
        page.setTag("ToolBarTag");
        pages[static_cast<std::size_t>(g)] = &page;
    }
    // Groups 0 … 3: icons in catalogue order, each with its selection marker beneath.
    std::array<int, 4> column{};
    // Both arrays are indexed by the icon's group. column has four entries, so the catalogue's
    // groups must stay within 0 to 3.
    for (const auto& t : toolcat::kIcons) {
        Object& page = *pages[static_cast<std::size_t>(t.group)];
        // The post-increment gives each group its own row of places: -6, -2, 2, 6 and so on.
        const float x = -6.0f + kIconSpacing * static_cast<float>(column[static_cast<std::size_t>(t.group)]++);
        icon(std::string(t.icon), page, x, t.group);
        // Named after the catalogue's marker number, not the icon's column, so a marker is found
        // by number whatever page it is on.
        Object& marker = quad("SelectionMarker" + std::to_string(t.marker), &page, {x, -1, 0.5f}, {1, 0.3f},
                              {1, 1, 1, 1});
        marker.setLayer(layers::Toolbar);
    }
    empty("BUCKET_BucketColour", pages[3], {8, kIconRestY, 0});
    Object& glitters = empty("E_STICKERSGLITTERS", pages[4]);
    for (std::size_t k = 0; k < toolcat::kGlitterIcons.size(); ++k)
        icon(std::string(toolcat::kGlitterIcons[k]), glitters, -10.0f + kIconSpacing * static_cast<float>(k), 4);
    icon("group5", *pages[5], -8, 5);
    // All rosettes stand in the same place with just the first one active, so the others have to
    // be looked up including inactive objects.
    for (std::size_t i = 0; i < toolcat::kRosetteIcons.size(); ++i)
        icon(std::string(toolcat::kRosetteIcons[i]), *pages[5], 4, 5).setActive(i == 0);
    icon("G_PHOTOBOOTH_filterIcon", *pages[6], 0, 6);
}

void buttons() {
    Object& statics = empty("A_StaticObj", nullptr, {0, 0, -70});
    // Both buttons occupy the same spot, so a press there by position cannot tell them apart while
    // both are active.
    for (const char* name : {"HoneButton", "CameraButton"})
        quad(name, &statics, {0, 18, 0}, {2, 2}, {0.3f, 0.6f, 0.9f, 1}, layers::UI, true);
    quad("BackButton", &statics, {0, 15, 0}, {2, 2}, {0.9f, 0.5f, 0.3f, 1}, layers::UI, true);
    // The first frames' tap guard over the home button, removed when the scene has faded in.
    empty("homecollider", nullptr, {0, 18, -80});
    empty("kidapple", nullptr, {-10, 6, -40});
    empty("TheApple", nullptr, {10, 6, -40});
}

// Start swatches under the swatch strip, which waits hidden at the left edge.
void swatches() {
    Object& strip = empty("SwatchStrip", nullptr, {2, 0, -10});
    for (int k = 0; k < 12; ++k) {
        // Runs from 0 to 1 over the twelve swatches, so each has a colour of its own, from (0, 1,
        // 0.5) to (1, 0, 0.5).
        const float f = static_cast<float>(k) / 11.0f;
        quad("StartSwatch" + std::to_string(k), &strip, {0, 2.0f * k, 0}, {1, 1}, {f, 1 - f, 0.5f, 1}, layers::Swatch,
             true);
    }
    // Hiding the strip hides its swatches too. A lookup that skips inactive objects will not find
    // them until the strip is shown.
    strip.setActive(false);
}

void registries() {
    Object& hair = empty("Hair", nullptr, {-8, 12, -40});
    // Created out of number order, so creation order and name order differ and a test can tell
    // which of them a list follows.
    for (const char* name : {"cp1", "cp2", "cp4", "cp3"}) empty(name, &hair).setTag("cp_tag");
    for (int i = 0; i < 2; ++i) empty("Dirt" + std::to_string(i), nullptr, {0, 8, -41}).setTag("dirt_collider_tag");
    for (int i = 0; i < 3; ++i) empty("Grass" + std::to_string(i), nullptr, {0, 4, -41}).setTag("dirt_tag");
    // Carries the same tag as the three visible ones but is inactive. A search that skips inactive
    // objects finds 3, and one that includes them finds 4.
    Object& hidden = empty("GrassHidden", nullptr, {0, 4, -41});
    hidden.setTag("dirt_tag");
    hidden.setActive(false);
    for (int i = 0; i < 3; ++i) {
        Object& s = quad("Strand" + std::to_string(i), &hair, {static_cast<float>(i), 0, 0}, {0.3f, 4},
                         {0.8f, 0.2f, 0.2f, 1}, layers::Hair);
        s.setTag("hairtag");
    }
    // An animation driver and the model part it shows.
    quad("SPORTY:SPORTY_eyeClosed", nullptr, {-12, 12, -41}, {1, 1}, {0, 0, 0, 1});
    empty("SPORTY:SPORTY_eyeClosed_Vis", nullptr, {0, 0, -41});
}

void templates() {
    auto sticker = [](Object& root) {
        root.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad(1, 1)));
        root.addComponent<eng::MeshRenderer>(material({1, 1, 1, 1}));
    };
    for (int k = 1; k <= 6; ++k) {
        const std::string path = "E_STICKERSGLITTERS_Flat" + std::to_string(k) + "p";
        // Templates are registered outside any world, and this runs for each scene that is built,
        // so one that already exists is kept and not added again.
        if (!eng::Resources::templateExists(path)) eng::Resources::addTemplate(path, sticker);
    }
    for (std::string_view name : toolcat::kRosetteIcons)
        if (!eng::Resources::templateExists(name)) eng::Resources::addTemplate(name, sticker);
}

bool useContentScenes() {
    const char* v = std::getenv("MS_PLAY_SCENES");
    return v && std::string_view(v) == "content";
}

} // namespace

// Lays out all the objects first and attaches the play core at the end, so that what it attaches
// can find them by name or tag.
void buildStandInPlayScene() {
    templates();
    camera("Main Camera", "MainCamera");
    // Tagged "Untagged", so that looking up the main camera by its tag gives the first one.
    camera("Camera_Filter", "Untagged");
    Object& backdrop = quad("Background", nullptr, {0, 10, 0}, {40, 20}, {0.95f, 0.9f, 0.8f, 1});
    // Gives the backdrop a real texture, so code that reads its main texture does not get null.
    backdrop.getComponent<eng::MeshRenderer>()->sharedMaterial()->setMainTexture(eng::Ref<eng::Texture>::make(4, 4));
    toolbar();
    buttons();
    swatches();
    registries();
    empty("Toolbar");
    empty("ToolbarPhoto");
    empty("ActionScripts");
    empty("goTabSound").addComponent<TapSound>();
    empty("goToolAudio");
    empty("AudioWithFade").addComponent<usingtool>();
    // At z -90 it is in front of everything except the cameras, and at 60 by 30 it is larger than
    // the view. It uses the transparent shader, while the other quads are opaque.
    quad("DarkObj", nullptr, {0, 10, -90}, {60, 30}, {0, 0, 0, 1}, 0, false, "Unlit/Transparent");
    ms::content::attachPlayCore(0);
}

// These values are static and would otherwise carry a selected tool or a drag distance into the
// next test.
void resetSession() {
    NewPub::resetDefaults();
    Pub_FindName::resetDefaults();
    ToolBarControl::selectToolKey = false;
    ToolBarControl::distance = {};
    eng::Screen::setSize(1280, 720);
}

void registerPlayScenes(eng::World& world) {
    if (useContentScenes()) {
        registerContent(world);
        return;
    }
    // All five names build an identical scene, so a test on it cannot show differences between the
    // ponies. Menu holds a single object, enough to be loaded.
    for (const char* name : {"s_sporty", "s_girly", "s_nerd", "s_halfinger", "s_kid"})
        world.registerScene(name, [] { buildStandInPlayScene(); });
    world.registerScene("Menu", [] { empty("MenuRoot"); });
}

void PlayDriver::open(const std::string& scene) {
    world_.loadScene(scene);
    // Components attached by the builder get their first frame here, before the test looks at
    // them.
    frames(1);
}

void PlayDriver::frames(int n) { world_.runFrames(n, kFrame); }

void PlayDriver::seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

Object& PlayDriver::object(const std::string& name) {
    Object* o = Object::findIncludingInactive(name);
    EXPECT_NE(o, nullptr) << "scene object " << name;
    // The failure is already recorded above. Throwing ends the test, since there is no object to
    // refer to.
    if (!o) throw std::runtime_error("missing scene object " + name);
    return *o;
}

eng::Vec2 PlayDriver::screenOf(Vec3 world) {
    eng::Camera* cam = eng::Camera::main();
    // Without a main camera every point maps to the origin, so a tap would land in the screen's
    // corner instead of failing.
    if (!cam) return {};
    Vec3 p = cam->worldToScreenPoint(world);
    return {p.x, p.y};
}

eng::Vec2 PlayDriver::screenOf(const std::string& name) {
    Object& o = object(name);
    if (auto* c = o.getComponent<eng::Collider>()) return screenOf(c->bounds().center);
    return screenOf(o.position());
}

// Subtracting the origin's screen point cancels the camera's position and leaves just the scale.
// This holds because the camera is orthographic; with perspective the result would depend on
// depth.
eng::Vec2 PlayDriver::screenDelta(Vec3 worldDelta) { return screenOf(worldDelta) - screenOf(Vec3{}); }

void PlayDriver::press(eng::Vec2 p) {
    pointer_ = p;
    // The move goes first, so the pointer is already at p when it goes down.
    eng::InputSystem::get().push(eng::InputEvent::pointerMove(p));
    eng::InputSystem::get().push(eng::InputEvent::pointerDown(p));
    frames(1);
}

void PlayDriver::moveTo(eng::Vec2 p) {
    pointer_ = p;
    eng::InputSystem::get().push(eng::InputEvent::pointerMove(p));
    frames(1);
}

void PlayDriver::release(eng::Vec2 p) {
    pointer_ = p;
    eng::InputSystem::get().push(eng::InputEvent::pointerMove(p));
    eng::InputSystem::get().push(eng::InputEvent::pointerUp(p));
    frames(1);
}

// The default hold of 0.06 s is 3 frames. With one frame each for press and release, a tap takes 5
// frames.
void PlayDriver::tap(eng::Vec2 p, float holdSeconds) {
    press(p);
    seconds(holdSeconds);
    release(p);
}

void PlayDriver::dragBy(eng::Vec2 delta, int steps) {
    // Saved because moveTo changes pointer_. With delta 100 and 4 steps the offsets are 25, 50, 75
    // and 100, and the last one lands exactly on the target. Zero steps move nothing.
    const eng::Vec2 from = pointer_;
    for (int i = 1; i <= steps; ++i) moveTo(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
}

void PlayDriver::backKey() {
    eng::InputSystem::get().push(eng::InputEvent::backKey());
    frames(1);
}

} // namespace ms::test
