/*
 * Makes up gestures from a seeded generator and feeds them to the input system as timed events.
 * When the queue is empty and the pause is over, poll has planGesture choose a gesture; line
 * breaks its strokes into events, and poll hands over those that are due. The random choices all
 * draw from rng_, so adding, removing or reordering a draw changes the rest of the session for a
 * given seed. Apart from that, sample gathers figures after a frame and report puts them into one
 * line.
 */
#include "RandomPlayer.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace ms {

namespace {

// Moves of a drag are this far apart in time: a finger on glass reports about this often.
constexpr float kRandomMoveStep = 1.0f / 30.0f;
// Fingers the player uses; the mouse is finger -1.
constexpr int kRandomFingerA = 1;
// Must differ from kRandomFingerA: the two strokes of a pinch overlap in time and only this id
// tells them apart.
constexpr int kRandomFingerB = 2;

// The second number in statm is the resident size in pages; the first is read only to get past it.
// With 4096-byte pages, 25600 pages give 102400 KiB. Where the file cannot be read the result is
// 0, which leaves the maximum in sample as it was.
long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident))
        return 0;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

eng::InputEvent downAt(int finger, eng::Vec2 p) {
    return finger < 0 ? eng::InputEvent::pointerDown(p) : eng::InputEvent::touchDown(finger, p);
}
eng::InputEvent moveTo(int finger, eng::Vec2 p) {
    return finger < 0 ? eng::InputEvent::pointerMove(p) : eng::InputEvent::touchMove(finger, p);
}
eng::InputEvent upAt(int finger, eng::Vec2 p) {
    return finger < 0 ? eng::InputEvent::pointerUp(p) : eng::InputEvent::touchUp(finger, p);
}

} // namespace

RandomPlayer::RandomPlayer(eng::World& world, std::uint32_t seed) : world_(world), rng_(seed) {}

// The distribution is made afresh for each call, so rng_ is the only random state carried on. lo
// may equal hi, but must not be above it.
float RandomPlayer::uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

eng::Vec2 RandomPlayer::randomPoint() {
    const float w = static_cast<float>(std::max(eng::Screen::width(), 1));
    const float h = static_cast<float>(std::max(eng::Screen::height(), 1));
    // Braces fix the order of the draws, x before y. The floor of 1 above keeps the range valid on
    // a screen without a size, where both draws run from 0 to 0.
    return {uniform(0.0f, w - 1.0f), uniform(0.0f, h - 1.0f)};
}

// The screen point of a random collider the main camera sees, else a random point.
eng::Vec2 RandomPlayer::colliderPoint() {
    eng::Camera* camera = eng::Camera::main();
    eng::PhysicsSystem* physics = world_.system<eng::PhysicsSystem>();
    if (!camera || !physics)
        return randomPoint();
    std::vector<eng::Vec2> onScreen;
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    for (const eng::Collider* c : physics->colliders()) {
        const eng::Vec3 s = camera->worldToScreenPoint(c->bounds().center);
        // Without the z test a collider behind the camera could be projected onto the screen and
        // be picked. Only the centre counts: a large collider whose centre is off screen is left
        // out, and one hidden behind another is kept.
        if (s.x >= 0.0f && s.y >= 0.0f && s.x < w && s.y < h && s.z > 0.0f)
            onScreen.push_back({s.x, s.y});
    }
    if (onScreen.empty())
        return randomPoint();
    // Counted for drags and holds as well as taps, and not when the choice fell back to a random
    // point.
    ++colliderTaps_;
    return onScreen[std::uniform_int_distribution<std::size_t>(0, onScreen.size() - 1)(rng_)];
}

// A straight stroke: down at from (when press), one move per step, up at to.
void RandomPlayer::line(float start, float seconds, eng::Vec2 from, eng::Vec2 to, int finger, bool press) {
    if (press)
        queue_.push_back({start, downAt(finger, from)});
    // A stroke of 0.07 s gives 2.1, cut to 2 moves at 0.035 and 0.07 s. One of 0.03 s gives 0.9,
    // cut to 0 and raised to 1, which also keeps the division below from being by zero.
    const int steps = std::max(1, static_cast<int>(seconds / kRandomMoveStep));
    // Counting from 1 through steps makes the last f exactly 1, so the final move falls at the end
    // of the stroke's time.
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        queue_.push_back({start + seconds * f, moveTo(finger, from + (to - from) * f)});
    }
    // The finger lifts one step after the last move, so the whole stroke lasts seconds plus 1/30
    // s.
    if (press)
        queue_.push_back({start + seconds + kRandomMoveStep, upAt(finger, to)});
}

void RandomPlayer::planGesture(float now) {
    ++gestures_;
    // The limits below are running totals, so a gesture's share is the gap to the limit before it:
    // 0.47 to 0.62 makes slow drags 15 in 100. When changing one share, shift the limits after it.
    const float roll = uniform(0.0f, 1.0f);
    // Drawn even for a pinch or the back key, which do not use it.
    const int finger = uniform(0.0f, 1.0f) < 0.5f ? -1 : kRandomFingerA;
    float end = now;
    if (roll < 0.35f) { // a tap on something that answers touches
        const eng::Vec2 p = colliderPoint();
        line(now, kRandomMoveStep, p, p, finger, true);
        // Down at now, one move a step later and up after two steps, which is this end.
        end = now + 2.0f * kRandomMoveStep;
    } else if (roll < 0.47f) { // a tap anywhere
        const eng::Vec2 p = randomPoint();
        line(now, kRandomMoveStep, p, p, finger, true);
        end = now + 2.0f * kRandomMoveStep;
    } else if (roll < 0.62f) { // a slow drag, often from a tool or pony
        const float t = uniform(0.3f, 1.5f);
        line(now, t, uniform(0.0f, 1.0f) < 0.6f ? colliderPoint() : randomPoint(), randomPoint(), finger, true);
        end = now + t;
    } else if (roll < 0.74f) { // a swipe
        const float t = uniform(0.12f, 0.3f);
        line(now, t, randomPoint(), randomPoint(), finger, true);
        end = now + t;
    } else if (roll < 0.84f) { // a fast fling across the screen
        const float t = uniform(0.03f, 0.08f);
        const eng::Vec2 a = randomPoint();
        // The start mirrored through the middle of the screen: on 1280x720, (100, 200) flings to
        // (1180, 520). A start near the middle gives a short stroke.
        const eng::Vec2 far{static_cast<float>(eng::Screen::width()) - a.x,
                            static_cast<float>(eng::Screen::height()) - a.y};
        line(now, t, a, far, finger, true);
        end = now + t;
    } else if (roll < 0.93f) { // a pinch: two fingers apart or together around a point
        const float t = uniform(0.3f, 0.7f);
        const eng::Vec2 c = randomPoint();
        const float r0 = uniform(10.0f, 200.0f);
        const float r1 = uniform(10.0f, 200.0f);
        // Half a turn covers each direction, since the fingers sit on opposite sides of c. With r0
        // 50 and r1 150 they go from 100 to 300 pixels apart. The points are not held to the
        // screen, so near an edge a finger may run off it.
        const float angle = uniform(0.0f, 3.14159f);
        const eng::Vec2 d{std::cos(angle), std::sin(angle)};
        line(now, t, c + d * r0, c + d * r1, kRandomFingerA, true);
        line(now, t, c - d * r0, c - d * r1, kRandomFingerB, true);
        end = now + t;
    } else if (roll < 0.98f) { // a long hold with a little wobble
        const float t = uniform(0.8f, 2.0f);
        const eng::Vec2 p = colliderPoint();
        line(now, t, p, p + eng::Vec2{uniform(-8.0f, 8.0f), uniform(-8.0f, 8.0f)}, finger, true);
        end = now + t;
    } else { // the back key
        queue_.push_back({now, eng::InputEvent::backKey()});
    }
    // A pinch queues the whole stroke of one finger before the other's, while poll looks only at
    // the front, so the events must be put in time order. The stable sort keeps events of equal
    // time in the order they were queued.
    std::stable_sort(queue_.begin(), queue_.end(), [](const Timed& a, const Timed& b) { return a.at < b.at; });
    // For drags end leaves out the lift 1/30 s later; the shortest pause, 0.05 s, is longer than
    // that.
    nextGestureAt_ = end + uniform(0.05f, 0.8f);
}

void RandomPlayer::poll(eng::InputSystem& input, float time) {
    // Planned from the current time, not from nextGestureAt_, so a late frame does not shorten the
    // gesture. Its first event is due at once and goes out in this same call.
    if (queue_.empty() && time >= nextGestureAt_)
        planGesture(time);
    // A long frame hands over several events together: 0.1 s covers about three moves of a drag.
    while (!queue_.empty() && queue_.front().at <= time) {
        input.push(queue_.front().event);
        queue_.pop_front();
    }
}

void RandomPlayer::sample() {
    int objects = 0;
    world_.forEachObject([&](eng::Object&) { ++objects; });
    maxObjects_ = std::max(maxObjects_, objects);
    maxRssKiB_ = std::max(maxRssKiB_, residentKiB());
    const std::string& scene = world_.activeScene().name();
    // The first scene only fills lastScene_ and is no change. Going from A to B and back to A
    // counts two changes but two names in the set. Loading the same scene again is not noticed
    // here.
    if (scene != lastScene_) {
        if (!lastScene_.empty())
            ++sceneChanges_;
        lastScene_ = scene;
        scenes_.insert(scene);
    }
}

// scenes_ is a sorted set, so the names come out in alphabetical order, each once, not in the
// order of play.
std::string RandomPlayer::report() const {
    std::string names;
    for (const std::string& s : scenes_)
        names += (names.empty() ? "" : " ") + s;
    // The memory figure is cut to whole MiB: 1535 KiB shows as 1.
    return "random play: " + std::to_string(gestures_) + " gestures (" + std::to_string(colliderTaps_) +
           " aimed at colliders), " + std::to_string(sceneChanges_) + " scene changes, " + std::to_string(restarts_) +
           " restarts after a quit; max live objects " + std::to_string(maxObjects_) + ", max resident memory " +
           std::to_string(maxRssKiB_ / 1024) + " MiB; scenes: " + names;
}

} // namespace ms
