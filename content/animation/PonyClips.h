#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "content/animation/PonyRig.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/messaging/Message.h"

// Keyframed pony clips built from a few numbers per moving group: each key turns the group about its
// pivot and shifts it; the eyes close by a height factor. Every clip keys every group (a group it
// does not move is held at rest), so cross-fades always blend back to the rest pose.
namespace ms::content {

/// One key of a moving group: time (s), turn (degrees, positive turns the front down), shift (units).
struct Pose {
    float t = 0;
    float turn = 0;
    float dx = 0;
    float dy = 0;
};

/// A pony's manner: how far its moves go and how fast it makes them.
struct Manner {
    float reach = 1.0f; ///< scales turns and shifts
    float pace = 1.0f;  ///< scales times (above 1 is slower)
};

/// Builds one clip for one pony.
class ClipMaker {
  public:
    /// A clip of `length` seconds (before the pony's pace is applied).
    ClipMaker(const PonyRig& rig, Manner manner, std::string name, float length, bool loop);

    /// Keys of a moving group (times before the pace is applied).
    ClipMaker& move(Channel c, std::initializer_list<Pose> keys);
    /// Eye height factors over time (1 open, 0.1 shut).
    ClipMaker& eyes(std::initializer_list<std::pair<float, float>> keys);
    /// A quick blink at t, within whatever the eyes do around it.
    ClipMaker& blink(float t);
    /// A clip event at t (times before the pace is applied).
    ClipMaker& event(float t, std::string function, eng::Value argument = {});
    /// The animBegin event of the pony's voice key at the clip start; nothing for a null key.
    ClipMaker& voice(const char* key);

    /// The clip.
    eng::Ref<eng::AnimationClip> build() const;

  private:
    float at(float t) const { return t * manner_.pace; }

    const PonyRig& rig_;
    Manner manner_;
    std::string name_;
    float length_;
    bool loop_;
    std::vector<std::vector<Pose>> keys_;
    std::vector<std::pair<float, float>> eyes_;
    std::vector<float> blinks_;
    struct Event {
        float t;
        std::string function;
        eng::Value argument;
    };
    std::vector<Event> events_;
};

} // namespace ms::content
