#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace LarkhollowUtils {

/// One sum of a parent gate: the text shown and the expected answer.
struct Sum {
    std::string task;
    std::string result;
};

// The self-contained gate screen "GateCanvas": poses one sum before its first frame, takes one answer
// from its number pad (OnNumberClick), checks it half a second later (CheckResult) and closes itself
// (OnCloseClick), raising OnPassGate first when a simple gate was answered right, else opening shopURL
// on a right answer; OnCloseGate is raised once whenever the gate closes, and the screen is destroyed.
class LHGate : public eng::Component {
    ENG_COMPONENT(LHGate)
  public:
    /// Seconds between the answer and its check.
    static constexpr float kCheckDelay = 0.5f;

    LHGate() = default;
    /// A copy (of the screen template) has the original's settings and no subscribers.
    LHGate(const LHGate& other);

    static void bindMessages(eng::MessageTable<LHGate>& t);
    void remapReferences(const eng::CloneMap& map) override;
    void start() override;

    void OnNumberClick(std::string number);
    void OnCloseClick();
    void CheckResult();
    void GenerateTasks();

    std::string shopURL;
    eng::Handle<eng::Text> headline;
    eng::Handle<eng::Text> task;
    eng::Handle<eng::Text> result;
    eng::Signal<> OnCloseGate;
    eng::Signal<> OnPassGate;
    bool isSimpleGate = false;
    std::string correctResult;
    std::string input;
    int taskIndex = 0;
    bool checkingResult = false;
    std::vector<Sum> tasks;

  private:
    bool closed_ = false;
};

} // namespace LarkhollowUtils
