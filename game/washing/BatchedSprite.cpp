/*
 * Enabling a sprite joins it to a shared batch looked up by key and layer; disabling or destroying
 * it takes it out again.
 */
#include "game/washing/BatchedSprite.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "game/washing/SpriteBatch.h"

namespace {

constexpr float kDepthStep = 0.01f; // members this close in depth share a batch

} // namespace

void BatchedSprite::onEnable() {
    std::string key = batch;
    if (byDepth) {
        // Rounds to the nearest 0.01 step: z = -0.347 gives level -35 and the suffix "@-35".
        const long level = std::lround(object().position().z / kDepthStep);
        key += "@" + std::to_string(level);
    }
    SpriteBatch& b = SpriteBatch::forKey(key, object().layer());
    batch_ = &b;
    b.join(*this);
}

void BatchedSprite::onDisable() { leaveBatch(); }

void BatchedSprite::onDestroy() { leaveBatch(); }

void BatchedSprite::leaveBatch() {
    if (SpriteBatch* b = batch_.get())
        b->leave(*this);
    // Cleared so that onDestroy() after onDisable() does not leave twice.
    batch_ = nullptr;
}

void BatchedSprite::setPicture(eng::Ref<eng::Texture> p) {
    picture = std::move(p);
    // The stored atlas rectangle belonged to the previous picture.
    frameKnown_ = false;
}
