#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace eng {
class Object;
class Text;
} // namespace eng

namespace LarkhollowUtils {

// The gate panel inside the parent screens: Show poses a sum and shows container; an answer from the
// number pad (OnNumberClick) is checked half a second later (CheckResult) and calls back success or
// failure, the close button (OnCloseClick) calls back cancel; either way the panel hides. Each request
// gets exactly one callback.
class LHGateView : public eng::Component {
    ENG_COMPONENT(LHGateView)
  public:
    /// One sum of the panel.
    struct Sum {
        std::string task;
        std::string result;
    };
    using Action = std::function<void()>;

    /// Seconds between the answer and its check.
    static constexpr float kCheckDelay = 0.5f;

    static void bindMessages(eng::MessageTable<LHGateView>& t);
    void remapReferences(const eng::CloneMap& map) override;

    void Show(Action onSuccess);
    void Show(Action onSuccess, Action onFailure, Action onCancel);
    void OnNumberClick(std::string number);
    void OnCloseClick();
    void CheckResult();
    void GenerateTasks();

    eng::Handle<eng::Text> headline;
    eng::Handle<eng::Text> task;
    eng::Handle<eng::Text> result;
    eng::Handle<eng::Object> container;
    std::string _correctResult;
    int _taskIndex = 0;
    std::vector<Sum> _tasks;
    bool _checkingResult = false;
    Action _onSuccess;
    Action _onFailure;
    Action _onCancel;

  private:
    void endRequest(const Action& callback);
    void setShown(bool on);

    std::string answer_;
};

} // namespace LarkhollowUtils
