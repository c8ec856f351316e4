#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "content/play/PlayHooks.h"
#include "content/pony/HairAnchor.h"
#include "content/washing/WashingTemplates.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureImage.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/SceneNames.h"
#include "game/hair/Bezier.h"
#include "game/hair/BlowHair.h"
#include "game/hair/BlowHairTail.h"
#include "game/hair/CBezier.h"
#include "game/hair/CBezierClone.h"
#include "game/hair/CamHitHair.h"
#include "game/hair/ControlHair.h"
#include "game/hair/ControlTail.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/hair/CutHairs.h"
#include "game/hair/FindNearP.h"
#include "game/hair/HairColliderHide.h"
#include "game/hair/Hair_Grow_ChangeTexture.h"
#include "game/hair/ScissorTrail.h"
#include "game/hair/TailFollowPoint.h"
#include "game/hair/TrailRend.h"
#include "game/hair/UpdateMesh.h"

// The mane and tail of the play scene's pony: strands on the pony's hair anchors, grouped one root per
// hair group, each with its five markers (three of them grab handles), the hair tools and the texture
// set, the falling-piece template and the scissors' trail.
namespace ms::content {
namespace {

using eng::Vec2;
using eng::Vec3;

constexpr const char* kStrandShader = "Unlit/Transparent";
constexpr const char* kPieceTemplate = "hair/FallingHairPiece";
constexpr std::array<const char*, 5> kLooseTextures = {
    "hair/hair_00_straight", "hair/hair_01_wave", "hair/hair_02_wavy", "hair/hair_03_curly", "hair/hair_04_ringlets"};
constexpr const char* kBraidTexture = "hair/hair_braid";
constexpr const char* kKnotsTexture = "hair/hair_knots";

constexpr int kPoints = 20;
constexpr float kRootFade = 0.045f; // share of a lock texture's width over which its roots fade in
constexpr const char* kSoftSuffix = "#softroots";
constexpr float kStrandWidth = 1.65f;
constexpr Vec3 kHandleBox{0.9f, 0.9f, 1.0f};
constexpr float kLengthPerL = 8.0f; // the ends start at 8 L, inside the 9 L reach, so cuts shorten at once
// Depths relative to the model (its parts lie between -0.3, the head, and 0.42, the far ear): the mane
// in front of the neck and behind the head, the forelock tuft behind the head and its near ear (the
// roots hide there), the tail behind the body (its roots hide behind the rump) and before the far legs.
constexpr float kManeDepth = -0.16f;
constexpr float kForelockDepth = -0.25f;
constexpr float kTailDepth = 0.05f;
constexpr float kDepthStep = 0.004f;
constexpr float kTailDepthStep = 0.003f;
// Where the second handle (marker "cp2") and the end handle ("cp4") sit along a strand's curve.
constexpr float kSecondHandleT = 9.0f / kPoints;
constexpr float kEndHandleT = 19.0f / kPoints;

// Hang directions (world x right, y up) for anchors that carry none. The forelock is a tuft that
// rises from behind the poll and leans forward.
constexpr Vec2 kManeDir{0.25f, -1.0f};
constexpr Vec2 kForelockDir{-0.6f, 1.0f};
constexpr Vec2 kTailDir{0.45f, -1.0f};
// Which way is out of the body at each row: up from the crest, up from the poll, back from the dock.
constexpr Vec2 kManeOut{0.2f, 1.0f};
constexpr Vec2 kForelockOut{0.1f, 1.0f};
constexpr Vec2 kTailOut{1.0f, 0.3f};

// How the locks of one kind hang, in world terms (x right, y up). Each lock leaves its root along
// the outward normal of its row (so the roots tuck under the arch of the lock beside them), bends
// over into the hang direction and ends a lock length away.
struct LockStyle {
    float length;     // root to end, world units
    float lengthVary; // share by which the length changes along the row (longest in the middle)
    float arch;       // the first handle: this far out along the row's normal...
    float reach;      // ...and this far along the hang direction
    float out;        // the end lies this far to the side of the hang direction (towards the back)
    float endBack;    // the second handle points back up from the end by this share of the length
    float endSwing;   // and sideways by this (an S-bend)
    float jitter;     // random spread of the shape between neighbours
};

struct PonyHair {
    const char* ns; // rig namespace of the pony's objects
    int texture;    // loose texture the strands start with
    int forelockStrands;
    LockStyle mane;
    LockStyle forelock;
    LockStyle tail;
};

// One look per pony: SPORTY a short straight crest, GIRLY long wavy locks, NERD a neat straight
// mane combed down, HAFLINGER a thick flaxen mane with a light wave, KID short curls.
const std::array<PonyHair, 5> kPonyHairs{{
    {"SPORTY",
     0,
     2,
     {3.6f, 0.25f, 0.9f, 0.3f, 0.5f, 0.35f, -0.3f, 0.15f},
     {2.4f, 0.15f, 0.6f, 0.3f, -0.3f, 0.3f, 0.3f, 0.12f},
     {5.6f, 0.15f, 1.0f, 0.6f, 0.8f, 0.3f, -0.4f, 0.15f}},
    {"GIRLY",
     2,
     3,
     {5.8f, 0.2f, 1.0f, 0.4f, 0.6f, 0.3f, 0.8f, 0.2f},
     {3.0f, 0.2f, 0.7f, 0.3f, -0.4f, 0.35f, -0.5f, 0.15f},
     {6.6f, 0.12f, 1.1f, 0.6f, 1.0f, 0.3f, 0.8f, 0.2f}},
    {"NERD",
     0,
     2,
     {4.3f, 0.1f, 0.6f, 0.5f, 0.2f, 0.33f, 0.1f, 0.06f},
     {2.6f, 0.1f, 0.5f, 0.4f, 0.5f, 0.3f, -0.2f, 0.06f},
     {5.6f, 0.1f, 0.8f, 0.7f, 0.5f, 0.3f, 0.2f, 0.1f}},
    {"HAFLINGER",
     1,
     3,
     {5.2f, 0.2f, 1.0f, 0.4f, 0.5f, 0.32f, 0.5f, 0.18f},
     {3.0f, 0.15f, 0.7f, 0.3f, -0.3f, 0.3f, 0.35f, 0.15f},
     {6.4f, 0.12f, 1.1f, 0.7f, 0.9f, 0.3f, 0.6f, 0.2f}},
    {"KID",
     3,
     2,
     {3.3f, 0.2f, 1.1f, 0.2f, 0.4f, 0.38f, 0.3f, 0.25f},
     {2.2f, 0.15f, 0.7f, 0.2f, -0.2f, 0.35f, 0.3f, 0.2f},
     {4.8f, 0.12f, 1.0f, 0.6f, 0.7f, 0.35f, 0.5f, 0.2f}},
}};

// A stable pseudo-random value in -1..1 for a strand index and a salt.
float spread(int index, int salt) {
    const float s = std::sin(static_cast<float>(index * 97 + salt * 131) * 12.9898f) * 43758.5453f;
    return (s - std::floor(s)) * 2.0f - 1.0f;
}

// The strand's local frame mirrors world x (the strands are turned half round about y).
Vec2 toLocal(Vec2 world) { return {-world.x, world.y}; }

Vec2 unit(Vec2 v) {
    const float l = v.length();
    return l > 1e-6f ? v * (1.0f / l) : Vec2{0, -1};
}

struct Shape {
    Vec2 p1, p2, p3;
    float hairlength;
};

// The control values of lock i of n in a row: leaving the root along normal, hanging along dir.
Shape lockShape(const LockStyle& st, Vec2 dir, Vec2 normal, int i, int n, int salt) {
    const float along = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
    const float rowShape = std::sin(along * eng::kPi); // 0 at the ends of the row, 1 in the middle
    const float length =
        st.length * (1.0f - st.lengthVary + st.lengthVary * rowShape) * (1.0f + 0.08f * spread(i, salt));
    const Vec2 d = unit(dir);
    const Vec2 side{-d.y, d.x}; // the hang direction turned a quarter round, towards the back
    const float j1 = 1.0f + st.jitter * spread(i, salt + 1);
    const float j2 = 1.0f + st.jitter * spread(i, salt + 2);
    Shape s;
    s.p1 = toLocal(unit(normal) * (st.arch * j1) + d * (st.reach * j2));
    s.p3 = toLocal(d * length + side * (st.out * j2));
    s.p2 = toLocal(d * (-st.endBack * length) + side * (st.endSwing * j1));
    s.hairlength = length / kLengthPerL;
    return s;
}

eng::Ref<eng::Texture> texture(const char* path) {
    auto t = eng::Resources::load<eng::Texture>(path);
    if (!t)
        eng::logWarning(std::string("attachPlayHair: hair texture \"") + path + "\" is missing");
    return t;
}

// Fades in the left edge of every band of a lock picture, so that a strand that is blown or combed
// away from its arch starts softly instead of with a cut edge.
void fadeRoots(eng::Image& img) {
    if (img.channels != 4)
        return;
    const int strip = std::max(1, static_cast<int>(kRootFade * static_cast<float>(img.width)));
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < strip; ++x) {
            const float t = (static_cast<float>(x) + 0.5f) / static_cast<float>(strip);
            std::uint8_t* a = img.pixel(x, y) + 3;
            *a = static_cast<std::uint8_t>(std::lround(static_cast<float>(*a) * t * t * (3.0f - 2.0f * t)));
        }
}

// The lock texture with soft roots. A lock picture from a file gives a picture that is decoded (and
// decoded again, once its CPU copy was freed) with the fade applied; other locks are copied.
eng::Ref<eng::Texture> softRoots(const eng::Ref<eng::Texture>& lock) {
    if (!lock || lock->isRenderTarget())
        return lock;
    if (const eng::PixelDecoder& decode = lock->pixelSource()) {
        auto soft = eng::Ref<eng::Texture>::make();
        soft->setName(lock->name() + " (soft roots)");
        soft->setWrapMode(lock->wrapMode());
        soft->setFilterMode(lock->filterMode());
        soft->setKeepPixels(lock->keepsPixels());
        soft->setPixelSource([decode]() -> std::optional<eng::Image> {
            std::optional<eng::Image> img = decode();
            if (img && img->width >= 8)
                fadeRoots(*img);
            return img;
        });
        return soft;
    }
    if (lock->width() < 8)
        return lock;
    auto soft = eng::Ref<eng::Texture>::make(*lock);
    soft->setName(lock->name() + " (soft roots)");
    soft->setKeepPixels(true); // a copy has nothing to decode again from
    eng::Image img = eng::textureToImage(*soft);
    fadeRoots(img);
    soft->setData(img.pixels.data(), img.pixels.size());
    soft->apply();
    return soft;
}

// The soft-rooted texture of a lock picture, made once and kept by the resource registry (which lets
// it go with the scene that used it).
eng::Ref<eng::Texture> lockTexture(const char* path) {
    if (!eng::Resources::exists<eng::Texture>(path))
        return texture(path);
    const std::string soft = std::string(path) + kSoftSuffix;
    if (!eng::Resources::exists<eng::Texture>(soft))
        eng::Resources::addLoader<eng::Texture>(soft,
                                                [p = std::string(path)] { return softRoots(texture(p.c_str())); });
    return eng::Resources::load<eng::Texture>(soft);
}

// The falling piece: a strand ribbon without a model, filled by the cutter.
void registerPieceTemplate() {
    if (eng::Resources::templateExists(kPieceTemplate))
        return;
    eng::Resources::addTemplate(kPieceTemplate, [](eng::Object& root) {
        root.setLayer(layers::Hair);
        root.addComponent<eng::MeshFilter>();
        auto& line = root.addComponent<CustomLineRenderer>();
        line.SetVertexCount(kPoints);
        line.SetWidth(kStrandWidth, kStrandWidth);
        root.addComponent<eng::MeshRenderer>(eng::Ref<eng::Material>::make(kStrandShader));
        root.addComponent<CBezierClone>();
    });
}

void addTrail() {
    eng::Object& trail = eng::Object::create("HairTrail");
    trail.addComponent<TrailRend>();
    eng::Object& streak = eng::Object::create("HairTrailStreak");
    streak.addComponent<eng::MeshFilter>();
    streak.addComponent<CustomLineRenderer>();
    streak.addComponent<eng::MeshRenderer>(eng::Ref<eng::Material>::make("Unlit/Additive"));
    streak.addComponent<ScissorTrail>().target = &trail;
}

void addMarker(eng::Object& strand, const char* name, bool handle) {
    eng::Object& m = eng::Object::create(name, &strand);
    if (!handle)
        return;
    m.setTag(tags::cp_tag);
    m.setLayer(layers::Control);
    m.addComponent<eng::BoxCollider>(Vec3{}, kHandleBox);
}

struct StrandPlan {
    std::string name;
    eng::Object* group;
    Vec3 localPosition;
    Shape shape;
    bool tail;
};

eng::Object& addStrand(const StrandPlan& s, const PonyHair& pony, const eng::Ref<eng::Material>& material) {
    eng::Object& strand = eng::Object::create(s.name, s.group);
    strand.setTag(tags::hairtag);
    strand.setLayer(layers::Hair);
    strand.setLocalPosition(s.localPosition);
    strand.setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // Handles first: the collider switch reads the first child.
    addMarker(strand, "cp1", true);
    addMarker(strand, "cp2", true);
    addMarker(strand, "cp4", true);
    addMarker(strand, "cp0", false);
    addMarker(strand, "cp3", false);

    strand.addComponent<eng::MeshFilter>();
    strand.addComponent<CustomLineRenderer>();
    strand.addComponent<eng::MeshRenderer>(material);
    auto& model = strand.addComponent<CBezier>();
    model.material = material;
    model.setP1(s.shape.p1);
    model.setP2(s.shape.p2);
    model.setP3(s.shape.p3);
    model.hairlength = s.shape.hairlength;
    model.hairtexturenumber = pony.texture;
    model.linecount = kPoints;
    model.vec.assign(kPoints + 1, Vec3{});
    for (const char* name : {"cp0", "cp1", "cp2", "cp3", "cp4"})
        model.cubes.emplace_back(strand.findChild(name));
    for (std::size_t k = 0; k < model.shampooprefabs.size(); ++k)
        model.shampooprefabs[k] = eng::Resources::loadTemplate(kFoamTemplates[k]);
    const eng::Object* piece = eng::Resources::loadTemplate(kPieceTemplate);
    if (s.tail) {
        strand.addComponent<ControlTail>().prefab_fall = piece;
        strand.addComponent<BlowHairTail>();
    } else {
        strand.addComponent<ControlHair>().prefab_fall = piece;
        strand.addComponent<BlowHair>();
    }
    strand.addComponent<HairColliderHide>();
    return strand;
}

eng::Object* findPart(const PonyHair& pony, const char* part) {
    const std::string full = std::string(pony.ns) + ":" + part;
    if (eng::Object* o = eng::Object::findIncludingInactive(full))
        return o;
    return eng::Object::findIncludingInactive(part);
}

// An empty frame under `follow` that sits on `origin` (so that falling pieces, which drop in the
// frame of the strands' grandparent, drop by a full screen) and moves with `follow`.
eng::Object& originFrame(const char* name, eng::Object& follow, const eng::Object& origin) {
    eng::Object& frame = eng::Object::create(name, &follow);
    frame.setPosition(origin.position());
    frame.setRotation(origin.rotation());
    return frame;
}

// One hair group per root (the group's name is saved with its shown state).
eng::Object& addGroup(const std::string& name, eng::Object& parent, Vec3 worldRoot) {
    eng::Object& g = eng::Object::create(name, &parent);
    g.setTag(tags::hairparent_tag);
    g.setPosition(worldRoot);
    return g;
}

// The anchor's children in order, or the anchor itself when it has none.
std::vector<Vec3> anchorPoints(const eng::Object& anchor) {
    std::vector<Vec3> out;
    for (eng::Object* c : anchor.children())
        out.push_back(c->position());
    if (out.empty())
        out.push_back(anchor.position());
    return out;
}

// The hang direction the rig gives the anchor (or its first child), else the fallback.
Vec2 hangDirection(const eng::Object& anchor, Vec2 fallback) {
    const eng::Object* probe = anchor.childCount() > 0 ? anchor.child(0) : &anchor;
    if (const auto* a = probe->getComponent<HairAnchor>())
        if (a->direction.length() > 1e-4f) {
            const Vec3 world =
                probe->parent() ? probe->parent()->transformDirection({a->direction, 0}) : Vec3{a->direction, 0};
            return world.xy();
        }
    return fallback;
}

struct Root {
    Vec3 at;
    Vec2 normal;
    int group;
};

// Roots along a row of anchors: every anchor, and (with midpoints) a second lock half way to the next
// one; each with the row's normal there, turned towards outward.
std::vector<Root> rowRoots(const std::vector<Vec3>& anchors, Vec2 outward, bool withMidpoints) {
    std::vector<Root> roots;
    const auto count = anchors.size();
    auto normalAt = [&](std::size_t a, std::size_t b) {
        if (count < 2)
            return unit(outward);
        const Vec2 t = (anchors[std::min(b, count - 1)] - anchors[a]).xy();
        Vec2 n = unit({-t.y, t.x});
        if (Vec2::dot(n, outward) < 0)
            n = n * -1.0f;
        return unit(n + unit(outward) * 0.35f);
    };
    for (std::size_t a = 0; a < count; ++a) {
        const std::size_t prev = a > 0 ? a - 1 : 0;
        roots.push_back({anchors[a], normalAt(prev, a + 1), static_cast<int>(a)});
        if (withMidpoints && a + 1 < count)
            roots.push_back({(anchors[a] + anchors[a + 1]) * 0.5f, normalAt(a, a + 1), static_cast<int>(a)});
    }
    return roots;
}

// The row's reference points: where each strand's second and end handles rest, riding with the row.
// Every strand's second handle follows the nearest of them (and its end handle too) while no
// grooming tool is in use, and goes back to its curve when one comes up.
void addFollowPoints(const PonyHair& pony, const std::string& kind, eng::Object& groupParent,
                     const std::vector<eng::Object*>& strands) {
    eng::Object& refs = eng::Object::create(std::string(pony.ns) + "_" + kind + "_RefPoints", &groupParent);
    int k = 0;
    for (const eng::Object* strand : strands) {
        const CBezier* b = strand->getComponent<CBezier>();
        const Bezier rest({0, 0, 0}, {b->p1(), 0}, {b->p2(), 0}, {b->p3(), 0});
        for (float t : {kSecondHandleT, kEndHandleT}) {
            Bezier curve = rest;
            eng::Object::create("RefP" + std::to_string(k++), &refs)
                .setPosition(strand->transformPoint(curve.GetPointAtTime(t)));
        }
    }
    for (eng::Object* strand : strands) {
        eng::Object* second = strand->findChild("cp2");
        if (!second)
            continue;
        auto& follow = second->addComponent<FindNearP>();
        follow.p123gm = &refs;
        follow.p3cube = strand->findChild("cp4");
    }
    refs.addComponent<TailFollowPoint>().hairLocator = &groupParent;
}

// Where a row lies in depth: its first strand's world z and the step to each next one (further back).
struct Depth {
    float z;
    float step;
};

int buildRow(const PonyHair& pony, const LockStyle& style, Vec2 dir, Vec2 outward, const std::vector<Vec3>& anchors,
             eng::Object& groupParent, const std::string& kind, bool tail, bool withMidpoints, int salt, Depth depth,
             const eng::Ref<eng::Material>& material) {
    const std::vector<Root> roots = rowRoots(anchors, outward, withMidpoints);
    const int n = static_cast<int>(roots.size());
    std::vector<eng::Object*> strands;
    eng::Object* group = nullptr;
    int lastGroup = -1;
    char letter = 'a';
    for (int i = 0; i < n; ++i) {
        const Root& r = roots[static_cast<std::size_t>(i)];
        char name[64];
        if (r.group != lastGroup) {
            std::snprintf(name, sizeof name, "%s_%s_%02d", pony.ns, kind.c_str(), r.group + 1);
            group = &addGroup(name, groupParent, r.at);
            lastGroup = r.group;
            letter = 'a';
        }
        std::snprintf(name, sizeof name, "%s_%s_%02d%c", pony.ns, kind.c_str(), r.group + 1, letter++);
        StrandPlan s;
        s.name = name;
        s.group = group;
        // Front locks lie over the ones behind them.
        s.localPosition = group->inverseTransformPoint({r.at.x, r.at.y, depth.z + depth.step * static_cast<float>(i)});
        s.shape = lockShape(style, dir, r.normal, i, n, salt);
        s.tail = tail;
        strands.push_back(&addStrand(s, pony, material));
    }
    addFollowPoints(pony, kind, groupParent, strands);
    return n;
}
} // namespace

void attachPlayHair(int ponyscene) {
    if (ponyscene < 1 || ponyscene > static_cast<int>(kPonyHairs.size())) {
        eng::logWarning("attachPlayHair: no hair for pony " + std::to_string(ponyscene));
        return;
    }
    const PonyHair& pony = kPonyHairs[static_cast<std::size_t>(ponyscene - 1)];

    std::vector<eng::Ref<eng::Texture>> loose;
    for (const char* path : kLooseTextures)
        loose.push_back(lockTexture(path));
    registerPieceTemplate();
    registerWashingTemplates(); // the shampoo's foam blobs that strands carry

    auto material = eng::Ref<eng::Material>::make(kStrandShader);
    material->setName("HairStrand");
    material->setMainTexture(loose[static_cast<std::size_t>(pony.texture)]);

    eng::Object& tools = eng::Object::create("HairTools");
    auto& styler = tools.addComponent<Hair_Grow_ChangeTexture>();
    styler.hairtexture = loose;
    styler.hairknot = lockTexture(kBraidTexture);
    styler.hairknotsmall = texture(kKnotsTexture);
    auto& cutter = tools.addComponent<CutHairs>();
    cutter.audioWithFade = eng::Object::findIncludingInactive(names::AudioWithFade);
    tools.addComponent<UpdateMesh>();
    if (eng::Object* cam = eng::Object::findWithTag(eng::Camera::kMainTag))
        cam->addComponent<CamHitHair>();
    else
        eng::logWarning("attachPlayHair: no main camera; the comb cannot grab strands");
    addTrail();

    eng::Object* geo = findPart(pony, "Geo");
    eng::Object* maneAnchors = findPart(pony, "ManeAnchors");
    eng::Object* forelockAnchor = findPart(pony, "ForelockAnchor");
    eng::Object* tailAnchor = findPart(pony, "TailAnchor");
    if (!geo || !maneAnchors || !tailAnchor) {
        eng::logWarning(std::string("attachPlayHair: the hair anchors of ") + pony.ns + " are missing");
        return;
    }
    const float modelZ = geo->position().z;
    eng::Object& maneRoot = *maneAnchors->parent();
    eng::Object& tailRoot = *tailAnchor->parent();
    buildRow(pony, pony.mane, hangDirection(*maneAnchors, kManeDir), kManeOut, anchorPoints(*maneAnchors), maneRoot,
             "Mane", false, true, 1, {modelZ + kManeDepth, kDepthStep}, material);
    if (forelockAnchor && forelockAnchor->parent()) {
        // The forelock moves with the head, in a frame that rests on the model's origin.
        eng::Object& frame = originFrame("ForelockFrame", *forelockAnchor->parent(), *geo);
        const Vec3 root = forelockAnchor->position();
        // The roots spread along the top of the head, behind its outline.
        std::vector<Vec3> roots;
        for (int k = 0; k < pony.forelockStrands; ++k) {
            const float s = static_cast<float>(k) - 0.5f * static_cast<float>(pony.forelockStrands - 1);
            roots.push_back(root + Vec3{0.5f * s, -0.15f * std::fabs(s), 0.0f});
        }
        buildRow(pony, pony.forelock, kForelockDir, kForelockOut, roots, frame, "Forelock", false, false, 2,
                 {modelZ + kForelockDepth, kDepthStep}, material);
    }
    buildRow(pony, pony.tail, hangDirection(*tailAnchor, kTailDir), kTailOut, anchorPoints(*tailAnchor), tailRoot,
             "Tail", true, true, 3, {modelZ + kTailDepth, kTailDepthStep}, material);
}

} // namespace ms::content
