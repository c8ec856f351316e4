#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class CBezier;

// A follow point of a strand (a child of the strand): on "FindNear" it goes to the strand's second
// handle and `p3cube` to the strand's end, each picks the nearest of the reference points below
// `p123gm`, and from then on both stay on their points every frame, until "Free" lets them go.
class FindNearP : public eng::Component {
    ENG_COMPONENT(FindNearP)
  public:
    static void bindMessages(eng::MessageTable<FindNearP>& t);

    eng::Handle<eng::Object> p123gm;
    int p123childcount = 0;
    float temp = 100.0f;
    bool follow = false;
    eng::Handle<eng::Object> followgm;
    eng::Handle<eng::Object> p3cube;
    float temp3 = 100.0f;
    eng::Handle<eng::Object> followgm3;
    eng::Handle<CBezier> cb;

    void start() override;
    void update() override;
    void remapReferences(const eng::CloneMap& map) override;

    /// Snaps this object and `p3cube` to their nearest reference points.
    void FindNear();
    /// Lets both go again: the strand puts its markers back on its curve.
    void Free();

  private:
    // The reference point nearest to o in x and y (zero distances skipped, ties keep the first).
    eng::Object* nearest(const eng::Object& o, float& best) const;
};
