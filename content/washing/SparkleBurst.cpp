/*
 * Turns a table of stars into child objects and a single clip that scales and spins them all,
 * played by one Animation on the root. The clip's curves find each star by its name, so the object
 * and its curves must use the same string. Each table row supplies both the star's place and its
 * timing.
 */
#include "content/washing/SparkleBurst.h"

#include <string>

#include "content/washing/PictureQuad.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Object.h"
#include "game/washing/SparkleOverPony.h"

namespace ms::content {

namespace {

// The latest star starts at 1.0 and its second twinkle ends at 1.0 + 1.3 + 0.7 = 3.0, exactly the
// clip's end. A later start would be cut off.
constexpr float kLength = 3.0f;
constexpr float kTwinkle = 0.7f; // one star's grow-and-fade

// Where the stars sit over the body (relative to its middle), when each first shows, and its size.
struct Star {
    float x, y, start, size;
};
const Star kStars[] = {
    {-9.5f, 4.5f, 0.0f, 1.0f},  {-5.5f, 1.5f, 0.15f, 0.8f}, {-1.5f, 2.8f, 0.3f, 1.1f},  {2.5f, 1.0f, 0.05f, 0.9f},
    {6.0f, 2.2f, 0.45f, 1.0f},  {-3.5f, -2.0f, 0.6f, 0.7f}, {1.0f, -2.6f, 0.25f, 0.9f}, {6.5f, -1.8f, 0.75f, 0.8f},
    {-11.5f, 1.0f, 0.9f, 0.7f}, {9.0f, 3.5f, 0.35f, 0.7f},  {-7.5f, -1.0f, 0.5f, 0.8f}, {4.0f, -4.5f, 0.85f, 0.7f},
    {-0.5f, 0.0f, 0.65f, 1.2f}, {-10.0f, 6.5f, 0.2f, 0.6f}, {8.0f, 0.5f, 1.0f, 0.9f},   {-2.5f, -5.0f, 0.4f, 0.6f},
};

} // namespace

void buildSparkleBurst(eng::Object& root, float starSize) {
    root.addComponent<SparkleOverPony>();
    auto clip = eng::Ref<eng::AnimationClip>::make("SparkleBurst", kLength, false);
    int i = 0;
    for (const Star& s : kStars) {
        const std::string name = "star" + std::to_string(i);
        eng::Object& star = eng::Object::create(name, &root);
        // A small step in depth for each star keeps overlapping quads from sharing one plane.
        star.setLocalPosition({s.x, s.y, -0.01f * static_cast<float>(i)});
        // Invisible at first, as stars with a late start must not show before their first key.
        star.setLocalScale({0, 0, 1});
        addPictureQuad(star, starSize, starSize, "washing/sparkle_" + std::to_string(i % 4));
        // Two twinkles, the second a little later than the first has faded.
        eng::AnimationCurve grow;
        const float sz = s.size;
        for (float t0 : {s.start, s.start + 1.3f}) {
            // For start 0.15 and size 0.8 the star grows from 0.15, peaks at 0.395 and is gone at
            // 0.85; the second round begins at 1.45.
            grow.addKey(t0, 0, eng::Interpolation::Smooth);
            grow.addKey(t0 + kTwinkle * 0.35f, sz, eng::Interpolation::Smooth);
            grow.addKey(t0 + kTwinkle, 0, eng::Interpolation::Smooth);
        }
        clip->addScaleCurves(name, grow, grow, {});
        // Neighbouring stars turn in opposite directions, 160 degrees over the whole clip.
        clip->addRotationCurves(name, {}, {}, eng::AnimationCurve::linear(0, 0, kLength, i % 2 ? 160.0f : -160.0f));
        ++i;
    }
    auto& player = root.addComponent<eng::Animation>();
    player.addClip(clip);
    player.setPlayAutomatically(true);
}

} // namespace ms::content
