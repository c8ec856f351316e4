#include "game/parent_services/LHGateView.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/parent_services/GateText.h"
#include "game/parent_services/ParentServicesMessages.h"

namespace LarkhollowUtils {

void LHGateView::bindMessages(eng::MessageTable<LHGateView>& t) {
    t.on(msg::OnNumberClick, &LHGateView::OnNumberClick);
    t.on(msg::OnCloseClick, &LHGateView::OnCloseClick);
    t.on(msg::CheckResult, &LHGateView::CheckResult);
}

void LHGateView::remapReferences(const eng::CloneMap& map) {
    parent_ui::remapText(headline, map);
    parent_ui::remapText(task, map);
    parent_ui::remapText(result, map);
    container = map.map(container);
}

void LHGateView::GenerateTasks() {
    _tasks = {{"1 + 1 =", "2"}, {"1 + 2 =", "3"}, {"2 + 2 =", "4"}, {"3 + 3 =", "6"}, {"4 + 4 =", "8"}};
}

void LHGateView::Show(Action onSuccess) { Show(std::move(onSuccess), nullptr, nullptr); }

void LHGateView::Show(Action onSuccess, Action onFailure, Action onCancel) {
    // A new request replaces the one before, including a check that is still waiting.
    cancelInvoke(msg::CheckResult);
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
    _onCancel = std::move(onCancel);
    GenerateTasks();
    _taskIndex = eng::Random::range(0, static_cast<int>(_tasks.size()));
    const Sum& sum = _tasks[static_cast<std::size_t>(_taskIndex)];
    parent_ui::setText(task, sum.task);
    parent_ui::setText(result, "");
    _correctResult = sum.result;
    _checkingResult = false;
    setShown(true);
}

void LHGateView::OnNumberClick(std::string number) {
    if (_checkingResult)
        return;
    _checkingResult = true;
    answer_ = std::move(number);
    parent_ui::setText(result, answer_);
    invoke(msg::CheckResult, kCheckDelay);
}

void LHGateView::CheckResult() {
    if (!_checkingResult)
        return;
    _checkingResult = false;
    if (_correctResult == answer_)
        endRequest(_onSuccess);
    else
        endRequest(_onFailure);
}

void LHGateView::OnCloseClick() {
    // The check still waiting is dropped: the parent closed the panel, so its answer must not succeed
    // (and open a link) afterwards.
    cancelInvoke(msg::CheckResult);
    _checkingResult = false;
    endRequest(_onCancel);
}

void LHGateView::endRequest(const Action& callback) {
    // The request ends here: its callbacks are let go before the one chosen runs, so no later tap or
    // check can call back for it a second time, and the callback may start a new request.
    Action chosen = callback;
    _onSuccess = nullptr;
    _onFailure = nullptr;
    _onCancel = nullptr;
    setShown(false);
    if (chosen)
        chosen();
}

void LHGateView::setShown(bool on) {
    if (eng::Object* c = container.get())
        c->setActive(on);
}

} // namespace LarkhollowUtils
