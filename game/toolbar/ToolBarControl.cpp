/*
 * Turns pointer input into toolbar paging through state that spans frames. pointerStep runs once
 * per frame and calls press, hold and release; lateUpdate then stores the pointer's place in lateX
 * and lateY, so the next hold sees just the movement since then. A release that is not a tap
 * starts a glide and sets getLateValue, which makes lateUpdate keep NewPub::toolbar_num at the
 * nearest group until SetToolBarState ends the glide and picks the tool. The raycasts share the
 * member hit, so its contents last only until the next one.
 */
#include "game/toolbar/ToolBarControl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/colour/ColourMessages.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/core/ToolbarLayout.h"
#include "game/photo/PhotoMessages.h"
#include "game/toolbar/GroupTool.h"
#include "game/toolbar/SelectTools.h"
#include "game/toolbar/ToolCatalogue.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

// The slack favours pulling: dx 0.3 with dy 0.2 gives 0.1 and still counts as a pull, though the
// move is mostly sideways.
constexpr float kPullSlack = 0.2f;  // |dx| - |dy| below this, moving up, is a pull
constexpr float kSoftFactor = 5.0f; // outside the borders the pages follow at a fifth
constexpr float kTapTime = 0.5f;
constexpr float kTapReach = 0.5f;
constexpr float kFlingLength = 2.0f; // a release this far from the press may be a fling
constexpr float kFlingSpeed = 0.1f;
constexpr float kReach = 12.0f;
constexpr float kFlingReach = 20.0f;
constexpr float kSnapTime = 0.3f;
constexpr float kSnapSlack = 0.01f;
constexpr float kSettleDelay = 0.015f;
constexpr float kPhotoPageTime = 0.1f;

// One object on each page, whose distance to the camera tells which page is in view.
constexpr std::array<std::string_view, 7> kRepresentatives = {
    toolcat::iconOf(tools::Shampoo), toolcat::iconOf(tools::Scissors), toolcat::iconOf(tools::StraightIron),
    "BUCKET_BucketColour",           toolcat::kGlitterIcons[3],        "group5",
    "G_PHOTOBOOTH_filterIcon"};

constexpr std::array<std::string_view, 7> kToolbarTags = {
    tags::ToolBarTag,      tags::ToolBarState[0], tags::ToolBarState[1], tags::ToolBarState[2],
    tags::ToolBarState[3], tags::ToolBarState[4], tags::ToolBarState[5]};

bool onToolbar(const eng::RaycastHit& h) {
    const eng::Object* o = h.object();
    return o && std::find(kToolbarTags.begin(), kToolbarTags.end(), o->tag()) != kToolbarTags.end();
}

} // namespace

void ToolBarControl::bindMessages(eng::MessageTable<ToolBarControl>& t) {
    t.on(msg::ToolBarStop, &ToolBarControl::ToolBarStop);
    t.on(msg::ToolBarActive, &ToolBarControl::ToolBarActive);
    t.on(msg::SwitchPhoto, &ToolBarControl::SwitchPhoto);
    t.on(msg::SetToolBarState, &ToolBarControl::SetToolBarState);
    t.on(msg::ChangeDelayKey, &ToolBarControl::ChangeDelayKey);
}

void ToolBarControl::start() {
    eng::Input::setSimulateMouseWithTouches(true);
    cammain = eng::Object::find(names::MainCamera);
    camfilter = eng::Object::findIncludingInactive(names::Camera_Filter);
    if (eng::Object* t = toolbar.get())
        select = t->getComponent<SelectTools>();
    if (eng::Object* dot = whilteDot.get())
        dot->setLocalScale({toolbarlayout::kDotScale, toolbarlayout::kDotScale, toolbarlayout::kDotScale});
    // The slot is the group number: nearestGroup writes the index of the closest object straight
    // into toolbar_num.
    for (std::size_t i = 0; i < toolObj.size(); ++i)
        toolObj[i] = eng::Object::findIncludingInactive(kRepresentatives[i]);
}

// Input edges last one frame, so the gesture is read once per frame: on the frame's first physics step,
// or in update when the frame had none.
void ToolBarControl::fixedUpdate() { pointerStep(); }

void ToolBarControl::update() { pointerStep(); }

void ToolBarControl::pointerStep() {
    const int frame = eng::World::current().time().frameCount;
    if (frame == lastStepFrame_)
        return;
    lastStepFrame_ = frame;

    // Done ahead of the pointer check below, so the dot follows the pages even in a frame without
    // a pointer ray.
    if (eng::Object* dot = whilteDot.get(); dot && pageParent) {
        eng::Vec3 p = dot->localPosition();
        p.x = pageParent->localPosition().x * toolbarlayout::kDotSlope + toolbarlayout::kDotOffset;
        dot->setLocalPosition(p);
    }
    if (!play::pointerRay(ray))
        return;
    if (eng::Input::getMouseButtonDown(0))
        press();
    if (eng::Input::getMouseButton(0))
        hold();
    if (eng::Input::getMouseButtonUp(0))
        release();
}

void ToolBarControl::press() {
    keyUpSpeed = 0;
    TouchKey = true;
    hitToolBar = false;
    if (eng::Physics::raycast(ray, hit) && onToolbar(hit)) {
        lateX = hit.point.x;
        lateY = hit.point.y;
        hitToolBar = true;
        toolBarKeyDownPoint = hit.point;
    }
    // Clearing selectToolKey is what lets hold see a pull. A press that misses layerTool keeps the
    // true left by the last release, so it can only swipe.
    if (eng::Physics::raycast(ray, hit, eng::Physics::kInfinity, layerTool)) {
        selectToolKey = false;
        keyDownHitPoint = hit.point;
        keyUpDelay = true;
        // A timer left from an earlier press would end this one early: after presses at 0 s and
        // 0.3 s it would clear keyUpDelay at 0.5 s, only 0.2 s into the second.
        cancelInvoke(msg::ChangeDelayKey);
        invoke(msg::ChangeDelayKey, kTapTime);
    }
}

void ToolBarControl::hold() {
    if (!eng::Physics::raycast(ray, hit) || !onToolbar(hit))
        return;
    if (!hitToolBar || !canControlToolBar || !TouchKey)
        return;
    const float dx = hit.point.x - lateX;
    const float dy = hit.point.y - lateY;

    if (std::abs(dx) - std::abs(dy) < kPullSlack && !selectToolKey && dy > 0) {
        // Clearing TouchKey makes hold ignore the rest of this press. With keyUpDelay cleared too,
        // the release cannot count as a tap, yet it still snaps the pages.
        keyUpDelay = false;
        TouchKey = false;
        selectToolKey = true;
        if (NewPub::toolbar_num == groups::Accessories)
            if (eng::Object* t = toolbar.get()) {
                t->broadcastMessage(msg::SelectGroup5, {}, eng::SendOptions::DontRequireReceiver);
                t->broadcastMessage(msg::SelectGroup5Tape, {}, eng::SendOptions::DontRequireReceiver);
            }
        if (SelectTools* s = select.get())
            s->TargetTool();
        return;
    }
    if (std::abs(dx) > std::abs(dy)) {
        selectToolKey = true;
        eng::Object* page = pageParent.get();
        if (!page)
            return;
        const float x = page->position().x;
        // Taking min and max makes the order of the two borders irrelevant. A missing border is
        // replaced by x itself, so x equals lo or hi, the strict test below fails and the pages
        // follow softly.
        const float lo =
            std::min(rightBorder ? rightBorder->position().x : x, leftBorder ? leftBorder->position().x : x);
        const float hi =
            std::max(rightBorder ? rightBorder->position().x : x, leftBorder ? leftBorder->position().x : x);
        // A dx of 0.5 gives h = -0.5 between the borders and -0.1 on or beyond them.
        const float h = (x > lo && x < hi) ? -dx : -dx / kSoftFactor;
        speed = h;
        page->translate(page->right() * h);
        if (dx > 0)
            direction = 0;
        if (dx < 0)
            direction = 1;
    }
}

void ToolBarControl::release() {
    if (!canControlToolBar)
        return;
    // A tap must end on layerTool, less than 0.5 units from where it began and before the timer
    // clears keyUpDelay. It skips the snap below, and outside Accessories and Stickers it does
    // nothing more here.
    const bool tap = eng::Physics::raycast(ray, hit, eng::Physics::kInfinity, layerTool) &&
                     eng::Vec3::distance(hit.point, keyDownHitPoint) < kTapReach && keyUpDelay && hitToolBar;
    if (tap) {
        keyUpDelay = false;
        if (NewPub::toolbar_num == groups::Accessories) {
            if (eng::Object* t = toolbar.get())
                t->broadcastMessage(msg::SelectFast, {}, eng::SendOptions::DontRequireReceiver);
            if (SelectTools* s = select.get())
                s->ToolFallDown();
        } else if (NewPub::toolbar_num == groups::Stickers) {
            if (SelectTools* s = select.get())
                s->ToolStickerSelect();
        }
    } else if (hitToolBar) {
        // lateX dates from the last lateUpdate on the toolbar, so this is the final step of the
        // swipe. Released 3 units from the press with a last step of 0.3, the speed is 0.3;
        // released 1 unit away it is 0.
        if (eng::Physics::raycast(ray, hit))
            keyUpSpeed = onToolbar(hit) && eng::Vec3::distance(hit.point, toolBarKeyDownPoint) > kFlingLength
                             ? std::abs(hit.point.x - lateX)
                             : 0.0f;
        const int target = snapTarget();
        // From here lateUpdate tracks the group nearest the camera until SetToolBarState clears
        // this flag, so both the tween and the timer below must lead there.
        getLateValue = true;
        tempselecttool = NewPub::toolnum;
        eng::Object* page = pageParent.get();
        eng::Object* pos = Pos[static_cast<std::size_t>(target)].get();
        if (page && pos && play::distanceXY(page->position(), pos->position()) > kSnapSlack)
            eng::Tween::move(page, pos->position(), kSnapTime)
                .ease(eng::Ease::OutExpo)
                .onComplete([self = eng::Handle<ToolBarControl>(this)] {
                    if (self)
                        self->SetToolBarState();
                });
        else
            invoke(msg::SetToolBarState, kSettleDelay);
        // Pos runs against the group numbers: Pos 0 is the PhotoBooth page and Pos 1 the group
        // numbered one lower. If toolbar_num already matches the target, the main camera keeps its
        // tag.
        const bool settled = NewPub::toolbar_num == groups::PhotoBooth - target;
        Pub_FindName::toolBarIsChange = !settled;
        useCamera(!settled);
    }
    TouchKey = false;
    hitToolBar = false;
    selectToolKey = true;
}

int ToolBarControl::snapTarget() {
    minDistance = 100;
    eng::Vec3 ref = pageParentObj ? pageParentObj->position() : (pageParent ? pageParent->position() : eng::Vec3{});
    const float reach = keyUpSpeed < kFlingSpeed ? kReach : kFlingReach;
    // Aims ahead in the last swipe direction, so a short swipe can already turn the page: from x 0
    // with direction 0, a slow release picks the position nearest x 12, a fling the one nearest x
    // 20.
    ref.x += direction == 0 ? reach : -reach;
    int target = 0;
    for (std::size_t i = 0; i < Pos.size(); ++i) {
        if (!Pos[i])
            continue;
        const float d = eng::Vec3::distance(Pos[i]->position(), ref);
        if (d < minDistance) {
            minDistance = d;
            target = static_cast<int>(i);
        }
    }
    return target;
}

// While a page settles the filter camera carries "MainCamera"; otherwise the main camera does.
void ToolBarControl::useCamera(bool filterStandsIn) {
    eng::Object* mainCam = cammain.get();
    eng::Object* filter = camfilter.get();
    if (!mainCam)
        return;
    if (filterStandsIn) {
        if (!mainCam->compareTag(eng::Camera::kMainTag))
            return;
        mainCam->setTag(eng::Object::kUntagged);
        if (filter)
            filter->setTag(eng::Camera::kMainTag);
    } else if (!mainCam->compareTag(eng::Camera::kMainTag)) {
        mainCam->setTag(eng::Camera::kMainTag);
        if (filter)
            filter->setTag(eng::Object::kUntagged);
    }
}

void ToolBarControl::lateUpdate() {
    if (getLateValue)
        nearestGroup();
    // Stored after pointerStep has used the old values. Off the toolbar nothing is stored, so
    // lateX and lateY keep the last point on it.
    if (eng::Input::getMouseButton(0) && pointerHitsToolbar()) {
        lateX = hit.point.x;
        lateY = hit.point.y;
    }
}

bool ToolBarControl::pointerHitsToolbar() {
    return play::pointerRay(ray) && eng::Physics::raycast(ray, hit) && onToolbar(hit);
}

void ToolBarControl::nearestGroup() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return;
    const eng::Vec3 eye = cam->object().position();
    minDistance02 = 0;
    // -1 means no object found yet, so the first one present is taken at any distance. Missing
    // objects get distance 0 but are never chosen.
    minIndex = -1;
    for (std::size_t i = 0; i < toolObj.size(); ++i) {
        distance[i] = toolObj[i] ? eng::Vec3::distance(eye, toolObj[i]->position()) : 0.0f;
        if (toolObj[i] && (minIndex < 0 || distance[i] < minDistance02)) {
            minIndex = static_cast<int>(i);
            minDistance02 = distance[i];
        }
    }
    if (minIndex < 0) {
        minIndex = 0;
        return;
    }
    if (minIndex == NewPub::toolbar_num)
        return;
    _lastToolBarNum = NewPub::toolbar_num;
    // Only a step between Accessories and PhotoBooth sends the photo messages. In those two cases
    // _lastToolBarNum takes the new group, otherwise the one being left.
    if (NewPub::toolbar_num == groups::PhotoBooth && minIndex == groups::Accessories) {
        _lastToolBarNum = groups::Accessories;
        sendToStatic(msg::ExitPhoto);
        sendToStatic(msg::ShowCamHomeBt);
    } else if (NewPub::toolbar_num == groups::Accessories && minIndex == groups::PhotoBooth) {
        _lastToolBarNum = groups::PhotoBooth;
        sendToStatic(msg::EnterPhoto);
    }
    NewPub::toolbar_num = minIndex;
}

void ToolBarControl::sendToStatic(const eng::Message& m) {
    if (eng::Object* o = eng::Object::find(names::A_StaticObj))
        o->sendMessage(m);
}

void ToolBarControl::SetToolBarState() {
    Pub_FindName::toolBarIsChange = false;
    useCamera(false);
    getLateValue = false;
    const int group = NewPub::toolbar_num;
    // Landing on the group already set up keeps the current tool. tempgroup starts at 0, so a
    // first arrival in group 0 also stops here.
    if (tempgroup == group)
        return;
    if (group <= groups::Stickers) {
        grouptool::restore(group, select.get());
        eventchangetoolbar.raise(group);
    } else if (group == groups::Accessories) {
        NewPub::toolnum = tools::Saddle;
        eventchangetoolbar.raise(groups::Accessories);
        eng::logInfo("call s");
        if (eng::Object* photo = eng::Object::find(names::ToolbarPhoto))
            photo->sendMessage(msg::Play_Idle);
    } else {
        NewPub::toolnum = tools::PhotoBooth;
    }
    tempgroup = group;
}

// hold and release check this flag but press does not, so a press made while stopped can go on as
// a swipe once ToolBarActive is called.
void ToolBarControl::ToolBarStop() { canControlToolBar = false; }

void ToolBarControl::ToolBarActive() { canControlToolBar = true; }

// Moves only the page's x and, unlike the snap in release, does not start group tracking.
void ToolBarControl::SwitchPhoto() {
    if (eng::Object* page = pageParent.get())
        eng::Tween::moveX(page, toolbarlayout::kPhotoPageX, kPhotoPageTime).ease(eng::Ease::InQuart);
}

void ToolBarControl::ChangeDelayKey() { keyUpDelay = false; }
