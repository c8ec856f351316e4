/*
 * Merges many textured quads into a single mesh with one shared atlas. Members join a batch
 * obtained by key, and nothing is drawn for them until a camera is about to render: then missing
 * atlas rectangles are looked up, members are sorted by depth and the quads are written in world
 * space. Asking for a new picture rebuilds the whole atlas, which makes the rectangles stored in
 * the members out of date. Members are held as plain pointers, so each must leave before it is
 * destroyed.
 */
#include "game/washing/SpriteBatch.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/washing/BatchedSprite.h"

namespace {

constexpr int kAtlasRowWidth = 2048; // pictures wrap onto a new atlas row past this width
constexpr int kGutter = 1;           // each picture's edge texels repeated around it, as clamped sampling

// The handle does not keep a batch alive; forKey drops entries whose batch has gone.
struct Registered {
    std::string key;
    eng::Handle<SpriteBatch> batch;
};

std::vector<Registered>& registry() {
    static std::vector<Registered> r;
    return r;
}

// Copies a picture into the atlas with its bottom-left gutter corner at (x, y), the gutter repeating the
// picture's edge texels as clamped sampling would. Works on the raw bytes (top row first): the atlas is
// rebuilt whenever a picture is added, while the shower is running.
void copyWithGutter(const eng::Texture& src, eng::Texture& atlas, int x, int y) {
    const int w = src.width(), h = src.height(), sc = src.channels();
    // An empty picture, or one with fewer bytes than its size and channels call for, is not
    // copied, since the loops below would read past its end.
    if (w == 0 || h == 0 || src.dataSize() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h * sc))
        return;
    const std::uint8_t* in = src.data();
    std::uint8_t* out = atlas.data();
    const int aw = atlas.width(), ah = atlas.height();
    // Runs one texel beyond the picture on each side; clamping the source index turns those extra
    // steps into copies of the edge.
    for (int j = -kGutter; j < h + kGutter; ++j) {
        const int sy = std::clamp(j, 0, h - 1);
        // Rows are stored top first while j and y count from the bottom, so both sides are
        // flipped: in an atlas 10 high, dy 0 is stored row 9.
        const std::uint8_t* row = in + static_cast<std::size_t>(h - 1 - sy) * static_cast<std::size_t>(w * sc);
        const int dy = y + kGutter + j;
        std::uint8_t* dst =
            out +
            (static_cast<std::size_t>(ah - 1 - dy) * static_cast<std::size_t>(aw) + static_cast<std::size_t>(x)) * 4;
        for (int i = -kGutter; i < w + kGutter; ++i, dst += 4) {
            const std::uint8_t* px = row + static_cast<std::size_t>(std::clamp(i, 0, w - 1) * sc);
            dst[0] = px[0];
            dst[1] = px[1];
            dst[2] = px[2];
            // A picture without an alpha channel becomes fully opaque.
            dst[3] = sc == 4 ? px[3] : 255;
        }
    }
}

} // namespace

// A batch is matched by key and active scene together, so the same key in another scene gets its
// own batch. The layer counts only when the batch is made; a later call with a different one does
// not move it.
SpriteBatch& SpriteBatch::forKey(const std::string& key, int layer) {
    auto& r = registry();
    std::erase_if(r, [](const Registered& e) { return !e.batch || e.batch->object().isDestroyed(); });
    eng::Scene* scene = &eng::World::current().activeScene();
    for (const Registered& e : r)
        if (e.key == key && e.batch->object().scene() == scene)
            return *e.batch;
    eng::Object& o = eng::Object::create(key);
    o.setLayer(layer);
    SpriteBatch& b = o.addComponent<SpriteBatch>();
    b.key_ = key;
    r.push_back({key, &b});
    return b;
}

void SpriteBatch::awake() {
    mesh_ = eng::Ref<eng::Mesh>::make();
    object().addComponent<eng::MeshFilter>(mesh_);
    auto mat = eng::Ref<eng::Material>::make("Unlit/Transparent");
    mat->setName(object().name());
    object().addComponent<eng::MeshRenderer>(mat);
}

// The slot is the member's index in the list, which lets leave find it without a search. A member
// must leave before joining again, because it can remember only one slot.
void SpriteBatch::join(BatchedSprite& s) {
    s.slot_ = members_.size();
    s.order_ = joined_++;
    s.frameKnown_ = false;
    members_.push_back(&s);
}

// A sprite that is not at its recorded slot is ignored, so leaving twice does no harm to the
// others. With A, B and C joined, removing A puts C in slot 0 and leaves C, B.
void SpriteBatch::leave(BatchedSprite& s) {
    const std::size_t i = s.slot_;
    if (i >= members_.size() || members_[i] != &s)
        return;
    // The last member takes the free place; the draw order comes from the join order, not the list.
    members_[i] = members_.back();
    members_[i]->slot_ = i;
    members_.pop_back();
}

// Pictures are compared by reference, so one shared by many members is stored once. A new picture
// changes the atlas, so rectangles returned earlier may no longer fit.
eng::Rect SpriteBatch::frameOf(const eng::Ref<eng::Texture>& picture) {
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (pictures_[i] == picture)
            return frames_[i];
    pictures_.push_back(picture);
    rebuildAtlas();
    return frames_.back();
}

void SpriteBatch::rebuildAtlas() {
    // Shelf layout: pictures left to right in rows, each with a gutter of its own edge texels.
    frames_.assign(pictures_.size(), eng::Rect{});
    std::vector<std::pair<int, int>> at(pictures_.size());
    int x = 0, y = 0, rowHeight = 0, width = 0;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const eng::Texture& t = *pictures_[i];
        const int w = t.width() + 2 * kGutter, h = t.height() + 2 * kGutter;
        // With x at 0 a picture is placed whatever its width, so one wider than the limit gets a
        // row of its own. Pictures 1000 wide take 1002 each: two reach 2004, and the third would
        // reach 3006 and starts a new row.
        if (x > 0 && x + w > kAtlasRowWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        at[i] = {x, y};
        x += w;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, h);
    }
    const int height = y + rowHeight;
    if (!atlas_) {
        atlas_ = eng::Ref<eng::Texture>::make(std::max(1, width), std::max(1, height));
        atlas_->setName(key_ + " atlas");
        atlas_->setWrapMode(eng::TextureWrap::Clamp);
    } else {
        // The texture object is kept and only resized, so holders of the atlas reference still see
        // the current one.
        atlas_->resize(std::max(1, width), std::max(1, height), eng::TextureFormat::RGBA32);
    }
    const float W = static_cast<float>(atlas_->width()), H = static_cast<float>(atlas_->height());
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const eng::Texture& t = *pictures_[i];
        // One texture has one filter mode, so the first picture's mode applies to all.
        if (i == 0)
            atlas_->setFilterMode(t.filterMode());
        const auto [ax, ay] = at[i];
        copyWithGutter(t, *atlas_, ax, ay);
        // The rectangle leaves out the gutter: a picture 62 wide at x 0 in an atlas 64 wide gets x
        // 1/64 and width 62/64.
        frames_[i] = {static_cast<float>(ax + kGutter) / W, static_cast<float>(ay + kGutter) / H,
                      static_cast<float>(t.width()) / W, static_cast<float>(t.height()) / H};
    }
    atlas_->apply();
    if (auto* r = object().getComponent<eng::MeshRenderer>())
        r->sharedMaterial()->setMainTexture(atlas_);
    // Stored rectangles are fractions of the old atlas size, so each member has to ask again.
    for (BatchedSprite* m : members_)
        m->frameKnown_ = false;
}

void SpriteBatch::onWillRenderObject(eng::Camera& cam) {
    const eng::Object& eye = cam.object();
    const int frame = eng::World::current().time().frameCount;
    const eng::Vec3 fwd = eye.forward();
    const eng::Vec3 at = eye.position();
    // A second camera looking along the same axis sorts orthographic quads the same way.
    if (frame == writtenFrame_ && cam.orthographic() && writtenOrtho_ &&
        eng::Vec3::distance(fwd, writtenForward_) < 1e-6f)
        return;
    // Perspective depth is the distance from the eye, so here the position must match and the
    // direction does not matter.
    if (frame == writtenFrame_ && !cam.orthographic() && !writtenOrtho_ && eng::Vec3::distance(at, writtenEye_) < 1e-6f)
        return;
    writtenFrame_ = frame;
    writtenForward_ = fwd;
    writtenEye_ = at;
    writtenOrtho_ = cam.orthographic();
    writeQuads(cam);
}

void SpriteBatch::writeQuads(const eng::Camera& cam) {
    const eng::Vec3 eye = cam.object().position();
    const eng::Vec3 fwd = cam.object().forward();
    const bool ortho = cam.orthographic();
    order_.clear();
    for (std::size_t i = 0; i < members_.size(); ++i) {
        BatchedSprite& s = *members_[i];
        // A member without a picture takes no quad, so there may be fewer quads than members.
        if (!s.picture)
            continue;
        if (!s.frameKnown_) {
            s.frame_ = frameOf(s.picture);
            s.frameKnown_ = true;
        }
        const eng::Vec3 p = s.object().position();
        order_.emplace_back(ortho ? eng::Vec3::dot(p - eye, fwd) : eng::Vec3::distance(p, eye), i);
    }
    // Back to front, as separate transparent quads are drawn; equal depths keep the order of joining.
    std::sort(order_.begin(), order_.end(), [this](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        return members_[a.second]->order_ < members_[b.second]->order_;
    });

    eng::Mesh& m = *mesh_;
    const std::size_t quads = order_.size();
    // Must be read before the resizing below. The indices depend only on the number of quads, so a
    // new draw order changes the vertices but not the triangles.
    const bool sameCount = m.vertices.size() == 4 * quads && m.triangles.size() == 6 * quads;
    m.vertices.resize(4 * quads);
    m.uv.resize(4 * quads);
    m.normals.clear();
    m.colors.clear();
    for (std::size_t q = 0; q < quads; ++q) {
        const BatchedSprite& s = *members_[order_[q].second];
        // Vertices are written in world space, so the batch's own object has to stay at the
        // origin, unturned and unscaled.
        const eng::Mat4& toWorld = s.object().localToWorld();
        const float hw = 0.5f * s.width, hh = 0.5f * s.height;
        const eng::Rect& f = s.frame_;
        const std::size_t v = 4 * q;
        // The corners and texture coordinates of Mesh::quad.
        m.vertices[v] = toWorld.transformPointAffine({-hw, -hh, 0});
        m.vertices[v + 1] = toWorld.transformPointAffine({hw, -hh, 0});
        m.vertices[v + 2] = toWorld.transformPointAffine({hw, hh, 0});
        m.vertices[v + 3] = toWorld.transformPointAffine({-hw, hh, 0});
        m.uv[v] = {f.x, f.y};
        m.uv[v + 1] = {f.x + f.width, f.y};
        m.uv[v + 2] = {f.x + f.width, f.y + f.height};
        m.uv[v + 3] = {f.x, f.y + f.height};
    }
    if (!sameCount) {
        m.triangles.resize(6 * quads);
        for (std::size_t q = 0; q < quads; ++q) {
            const auto v = static_cast<std::uint32_t>(4 * q);
            // Two triangles share the diagonal from corner 0 to corner 2; quad 1 starts at vertex
            // 4 and gives 4, 6, 5 and 4, 7, 6.
            const std::uint32_t tri[6] = {v, v + 2, v + 1, v, v + 3, v + 2};
            std::copy(tri, tri + 6, m.triangles.begin() + static_cast<std::ptrdiff_t>(6 * q));
        }
    }
    // The arrays were edited in place, so the mesh has to be told that its contents changed.
    m.markChanged();
}
