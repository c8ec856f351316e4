/*
 * Turns a world's renderers into sorted draw lists once per frame and hands them to the backend.
 * render gathers the renderers once, builds one pass per camera in ascending camera depth, then
 * one overlay pass of screen-space renderers and submitted items. depthTested_ picks between two
 * ways of gathering and sorting. Without a backend the lists are still built and counted, but the
 * read functions return false. The alpha groups sit in one static list shared by all worlds, so
 * they are filtered by scene before use.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/Object.h"

namespace eng {

namespace {

struct RendererEntry {
    Renderer* renderer;
    Object* object;
    int order; // scene order (depth-tested path) or place in the live list
    float alpha;
};

// A draw item with its sort keys. The keys only fix the order; the pass receives just the item.
struct SortedItem {
    DrawItem item;
    int queue;
    float depth;
    int sortingOrder;
    int order;
};

std::vector<LiveAlphaGroup>& alphaGroupList() {
    static std::vector<LiveAlphaGroup> groups;
    return groups;
}

// The canvas groups of this frame that fade something (alpha below 1); an object's group alpha is the
// product of those on it and its ancestors. With none, which is the usual case, nothing is walked.
class GroupAlphas {
  public:
    explicit GroupAlphas(World& world) {
        for (const LiveAlphaGroup& g : alphaGroupList()) {
            const Scene* s = g.object->scene();
            // The list is not tied to this world, so groups in other scenes and on destroyed
            // objects are left out.
            if (g.object->isDestroyed() || (s != &world.activeScene() && s != &world.persistentScene()))
                continue;
            const float a = g.group->groupAlpha();
            if (a < 1.0f)
                fading_.emplace_back(g.object, a);
        }
    }
    // Walks from o up to the root and multiplies every match: a group at 0.5 inside another at 0.5
    // gives 0.25.
    float of(const Object& o) const {
        if (fading_.empty())
            return 1.0f;
        float a = 1.0f;
        for (const Object* p = &o; p; p = p->parent())
            for (const auto& [obj, alpha] : fading_)
                if (obj == p)
                    a *= alpha;
        return a;
    }

  private:
    std::vector<std::pair<const Object*, float>> fading_;
};

PixelRect toPixels(Rect r) {
    int x0 = static_cast<int>(std::lround(r.x));
    int y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.width));
    int y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Fills the draw fields that come from the renderer's material and canvas groups.
DrawItem makeItem(Renderer& r, const Mesh& mesh, float alpha) {
    DrawItem d;
    d.mesh = &mesh;
    d.material = r.sharedMaterial().get();
    d.model = r.drawMatrix();
    d.alpha = alpha;
    // Without a material the item keeps the DrawItem defaults, opaque and not transparent, until
    // the fade below changes them.
    if (d.material) {
        d.transparent = d.material->isTransparent();
        d.blend = d.material->blendMode();
    }
    if (alpha < 1.0f && d.blend == BlendMode::Opaque) {
        // A faded canvas group makes opaque art blend as well.
        d.transparent = true;
        d.blend = BlendMode::Alpha;
    }
    return d;
}

bool drawable(const Mesh* m) { return m && !m->vertices.empty() && m->triangles.size() >= 3; }

// Maps pixel 0 to -1 and pixel w or h to 1, so at width 800 x = 400 lands on 0. The z scale of 0
// keeps a mesh's depth from getting it culled in the overlay.
Mat4 pixelProjection(int w, int h) {
    Mat4 p;
    p.at(0, 0) = 2.0f / static_cast<float>(std::max(1, w));
    p.at(1, 1) = 2.0f / static_cast<float>(std::max(1, h));
    p.at(2, 2) = 0.0f;
    p.at(0, 3) = -1.0f;
    p.at(1, 3) = -1.0f;
    return p;
}

// True when the box lies wholly outside one side of the view volume of viewProj (clip space: -w..w).
bool outsideView(const Bounds& b, const Mat4& viewProj) {
    const Vec3 lo = b.min(), hi = b.max();
    unsigned inside = 0; // one bit per side that some corner is on the inner side of
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the low or high end per axis, which visits all eight
        // corners.
        const Vec3 p{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        const float x = viewProj.at(0, 0) * p.x + viewProj.at(0, 1) * p.y + viewProj.at(0, 2) * p.z + viewProj.at(0, 3);
        const float y = viewProj.at(1, 0) * p.x + viewProj.at(1, 1) * p.y + viewProj.at(1, 2) * p.z + viewProj.at(1, 3);
        const float z = viewProj.at(2, 0) * p.x + viewProj.at(2, 1) * p.y + viewProj.at(2, 2) * p.z + viewProj.at(2, 3);
        const float w = viewProj.at(3, 0) * p.x + viewProj.at(3, 1) * p.y + viewProj.at(3, 2) * p.z + viewProj.at(3, 3);
        // Comparing against w instead of dividing by it keeps the test usable for corners behind
        // the camera. A side whose bit is never set has all corners beyond it: with w = 1 and x
        // from 1.2 to 1.5, bit 2 stays clear and the box is culled. A box near a corner of the
        // view may pass although it is not visible, which costs a draw but loses nothing.
        inside |= (x >= -w ? 1u : 0u) | (x <= w ? 2u : 0u) | (y >= -w ? 4u : 0u) | (y <= w ? 8u : 0u) |
                  (z >= -w ? 16u : 0u) | (z <= w ? 32u : 0u);
        if (inside == 63u)
            return false;
    }
    return true;
}

// Order for drawing without a depth buffer: sorting order decides first, then far before near,
// then queue. The final key, order, is different for each renderer in a frame, so no two items
// tie.
bool paintersOrder(const SortedItem& a, const SortedItem& b) {
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth)
        return a.depth > b.depth;
    if (a.queue != b.queue)
        return a.queue < b.queue;
    return a.order < b.order;
}

} // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::current() {
    World* w = World::currentOrNull();
    return w ? w->system<RenderSystem>() : nullptr;
}

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }

// Joining twice has no effect, and the object given first is kept. The list holds plain pointers
// that render dereferences, so a group must leave before it or its object is freed.
void RenderSystem::joinAlphaGroups(const AlphaGroup& group, const Object& object) {
    auto& list = alphaGroupList();
    for (const LiveAlphaGroup& g : list)
        if (g.group == &group)
            return;
    list.push_back({&group, &object});
}

void RenderSystem::leaveAlphaGroups(const AlphaGroup& group) {
    std::erase_if(alphaGroupList(), [&](const LiveAlphaGroup& g) { return g.group == &group; });
}

const std::vector<LiveAlphaGroup>& RenderSystem::liveAlphaGroups() { return alphaGroupList(); }

void RenderSystem::onPhase(FramePhase phase, World& world) {
    if (phase == FramePhase::Render)
        render(world);
}

// Items last for one render only and have to be submitted again each frame; their mesh and
// material must stay alive until then.
void RenderSystem::submitOverlay(const DrawItem& item) { overlay_.push_back(item); }

bool RenderSystem::showsNoPixel(const DrawItem& item) {
    if (item.blend == BlendMode::Opaque)
        return false; // drawn opaque whatever its alpha
    const Material* mat = item.material;
    if (!mat)
        return item.alpha <= 0.0f;
    // Alpha and Additive both weight the colour by alpha, so a product of 0 leaves the target
    // unchanged.
    if (mat->color().a * item.alpha <= 0.0f)
        return true;
    // A picture without a single visible pixel; a picture still being decoded is drawn (it may show).
    const Ref<Texture> tex = mat->mainTexture();
    return tex && tex->fullyTransparent();
}

void RenderSystem::render(World& world) {
    // At least 1, so that a window without area still gives a usable viewport and projection.
    const int screenW = std::max(1, Screen::width());
    const int screenH = std::max(1, Screen::height());
    // Group alphas are read once here, so a change made by a hook during this render shows in the
    // next frame.
    const GroupAlphas groups(world);

    std::vector<RendererEntry> renderers;
    std::vector<Camera*> cameras;
    if (depthTested_) {
        // The reference path: scene order from a walk of the whole scene.
        int order = 0;
        forEachActiveObject(world, [&](Object& o) {
            for (Renderer* r : o.getComponents<Renderer>())
                if (r->enabled())
                    renderers.push_back({r, &o, order++, groups.of(o)});
        });
        cameras = Camera::allCameras(world);
    } else {
        const auto& live = Renderer::liveRenderers();
        renderers.reserve(live.size());
        int order = 0;
        for (Renderer* r : live) {
            Object& o = r->object();
            const Scene* s = o.scene();
            // The live list is not limited to this world, so entries from other scenes are dropped
            // here.
            if (!r->enabled() || o.isDestroyed() || (s != &world.activeScene() && s != &world.persistentScene()))
                continue;
            renderers.push_back({r, &o, order++, groups.of(o)});
        }
        cameras = Camera::liveCameras(world);
    }
    // Cameras with a lower depth draw first and later ones go over them; equal depths keep their
    // gathered order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });

    if (backend_)
        backend_->beginFrame(screenW, screenH);
    lastPassCount_ = 0;
    lastDrawCount_ = 0;

    // Declared outside the loop so that the storage is reused from camera to camera.
    std::vector<SortedItem> opaque, transparent;
    for (Camera* cam : cameras) {
        // A hook run for an earlier camera may have switched this one off.
        if (!cam->isActiveAndEnabled())
            continue;
        // The camera's state is copied before any hook runs, so a hook that moves the camera does
        // not affect this pass.
        CameraPass pass;
        pass.target = cam->targetTexture().get();
        pass.viewport = toPixels(cam->pixelRect());
        pass.clear = cam->clearFlags();
        pass.background = cam->backgroundColor();
        pass.view = cam->worldToCameraMatrix();
        pass.projection = cam->projectionMatrix();
        // A render target without depth bits cannot be depth tested, even when the system is set
        // to do so.
        pass.depthTest = depthTested_ && (!pass.target || pass.target->depth() > 0);
        const Mat4 viewProj = pass.projection * pass.view;
        const Vec3 camPos = cam->object().position();
        const Vec3 camFwd = cam->object().forward();
        const bool ortho = cam->orthographic();

        opaque.clear();
        transparent.clear();
        const Object* hooked = nullptr;
        for (const RendererEntry& e : renderers) {
            if (e.renderer->screenSpace())
                continue;
            // Each layer is one bit of the mask: layer 3 is drawn only when bit value 8 is set.
            if ((cam->cullingMask() & (1u << e.object->layer())) == 0)
                continue;
            if (e.object != hooked) {
                // Once per object and camera, even when the object has several renderers.
                hooked = e.object;
                // Runs before mesh, material and bounds are read, so what a hook changes on its
                // object counts for this camera. It also runs for objects that turn out to lie
                // outside the view.
                for (Component* c : e.object->components())
                    if (c->enabled() && !c->isDestroyed())
                        c->onWillRenderObject(*cam);
            }
            // Checked again because a hook may have disabled, destroyed or deactivated what was
            // gathered earlier.
            if (!e.renderer->enabled() || e.renderer->isDestroyed() || !e.object->activeInHierarchy())
                continue;
            const Mesh* mesh = e.renderer->drawMesh();
            if (!drawable(mesh))
                continue;
            // Queue and depth start at 0 and are filled in only once the item has passed both
            // rejections below.
            SortedItem s{makeItem(*e.renderer, *mesh, e.alpha), 0, 0, e.renderer->sortingOrder(), e.order};
            if (showsNoPixel(s.item))
                continue;
            const Bounds bounds = e.renderer->worldBoundsOf(mesh);
            if (outsideView(bounds, viewProj))
                continue;
            s.queue = s.item.material ? s.item.material->renderQueue() : Material::kQueueGeometry;
            // An orthographic view orders by distance along the view direction, so a sideways
            // offset does not matter. For a camera at the origin facing +z, a centre at (3, 0, 4)
            // has depth 4, but 5 in perspective.
            s.depth = ortho ? Vec3::dot(bounds.center - camPos, camFwd) : Vec3::distance(bounds.center, camPos);
            // Without depth testing, opaque items join the same list, because only one common back
            // to front order lets near things cover far ones.
            if (s.item.transparent || !depthTested_)
                transparent.push_back(s);
            else
                opaque.push_back(s);
        }
        if (depthTested_) {
            // Opaque items need no depth order, since the depth buffer settles which one is
            // visible.
            std::stable_sort(opaque.begin(), opaque.end(), [](const SortedItem& a, const SortedItem& b) {
                if (a.queue != b.queue)
                    return a.queue < b.queue;
                return a.order < b.order;
            });
            // Unlike paintersOrder, queue and depth come before sorting order here: within one
            // queue, an item at depth 10 with sorting order 1 draws before one at depth 2 with
            // sorting order 0.
            std::stable_sort(transparent.begin(), transparent.end(), [](const SortedItem& a, const SortedItem& b) {
                if (a.queue != b.queue)
                    return a.queue < b.queue;
                if (a.depth != b.depth)
                    return a.depth > b.depth;
                if (a.sortingOrder != b.sortingOrder)
                    return a.sortingOrder < b.sortingOrder;
                return a.order < b.order;
            });
        } else {
            // A plain sort is enough, because paintersOrder leaves no ties whose order could vary.
            std::sort(transparent.begin(), transparent.end(), paintersOrder);
        }
        pass.items.reserve(opaque.size() + transparent.size());
        for (auto& s : opaque)
            pass.items.push_back(s.item);
        for (auto& s : transparent)
            pass.items.push_back(s.item);

        for (ImageEffect* fx : cam->object().getComponents<ImageEffect>())
            if (fx->enabled())
                pass.effects.push_back(fx->settings());

        // A pass without items is still sent, as it also carries the clear and the effects.
        ++lastPassCount_;
        lastDrawCount_ += static_cast<int>(pass.items.size());
        if (backend_)
            backend_->drawPass(pass);
    }

    // The screen overlay: screen-space renderers by sorting order, then the submitted items.
    const Mat4 overlayProjection = pixelProjection(screenW, screenH);
    std::vector<SortedItem> overlayItems;
    // The overlay belongs to no camera, so culling masks and onWillRenderObject play no part in
    // it.
    for (const RendererEntry& e : renderers) {
        if (!e.renderer->screenSpace())
            continue;
        const Mesh* mesh = e.renderer->drawMesh();
        if (!drawable(mesh))
            continue;
        SortedItem s{makeItem(*e.renderer, *mesh, e.alpha), 0, 0, e.renderer->sortingOrder(), e.order};
        // Set before showsNoPixel, which keeps every opaque item: once switched to Alpha, a fully
        // faded one can be dropped. Additive stays as it is.
        s.item.transparent = true;
        if (s.item.blend == BlendMode::Opaque)
            s.item.blend = BlendMode::Alpha;
        // Bounds count as screen pixels here. On a screen 800 wide, a box from x = 810 to 850
        // starts at 1.025 and is culled.
        if (showsNoPixel(s.item) || outsideView(e.renderer->worldBoundsOf(mesh), overlayProjection))
            continue;
        overlayItems.push_back(s);
    }
    std::stable_sort(overlayItems.begin(), overlayItems.end(), [](const SortedItem& a, const SortedItem& b) {
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        return a.order < b.order;
    });
    if (!overlayItems.empty() || !overlay_.empty()) {
        CameraPass pass;
        pass.viewport = {0, 0, screenW, screenH};
        // Nothing is cleared, so the overlay lands on top of what the cameras drew to the screen.
        pass.clear = CameraClearFlags::Nothing;
        pass.projection = overlayProjection;
        pass.depthTest = false;
        for (auto& s : overlayItems)
            pass.items.push_back(s.item);
        // Submitted items come last and so cover the screen-space renderers, in the order of
        // submission. They are used as given, without culling or a change of blend; only those
        // without a drawable mesh are skipped.
        for (const DrawItem& d : overlay_)
            if (drawable(d.mesh))
                pass.items.push_back(d);
        ++lastPassCount_;
        lastDrawCount_ += static_cast<int>(pass.items.size());
        if (backend_)
            backend_->drawPass(pass);
    }
    // Emptied with or without a backend, or the items would pile up and be drawn again.
    overlay_.clear();

    if (backend_)
        backend_->endFrame();
}

bool RenderSystem::readPixels(const RenderTexture& source, Rect area, Texture& dest, int destX, int destY) {
    if (!backend_) {
        // Logged once, so that a read repeated every frame does not flood the log.
        if (!warnedNoBackend_)
            logWarning("RenderSystem::readPixels: no graphics backend, nothing to read");
        warnedNoBackend_ = true;
        return false;
    }
    return backend_->readPixels(&source, toPixels(area), dest, destX, destY);
}

bool RenderSystem::readPixels(const RenderTexture& source, Texture& dest) {
    // Happens before the backend is asked, so dest may have its new size even when the read then
    // fails.
    if (dest.width() != source.width() || dest.height() != source.height())
        dest.resize(source.width(), source.height());
    return readPixels(source, Rect{0, 0, static_cast<float>(source.width()), static_cast<float>(source.height())},
                      dest);
}

bool RenderSystem::readScreenPixels(Rect area, Texture& dest, int destX, int destY) {
    if (!backend_)
        return false;
    return backend_->readPixels(nullptr, toPixels(area), dest, destX, destY);
}

bool RenderSystem::readScreen(Texture& dest) {
    const int w = std::max(1, Screen::width());
    const int h = std::max(1, Screen::height());
    // The screen is read as RGB24, so a dest of another format is converted as well as resized,
    // also when false is returned.
    if (dest.width() != w || dest.height() != h || dest.format() != TextureFormat::RGB24)
        dest.resize(w, h, TextureFormat::RGB24);
    if (!backend_)
        return false;
    return backend_->readPixels(nullptr, {0, 0, w, h}, dest, 0, 0);
}

} // namespace eng

namespace eng {

bool RenderSystem::readScreenBottomUp(Image& dest) {
    const int w = std::max(1, Screen::width());
    const int h = std::max(1, Screen::height());
    dest.width = w;
    dest.height = h;
    dest.channels = 4;
    // resize, not assign: a picture read every time keeps its buffer and skips the zero fill.
    dest.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (backend_ && backend_->readPixelsRgba(nullptr, {0, 0, w, h}, dest.pixels.data()))
        return true;
    // On failure dest ends up empty, so that no stale or unwritten pixels pass for a picture.
    dest = Image{};
    return false;
}

bool RenderSystem::readTargetBottomUp(const RenderTexture& source, Image& dest) {
    const int w = std::max(1, source.width());
    const int h = std::max(1, source.height());
    dest.width = w;
    dest.height = h;
    dest.channels = 4;
    // Widened before multiplying, since the byte count can exceed an int: 30000 x 30000 x 4 is 3.6
    // billion.
    dest.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (backend_ && backend_->readPixelsRgba(&source, {0, 0, w, h}, dest.pixels.data()))
        return true;
    dest = Image{};
    return false;
}

} // namespace eng
