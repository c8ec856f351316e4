/*
 * Turns a few poses per moving group into a finished clip for one pony. The chained setters only
 * store keys, blinks and events in unscaled time; build() then takes the rig's rest poses, scales
 * turns and shifts by the manner's reach and times by its pace, and bakes curves for each part.
 * Eye heights and blinks are merged into one scale curve. The rig is held by reference, so it must
 * outlive the maker.
 */
#include "content/animation/PonyClips.h"

#include <algorithm>
#include <cmath>

namespace ms::content {

namespace {

constexpr float kRadians = 3.14159265f / 180.0f;
constexpr float kBlinkClose = 0.07f; // seconds to shut, and to open again
constexpr float kBlinkShut = 0.1f;   // eye height while shut

eng::AnimationCurve smooth(const std::vector<std::pair<float, float>>& keys) {
    eng::AnimationCurve c;
    for (const auto& [t, v] : keys)
        c.addKey(t, v, eng::Interpolation::Smooth);
    return c;
}

// The eye's height at t from its keys (held before the first and after the last).
float eyeAt(const std::vector<std::pair<float, float>>& keys, float t) {
    if (keys.empty())
        return 1.0f;
    if (t <= keys.front().first)
        return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first) {
            const auto& [t0, v0] = keys[i - 1];
            const auto& [t1, v1] = keys[i];
            // The height is linear between two keys: (1, 1) and (2, 0.1) give 0.55 at t = 1.5.
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    return keys.back().second;
}

} // namespace

ClipMaker::ClipMaker(const PonyRig& rig, Manner manner, std::string name, float length, bool loop)
    : rig_(rig), manner_(manner), name_(std::move(name)), length_(length), loop_(loop),
      keys_(static_cast<std::size_t>(kChannels)) {}

ClipMaker& ClipMaker::move(Channel c, std::initializer_list<Pose> keys) {
    // A second call for the same channel replaces its keys, while blink() and event() add to what
    // is there. Keys given for Channel::Blink are ignored by build().
    keys_[static_cast<std::size_t>(c)].assign(keys);
    return *this;
}

ClipMaker& ClipMaker::eyes(std::initializer_list<std::pair<float, float>> keys) {
    eyes_.assign(keys);
    return *this;
}

ClipMaker& ClipMaker::blink(float t) {
    blinks_.push_back(t);
    return *this;
}

ClipMaker& ClipMaker::event(float t, std::string function, eng::Value argument) {
    events_.push_back({t, std::move(function), std::move(argument)});
    return *this;
}

ClipMaker& ClipMaker::voice(const char* key) {
    if (key)
        event(0.0f, "animBegin", eng::Value(std::string(key)));
    return *this;
}

eng::Ref<eng::AnimationClip> ClipMaker::build() const {
    auto clip = eng::Ref<eng::AnimationClip>::make(name_, at(length_), loop_);
    const float reach = manner_.reach;

    for (int ci = 0; ci < kChannels; ++ci) {
        const Channel c = static_cast<Channel>(ci);
        if (c == Channel::Blink)
            continue;
        const RigChannel& rc = rig_[c];
        std::vector<Pose> keys = keys_[static_cast<std::size_t>(ci)];
        if (keys.empty())
            keys.push_back({0, 0, 0, 0});
        for (const ChannelPart& part : rc.parts) {
            std::vector<std::pair<float, float>> xs, ys, rs;
            for (const Pose& k : keys) {
                const float turn = k.turn * reach;
                const eng::Vec2 shift{k.dx * reach, k.dy * reach};
                eng::Vec2 p{part.position.x, part.position.y};
                if (c != Channel::Look) {
                    // Turn the rest position about the group's pivot.
                    const float a = turn * kRadians, s = std::sin(a), co = std::cos(a);
                    const eng::Vec2 d = p - rc.pivot;
                    // A part 1 unit left of the pivot, turned by 90 degrees, ends 1 unit below it.
                    // Only the keys are computed this way; in between, x and y follow their own
                    // curves, so a wide turn needs extra keys to stay near its arc.
                    p = rc.pivot + eng::Vec2{d.x * co - d.y * s, d.x * s + d.y * co};
                }
                p += shift;
                xs.emplace_back(at(k.t), p.x);
                ys.emplace_back(at(k.t), p.y);
                // The picture turns by the same angle as its position, or the parts of a group
                // would come apart. Look only shifts.
                rs.emplace_back(at(k.t), part.rotationZ + (c == Channel::Look ? 0.0f : turn));
            }
            clip->addPositionCurves(part.path, smooth(xs), smooth(ys), {});
            if (c != Channel::Look)
                clip->addRotationCurves(part.path, {}, {}, smooth(rs));
        }
    }

    // The eyes: their own keys with the blinks cut in.
    std::vector<std::pair<float, float>> eye = eyes_;
    if (eye.empty())
        eye.push_back({0.0f, 1.0f});
    std::vector<std::pair<float, float>> merged;
    for (const auto& k : eye)
        merged.push_back(k);
    for (float b : blinks_) {
        // Sampled from the eye's own keys, not from the merged list, so a blink reopens to the
        // height the eye has there.
        const float open = eyeAt(eye, b);
        merged.emplace_back(b - kBlinkClose, open);
        merged.emplace_back(b, kBlinkShut);
        merged.emplace_back(b + kBlinkClose, open);
    }
    std::sort(merged.begin(), merged.end());
    for (const ChannelPart& part : rig_[Channel::Blink].parts) {
        std::vector<std::pair<float, float>> hs;
        // A blink at 0.05 would start at -0.02, so times are cut off at 0. The pace stretches
        // blinks too: at 1.5 the eye takes 0.105 s to shut.
        for (const auto& [t, v] : merged)
            hs.emplace_back(at(std::max(0.0f, t)), part.scale.y * v);
        eng::AnimationCurve h;
        for (const auto& [t, v] : hs)
            h.addKey(t, v, eng::Interpolation::Linear);
        clip->addScaleCurves(part.path, {}, h, {});
    }

    for (const Event& e : events_)
        clip->addEvent(at(e.t), e.function, e.argument);
    return clip;
}

} // namespace ms::content
