/*
 * Turns presses and releases on tool icons into NewPub::toolnum plus the icon, marker, swatch and
 * strand-collider changes that go with it. update stores where a press landed and, on release,
 * first settles what a pull or quick tap left behind, then hands a tap to pickIcon. TargetTool,
 * ToolStickerSelect and ToolFallDown leave that work in group4show and ishittoolbar4. Colour slots
 * travel through sendtocolor, which has to be set before the delayed SendMessageToColor reads it.
 */
#include "game/toolbar/SelectTools.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/TapSound.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/ToolCatalogue.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

constexpr float kDragLimit = 0.5f; // a release this far from the press is a drag, not a tap
constexpr float kWiggleDelay = 0.2f;
// Equal to kStripSlide, so the slot is sent at about the moment the strip's slide-in ends.
constexpr float kColorDelay = 0.25f;
constexpr float kStripSlide = 0.25f;
constexpr float kMarkerMove = 0.5f;
// Lies outside group4's indices 0 to 7, so it can mean that no icon is waiting to be shown.
constexpr int kNoRosette = 10;
constexpr int kLegTapeSlot = 12;

// Takes k from 1 to 6, where 1 reads entry 0. The table holds pointers, so the result is the
// colour at the time of the call.
eng::Color glitterColor(int k) {
    const std::array<const eng::Color*, 6> colours = {&NewPub::select_color_e1, &NewPub::select_color_e2,
                                                      &NewPub::select_color_e3, &NewPub::select_color_e4,
                                                      &NewPub::select_color_e5, &NewPub::select_color_e6};
    return *colours[static_cast<std::size_t>(k - 1)];
}

// Gives the address of the group's remembered tool, or null for other groups. pickIcon writes
// through the result, so a catalogue entry with a new group also needs a case here.
int* rememberedTool(int group) {
    switch (group) {
    case groups::Clean:
        return &Pub_FindName::ToolNum_1;
    case groups::Haircut:
        return &Pub_FindName::ToolNum_2;
    case groups::Hairstyle:
        return &Pub_FindName::ToolNum_3;
    case groups::ColourLab:
        return &Pub_FindName::ToolNum_4;
    default:
        return nullptr;
    }
}

// The -1 for no match lets callers add one and get a number counted from 1, with 0 meaning not
// found.
template <std::size_t N> int indexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace

void SelectTools::bindMessages(eng::MessageTable<SelectTools>& t) {
    // The delayed calls in this class go out as messages, so UpWithRotation and SendMessageToColor
    // need their entries here.
    t.on(msg::MoveToolbarFast, &SelectTools::MoveToolbarFast);
    t.on(msg::UpWithRotation, &SelectTools::UpWithRotation);
    t.on(msg::SendMessageToColor, &SelectTools::SendMessageToColor);
    t.on(msg::MoveToolCutHair, &SelectTools::MoveToolCutHair);
    t.on(msg::ShowColors, &SelectTools::ShowColors);
}

void SelectTools::start() {
    if (eng::Object* o = eng::Object::find(names::goTabSound))
        tapsound = o->getComponent<TapSound>();
    newtoolbar = eng::Object::find(names::PageRoot);
    gm.clear();
    for (eng::Object* o : eng::Object::findGameObjectsWithTag(tags::hairtag))
        gm.emplace_back(o);

    NewPub::toolnum = tools::Shampoo;
    // Blanks the markers before startPick turns one per group back on; the other way round would
    // hide the starting picks.
    for (auto& marker : group5)
        if (eng::Object* m = marker.get())
            if (auto* r = m->getComponent<eng::Renderer>())
                r->setEnabled(false);

    // Gives null when a group is too short; startPick then leaves the icon out but still shows the
    // marker.
    auto first = [](const std::vector<eng::Handle<eng::Object>>& g, std::size_t i) {
        return i < g.size() ? g[i].get() : nullptr;
    };
    startPick(first(group0, 1), 1.3f, 2.1f, -1.0f, 1);
    startPick(first(group1, 0), 1.3f, 2.1f, -1.0f, 4);
    startPick(first(group2, 0), 1.3f, 1.5f, -0.6f, 8);
    startPick(first(group3, 0), 1.2f, 2.1f, -1.0f, 12);
    RotationState();

    Pub_FindName::ToolNum_1 = tools::Shampoo;
    Pub_FindName::ToolNum_2 = tools::Comb;
    Pub_FindName::ToolNum_3 = tools::WaveIron;
    Pub_FindName::ToolNum_4 = tools::BodySpray;
}

void SelectTools::startPick(eng::Object* icon, float scale, float y, float colliderY, int marker) {
    if (icon) {
        eng::Tween::scale(icon, scale, 0.5f).ease(eng::Ease::OutElastic);
        eng::Tween::moveLocalY(icon, y, 0.1f).ease(eng::Ease::InOutQuart);
        // The centre shifts down while the icon rises, which keeps the pressable area near the
        // icon's resting place.
        if (auto* box = icon->getComponent<eng::BoxCollider>())
            box->setCenter({0, colliderY, 0});
    }
    if (eng::Object* m = group5[static_cast<std::size_t>(marker)].get()) {
        if (auto* r = m->getComponent<eng::Renderer>())
            r->setEnabled(true);
        eng::Tween::moveLocalY(m, toolcat::markerShownY(marker), 0.1f).ease(eng::Ease::InOutQuart);
    }
}

bool SelectTools::raycastTool() { return play::raycastPointer(hit, play::kToolRayLength, toollayer); }

void SelectTools::update() {
    if (eng::Input::getMouseButtonDown(0) && raycastTool())
        hitpoint = hit.point;
    if (!eng::Input::getMouseButtonUp(0))
        return;

    // Holds the index of the rosette icon that follows the one taken; the release brings it into
    // view and resets the index.
    if (group4show != kNoRosette) {
        if (eng::Object* icon = group4[static_cast<std::size_t>(group4show)].get())
            icon->setActive(true);
        group4show = kNoRosette;
    }
    // Undoes the ToolBarStop sent by a pull or quick tap. With the photo booth chosen the toolbar
    // is not reactivated.
    if (NewPub::toolnum != tools::PhotoBooth)
        if (eng::Object* bar = newtoolbar.get())
            bar->sendMessage(msg::ToolBarActive);
    if (ishittoolbar4 != 0) {
        if (eng::Object* parent = e_sticker.get()) {
            for (int i = 0; i < parent->childCount(); ++i) {
                eng::Object* icon = parent->child(i);
                if (!icon->activeSelf())
                    icon->setActive(true);
                // ishittoolbar4 counts from 1 while children count from 0, hence i + 1. With value
                // 3, child 2 keeps its size and other enlarged icons shrink.
                if (icon->localScale().x > 1.0f && i + 1 != ishittoolbar4)
                    Smaller(icon);
            }
        }
        ishittoolbar4 = 0;
    }

    eng::Vec3 down = hitpoint;
    if (!raycastTool())
        return;
    hitgm = hit.object();
    // Compares press and release points: 0.3 across and 0.3 up is about 0.42, a tap; 0.4 and 0.4
    // is about 0.57, a drag, and picks nothing.
    if (!(play::distanceXY(down, hit.point) < kDragLimit))
        return;
    for (std::size_t i = 0; i < toolcat::kIcons.size(); ++i)
        if (toolcat::kIcons[i].icon == hitgm->name()) {
            pickIcon(static_cast<int>(i));
            return;
        }
}

// Applies one catalogue entry. hitgm must already hold the tapped icon, because the highlight
// steps below grow, raise and wiggle whatever it refers to.
void SelectTools::pickIcon(int catalogueIndex) {
    const toolcat::IconTool& t = toolcat::kIcons[static_cast<std::size_t>(catalogueIndex)];
    NewPub::toolnum = t.toolnum;
    // Strands carry mesh colliders just while a hair-cutting tool is chosen; picking another kind
    // of tool takes them off again.
    if (t.cutsHair)
        AddMesh();
    else
        RemoveMesh();
    // Slot 0 means the tool has no colour. Otherwise the slot is stored first, since the delayed
    // message reads the field when it fires.
    if (t.swatchSlot != 0) {
        ShowColorGM();
        sendtocolor = t.swatchSlot;
        invoke(msg::SendMessageToColor, kColorDelay);
    }
    invoke(msg::UpWithRotation, kWiggleDelay);
    // Has to precede Position: shrinking cancels the running tweens of the group's icons, which
    // would include a rise started earlier. The wiggle is safe from this because it begins after
    // its delay.
    OtherIconSmall();
    ColliderPosition();
    Position();
    showMarkers(t.group, t.marker);
    *rememberedTool(t.group) = t.toolnum;
    playTap(t.icon);
}

void SelectTools::showMarkers(int group, int shown) {
    // The range is half-open and covers one group, so the markers of other groups keep their
    // state.
    auto [begin, end] = toolcat::markerRange(group);
    for (int i = begin; i < end; ++i) {
        eng::Object* m = group5[static_cast<std::size_t>(i)].get();
        if (!m)
            continue;
        const bool on = i == shown;
        if (auto* r = m->getComponent<eng::Renderer>())
            r->setEnabled(on);
        eng::Tween::moveLocalY(m, on ? toolcat::markerShownY(i) : toolcat::kMarkerHiddenY, kMarkerMove)
            .ease(eng::Ease::InOutQuart);
    }
}

void SelectTools::lateUpdate() {
    const bool pinch = NewPub::toolbar_num == groups::Stickers;
    // Compares first, so the input setting is written just when entering or leaving the stickers
    // page.
    if (eng::Input::multiTouchEnabled() != pinch)
        eng::Input::setMultiTouchEnabled(pinch);
}

void SelectTools::TargetTool() {
    if (!raycastTool())
        return;
    hitgm = hit.object();
    const std::string name = hitgm->name();

    const std::string_view pony = toolcat::ponyWord(Pub_FindName::ponyscene);
    // Requires a colon straight after the pony's word. The size test comes first so that the index
    // of the colon stays inside the name.
    if (!pony.empty() && name.size() > pony.size() && name.compare(0, pony.size(), pony) == 0 &&
        name[pony.size()] == ':') {
        // Skips word and colon: for \"SPORTY:\" the accessory starts at index 7. The view points
        // into name, which must outlive it.
        const std::string_view accessory = std::string_view(name).substr(pony.size() + 1);
        if (indexOf(toolcat::kSaddles, accessory) >= 0)
            NewPub::toolnum = tools::Saddle;
        if (indexOf(toolcat::kBlankets, accessory) >= 0)
            NewPub::toolnum = tools::Blanket;
    }

    if (name == "group5") {
        NewPub::toolnum = tools::LegTape;
        ShowColorGM();
        sendtocolor = kLegTapeSlot;
        invoke(msg::SendMessageToColor, kColorDelay);
        stopToolbar();
    }

    // The index found in the icon names also selects from group4 and group4prefab, so the three
    // must keep the same order.
    if (const int i = indexOf(toolcat::kRosetteIcons, name); NewPub::toolbar_num == groups::Accessories && i >= 0) {
        if (eng::Object* icon = group4[static_cast<std::size_t>(i)].get())
            icon->setActive(false);
        NewPub::toolnum = tools::Rosette;
        if (const eng::Object* prefab = group4prefab[static_cast<std::size_t>(i)].get())
            eng::Object::instantiate(*prefab);
        // The next icon waits for the release in update. The remainder wraps the row: index 2
        // leads to 3, index 7 back to 0.
        group4show = (i + 1) % static_cast<int>(group4.size());
        stopToolbar();
        playTap("group4");
    }

    if (const int k = indexOf(toolcat::kGlitterIcons, name) + 1; NewPub::toolbar_num == groups::Stickers && k > 0) {
        NewPub::toolnum = tools::glitter(k);
        if (const eng::Object* prefab = E_STICKERSGLITTERS[static_cast<std::size_t>(k - 1)].get()) {
            eng::Object& sticker = eng::Object::instantiate(*prefab);
            // The new sticker is tinted at once with the colour currently held for its glitter.
            if (auto* r = sticker.getComponentInChildren<eng::Renderer>(true))
                r->material()->setColor(glitterColor(k));
        }
        ShowColorGM();
        if (eng::Object* icon = hitgm.get())
            icon->setActive(false);
        Bigger(hitgm.get());
        // Tells the next release to bring the hidden icon back and to leave this one enlarged.
        ishittoolbar4 = k;
        // Glitter slots follow four other colour slots: glitter 1 uses slot 5 and glitter 6 uses
        // slot 10.
        sendtocolor = k + 4;
        invoke(msg::SendMessageToColor, kColorDelay);
        stopToolbar();
        playTap(name);
    }
}

void SelectTools::ToolStickerSelect() {
    if (!raycastTool())
        return;
    hitgm = hit.object();
    if (NewPub::toolbar_num != groups::Stickers)
        return;
    const int k = indexOf(toolcat::kGlitterIcons, hitgm->name()) + 1;
    if (k == 0)
        return;
    // Shrinks the whole row first, because Smaller cancels tweens and would stop the growth that
    // Bigger starts below.
    if (eng::Object* parent = e_sticker.get())
        for (eng::Object* icon : parent->children())
            Smaller09(icon);
    NewPub::toolnum = tools::glitter(k);
    ShowColorGM();
    Bigger(hitgm.get());
    ishittoolbar4 = k;
    sendtocolor = k + 4;
    invoke(msg::SendMessageToColor, kColorDelay);
    stopToolbar();
    playTap(hitgm->name());
}

// Unlike a pull, this shows the next icon at once instead of leaving it to the release.
void SelectTools::ToolFallDown() {
    if (!raycastTool())
        return;
    hitgm = hit.object();
    if (NewPub::toolbar_num != groups::Accessories)
        return;
    const int i = indexOf(toolcat::kRosetteIcons, hitgm->name());
    if (i < 0)
        return;
    const int next = (i + 1) % static_cast<int>(group4.size());
    if (eng::Object* icon = group4[static_cast<std::size_t>(i)].get())
        icon->setActive(false);
    if (eng::Object* icon = group4[static_cast<std::size_t>(next)].get())
        icon->setActive(true);
    NewPub::toolnum = tools::Rosette;
    eng::Object* copy = nullptr;
    if (const eng::Object* prefab = group4prefab[static_cast<std::size_t>(i)].get())
        copy = &eng::Object::instantiate(*prefab);
    group4show = next;
    stopToolbar();
    playTap("group4");
    // Sent last, and just when a prefab existed; without one the icons still move on but nothing
    // falls.
    if (copy)
        copy->sendMessage(msg::JustFall);
}

void SelectTools::ShowColorGM() {
    eng::Object* strip = colors.get();
    // An active strip is left alone, even one that is sliding out. Select_Color::DelayHide covers
    // that case by sliding it back in.
    if (!strip || strip->activeSelf())
        return;
    strip->setActive(true);
    eng::Tween::cancelAll(strip);
    eng::Tween::moveLocalX(strip, NewPub::select_colorposition, kStripSlide).ease(eng::Ease::OutQuart);
}

void SelectTools::HideColorGM() {
    if (eng::Object* strip = colors.get(); strip && strip->activeSelf())
        strip->sendMessageOptional(msg::Hide);
}

void SelectTools::SendMessageToColor() {
    eng::logInfo("SendMessageToColor " + std::to_string(sendtocolor));
    if (eng::Object* strip = colors.get())
        strip->sendMessageOptional(msg::NewPosition, sendtocolor);
}

void SelectTools::ShowColors(int slot) {
    ShowColorGM();
    sendtocolor = slot;
    invoke(msg::SendMessageToColor, kColorDelay);
}

void SelectTools::AddMesh() {
    for (auto& strand : gm) {
        eng::Object* s = strand.get();
        // Strands that already have a collider are skipped, so repeated calls add no second one.
        if (!s || s->getComponent<eng::MeshCollider>())
            continue;
        auto* filter = s->getComponent<eng::MeshFilter>();
        if (filter && filter->mesh())
            s->addComponent<eng::MeshCollider>(filter->mesh());
        else
            s->addComponent<eng::MeshCollider>();
    }
}

void SelectTools::RemoveMesh() {
    for (auto& strand : gm)
        if (eng::Object* s = strand.get())
            if (auto* c = s->getComponent<eng::MeshCollider>())
                eng::Object::destroy(c);
}

void SelectTools::MoveToolCutHair() { AddMesh(); }

void SelectTools::MoveToolbarFast() { RemoveMesh(); }

void SelectTools::AddControl() {}

void SelectTools::RemoveControl() {}

void SelectTools::playTap(std::string_view name) {
    if (TapSound* s = tapsound.get())
        s->playTapAudio(std::string(name));
}

// Halts the toolbar while an icon is being pulled or quick-tapped; the next release in update
// sends the matching ToolBarActive.
void SelectTools::stopToolbar() {
    if (eng::Object* bar = newtoolbar.get())
        bar->sendMessage(msg::ToolBarStop);
}
