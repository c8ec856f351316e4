/*
 * Compares the collider groups wanted for the current tool with those last applied, and touches
 * colliders only where the two differ. wanted() makes the choice and apply() carries it out,
 * remembering what it disabled so that the same colliders can be restored later.
 */
#include "game/toolbar/Collider_ShowHide.h"

#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {
constexpr float kColliderSwitchWait = 2.0f;
}

void Collider_ShowHide::bindMessages(eng::MessageTable<Collider_ShowHide>& t) {
    t.on(msg::Delay, &Collider_ShowHide::Delay);
}

void Collider_ShowHide::start() { invoke(msg::Delay, kColliderSwitchWait); }

void Collider_ShowHide::Delay() { delay = false; }

// The order of the tests decides overlaps: the sponge on the accessories page gives only Dirt, and
// the body spray wins over both toolbar groups.
Collider_ShowHide::Switches Collider_ShowHide::wanted(int toolnum, int toolbar_num) {
    Switches s{};
    if (toolnum == tools::BodySpray) {
        s[Body] = s[Hoof] = true;
    } else if (toolnum == tools::Sponge || toolbar_num == groups::Clean) {
        s[Dirt] = true;
    } else if (toolbar_num == groups::Accessories) {
        s[Accessories] = s[LegF] = s[LegB] = true;
    }
    return s;
}

void Collider_ShowHide::update() {
    if (delay)
        return;
    const Switches want = wanted(NewPub::toolnum, NewPub::toolbar_num);
    // The initial -1 matches neither 0 nor 1, so the first pass after the wait applies every
    // group.
    for (int g = 0; g < GroupCount; ++g)
        if (state_[static_cast<std::size_t>(g)] != (want[static_cast<std::size_t>(g)] ? 1 : 0))
            apply(static_cast<Group>(g), want[static_cast<std::size_t>(g)]);
}

std::vector<eng::Handle<eng::Object>>& Collider_ShowHide::objects(Group g) {
    switch (g) {
    case Body:
        return body_collider;
    case Hoof:
        return hoof_collider;
    case Accessories:
        return Accessoires_collider;
    case Dirt:
        return dirt_collider;
    case LegF:
        return legf_collider;
    default:
        return legb_collider;
    }
}

void Collider_ShowHide::apply(Group g, bool on) {
    const auto i = static_cast<std::size_t>(g);
    state_[i] = on ? 1 : 0;
    auto& off = switchedOff_[i];
    if (on) {
        // Only what this component switched off comes back on.
        for (auto& c : off)
            if (eng::Collider* collider = c.get())
                collider->setEnabled(true);
        // Emptied so that the next switch-off records afresh; if the group was never switched off,
        // the list is empty and nothing is enabled.
        off.clear();
        return;
    }
    for (auto& o : objects(g))
        if (eng::Object* obj = o.get())
            for (eng::Collider* c : obj->getComponents<eng::Collider>())
                if (c->enabled()) {
                    // Colliders already disabled are not recorded, which is why they stay off when
                    // the group returns.
                    c->setEnabled(false);
                    off.emplace_back(c);
                }
}
