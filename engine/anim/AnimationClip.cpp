/*
 * Stores the curves and timed events of one animation and tells a player which clip time a play
 * time maps to and which events a step of play time crosses. The curve adders all end in addCurve,
 * so flags get step keys whichever adder is used. Events stay sorted by time, so a segment can
 * report them in playing order. localTime and eventsBetween use the same length and wrap mode,
 * which keeps pose and events in step.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {}

// A positive set length wins even when keys lie beyond it. Otherwise the latest key or event
// decides: curves ending at 1.5 s and an event at 2 s give 2. The lists are scanned on each such
// call, so later additions count.
float AnimationClip::length() const {
    if (length_ > 0.0f)
        return length_;
    float l = 0.0f;
    for (const auto& b : bindings_)
        l = std::max(l, b.curve.duration());
    for (const auto& e : events_)
        l = std::max(l, e.time);
    return l;
}

AnimationClip& AnimationClip::addCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    if (isStepProperty(property)) {
        // Flags switch at their keys; a linear ramp between 0 and 1 would flip at an arbitrary midpoint.
        std::vector<Keyframe> keys = curve.keys();
        for (auto& k : keys)
            k.interpolation = Interpolation::Constant;
        curve = AnimationCurve(std::move(keys));
    }
    bindings_.push_back({std::move(path), property, {}, {}, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::addPositionCurves(const std::string& path, AnimationCurve x, AnimationCurve y,
                                                AnimationCurve z) {
    // An empty curve evaluates to 0, so binding one would not leave the axis alone.
    if (!x.empty())
        addCurve(path, AnimatedProperty::PositionX, std::move(x));
    if (!y.empty())
        addCurve(path, AnimatedProperty::PositionY, std::move(y));
    if (!z.empty())
        addCurve(path, AnimatedProperty::PositionZ, std::move(z));
    return *this;
}

AnimationClip& AnimationClip::addRotationCurves(const std::string& path, AnimationCurve x, AnimationCurve y,
                                                AnimationCurve z) {
    if (!x.empty())
        addCurve(path, AnimatedProperty::RotationX, std::move(x));
    if (!y.empty())
        addCurve(path, AnimatedProperty::RotationY, std::move(y));
    if (!z.empty())
        addCurve(path, AnimatedProperty::RotationZ, std::move(z));
    return *this;
}

AnimationClip& AnimationClip::addScaleCurves(const std::string& path, AnimationCurve x, AnimationCurve y,
                                             AnimationCurve z) {
    if (!x.empty())
        addCurve(path, AnimatedProperty::ScaleX, std::move(x));
    if (!y.empty())
        addCurve(path, AnimatedProperty::ScaleY, std::move(y));
    if (!z.empty())
        addCurve(path, AnimatedProperty::ScaleZ, std::move(z));
    return *this;
}

AnimationClip& AnimationClip::addActiveCurve(std::string path, AnimationCurve curve) {
    return addCurve(std::move(path), AnimatedProperty::Active, std::move(curve));
}

AnimationClip& AnimationClip::addEnabledCurve(std::string path, std::string componentType, AnimationCurve curve) {
    addCurve(std::move(path), AnimatedProperty::ComponentEnabled, std::move(curve));
    // Relies on addCurve having just appended the binding at the back.
    bindings_.back().componentType = std::move(componentType);
    return *this;
}

AnimationClip& AnimationClip::addFloatCurve(std::string path, std::string componentType, std::string propertyName,
                                            AnimationCurve curve) {
    addCurve(std::move(path), AnimatedProperty::ComponentFloat, std::move(curve));
    bindings_.back().componentType = std::move(componentType);
    bindings_.back().propertyName = std::move(propertyName);
    return *this;
}

// upper_bound puts an event after those with the same time, so ties keep the order of adding.
// Inserting may move the stored events, so pointers from eventsBetween must not be kept across
// this call.
AnimationClip& AnimationClip::addEvent(float time, std::string function, Value argument) {
    auto it =
        std::upper_bound(events_.begin(), events_.end(), time, [](float t, const ClipEvent& e) { return t < e.time; });
    events_.insert(it, ClipEvent{time, std::move(function), std::move(argument)});
    return *this;
}

// With a 2 s clip, play time 5 gives 1 in Loop, and 3 gives 1 in PingPong, on the way back. fmod
// keeps the sign of its input, so negative times get one period added: -0.5 becomes 1.5 in Loop.
double AnimationClip::localTime(double t, WrapMode mode) const {
    double len = length();
    if (len <= 0.0)
        return 0.0;
    if (mode == WrapMode::Default)
        mode = wrapMode();
    switch (mode) {
    case WrapMode::Loop: {
        double m = std::fmod(t, len);
        return m < 0.0 ? m + len : m;
    }
    case WrapMode::PingPong: {
        double m = std::fmod(t, 2.0 * len);
        if (m < 0.0)
            m += 2.0 * len;
        return m <= len ? m : 2.0 * len - m;
    }
    case WrapMode::Default:
    case WrapMode::Once:
    case WrapMode::ClampForever:
        break;
    }
    return std::clamp(t, 0.0, len);
}

// Consecutive steps share an endpoint, so a step normally leaves out its start a and includes its
// end b; otherwise an event on the boundary would be added twice. In reverse, a is the later time
// and the list is walked backwards.
void AnimationClip::addSegmentEvents(double a, double b, bool includeA, bool reverse,
                                     std::vector<const ClipEvent*>& out) const {
    if (!reverse) {
        for (const auto& e : events_) {
            double t = e.time;
            if ((includeA ? t >= a : t > a) && t <= b)
                out.push_back(&e);
        }
    } else {
        for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
            double t = it->time;
            if ((includeA ? t <= a : t < a) && t >= b)
                out.push_back(&*it);
        }
    }
}

void AnimationClip::eventsBetween(double from, double to, WrapMode mode, bool includeStart,
                                  std::vector<const ClipEvent*>& out, int maxPasses) const {
    if (events_.empty() || to < from)
        return;
    if (mode == WrapMode::Default)
        mode = wrapMode();
    double len = length();
    if (len <= 0.0 || mode == WrapMode::Once || mode == WrapMode::ClampForever) {
        // Once play time is past the end, both ends clamp to the same time, so the last event is
        // not reported again.
        double a = std::clamp(from, 0.0, std::max(len, 0.0));
        double b = std::clamp(to, 0.0, std::max(len, 0.0));
        if (a == b && !includeStart)
            return;
        addSegmentEvents(a, b, includeStart, false, out);
        return;
    }
    // Split the step into passes over the clip; each pass adds the events it crosses once.
    long long first = static_cast<long long>(std::floor(from / len));
    long long last = static_cast<long long>(std::floor(to / len));
    bool firstInclusive = includeStart;
    // Keeps the newest passes, starting on a pass boundary. With a 1 s clip, a step from 0 to 10.5
    // and maxPasses 3, passes 8, 9 and 10 remain.
    if (last - first + 1 > maxPasses) {
        first = last - maxPasses + 1;
        from = static_cast<double>(first) * len;
        firstInclusive = true;
    }
    for (long long k = first; k <= last; ++k) {
        // Turns play times into offsets within pass k. For a 1 s clip and a step from 0.9 to 1.2,
        // pass 0 covers 0.9 to 1 and pass 1 covers 0 to 0.2.
        double base = static_cast<double>(k) * len;
        double a = std::max(from, base) - base;
        double b = std::min(to, base + len) - base;
        if (k == first && a == b && !firstInclusive)
            continue;
        if (mode == WrapMode::Loop) {
            // A new loop starts with its first frame, so time 0 counts again.
            addSegmentEvents(a, b, k == first ? firstInclusive : true, false, out);
        } else {
            // Ping-pong: the turning point belongs to the pass that ends there.
            bool inclusive = k == first ? firstInclusive : false;
            // Odd passes run backwards, so offsets are mirrored: 0 to 0.2 in a 1 s clip become
            // clip times 1 down to 0.8.
            if (k % 2 == 0)
                addSegmentEvents(a, b, inclusive, false, out);
            else
                addSegmentEvents(len - a, len - b, inclusive, true, out);
        }
    }
}

} // namespace eng
