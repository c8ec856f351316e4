#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/EventLink.h"

// Shows a prop only while the photo booth is open: hidden before the first frame, shown on the
// back-button event "camera", hidden again on "back".
class TheApple : public eng::Component {
    ENG_COMPONENT(TheApple)
  public:
    void start() override;
    void onDestroy() override;
    void ToDo(const std::string& value);

    eng::Handle<eng::Object> gm;

  private:
    EventLink backBtn_;
};
