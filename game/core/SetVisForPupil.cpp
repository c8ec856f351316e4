/*
 * Looks up the eye and both pupil drivers once in awake(), then hides the eye on each update while
 * either pupil is up.
 */
#include "game/core/SetVisForPupil.h"

#include "game/core/VisTarget.h"

namespace {

constexpr float kRaisedAbove = 0.5f;
constexpr const char* kPupil1 = "HAFLINGER1:Haflinger_eyes008p_Vis";
constexpr const char* kPupil2 = "HAFLINGER1:Haflinger_eyes009p_Vis";

// A pupil that was not found or is gone counts as lowered, so it cannot keep the eye hidden.
bool raised(const eng::Handle<eng::Object>& pupil) {
    const eng::Object* p = pupil.get();
    return p && p->localPosition().y > kRaisedAbove;
}

} // namespace

void SetVisForPupil::awake() {
    s = vis::targetName(object().name(), {"_VIS", "_Vis", "_vis"});
    target = vis::findTarget(s);
    m_goPupil1 = eng::Object::find(kPupil1);
    m_goPupil2 = eng::Object::find(kPupil2);
}

void SetVisForPupil::update() {
    if (eng::Object* t = target.get())
        vis::show(t, !raised(m_goPupil1) && !raised(m_goPupil2));
}
