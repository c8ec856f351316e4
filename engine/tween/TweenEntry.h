#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/messaging/Message.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopMode.h"

namespace eng {

class Component;
class Object;

/// What a tween animates.
enum class TweenProperty {
    Position,      ///< world position (all axes or one)
    LocalPosition, ///< position relative to the parent
    Scale,         ///< local scale
    Rotation,      ///< world Euler angles in degrees
    LocalRotation, ///< local Euler angles in degrees
    Alpha,         ///< alpha of Tintable components, or an AlphaGroup's alpha
    Color,         ///< colour of Tintable components
    Volume,        ///< volume of VolumeTarget components
    Value,         ///< plain numbers handed to an update callback
};

/// Up to four animated numbers (one axis, a vector, or a colour's r, g, b, a).
using TweenValues = std::array<float, 4>;

/// A named message sent when a tween completes.
struct TweenCompletionMessage {
    Message message;                                        ///< the message
    Handle<Object> target;                                  ///< receiver, unless toOwner
    bool toOwner = true;                                    ///< send to the tween's own object
    Value arg;                                              ///< optional argument
    SendOptions options = SendOptions::DontRequireReceiver; ///< whether a receiver is required
};

/// One animated thing of a tween: the object's transform, or one component, with its own start and end.
struct TweenTrack {
    Handle<Component> component; ///< the component written to (null for transform properties and values)
    TweenValues from{};          ///< start values
    TweenValues to{};            ///< end values
};

/// Internal state of one tween, owned by the TweenSystem and configured through eng::Tween.
struct TweenEntry {
    // Set up by the builder.
    std::uint64_t id = 0;                          ///< unique id (never 0)
    std::string name;                              ///< optional name for cancelling
    Handle<Object> owner;                          ///< the object the tween belongs to; it dies with it
    TweenProperty property = TweenProperty::Value; ///< what is animated
    int axis = -1;                                 ///< 0..2 for a single axis of a vector property, -1 for all
    int dims = 1;                                  ///< how many numbers are animated
    bool relative = false;                         ///< end is an offset added to the start
    bool includeChildren = true;                   ///< alpha and colour also reach descendants
    TweenValues end{};                             ///< end values (or the offset when relative)
    TweenValues start{};                           ///< explicit start values when hasStart
    bool hasStart = false;                         ///< start values were given instead of read
    Ease ease = Ease::Linear;                      ///< easing curve
    float delay = 0;                               ///< seconds before the start values are read
    float duration = 0;                            ///< seconds of one play
    float speed = 0;                               ///< > 0: duration is distance / speed, worked out at the start
    LoopMode loop = LoopMode::None;                ///< repeat mode
    int plays = 1;                                 ///< number of plays, -1 for endless
    std::function<void()> onComplete;              ///< completion callback
    std::optional<TweenCompletionMessage> completionMessage; ///< completion message
    std::function<void(const TweenValues&)> onValue;         ///< receives the values of a Value tween

    // Run time.
    int bornFrame = 0;              ///< frame the tween was made in; its clock runs from the next frame
    double clock = 0;               ///< seconds run so far, delay included
    bool started = false;           ///< the start values were read
    bool dead = false;              ///< finished or cancelled; removed by the system
    std::vector<TweenTrack> tracks; ///< what is written, gathered at the start

    /// Gathers the targets, reads (or takes) the start values, resolves relative ends and the speed.
    void begin();
    /// Writes the state at eased factor e to every target (exactly the start at 0 and the end at 1).
    void write(float e);
    /// Writes one set of values to every current target at once (used when start values are given).
    void writeNow(const TweenValues& v);
    /// True when both tweens belong to the same object and animate some of the same numbers.
    bool overlaps(const TweenEntry& other) const;

  private:
    std::vector<TweenTrack> gatherTracks() const;
    TweenValues read(const TweenTrack& t) const;
    void put(const TweenTrack& t, const TweenValues& v) const;
};

} // namespace eng
