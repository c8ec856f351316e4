#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "game/washing/SpriteBatch.h"

// One picture drawn by a shared SpriteBatch instead of a renderer of its own: a width x height quad
// centred on its object, facing -z, showing `picture`. While enabled it is a member of the batch named
// `batch`; with `byDepth` set, members at different depths join different batches (foam lying on
// different parts of the pony keeps its place between them).
class BatchedSprite : public eng::Component {
    ENG_COMPONENT(BatchedSprite)
  public:
    /// Key of the batch (its object's name).
    std::string batch;
    /// Split the batch by the object's depth when it joins.
    bool byDepth = false;
    /// Quad size in the object's local units.
    float width = 1.0f;
    float height = 1.0f;
    /// The picture shown.
    eng::Ref<eng::Texture> picture;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    /// Shows another picture.
    void setPicture(eng::Ref<eng::Texture> p);
    /// The batch it is drawn by while enabled, or null.
    SpriteBatch* drawnBy() const { return batch_.get(); }

  private:
    friend class SpriteBatch;
    void leaveBatch();
    eng::Handle<SpriteBatch> batch_;
    std::size_t slot_ = 0;    // index in the batch's member list
    std::uint64_t order_ = 0; // when it joined, for ties in depth
    eng::Rect frame_{};       // atlas rectangle of the picture
    bool frameKnown_ = false; // frame_ is the current picture's
};
