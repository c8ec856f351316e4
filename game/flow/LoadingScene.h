#pragma once
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

// The loading scene: fixes the app language, shows the localized loading animation and steps the
// 16-frame flipbook of its own children while "Menu" loads with its activation held; sends TurnDark to
// the fade object at 2.5 s and lets "Menu" in at 3.5 s. Answers the delayed calls ToDark, ChangeScene
// and PlayLoadingAn.
class LoadingScene : public eng::Component {
    ENG_COMPONENT(LoadingScene)
  public:
    static void bindMessages(eng::MessageTable<LoadingScene>& t);

    void awake() override;
    void start() override;

    void SetLanguage(const std::string& languages);
    void LoadLogo();
    void LoadMenu();
    void PreLoadMenu();
    void PlayLoadingAn();
    void ToDark();
    void ChangeScene();

    /// One flipbook step over the children of book: hides child flameNumber, shows the next one
    /// (child 0 after the last) and returns the next flameNumber.
    static int stepFlipbook(eng::Object& book, int flameNumber);
    /// The main camera's orthographic size in the loading scene for a screen class.
    static float cameraSizeFor(int screenState);

    int flameNumber = 0;
    float speed = 0.125f;
    std::shared_ptr<eng::AsyncLoad> asyn;
    eng::Handle<eng::Object> darkObj;
    eng::Handle<eng::Object> obj;
};
