#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// A one-piece toolbar strip with six groups 30 units apart: the strip follows the finger along x within
// [minv, maxv], glides a little after a fling, and snaps to its group or the next one; its indicator dot
// follows the strip. Sends MoveToolbarFast to the strip on a group change and raises its own
// eventchangetoolbar.
class MoveToolBar : public eng::Component {
    ENG_COMPONENT(MoveToolBar)
  public:
    void update() override;
    void lateUpdate() override;

    /// Stops any drag and puts the strip on the current group.
    void NotMove();

    eng::RaycastHit hit;
    eng::Vec3 position;
    eng::Vec3 temp;
    float tempx = 0.0f;
    float speedvalue = 0.0f;
    std::uint32_t toolbarlayer = 0;
    eng::Handle<eng::Object> movegm;
    eng::Handle<eng::Object> movenav;
    float wdot = 0.0f;
    float xx = 0.0f;
    eng::Vec3 gmlastposition;
    float maxv = 150.0f;
    float minv = 0.0f;
    bool ishit = false;
    static inline eng::Signal<int> eventchangetoolbar;

  private:
    bool hitsStrip();
    void setStripX(float x);
    void checkGroup();
    void changeGroup(int group);
    void snapBack(int group);
};
