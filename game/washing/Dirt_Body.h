#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ToolAudio;

// A dirt patch on the pony's body, shown as one of its stages (dirtiest first). The sponge held on
// the patch cleans it stage by stage (the first contact at once, then one stage per 0.15 s); water
// drops ("ShowNext_Water") do the same at most once per 0.15 s. A clean patch switches its collider
// off and leaves the dirt registry. Answers "ShowNext_Water", ShowSaveState(num) (restore) and its
// own delayed call SetWait.
class Dirt_Body : public eng::Component {
    ENG_COMPONENT(Dirt_Body)
  public:
    static void bindMessages(eng::MessageTable<Dirt_Body>& t);

    /// Current stage, 0 .. n (n = number of stages: clean).
    int num_show = 0;
    /// The stages, dirtiest first.
    std::vector<eng::Handle<eng::Object>> dirtgm;
    eng::RaycastHit hit;
    float timer = 0.01f;
    /// Water is locked out for 0.15 s after each wash step.
    bool needwait = false;
    eng::Handle<ToolAudio> m_ToolAudio;

    void start() override;
    void update() override;

    /// One wash stage from a water drop, unless water washed this patch in the last 0.15 s.
    void ShowNext_Water();
    /// Restores a stage directly, and removes the grass that a restore switched off.
    void ShowSaveState(int num);
    /// Lets water wash the patch again.
    void SetWait();

  private:
    void advance(bool withSound);
    void show(int stage, bool on);
    void switchColliderOff();
    void leaveRegistry();
    int stages() const { return static_cast<int>(dirtgm.size()); }
};
