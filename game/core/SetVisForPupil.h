#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Eye visibility driver of the HAFLINGER model, named like SetVisByVisObj's drivers: each frame the target's
// renderer is on while neither pupil driver ("HAFLINGER1:Haflinger_eyes008p_Vis", "..._eyes009p_Vis") is
// raised above 0.5, so the open eye hides as soon as either pupil animation shows.
class SetVisForPupil : public eng::Component {
    ENG_COMPONENT(SetVisForPupil)
  public:
    void awake() override;
    void update() override;

    eng::Handle<eng::Object> target;
    std::string s;
    eng::Handle<eng::Object> m_goPupil1;
    eng::Handle<eng::Object> m_goPupil2;
};
