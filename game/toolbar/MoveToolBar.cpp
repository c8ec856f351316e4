/*
 * Drags a strip whose resting x is 30 times the group number and settles it on a group. update()
 * turns finger movement into strip movement and keeps the last frame's step in speedvalue, which
 * feeds a short glide on release. With or without a glide, the drag ends in checkGroup(), which
 * compares x with the current group's resting place and calls snapBack() or changeGroup().
 * lateUpdate() then carries the strip's position over to the indicator.
 */
#include "game/toolbar/MoveToolBar.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

constexpr float kGroupWidth = 30.0f;
constexpr float kSnapBand = 3.0f;
constexpr float kGroup1Upper = 32.0f;
constexpr float kMaxGlide = 1.5f;
constexpr float kGlideTime = 0.1f;
constexpr float kSnapBackTime = 0.1f;
constexpr float kChangeTime = 0.16f;
constexpr float kNavSlope = -0.012171052f;
constexpr float kNavOffset = -12.535f;
constexpr eng::Vec3 kNavRest{0.0f, 0.335f, -4.97f};
constexpr int kLastGroup = groups::Accessories;

} // namespace

bool MoveToolBar::hitsStrip() {
    return play::raycastPointer(hit, play::kToolRayLength, toolbarlayer) &&
           hit.object()->name() == "H_NAVIGATION_menubar";
}

void MoveToolBar::setStripX(float x) {
    // Forces y and z to 0 and holds x between the strip's ends, so callers may pass an x out of
    // range.
    if (eng::Object* strip = movegm.get())
        strip->setPosition({std::clamp(x, minv, maxv), 0, 0});
}

void MoveToolBar::update() {
    eng::Object* strip = movegm.get();
    if (!strip)
        return;
    if (eng::Input::getMouseButtonDown(0)) {
        if (strip->position().y == 0.0f)
            eng::Tween::cancelAll(strip);
        speedvalue = 0;
        if (hitsStrip()) {
            position = play::pointerWorldPoint();
            temp = strip->position() - position;
            ishit = true;
        }
    }
    if (eng::Input::getMouseButton(0) && ishit) {
        if (hitsStrip()) {
            position = play::pointerWorldPoint();
            const float before = strip->position().x;
            setStripX(position.x + temp.x);
            // Measured after the clamp, so pushing against an end gives 0 and no glide follows.
            speedvalue = strip->position().x - before;
        } else {
            ishit = false;
            speedvalue = 0;
            checkGroup();
        }
    }
    if (eng::Input::getMouseButtonUp(0)) {
        if (speedvalue != 0.0f) {
            const float glide = std::clamp(speedvalue, -kMaxGlide, kMaxGlide);
            eng::Handle<MoveToolBar> self(this);
            // The value runs from the last step down to 0 and is added to x on each tick, so the
            // strip slows from the finger's speed, capped at 1.5 units.
            eng::Tween::value(strip, glide, 0.0f, kGlideTime,
                              [self](float v) {
                                  if (self && self->movegm)
                                      self->setStripX(self->movegm->position().x + v);
                              })
                .ease(eng::Ease::InQuart)
                .onComplete([self] {
                    if (self)
                        self->checkGroup();
                });
        } else {
            checkGroup();
        }
        ishit = false;
    }
}

void MoveToolBar::checkGroup() {
    eng::Object* strip = movegm.get();
    if (!strip)
        return;
    const float x = strip->position().x;
    const int g = NewPub::toolbar_num;
    if (g <= groups::Clean) {
        x <= kSnapBand ? snapBack(groups::Clean) : changeGroup(groups::Haircut);
    } else if (g >= kLastGroup) {
        // With six groups the last one rests at 150 and holds from 147 up.
        x >= kLastGroup* kGroupWidth - kSnapBand ? snapBack(kLastGroup) : changeGroup(kLastGroup - 1);
    } else {
        const float centre = kGroupWidth * static_cast<float>(g);
        // Group 3 rests at 90: x below 87 goes to 2, above 93 to 4, anything between back to 90.
        // Haircut gives way upwards after 2 units instead of 3.
        const float upper = g == groups::Haircut ? kGroup1Upper : centre + kSnapBand;
        if (x < centre - kSnapBand)
            changeGroup(g - 1);
        else if (x > upper)
            changeGroup(g + 1);
        else
            snapBack(g);
    }
}

void MoveToolBar::snapBack(int group) {
    eng::Tween::moveX(movegm.get(), kGroupWidth * static_cast<float>(group), kSnapBackTime).ease(eng::Ease::InOutCubic);
}

void MoveToolBar::changeGroup(int group) {
    eng::Object* strip = movegm.get();
    NewPub::toolbar_num = group;
    eng::Tween::moveX(strip, kGroupWidth * static_cast<float>(group), kChangeTime).ease(eng::Ease::OutQuart);
    strip->sendMessage(msg::MoveToolbarFast);
    constexpr int kGroupTools[] = {tools::Shampoo, tools::Comb, tools::WaveIron, tools::BodySpray};
    // The table has four entries, so the group test must guard the index. Groups past ColourLab
    // start without a tool and raise the event with Clean, while toolbar_num already holds the
    // real group.
    NewPub::toolnum = group <= groups::ColourLab ? kGroupTools[group] : tools::None;
    eventchangetoolbar.raise(group <= groups::ColourLab ? group : groups::Clean);
}

void MoveToolBar::lateUpdate() {
    eng::Object* strip = movegm.get();
    eng::Object* nav = movenav.get();
    if (!strip || !nav || strip->position() == gmlastposition)
        return;
    gmlastposition = strip->position();
    // Strip x 0 gives -12.535 and x 150 about -14.361, so the indicator moves the opposite way on
    // a much smaller scale.
    nav->setLocalPosition({gmlastposition.x * kNavSlope + kNavOffset, kNavRest.y, kNavRest.z});
}

void MoveToolBar::NotMove() {
    ishit = false;
    // Left over, the old speed would start a glide at the next release.
    speedvalue = 0;
    tempx = 0;
    setStripX(kGroupWidth * static_cast<float>(NewPub::toolbar_num));
}
