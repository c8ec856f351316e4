#include "game/hair/ScissorTrail.h"

#include "engine/input/Input.h"
#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/CustomLineRenderer.h"

namespace {

constexpr std::size_t kLength = 12;

} // namespace

void ScissorTrail::lateUpdate() {
    auto* line = object().getComponent<CustomLineRenderer>();
    eng::Object* t = target.get();
    if (!line || !t)
        return;
    // While cutting, the newest point is where the scissors are; a resting pointer lets the streak
    // shrink into itself within a few frames.
    if (NewPub::toolnum == tools::Scissors && eng::Input::pointerHeld())
        trail_.push_back(t->position());
    else
        trail_.clear();
    while (trail_.size() > kLength)
        trail_.pop_front();
    const int n = static_cast<int>(trail_.size());
    line->SetVertexCount(n);
    for (int k = 0; k < n; ++k) {
        const float age = n > 1 ? static_cast<float>(k) / static_cast<float>(n - 1) : 1.0f;
        line->SetPosition(k, trail_[static_cast<std::size_t>(k)]);
        line->SetWidth(k, 0.05f + 0.3f * age);
        line->SetColor(k, {1.0f, 1.0f, 1.0f, 0.7f * age});
    }
}
