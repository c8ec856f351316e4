#pragma once
#include "engine/scene/Component.h"

namespace eng {
class Object;
}

// On the menu's "Main Camera": decides before its first frame, and on the message ShowRating after a
// return from the background, whether the rating prompt shows (schedule values 2, the first time, and
// 14; never once the parent has rated, and only while shouldShowRating is on). The prompt is copied in
// the app language and made a child of this camera.
class J_Menu_LoadRatingOBJ : public eng::Component {
    ENG_COMPONENT(J_Menu_LoadRatingOBJ)
  public:
    /// Where the prompt is put, relative to the camera (its z is kept).
    static constexpr float kPromptX = -13.65001f;
    static constexpr float kPromptY = -7.68f;

    static void bindMessages(eng::MessageTable<J_Menu_LoadRatingOBJ>& t);
    void start() override;

    void ShowRating();
    /// Copies the prompt of the app language (else the English one) under this camera; null when neither
    /// exists.
    eng::Object* ShowPrompt();

    /// A prompt check is due (once per run, and again after each return from the background).
    static inline bool openAppKey = true;
    /// The prompt shows only when this is on; nothing in the game turns it on.
    static inline bool shouldShowRating = false;
};
