/*
 * Runs the swatch strip: dragging scrolls it, letting go makes it glide, and a tap takes a
 * swatch's colour for the current tool. update drives this through ishit, temp and speedvalue,
 * with Moving recording the last step that glide then fades out. From outside, NewPosition scrolls
 * to the swatch remembered for a slot, while Hide and the delayed DelayHide take the strip away.
 * NewPub::selectc links both ways in: tapSwatch writes it and NewPosition reads it.
 */
#include "game/toolbar/Select_Color.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/TapSound.h"
#include "game/core/ColourSlots.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/ToolbarMessages.h"
#include "game/washing/WashingMessages.h"

namespace {

constexpr float kStripSwatchRay = 100.0f;
constexpr float kStripGrabFloor = 2.75f;    // presses below this world y never grab the strip
constexpr float kStripTapPixels = 20.0f;    // a release this close to the press (pixels) is a tap
constexpr float kStripSelectedX = -0.1f;    // a swatch left of this local x is pushed out
constexpr float kStripArrivalY = 8.0f;      // the slot's swatch scrolls to this world y
constexpr float kStripArrivalSlack = 0.05f; // closer than this it does not scroll
constexpr float kStripScrollPerUnit = 0.1f; // seconds per unit of scroll
constexpr float kStripScrollMin = 0.6f;
constexpr float kStripScrollMax = 1.7f;
constexpr float kStripGlideTime = 0.3f;
constexpr float kStripDepth = -10.0f;
constexpr float kStripHiddenX = 2.0f;
constexpr float kStripHideTime = 0.2f;
constexpr float kStripShowTime = 0.25f;
constexpr float kStripPushedX = -1.0f;
constexpr float kStripPushTime = 0.1f;
constexpr float kStripBackTime = 0.2f;

// Pushed swatches rest at x -1 and others at 0; the -0.1 limit also catches one that is still on
// its way.
bool stripSwatchPushed(const eng::Object& s) { return s.localPosition().x < kStripSelectedX; }

bool stripIgnoresPressesWith(int toolnum) {
    return (toolnum >= tools::Saddle && toolnum <= tools::Rosette) || toolnum == tools::PhotoBooth;
}

} // namespace

void Select_Color::bindMessages(eng::MessageTable<Select_Color>& t) {
    t.on(msg::NewPosition, &Select_Color::NewPosition);
    t.on(msg::Hide, &Select_Color::Hide);
    t.on(msg::DelayHide, &Select_Color::DelayHide);
    t.on(msg::Moved, &Select_Color::Moved);
}

void Select_Color::start() {
    if (eng::Object* o = eng::Object::find(names::goTabSound))
        m_TapSound = o->getComponent<TapSound>();
}

// Time grows with distance inside fixed bounds: 3 units give 0.3 and are raised to 0.6 s, 10 give
// 1.0 s, and 20 give 2.0, cut to 1.7 s.
float Select_Color::scrollTime(float distance) {
    return std::clamp(std::abs(distance) * kStripScrollPerUnit, kStripScrollMin, kStripScrollMax);
}

bool Select_Color::isTap(eng::Vec2 down, eng::Vec2 up) {
    const float dx = up.x - down.x, dy = up.y - down.y;
    // Measured in screen pixels with the limit included: 12 across and 16 down is exactly 20 and
    // still a tap.
    return std::sqrt(dx * dx + dy * dy) <= kStripTapPixels;
}

void Select_Color::update() {
    // Hide clears show until DelayHide sets it again. Without that, Hide would restart its slide
    // on each frame while the tool takes no colour.
    if (!colourslots::takesColour(NewPub::toolnum) && show)
        Hide();
    eng::Object* strip = movegm.get();
    if (!strip)
        return;

    if (eng::Input::getMouseButtonDown(0) && !stripIgnoresPressesWith(NewPub::toolnum)) {
        c_position = play::pointerWorldPoint();
        if (c_position.y >= kStripGrabFloor && play::raycastPointer(hit, kStripSwatchRay, colorlayer)) {
            // Stores the offset from pointer to strip, so Moving keeps the grabbed spot under the
            // finger.
            temp = strip->position() - c_position;
            ishit = true;
            const eng::Vec3 p = eng::Input::mousePosition();
            hit_p_down = {p.x, p.y};
            // A press on a swatch stops a running glide or scroll and clears its speed, so the
            // strip holds still under the finger.
            if (hit.object()->name().find(names::D_COLOURLAB_Swatch) != std::string::npos) {
                eng::Tween::cancelAll(strip);
                speedvalue = 0.0f;
            }
        }
        return;
    }
    if (eng::Input::getMouseButton(0) && ishit) {
        // The ray refreshes hit during the drag, so a later tap picks the swatch last seen under
        // the pointer. Leaving the strip ends the grab with a glide, and the release then does
        // nothing.
        if (play::raycastPointer(hit, kStripSwatchRay, colorlayer)) {
            Moving();
        } else {
            ishit = false;
            glide();
        }
        return;
    }
    if (eng::Input::getMouseButtonUp(0) && ishit) {
        glide();
        ishit = false;
        const eng::Vec3 p = eng::Input::mousePosition();
        hit_p_up = {p.x, p.y};
        if (isTap(hit_p_down, hit_p_up))
            tapSwatch(hit.object());
    }
}

void Select_Color::glide() {
    // Passes Moved a step that shrinks from the last drag step to 0 over 0.3 s. The steps add up:
    // 0.3, 0.2 and 0.1 move the strip 0.6 in total.
    eng::Tween::value(movegm.get(), speedvalue, 0.0f, kStripGlideTime, msg::Moved).ease(eng::Ease::OutCirc);
}

void Select_Color::tapSwatch(eng::Object* swatch) {
    if (!swatch)
        return;
    if (auto* r = swatch->getComponent<eng::Renderer>())
        colors = r->tint();
    if (TapSound* s = m_TapSound.get())
        s->playTap();
    const int slot = colourslots::slotOf(NewPub::toolnum);
    colourslots::colourOf(slot) = colors;
    if (slot != colourslots::None) {
        recolour(slot, colors);
        // Slots count from 1 and the array from 0. NewPosition later finds the swatch to scroll to
        // here.
        NewPub::selectc[static_cast<std::size_t>(slot - 1)] = swatch;
    }
    Selected(swatch);
    // Pulls back swatches pushed out by earlier choices; the tapped one is excluded because its
    // push has just started.
    for (eng::Object* other : object().children())
        if (other != swatch && stripSwatchPushed(*other))
            NoSelect(other);
}

// Repaints the tool objects that show the slot's colour. Glitter slots index paintgm from
// Glitter1, so Glitter1 + 2 paints entry 2; slots beyond its size paint nothing.
void Select_Color::recolour(int slot, eng::Color c) {
    auto paint = [c](eng::Object* o) {
        if (auto* r = o ? o->getComponent<eng::Renderer>() : nullptr)
            r->setTint(c);
    };
    if (slot == colourslots::Body)
        for (auto& o : tool_d3)
            paint(o.get());
    else if (slot == colourslots::Hair)
        for (auto& o : tool_d1)
            paint(o.get());
    else if (slot == colourslots::LegTape)
        for (auto& o : tool_d5)
            paint(o.get());
    else if (slot >= colourslots::Glitter1 && slot < colourslots::Glitter1 + static_cast<int>(paintgm.size()))
        paint(paintgm[static_cast<std::size_t>(slot - colourslots::Glitter1)].get());
}

void Select_Color::Moving() {
    eng::Object* strip = movegm.get();
    if (!strip)
        return;
    const float oldY = strip->position().y;
    c_position = play::pointerWorldPoint();
    strip->setPosition(c_position + temp);
    Limit();
    // The step is measured after the move: going from y 4.0 to 4.3 leaves 0.3 as the starting
    // speed of a glide.
    tempy = speedvalue = strip->position().y - oldY;
}

void Select_Color::Moved(float step) {
    eng::Object* strip = movegm.get();
    if (!strip)
        return;
    // Adds the step to y alone; x and depth are set afresh, so a glide cannot carry the strip
    // sideways.
    strip->setPosition({NewPub::select_colorposition, strip->position().y + step, kStripDepth});
    Limit();
}

void Select_Color::Limit() {
    eng::Object* strip = movegm.get();
    if (!strip)
        return;
    // y passes through unchanged and is kept in maxmin; x and depth are forced back to the strip's
    // fixed place.
    maxmin = strip->position().y;
    strip->setPosition({NewPub::select_colorposition, maxmin, kStripDepth});
}

void Select_Color::Selected(eng::Object* swatch) {
    if (swatch)
        eng::Tween::moveLocalX(swatch, kStripPushedX, kStripPushTime).ease(eng::Ease::InOutCubic);
}

void Select_Color::NoSelect(eng::Object* swatch) {
    if (swatch)
        eng::Tween::moveLocalX(swatch, 0.0f, kStripBackTime).ease(eng::Ease::InOutCubic);
}

void Select_Color::NewPosition(int slot) {
    // Slots run from 1 to Count; others are refused before slot - 1 is used as an index.
    if (slot < 1 || slot > colourslots::Count) {
        eng::logWarning("Select_Color: no colour slot " + std::to_string(slot));
        return;
    }
    eng::Object* chosen = NewPub::selectc[static_cast<std::size_t>(slot - 1)].get();
    // A new slot stops whatever the strip was doing. Asking for the same slot again leaves running
    // tweens alone.
    if (slot != tempvalue) {
        tempvalue = slot;
        eng::Tween::cancelAll(movegm.get());
        speedvalue = 0.0f;
    }
    if (!chosen) {
        eng::logWarning("Select_Color: colour slot " + std::to_string(slot) + " has no swatch");
        return;
    }
    for (eng::Object* s : object().children())
        if (stripSwatchPushed(*s) && s->name() != chosen->name())
            NoSelect(s);
    // Distance from the arrival height: a swatch at y 20 gives 12, so the strip moves down 12 in
    // 1.2 s. Differences up to 0.05 cause no scroll.
    const float a = chosen->position().y - kStripArrivalY;
    if (std::abs(a) > kStripArrivalSlack)
        eng::Tween::moveY(&object(), object().position().y - a, scrollTime(a)).ease(eng::Ease::InOutQuad);
    Selected(chosen);
}

void Select_Color::Hide() {
    show = false;
    eng::Object* strip = movegm.get();
    eng::Tween::cancelAll(strip);
    eng::Tween::moveLocalX(strip, kStripHiddenX, kStripHideTime).ease(eng::Ease::InCubic);
    // The delay equals the slide-out time, so the object stays active until the strip has left.
    invoke(msg::DelayHide, kStripHideTime);
}

void Select_Color::DelayHide() {
    // Set again on both paths below, so that update can hide the strip the next time a tool takes
    // no colour.
    show = true;
    eng::Object* strip = movegm.get();
    // A colour tool chosen while the strip was leaving finds it still active (so it was not slid in
    // again): bring it back rather than leave the tool without its swatches.
    if (colourslots::takesColour(NewPub::toolnum)) {
        eng::Tween::moveLocalX(strip, NewPub::select_colorposition, kStripShowTime).ease(eng::Ease::OutQuart);
        return;
    }
    object().setActive(false);
    // Parks the strip at its hidden x with y back at 0, which drops the old scroll position before
    // it is next shown.
    if (strip)
        strip->setPosition({kStripHiddenX, 0.0f, kStripDepth});
}
