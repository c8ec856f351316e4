#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class TapSound;

// The exit dialog asking whether to keep the pony with a photograph. OK sends TakePhotoAutoSave to
// "ToolbarPhoto" (which takes the photograph and goes to the menu; without a photo booth that answers,
// the dialog goes to the menu itself), the cross sends OldGoMenu to "A_StaticObj", a tap beside the
// buttons or on the close mark fades the dialog out and play goes on with the page's tool. While it is
// up the filter camera carries the main camera's tag and the buttons and toolbar are hidden. Answers
// DestroySelf and ItweenComplete (its fade completions).
class Exit_Screen : public eng::Component {
    ENG_COMPONENT(Exit_Screen)
  public:
    static void bindMessages(eng::MessageTable<Exit_Screen>& t);

    void start() override;
    void update() override;
    void remapReferences(const eng::CloneMap& map) override;

    void Init();
    void BgFade(float alpha);
    void FadeIn() { BgFade(kShownAlpha); }
    void ExitObjFadeOut() { BgFade(0.0f); }
    void DeleteEvent() { BgFade(0.0f); }
    void OKEvent();
    void CancelEvent();
    void ResetBtnState();
    void HideUIElement();
    void ShowUIElement();
    void DestroySelf();
    void ItweenComplete();

    /// The background of a screen-shape class (NewPub::screenvalue), or null for an unknown class.
    eng::Object* backgroundFor(int screenvalue) const;
    /// The tool that comes back on a toolbar page when the dialog closes and play goes on.
    static int toolForPage(int page);

    /// Alpha of the backdrop while the dialog is up.
    static constexpr float kShownAlpha = 0.7f;
    /// Seconds of each fade of the backdrop.
    static constexpr float kFadeTime = 0.5f;

    eng::Handle<eng::Renderer> OkBtn_Active;
    eng::Handle<eng::Renderer> XBtn_Active;
    eng::Handle<eng::Object> ipadExitBG;
    eng::Handle<eng::Object> iphone4ExitBG;
    eng::Handle<eng::Object> iphone6ExitBG;
    eng::Handle<eng::Renderer> exitText;
    eng::Ray ray;
    eng::RaycastHit hit;
    std::uint32_t layerExit = 0;
    bool hitOkBtn = false;
    bool hitXBtn = false;
    eng::Handle<eng::Object> cameraFilter;
    eng::Handle<eng::Object> buttonRoot;
    eng::Handle<eng::Object> toolBarRoot;
    eng::Handle<eng::Object> mainCamera;
    /// The dialog ends by going to the menu (also set by the automatic photograph).
    static inline bool loadingMenuScene = false;
    eng::Handle<eng::Object> okBtn;
    eng::Handle<eng::Object> cancelBtn;
    bool canTap = true;
    eng::Handle<TapSound> tapsound;
    /// The object of the tool selection ("Toolbar"); its MoveToolCutHair and ShowColors are sent to it.
    eng::Handle<eng::Object> select;

  private:
    bool castPointer();
    void pressed();
    void released();
    void playTap();
    void setTags(eng::Object* main, eng::Object* untagged);
    static void showRenderer(eng::Renderer* r, bool shown);
    static void showObjectRenderer(eng::Object* o, bool shown);
    bool fadingOut_ = false;
};
