/*
 * Runs a one-question gate from start() to its own destruction. A tap on a number stores the
 * answer and schedules CheckResult; a right answer raises OnPassGate or opens the link, and right
 * or wrong, the check ends in OnCloseClick. checkingResult blocks a second answer during the
 * delay, and closed_ makes closing final.
 */
#include "game/parent_services/LHGate.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/parent_services/GateText.h"
#include "game/parent_services/LinkOpener.h"
#include "game/parent_services/ParentServicesMessages.h"

namespace LarkhollowUtils {

// closed_ is not copied, so a copy starts open.
LHGate::LHGate(const LHGate& other)
    : eng::Component(other), shopURL(other.shopURL), headline(other.headline), task(other.task), result(other.result),
      isSimpleGate(other.isSimpleGate), correctResult(other.correctResult), input(other.input),
      taskIndex(other.taskIndex), checkingResult(other.checkingResult), tasks(other.tasks) {}

void LHGate::bindMessages(eng::MessageTable<LHGate>& t) {
    t.on(msg::OnNumberClick, &LHGate::OnNumberClick);
    t.on(msg::OnCloseClick, &LHGate::OnCloseClick);
    t.on(msg::CheckResult, &LHGate::CheckResult);
}

void LHGate::remapReferences(const eng::CloneMap& map) {
    parent_ui::remapText(headline, map);
    parent_ui::remapText(task, map);
    parent_ui::remapText(result, map);
}

void LHGate::GenerateTasks() { tasks = {{"1 + 1 =", "2"}, {"2 + 2 =", "4"}, {"3 + 3 =", "6"}, {"4 + 4 =", "8"}}; }

void LHGate::start() {
    checkingResult = false;
    GenerateTasks();
    taskIndex = eng::Random::range(0, static_cast<int>(tasks.size()));
    const Sum& sum = tasks[static_cast<std::size_t>(taskIndex)];
    parent_ui::setText(result, "");
    parent_ui::setText(task, sum.task);
    correctResult = sum.result;
}

// The first tap is the whole answer: later taps are ignored until the check, so only single-tap
// results can be matched.
void LHGate::OnNumberClick(std::string number) {
    if (checkingResult || closed_)
        return;
    input = std::move(number);
    checkingResult = true;
    parent_ui::setText(result, input);
    invoke(msg::CheckResult, kCheckDelay);
}

void LHGate::CheckResult() {
    if (closed_ || !checkingResult)
        return;
    // Compares text, not numbers: for "2 + 2 =" the input must be exactly "4".
    if (correctResult == input) {
        if (isSimpleGate)
            OnPassGate.raise();
        else
            LinkOpener::open(shopURL);
    }
    OnCloseClick();
}

void LHGate::OnCloseClick() {
    // Closing ends the gate for good: a check still waiting must not pass it (or open its link) after
    // the parent closed it, and a second close in the same frame must not report the close again.
    if (closed_)
        return;
    closed_ = true;
    cancelInvoke(msg::CheckResult);
    // Raised before the object is destroyed, so subscribers can still reach the gate.
    OnCloseGate.raise();
    checkingResult = false;
    eng::Object::destroy(&object());
}

} // namespace LarkhollowUtils
