/*
 * Carries a dragged accessory copy from grab to release. start stores the grab offset and looks up
 * the worn object, update passes the held pointer to Moving, and released either swaps the copy
 * for the worn object or starts a fall that ends in HideGM. The flag ishit links these steps: once
 * released clears it, the copy no longer follows the pointer.
 */
#include "game/toolbar/RemoveSaddle_Drag.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/ToolAudio.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/DragIconTool.h"
#include "game/toolbar/ToolCatalogue.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

constexpr float kDragRay = 100.0f;
constexpr std::string_view kTemplatePony = "SPORTY";
constexpr float kDropY = -3.0f;
constexpr float kDropTimePerY = 0.02f;
constexpr float kDropTimeBase = 0.3f;

} // namespace

void RemoveSaddle_Drag::bindMessages(eng::MessageTable<RemoveSaddle_Drag>& t) {
    t.on(msg::Moving, &RemoveSaddle_Drag::Moving);
    t.on(msg::HideGM, &RemoveSaddle_Drag::HideGM);
}

bool RemoveSaddle_Drag::frozen() {
    const int t = NewPub::toolnum;
    return t == tools::HairDryer || (t >= tools::Comb && t <= tools::HairGrower) ||
           NewPub::toolbar_num == groups::ColourLab;
}

void RemoveSaddle_Drag::start() {
    // The pony's own word must replace the template name before findWorn runs, because that lookup
    // searches by findname.
    const std::string_view word = toolcat::ponyWord(Pub_FindName::ponyscene);
    if (!word.empty())
        if (const std::size_t at = findname.find(kTemplatePony); at != std::string::npos)
            findname.replace(at, kTemplatePony.size(), word);
    findWorn();
    position = play::pointerWorldPoint();
    // Keeps the distance from pointer to copy, so an off-centre grab causes no jump: a copy at x
    // 2.0 grabbed at 1.5 sits at 3.5 when the pointer reaches 3.0.
    temp = object().position() - position;
    if (eng::Object* o = eng::Object::findIncludingInactive(names::goToolAudio))
        m_ToolAudio = o->getComponent<ToolAudio>();
}

void RemoveSaddle_Drag::findWorn() {
    eng::Object* family = eng::Object::find(findname);
    blankets = family ? family->child(children) : nullptr;
}

void RemoveSaddle_Drag::update() {
    if (frozen())
        return;
    if (eng::Input::getMouseButton(0) && ishit)
        Moving();
    if (eng::Input::getMouseButtonUp(0) && ishit)
        released();
}

void RemoveSaddle_Drag::released() {
    ishit = false;
    if (!blankets)
        findWorn();
    if (play::raycastPointer(hit, kDragRay, accessoires_layer)) {
        if (hit.object()->name() != DragIconTool::kDropArea)
            return;
        eng::Object* worn = blankets.get();
        // Hides whatever is showing in the family, possibly the worn object itself, so switching
        // that object on has to come after this loop.
        if (eng::Object* family = worn ? worn->parent() : eng::Object::find(findname))
            for (eng::Object* other : family->children())
                if (other->activeSelf())
                    other->setActive(false);
        if (ToolAudio* audio = m_ToolAudio.get())
            audio->playAudio(std::to_string(NewPub::toolnum));
        eng::Object::destroy(&object());
        if (worn)
            worn->setActive(true);
        return;
    }
    // The collider is destroyed as the fall begins, so a copy without one does not start a second
    // fall.
    auto* box = object().getComponent<eng::BoxCollider>();
    if (!box || box->isDestroyed())
        return;
    eng::Object::destroy(box);
    // Higher copies fall longer: y 5 gives 5 * 0.02 + 0.3 = 0.4 s. Below y -15 the sum is
    // negative, hence the floor of 0.
    const float seconds = std::max(0.0f, object().position().y * kDropTimePerY + kDropTimeBase);
    eng::Tween::moveY(&object(), kDropY, seconds).ease(eng::Ease::InBack).onComplete(msg::HideGM);
}

void RemoveSaddle_Drag::Moving() {
    position = play::pointerWorldPoint();
    object().setPosition(position + temp);
}

void RemoveSaddle_Drag::HideGM() { eng::Object::destroy(&object()); }
