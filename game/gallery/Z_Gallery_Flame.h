#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// One frame of the gallery wall. In the delete mode ("SetShake") it swings a little to and fro while
// the trash can is open and, for a photograph's frame, shows its delete button; "StopShake" puts it
// back at rest and hides the button. Each frame starts its swing after its own short random delay.
class Z_Gallery_Flame : public eng::Component {
    ENG_COMPONENT(Z_Gallery_Flame)
  public:
    static constexpr float kSwingDegrees = 0.7f;
    static constexpr float kSwingTime = 0.1f;
    static constexpr float kMaxStartDelay = 0.3f;

    static void bindMessages(eng::MessageTable<Z_Gallery_Flame>& t);

    void SetShake();
    void StopShake();
    void ShowDeleteBtn();
    void PrepareToDelete();
    void RotateToLeft();

    eng::Handle<eng::Object> deleteBtn;
    /// The frames are wobbling (the delete mode is on).
    static inline bool isShaking = false;

  private:
    /// The frame's delete button: its child 0's child 0, or null.
    eng::Object* deleteButtonOf() const;
};
