#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace eng {
class Camera;
}
class BatchedSprite;

// Draws many small pictures (the shower's water drops, the foam blobs) as one mesh: each member is a
// quad placed by its own object's transform, showing one picture of the batch's atlas. Before each
// camera draws, the quads are written back to front as that camera would sort them (ties in the
// order the members joined), so the batch looks like the separate quads it replaces. A batch lives on a
// root object of the scene named after its key and is made when its first member joins.
class SpriteBatch : public eng::Component {
    ENG_COMPONENT(SpriteBatch)
  public:
    /// The batch named key in the active scene (made on first use on the given layer).
    static SpriteBatch& forKey(const std::string& key, int layer);

    void awake() override;
    void onWillRenderObject(eng::Camera& cam) override;

    /// Adds a member (its quad is drawn from the next frame on).
    void join(BatchedSprite& s);
    /// Removes a member.
    void leave(BatchedSprite& s);
    /// Number of members.
    int memberCount() const { return static_cast<int>(members_.size()); }
    /// The atlas rectangle (uv) of a picture, adding the picture to the atlas when it is new.
    eng::Rect frameOf(const eng::Ref<eng::Texture>& picture);
    /// The batch's atlas (null until a picture was added).
    const eng::Ref<eng::Texture>& atlas() const { return atlas_; }

  private:
    void rebuildAtlas();
    void writeQuads(const eng::Camera& cam);

    std::string key_;
    std::vector<BatchedSprite*> members_;
    std::uint64_t joined_ = 0; // members ever joined: the tie-break order
    std::vector<eng::Ref<eng::Texture>> pictures_;
    std::vector<eng::Rect> frames_; // atlas uv rectangle of each picture
    eng::Ref<eng::Texture> atlas_;
    eng::Ref<eng::Mesh> mesh_;
    std::vector<std::pair<float, std::size_t>> order_; // (depth, member index) scratch

    // The last camera view the mesh was written for, so a second camera looking the same way reuses it.
    int writtenFrame_ = -1;
    eng::Vec3 writtenForward_{};
    eng::Vec3 writtenEye_{};
    bool writtenOrtho_ = false;
};
