#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"

namespace eng {
class World;
}

namespace ms {

/// A seeded stand-in for a child at the screen: taps (half of them on the live colliders, which are the
/// game's buttons, ponies and tools), slow drags, swipes, fast flings, two-finger pinches, long holds and
/// now and then the back key, one gesture after another with short pauses. The same seed, window size and
/// frame step play the same session. sample() after every frame keeps the figures report() gives.
class RandomPlayer : public eng::InputSource {
  public:
    RandomPlayer(eng::World& world, std::uint32_t seed);

    void poll(eng::InputSystem& input, float time) override;

    /// Takes the frame's figures: live scene objects, resident memory, the active scene.
    void sample();
    /// The scene the app starts again with after a quit (back key on the menu): counted, then played on.
    void noteRestart() { ++restarts_; }
    /// One line: gestures, scenes seen, restarts, the largest number of live objects and resident memory.
    std::string report() const;

    /// Largest number of objects alive in the active and persistent scenes after any frame.
    int maxLiveObjects() const { return maxObjects_; }
    /// Largest resident memory seen after any frame, in KiB.
    long maxResidentKiB() const { return maxRssKiB_; }

  private:
    struct Timed {
        float at;
        eng::InputEvent event;
    };
    void planGesture(float now);
    eng::Vec2 randomPoint();
    eng::Vec2 colliderPoint();
    void line(float start, float seconds, eng::Vec2 from, eng::Vec2 to, int finger, bool press);
    float uniform(float lo, float hi);

    eng::World& world_;
    std::mt19937 rng_;
    std::deque<Timed> queue_; // in time order
    float nextGestureAt_ = 0.5f;
    int gestures_ = 0;
    int colliderTaps_ = 0;
    int restarts_ = 0;
    int maxObjects_ = 0;
    long maxRssKiB_ = 0;
    std::string lastScene_;
    int sceneChanges_ = 0;
    std::set<std::string> scenes_;
};

} // namespace ms
