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
    int sceneOrder;
};

struct SortedItem {
    DrawItem item;
    int queue;
    float depth;
    int sortingOrder;
    int sceneOrder;
};

float groupAlphaOf(const Object& o) {
    float a = 1.0f;
    for (const Object* p = &o; p; p = p->parent())
        for (AlphaGroup* g : p->getComponents<AlphaGroup>()) {
            auto* c = dynamic_cast<Component*>(g);
            if (!c || c->enabled())
                a *= g->groupAlpha();
        }
    return a;
}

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

Mat4 pixelProjection(int w, int h) {
    Mat4 p;
    p.at(0, 0) = 2.0f / static_cast<float>(std::max(1, w));
    p.at(1, 1) = 2.0f / static_cast<float>(std::max(1, h));
    p.at(2, 2) = 0.0f;
    p.at(0, 3) = -1.0f;
    p.at(1, 3) = -1.0f;
    return p;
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

void RenderSystem::onPhase(FramePhase phase, World& world) {
    if (phase == FramePhase::Render)
        render(world);
}

void RenderSystem::submitOverlay(const DrawItem& item) { overlay_.push_back(item); }

void RenderSystem::render(World& world) {
    const int screenW = std::max(1, Screen::width());
    const int screenH = std::max(1, Screen::height());

    std::vector<RendererEntry> renderers;
    int order = 0;
    forEachActiveObject(world, [&](Object& o) {
        for (Renderer* r : o.getComponents<Renderer>())
            if (r->enabled())
                renderers.push_back({r, &o, order++});
    });

    std::vector<Camera*> cameras = Camera::allCameras(world);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });

    if (backend_)
        backend_->beginFrame(screenW, screenH);
    lastPassCount_ = 0;
    lastDrawCount_ = 0;

    std::vector<SortedItem> opaque, transparent;
    for (Camera* cam : cameras) {
        // A hook run for an earlier camera may have switched this one off.
        if (!cam->isActiveAndEnabled())
            continue;
        CameraPass pass;
        pass.target = cam->targetTexture().get();
        pass.viewport = toPixels(cam->pixelRect());
        pass.clear = cam->clearFlags();
        pass.background = cam->backgroundColor();
        pass.view = cam->worldToCameraMatrix();
        pass.projection = cam->projectionMatrix();
        pass.depthTest = !pass.target || pass.target->depth() > 0;
        const Vec3 camPos = cam->object().position();
        const Vec3 camFwd = cam->object().forward();
        const bool ortho = cam->orthographic();

        opaque.clear();
        transparent.clear();
        const Object* hooked = nullptr;
        for (const RendererEntry& e : renderers) {
            if (e.renderer->screenSpace())
                continue;
            if ((cam->cullingMask() & (1u << e.object->layer())) == 0)
                continue;
            if (e.object != hooked) {
                // Once per object and camera, even when the object has several renderers.
                hooked = e.object;
                for (Component* c : e.object->components())
                    if (c->enabled() && !c->isDestroyed())
                        c->onWillRenderObject(*cam);
            }
            if (!e.renderer->enabled() || e.renderer->isDestroyed() || !e.object->activeInHierarchy())
                continue;
            const Mesh* mesh = e.renderer->drawMesh();
            if (!drawable(mesh))
                continue;
            SortedItem s{makeItem(*e.renderer, *mesh, groupAlphaOf(*e.object)), 0, 0, e.renderer->sortingOrder(),
                         e.sceneOrder};
            s.queue = s.item.material ? s.item.material->renderQueue() : Material::kQueueGeometry;
            if (s.item.transparent) {
                Vec3 centre = e.renderer->worldBounds().center;
                s.depth = ortho ? Vec3::dot(centre - camPos, camFwd) : Vec3::distance(centre, camPos);
                transparent.push_back(s);
            } else {
                opaque.push_back(s);
            }
        }
        std::stable_sort(opaque.begin(), opaque.end(), [](const SortedItem& a, const SortedItem& b) {
            if (a.queue != b.queue)
                return a.queue < b.queue;
            return a.sceneOrder < b.sceneOrder;
        });
        std::stable_sort(transparent.begin(), transparent.end(), [](const SortedItem& a, const SortedItem& b) {
            if (a.queue != b.queue)
                return a.queue < b.queue;
            if (a.depth != b.depth)
                return a.depth > b.depth;
            if (a.sortingOrder != b.sortingOrder)
                return a.sortingOrder < b.sortingOrder;
            return a.sceneOrder < b.sceneOrder;
        });
        pass.items.reserve(opaque.size() + transparent.size());
        for (auto& s : opaque)
            pass.items.push_back(s.item);
        for (auto& s : transparent)
            pass.items.push_back(s.item);

        for (ImageEffect* fx : cam->object().getComponents<ImageEffect>())
            if (fx->enabled())
                pass.effects.push_back(fx->settings());

        ++lastPassCount_;
        lastDrawCount_ += static_cast<int>(pass.items.size());
        if (backend_)
            backend_->drawPass(pass);
    }

    // The screen overlay: screen-space renderers by sorting order, then the submitted items.
    std::vector<SortedItem> overlayItems;
    for (const RendererEntry& e : renderers) {
        if (!e.renderer->screenSpace())
            continue;
        const Mesh* mesh = e.renderer->drawMesh();
        if (!drawable(mesh))
            continue;
        SortedItem s{makeItem(*e.renderer, *mesh, groupAlphaOf(*e.object)), 0, 0, e.renderer->sortingOrder(),
                     e.sceneOrder};
        s.item.transparent = true;
        if (s.item.blend == BlendMode::Opaque)
            s.item.blend = BlendMode::Alpha;
        overlayItems.push_back(s);
    }
    std::stable_sort(overlayItems.begin(), overlayItems.end(), [](const SortedItem& a, const SortedItem& b) {
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        return a.sceneOrder < b.sceneOrder;
    });
    if (!overlayItems.empty() || !overlay_.empty()) {
        CameraPass pass;
        pass.viewport = {0, 0, screenW, screenH};
        pass.clear = CameraClearFlags::Nothing;
        pass.projection = pixelProjection(screenW, screenH);
        pass.depthTest = false;
        for (auto& s : overlayItems)
            pass.items.push_back(s.item);
        for (const DrawItem& d : overlay_)
            if (drawable(d.mesh))
                pass.items.push_back(d);
        ++lastPassCount_;
        lastDrawCount_ += static_cast<int>(pass.items.size());
        if (backend_)
            backend_->drawPass(pass);
    }
    overlay_.clear();

    if (backend_)
        backend_->endFrame();
}

bool RenderSystem::readPixels(const RenderTexture& source, Rect area, Texture& dest, int destX, int destY) {
    if (!backend_) {
        if (!warnedNoBackend_)
            logWarning("RenderSystem::readPixels: no graphics backend, nothing to read");
        warnedNoBackend_ = true;
        return false;
    }
    return backend_->readPixels(&source, toPixels(area), dest, destX, destY);
}

bool RenderSystem::readPixels(const RenderTexture& source, Texture& dest) {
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
    if (dest.width() != w || dest.height() != h || dest.format() != TextureFormat::RGB24)
        dest.resize(w, h, TextureFormat::RGB24);
    if (!backend_)
        return false;
    return backend_->readPixels(nullptr, {0, 0, w, h}, dest, 0, 0);
}

} // namespace eng
