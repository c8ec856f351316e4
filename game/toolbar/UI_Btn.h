#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/EventLink.h"
#include "game/core/ToolNumbers.h"
#include "game/core/UiEvents.h"

class SelectTools;
class TapSound;
class usingtool;
namespace eng {
class Camera;
}

// The play scene's home, camera and back buttons and the device back key, on "A_StaticObj": opens and
// closes the photo booth, leaves for the menu through the fade (or the exit screen when the pony was
// changed), keeps needautosave, and pulses the camera button on the accessories page. Raises BackBtn
// with "camera", "back" or "home". Answers EnterPhoto, ExitPhoto, ShowCamHomeBt, FinishFadeToDark,
// FinishFadeToBright, UI_GoSpecial and its own tween chains; sends TurnDark, SwitchPhoto, ChangeSpecial.
class UI_Btn : public eng::Component {
    ENG_COMPONENT(UI_Btn)
  public:
    /// Signature of BackBtn.
    using EventBackBtnHandler = void(const std::string& value);

    static void bindMessages(eng::MessageTable<UI_Btn>& t);

    void start() override;
    void update() override;

    void DefaultSelectIcon(int group);
    void EnterPhoto();
    void ExitPhoto();
    void ShowCamHomeBt();
    void OldGoMenu();
    void GoMenu();
    void FinishFadeToDark();
    void FinishFadeToBright();
    void UI_GoSpecial();
    void PlayCameraAn();
    void StopCameraAn();
    void ScaleUp();
    void ScaleDown();
    void Bigger(eng::Object* button);
    void Smaller(eng::Object* button);

    eng::Handle<eng::Object> homebt169;
    eng::Handle<eng::Object> homebt43;
    eng::Handle<eng::Object> homebt32;
    eng::Handle<eng::Object> cambt169;
    eng::Handle<eng::Object> cambt43;
    eng::Handle<eng::Object> cambt32;
    eng::Handle<eng::Object> bt_home;
    eng::Handle<eng::Object> bt_cam;
    float values = 0.0f;
    std::uint32_t ui_layer = 0;
    eng::RaycastHit hit;
    int hitnumber = 0;
    bool ishit = false;
    eng::Handle<eng::Object> firsthitgm;
    eng::Handle<eng::Object> lasthitgm;
    eng::Handle<eng::Object> toolbar;
    eng::Handle<SelectTools> select;
    eng::Handle<eng::Object> toolbardot;
    eng::Handle<eng::Object> toolbarcam;
    eng::Handle<eng::Object> background;
    eng::Ref<eng::Texture> backgroundpic;
    static inline eng::Signal<const std::string&>& BackBtn = ui_events::BackBtn;
    int lasttoobar = 0;
    int lasttool = tools::None;
    eng::Handle<eng::Object> kidapple;
    std::weak_ptr<eng::AsyncLoad> asyn;
    eng::Handle<TapSound> m_TapSound;
    eng::Handle<eng::Camera> filtercam;
    eng::Handle<eng::Object> newtoolbar;
    eng::Handle<usingtool> toolaudio;
    eng::Handle<eng::Camera> maincam;
    eng::Handle<eng::Object> _pageParent;

  private:
    bool raycastButtons();
    void pressed();
    void released();
    void playArea();
    void leave();
    void backToToolbar();
    void place(eng::Object* button, float viewportX);
    void setButtonColliders(bool on);
    void tap();
    void stopShaver();
    EventLink toolbarChanged_;
};
