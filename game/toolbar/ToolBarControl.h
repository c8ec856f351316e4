#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Signal.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/ToolNumbers.h"

class SelectTools;

// The toolbar pages on "PageRoot": classifies every press that starts on the toolbar as an upward pull
// (hands over to SelectTools), a horizontal swipe (the pages follow the finger, softly beyond the
// borders) or a quick tap on an icon; on release the pages glide to a snap position, the group nearest
// the camera becomes toolbar_num and its tool is restored. Answers ToolBarStop, ToolBarActive,
// SwitchPhoto, SetToolBarState and ChangeDelayKey; sends EnterPhoto, ExitPhoto, ShowCamHomeBt to
// "A_StaticObj", Play_Idle to "ToolbarPhoto", and broadcasts SelectGroup5, SelectGroup5Tape, SelectFast.
class ToolBarControl : public eng::Component {
    ENG_COMPONENT(ToolBarControl)
  public:
    /// Signature of eventchangetoolbar.
    using EventChangeToolbar = void(int group);

    static void bindMessages(eng::MessageTable<ToolBarControl>& t);

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void lateUpdate() override;

    void ToolBarStop();
    void ToolBarActive();
    void SwitchPhoto();
    void SetToolBarState();
    void ChangeDelayKey();

    eng::Ray ray;
    eng::RaycastHit hit;
    eng::Handle<eng::Object> pageParent;
    float lateX = 0.0f;
    float lateY = 0.0f;
    float keyUpSpeed = 0.0f;
    std::array<eng::Handle<eng::Object>, 7> Pos{};
    eng::Handle<eng::Object> pageParentObj;
    float minDistance = 0.0f;
    int direction = 0;
    bool hitToolBar = false;
    eng::Handle<eng::Object> leftBorder;
    eng::Handle<eng::Object> rightBorder;
    eng::Handle<eng::Object> whilteDot;
    float speed = 0.0f;
    bool canControlToolBar = true;
    static inline eng::Signal<int> eventchangetoolbar;
    std::array<eng::Handle<eng::Object>, 7> toolObj{};
    static inline std::array<float, 7> distance{};
    int minIndex = 0;
    float minDistance02 = 0.0f;
    int tempgroup = 0;
    bool getLateValue = false;
    static inline bool selectToolKey = false;
    bool TouchKey = true;
    eng::Handle<eng::Object> toolbar;
    eng::Handle<SelectTools> select;
    eng::Vec3 keyDownHitPoint;
    bool keyUpDelay = false;
    std::uint32_t layerTool = 0;
    eng::Vec3 toolBarKeyDownPoint;
    int tempselecttool = tools::None;
    eng::Handle<eng::Object> cammain;
    eng::Handle<eng::Object> camfilter;
    int _lastToolBarNum = 0;

  private:
    void pointerStep();
    void press();
    void hold();
    void release();
    int snapTarget();
    void nearestGroup();
    bool pointerHitsToolbar();
    void useCamera(bool filterStandsIn);
    void sendToStatic(const eng::Message& m);
    int lastStepFrame_ = -1;
};
