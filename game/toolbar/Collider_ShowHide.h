#pragma once
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Switches the pony's touch colliders to suit the current tool: body and hooves for the body spray,
// dirt for cleaning, accessories and legs on the accessories page, none otherwise. Leaves them as the
// scene built them for the first 2 s (its delayed call Delay). A collider that something else switched
// off (a washed-off dirt patch) stays off.
class Collider_ShowHide : public eng::Component {
    ENG_COMPONENT(Collider_ShowHide)
  public:
    static void bindMessages(eng::MessageTable<Collider_ShowHide>& t);

    void start() override;
    void update() override;

    /// Ends the start-up wait.
    void Delay();

    /// The collider groups, in the order of the fields below.
    enum Group { Body, Hoof, Accessories, Dirt, LegF, LegB, GroupCount };
    using Switches = std::array<bool, GroupCount>;
    /// Which groups are on for a tool and toolbar group.
    static Switches wanted(int toolnum, int toolbar_num);

    // Each field lists the objects whose colliders form the group (the pony's parts carry their own).
    std::vector<eng::Handle<eng::Object>> body_collider;
    std::vector<eng::Handle<eng::Object>> hoof_collider;
    std::vector<eng::Handle<eng::Object>> Accessoires_collider;
    std::vector<eng::Handle<eng::Object>> dirt_collider;
    std::vector<eng::Handle<eng::Object>> legf_collider;
    std::vector<eng::Handle<eng::Object>> legb_collider;
    bool delay = true;

  private:
    void apply(Group g, bool on);
    std::vector<eng::Handle<eng::Object>>& objects(Group g);

    std::array<int, GroupCount> state_{-1, -1, -1, -1, -1, -1}; // -1 not yet switched, else 0 / 1
    std::array<std::vector<eng::Handle<eng::Collider>>, GroupCount> switchedOff_;
};
