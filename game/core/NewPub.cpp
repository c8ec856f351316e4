/*
 * Holds the play scene's state in static fields and sets it up in two steps. awake puts the tool,
 * the toolbar group and the Pub_FindName fields back and collects the tagged objects; start
 * measures the screen, seeds the colours from the start swatches and schedules the clean-up. Being
 * static, the fields outlive the instance, so a value that neither step writes carries over from
 * the scene before.
 */
#include "game/core/NewPub.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "game/core/CoreMessages.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"

namespace {

// Equals the initialiser of select_color in the class; the two must stay the same for
// resetDefaults to restore the starting value.
const eng::Color kSelectColor{0.871f, 0.0f, 0.141f, 1.0f};
constexpr float kWideRatio = 1.6f;   // at or above: class 169
constexpr float kNarrowRatio = 1.4f; // below: class 43
constexpr float kStripEdge = 0.03f;  // swatch strip distance from the left edge, in screen heights
constexpr float kCleanFirst = 2.0f;
constexpr float kCleanPeriod = 20.0f;

// The objects with a tag whose name is one of the given names, in tag-search order.
template <class Entry, std::size_t N>
std::vector<Entry> tagged(std::string_view tag, const std::array<std::string_view, N>& names) {
    std::vector<Entry> out;
    for (eng::Object* o : eng::Object::findGameObjectsWithTag(tag))
        if (std::find(names.begin(), names.end(), o->name()) != names.end())
            out.push_back({o});
    return out;
}

template <class Entry> std::vector<Entry> tagged(std::string_view tag) {
    std::vector<Entry> out;
    for (eng::Object* o : eng::Object::findGameObjectsWithTag(tag))
        out.push_back({o});
    return out;
}

} // namespace

void NewPub::bindMessages(eng::MessageTable<NewPub>& t) { t.on(msg::CleanMemory, &NewPub::CleanMemory); }

// Of the colours only select_color is reset here. The slot colours keep their earlier values until
// start calls SetFirstColor.
void NewPub::awake() {
    eng::logInfo("这里是安卓设备^_^");
    toolnum = tools::None;
    toolbar_num = groups::Clean;
    show_front = 0;
    Pub_FindName::gospecial = "nono";
    Pub_FindName::specialfilter = Pub_FindName::specialbg = Pub_FindName::specialpb = 0;
    select_color = kSelectColor;
    GetListPoint();
    GetListPointAll();
    GetListDirtCollider();
    GetListDirtGrass();
}

void NewPub::start() {
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // Dividing the long side by the short one makes the class independent of orientation: 1920 x
    // 1080 and 1080 x 1920 both give about 1.78, class 169.
    screenvalue = screenClass(std::max(w, h) / std::min(w, h));
    // Viewport x is a fraction of the width, so a margin given in heights is scaled by h / w: at
    // 1920 x 1080, 0.03 becomes about 0.0169, or 32.4 pixels. Without a main camera the earlier
    // position stays.
    if (eng::Camera* cam = eng::Camera::main())
        select_colorposition = cam->viewportToWorldPoint({kStripEdge * h / w, 0, 0}).x;
    invokeRepeating(msg::CleanMemory, kCleanFirst, kCleanPeriod);
    SetFirstColor();
    SetColorsPosition();
}

// A ratio on a limit falls into the wider class: 1.6 gives 169 and 1.4 gives 32. A 3:2 screen
// (1.5) is 32 and a 4:3 screen (1.33) is 43.
int NewPub::screenClass(float ratio) {
    if (ratio >= kWideRatio)
        return 169;
    if (ratio < kNarrowRatio)
        return 43;
    return 32;
}

// The new list replaces the old one whole, so handles to objects that are gone do not pile up.
void NewPub::GetListPoint() { findcp = tagged<FindCp>(tags::cp_tag, std::array<std::string_view, 2>{"cp1", "cp2"}); }

void NewPub::GetListPointAll() {
    findcpall = tagged<FindCpAll>(tags::cp_tag, std::array<std::string_view, 3>{"cp1", "cp2", "cp4"});
}

void NewPub::GetListDirtCollider() { finddirt = tagged<FindDirt>(tags::dirt_collider_tag); }

void NewPub::GetListDirtGrass() { findgrass = tagged<FindDirtGrass>(tags::dirt_tag); }

// The table's order matters: index k must belong to slot k + 1 of the colour slots, as index 4
// does to slot 5 (the first glitter sticker) and index 11 to slot 12 (the leg tape).
void NewPub::SetFirstColor() {
    // Start swatch k seeds the colour field of its slot; swatch 3 seeds nothing.
    const std::array<eng::Color*, 12> fields = {
        &select_color_body, &select_color_hairs, &select_color_spots, nullptr,
        &select_color_e1,   &select_color_e2,    &select_color_e3,    &select_color_e4,
        &select_color_e5,   &select_color_e6,    &select_color_e7,    &select_color_paintleg};
    std::string missing;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (!fields[k])
            continue;
        eng::Object* swatch = startselectcolor[k].get();
        eng::Renderer* r = swatch ? swatch->getComponent<eng::Renderer>() : nullptr;
        // A swatch without a renderer leaves its field at the earlier colour and is noted by array
        // index, so slot 12 appears as 11 in the single warning. A renderer without a material
        // gives white instead.
        if (!r) {
            missing += " " + std::to_string(k);
            continue;
        }
        *fields[k] = r->sharedMaterial() ? r->sharedMaterial()->color() : eng::Color::white();
    }
    if (!missing.empty())
        eng::logWarning("NewPub: no start swatch renderer for slots" + missing);
}

// Copies the handles, so both arrays refer to the same swatch objects. Index 3 is copied too,
// although no colour is read from it.
void NewPub::SetColorsPosition() {
    for (std::size_t i = 0; i < selectc.size(); ++i)
        selectc[i] = startselectcolor[i];
}

void NewPub::CleanMemory() { eng::Resources::unloadUnused(); }

// Goes further than awake: it also clears the slot colours, the selected swatches and the screen
// values, and leaves the registries empty. screenvalue 1 is none of the results of screenClass, so
// it marks a screen not measured yet. The Pub_FindName fields are not touched here.
void NewPub::resetDefaults() {
    findcp.clear();
    findcpall.clear();
    finddirt.clear();
    findgrass.clear();
    select_color = kSelectColor;
    select_color_spots = select_color_body = select_color_hairs = select_color_paintleg = eng::Color::clear();
    select_color_e1 = select_color_e2 = select_color_e3 = eng::Color::clear();
    select_color_e4 = select_color_e5 = select_color_e6 = select_color_e7 = eng::Color::clear();
    show_front = 0;
    screenvalue = 1;
    toolnum = tools::None;
    toolbar_num = groups::Clean;
    select_colorposition = 0;
    selectc = {};
}
