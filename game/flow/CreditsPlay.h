#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

// The credits scene's player, on "Credits_01": starts the page chain at "PAGE1_CharacterDesign", lets a
// tap on "goCollider" skip the page that is staying, and goes back to "Menu" once (the back button or
// the end of the chain): input blocker, held load, TurnDark to the fade object, activation 1.7 s later.
// Answers onAnimStay (from a staying page) and the delayed call ChangeScene.
class CreditsPlay : public eng::Component {
    ENG_COMPONENT(CreditsPlay)
  public:
    static void bindMessages(eng::MessageTable<CreditsPlay>& t);

    void start() override;
    void update() override;

    void backToMenu();
    void ChangeScene();
    void onAnimStay(eng::Object* goStayChain);

    /// Seconds from TurnDark until the menu may come in.
    static constexpr float kChangeSceneDelay = 1.7f;

    eng::Handle<eng::Object> m_goStay;
    eng::Handle<eng::Object> backBtnActive;
    bool loadKey = true;
    std::shared_ptr<eng::AsyncLoad> asyn;
    eng::Handle<eng::Object> darkObj;
    eng::Handle<eng::Object> backBtn;
};
