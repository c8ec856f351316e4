/*
 * Runs one sticker copy from creation to destruction. start() leaves ishit true, so update() makes
 * the new copy follow a held finger without a first grab(); letting go leads to release(), which
 * parents it to a locator or starts its fall. A fall is a tween whose completion message destroys
 * the object, and lock_needdestroy keeps update() from moving or releasing the copy meanwhile.
 * Saved copies take another path: ChangeC, ChangeS and ChangeP store values that delayed messages
 * apply a moment later.
 */
#include "game/toolbar/DragIconPrefab.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/ToolAudio.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/ToolCatalogue.h"
#include "game/toolbar/ToolbarMessages.h"
#include "game/toolbar/UI_Btn.h"

namespace {

constexpr float kStickerRay = 100.0f;
constexpr float kFrontStep = 0.001f;   // each new copy lies this much deeper than the one before
constexpr float kBodyNearer = 20.0f;   // a sticker on the body is this much nearer the camera
constexpr float kGrowTime = 0.2f;      // the copy grows to firstscale when it is made
constexpr float kLeavePageFall = 0.5f; // falls when the page changes while it is loose
constexpr float kMissFall = 0.6f;      // falls when released away from every locator
constexpr float kJustFallTime = 0.5f;
constexpr float kFallY = -3.0f;
constexpr float kJustFallY = -2.0f;
constexpr float kColourDelay = 0.1f;
constexpr float kRestoreDelay = 0.25f;
constexpr float kNoLocator = 100.0f;

// Looks the name up without its seven-character suffix: "X(Clone)" is searched as "X", while a
// plain "X" is refused at once.
bool isRosetteCopyName(const std::string& name) {
    static constexpr std::string_view kCloneSuffix = "(Clone)";
    if (!name.ends_with(kCloneSuffix))
        return false;
    const std::string_view base = std::string_view(name).substr(0, name.size() - kCloneSuffix.size());
    return std::ranges::find(toolcat::kRosetteIcons, base) != toolcat::kRosetteIcons.end();
}

} // namespace

// Delayed calls and tween endings reach their methods through this table, so without the
// ApplyLoadC or DesytoryGM entry colours would stay unapplied or fallen copies alive.
void DragIconPrefab::bindMessages(eng::MessageTable<DragIconPrefab>& t) {
    t.on(msg::JustFall, &DragIconPrefab::JustFall);
    t.on(msg::WaterCloser, &DragIconPrefab::WaterCloser);
    t.on(msg::ChangeC, &DragIconPrefab::ChangeC);
    t.on(msg::ChangeS, &DragIconPrefab::ChangeS);
    t.on(msg::ChangeP, &DragIconPrefab::ChangeP);
    t.on(msg::DesytoryGM, &DragIconPrefab::DesytoryGM);
    t.on(msg::Moving, &DragIconPrefab::Moving);
    t.on(msg::ApplyLoadC, &DragIconPrefab::ApplyLoadC);
    t.on(msg::ApplyLoadS, &DragIconPrefab::ApplyLoadS);
    t.on(msg::ApplyLoadP, &DragIconPrefab::ApplyLoadP);
}

void DragIconPrefab::start() {
    eng::Object& self = object();
    NewPub::show_front += kFrontStep;
    eng::Vec3 p = self.position();
    p.z += NewPub::show_front;
    // A copy pulled out of the toolbar appears under the finger that pulled it.
    position = play::pointerWorldPoint();
    if (eng::Input::getMouseButton(0)) {
        p.x = position.x;
        p.y = position.y;
    }
    self.setPosition(p);
    eng::Tween::scale(&self, firstscale, kGrowTime).ease(eng::Ease::OutElastic);

    distancegm = eng::Object::find(Pub_FindName::bodylocator);
    if (eng::Object* locators = distancegm.get())
        count = locators->childCount();
    bc = self.getComponent<eng::BoxCollider>();
    positionz = p.z - kBodyNearer;
    // With the button down, x and y of this offset are 0 and only the depth difference remains;
    // otherwise it records how far from the pointer the copy was made.
    temp = p - position;
    ishit = true;
    if (eng::Object* audio = eng::Object::find(names::goToolAudio))
        m_ToolAudio = audio->getComponent<ToolAudio>();
    backBtn_.hold(UI_Btn::BackBtn.connect([me = eng::Handle<DragIconPrefab>(this)](const std::string& value) {
        if (me)
            me->HitUIBt(value);
    }));
}

void DragIconPrefab::onDestroy() { backBtn_.reset(); }

bool DragIconPrefab::onBody() const {
    // On the body means hanging from a locator: a copy without a parent is loose, whatever was said.
    return isonbody && object().parent() != nullptr;
}

// Accepts a missing collider, since release() destroys it on a miss, and writes only on a change
// because update() calls this every frame on other pages.
void DragIconPrefab::setBoxEnabled(bool on) {
    eng::BoxCollider* box = bc.get();
    if (box && box->enabled() != on)
        box->setEnabled(on);
}

void DragIconPrefab::update() {
    // Away from its page a copy cannot be picked up. One on the body stays, and a button release
    // after the page is back restores its collider through release(). The lock lets a loose copy
    // start falling only once.
    if (NewPub::toolbar_num != toolbarnumber) {
        setBoxEnabled(false);
        if (!onBody() && !lock_needdestroy) {
            fallAway(kFallY, kLeavePageFall);
            lock_needdestroy = true;
        }
    }
    // Each copy casts its own ray on a press, and comparing the hit with itself leaves just the
    // touched sticker to be grabbed.
    if (eng::Input::getMouseButtonDown(0) && play::raycastPointer(hit, kStickerRay, toollayer) &&
        hit.object() == &object())
        grab();
    if (eng::Input::getMouseButton(0) && ishit && !lock_needdestroy) {
        Moving();
        pinch();
    }
    if (eng::Input::getMouseButtonUp(0)) {
        if (NewPub::toolbar_num == toolbarnumber && !hitbtnomove && !lock_needdestroy)
            release();
        else
            setBoxEnabled(false);
    }
}

void DragIconPrefab::grab() {
    position = play::pointerWorldPoint();
    temp = object().position() - position;
    ishit = true;
    object().setParent(nullptr);
    // Taken off the body it is loose again: a page change while it is held must make it fall.
    isonbody = false;
    // release() chooses its sound by toolnum, so a rosette picked up after another tool was used
    // has to set it again.
    if (isRosetteCopyName(object().name()))
        NewPub::toolnum = tools::Rosette;
}

void DragIconPrefab::Moving() {
    position = play::pointerWorldPoint();
    object().setPosition(position + temp);
}

void DragIconPrefab::pinch() {
    const float pixels = eng::Input::pinchDistanceDelta() + eng::Input::mouseScrollDelta() * kWheelPinchPixels;
    // One wheel notch counts as 12.5 pixels, and 12.5 * 0.008 = 0.1, so a copy at 1.2 grows to
    // 1.3. Eight notches reach the limit of 2.
    const float s = std::clamp(object().localScale().x + pixels * kPinchScale, kMinScale, kMaxScale);
    object().setLocalScale({s, s, s});
}

// Sets distance to 100 and returns null if no locator is nearer than that. Depth is ignored, and
// of two equally near locators the first child wins.
eng::Object* DragIconPrefab::nearestLocator(float& distance) const {
    eng::Object* best = nullptr;
    distance = kNoLocator;
    eng::Object* locators = distancegm.get();
    if (!locators)
        return nullptr;
    const eng::Vec3 here = object().position();
    for (int i = 0; i < locators->childCount(); ++i) {
        eng::Object* loc = locators->child(i);
        const float d = play::distanceXY(here, loc->position());
        if (d < distance) {
            distance = d;
            best = loc;
        }
    }
    return best;
}

void DragIconPrefab::release() {
    // Reached on a button release even by a copy nobody holds, which is how a collider switched
    // off on another page comes back.
    setBoxEnabled(true);
    if (ishit) {
        ishit = false;
        if (count >= 2) {
            eng::Object* nearest = nearestLocator(tempdis);
            followgm = nearest;
            // The test is strict: a distance of 0.74 sticks, 0.75 falls. With fewer than two
            // locators counted in start(), neither happens and the copy stays where it was let go.
            if (nearest && tempdis < kSnapDistance) {
                object().setParent(nearest);
                eng::Vec3 p = object().position();
                p.z = positionz;
                object().setPosition(p);
                isonbody = true;
                if (ToolAudio* audio = m_ToolAudio.get())
                    audio->playAudio(std::to_string(NewPub::toolnum));
            } else if (eng::BoxCollider* box = bc.get(); box && box->enabled()) {
                eng::Object::destroy(box);
                fallAway(kFallY, kMissFall);
                lock_needdestroy = true;
            }
        }
    }
    tempdis = kNoLocator;
}

void DragIconPrefab::fallAway(float y, float seconds) {
    eng::Tween::moveY(&object(), y, seconds).ease(eng::Ease::InBack).onComplete(msg::DesytoryGM);
}

void DragIconPrefab::JustFall() {
    ishit = false;
    lock_needdestroy = true;
    if (auto* box = object().getComponent<eng::BoxCollider>())
        box->setEnabled(false);
    const eng::Vec3 p = object().position();
    eng::Tween::move(&object(), {p.x, kJustFallY, position.z}, kJustFallTime)
        .ease(eng::Ease::InBack)
        .onComplete(msg::DesytoryGM);
}

void DragIconPrefab::WaterCloser() {
    if (waterhit)
        return;
    fallAway(kFallY, kMissFall);
    waterhit = true;
    lock_needdestroy = true;
}

void DragIconPrefab::ChangeC(eng::Color c) {
    loadc = c;
    invoke(msg::ApplyLoadC, kColourDelay);
}

void DragIconPrefab::ChangeS(float s) {
    loads = s;
    // Sent as the copy is made, this delay outlasts the 0.2 s growth tween from start(), which
    // would otherwise overwrite the loaded scale; ApplyLoadS() cancels no tweens itself.
    invoke(msg::ApplyLoadS, kRestoreDelay);
}

void DragIconPrefab::ChangeP(eng::Vec3 p) {
    loadp = p;
    // Set now rather than with the position, so a page change during the delay does not drop a
    // copy that already has a parent.
    isonbody = true;
    invoke(msg::ApplyLoadP, kRestoreDelay);
}

void DragIconPrefab::ApplyLoadC() {
    eng::Tween::cancelAll(&object());
    if (auto* r = object().getComponentInChildren<eng::Renderer>(true))
        r->material()->setColor(loadc);
}

void DragIconPrefab::ApplyLoadS() { object().setLocalScale({loads, loads, loads}); }

void DragIconPrefab::ApplyLoadP() {
    eng::Tween::cancelAll(&object());
    object().setLocalPosition(loadp);
    // start() left this true; without the reset the placed sticker would follow the next held
    // finger.
    ishit = false;
}

void DragIconPrefab::HitUIBt(const std::string& value) {
    if (value == "camera") {
        setBoxEnabled(false);
        hitbtnomove = true;
    }
    if (value == "back") {
        setBoxEnabled(true);
        hitbtnomove = false;
    }
}

void DragIconPrefab::DesytoryGM() { eng::Object::destroy(&object()); }
