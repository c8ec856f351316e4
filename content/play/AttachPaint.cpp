/*
 * Turns the tagged leg tapes of a freshly laid-out play scene into something the player can put
 * on, peel off, paint and rub clean. Two brush textures are drawn once and shared by the tapes.
 * For a tape with a mesh and a renderer, a loose copy is registered as a template, the tape's
 * collider becomes its slot, and a quad with its own texture is laid over it. The stripe painter
 * and the sponge both write into that one texture, so each works on what the other left. Last, the
 * toolbar icon gets its drag component.
 */
#include "content/play/AttachPaint.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/SceneKit.h"
#include "content/play/ToolbarIcons.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/colour/DragLegTape.h"
#include "game/colour/LegTape.h"
#include "game/colour/Paint_Body.h"
#include "game/colour/Paint_Leg.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"

namespace ms::content {
namespace {

constexpr int kLegBrushTexture = 32;
constexpr int kSpongeBrushTexture = 64;
// The leg brush is a band across its block: the stripe's rows, centred on the row of the touch
// (the block starts ten rows below it).
constexpr int kLegBandLow = 3;
// Both ends are included: rows 3 to 17 are 15 rows with row 10 in the middle, which matches a
// block starting ten rows below the touch. Moving one end alone shifts the stripe off the finger.
constexpr int kLegBandHigh = 17;
// In texels of the 64-texel sponge brush.
constexpr float kSpongeBrushRadius = 20.0f;
// The paint surface lies just in front of its tape, so strokes over the tape reach it first.
constexpr float kPaintLift = 0.003f;
// Unpainted texels of a surface hold the faintest alpha: invisible, yet marked as paintable.
constexpr float kPaintableAlpha = 1.0f / 255.0f;
// The test is strictly greater, so a texel of the tape's picture with alpha exactly 0.5 does not
// become paintable.
constexpr float kTapeArtCutoff = 0.5f;
// Appended to a tape's name to find the object that becomes its slot, so the two names in the
// model must match.
constexpr const char* kTapeColliderSuffix = "_Collider";
constexpr const char* kLooseTapeRoot = "colour/LooseTape/";

// White fills the band's rows from column 0 to 30; column 31 is not written.
eng::Ref<eng::Texture> legBrush() {
    auto t = eng::Ref<eng::Texture>::make(kLegBrushTexture, kLegBrushTexture);
    t->setName("LegPaintBrush");
    for (int y = kLegBandLow; y <= kLegBandHigh; ++y)
        for (int x = 0; x < kLegBrushTexture - 1; ++x)
            t->setPixel(x, y, eng::Color::white());
    return t;
}

eng::Ref<eng::Texture> spongeBrush() {
    auto t = eng::Ref<eng::Texture>::make(kSpongeBrushTexture, kSpongeBrushTexture);
    t->setName("SpongeBrush");
    // Gives 31, a whole texel, so on the centre row the disc of radius 20 runs from column 11 to
    // column 51, well inside the texture.
    const float c = 0.5f * static_cast<float>(kSpongeBrushTexture - 2);
    for (int y = 0; y < kSpongeBrushTexture; ++y)
        for (int x = 0; x < kSpongeBrushTexture; ++x)
            if (std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) <= kSpongeBrushRadius)
                t->setPixel(x, y, eng::Color::white());
    return t;
}

// "SPORTY:SPORTY_frontLegTape" -> "SPORTY:SPORTY_frontLeg_Paint".
std::string paintNameOf(const std::string& tape) {
    // Searches from the end, so only the last "LegTape" is replaced, and 7 is that word's length.
    // A name without it still gets a distinct result: "Band" becomes "Band_Paint".
    std::string out = tape;
    if (const auto at = out.rfind("LegTape"); at != std::string::npos)
        out.replace(at, 7, "Leg_Paint");
    else
        out += "_Paint";
    return out;
}

// A paint texture the size of the tape: paintable where the tape's picture shows (everywhere when
// its pixels cannot be read).
eng::Ref<eng::Texture> legPaintTexture(const std::string& name, eng::Vec2 size, const eng::Ref<eng::Texture>& art) {
    // A tape 2.5 units wide gets 2.5 x 32 = 80 texels. The lower limit of 1 keeps a very thin tape
    // from asking for an empty texture.
    const int w = std::max(1, static_cast<int>(std::lround(size.x * kLegPaintDensity)));
    const int h = std::max(1, static_cast<int>(std::lround(size.y * kLegPaintDensity)));
    auto t = eng::Ref<eng::Texture>::make(w, h);
    t->setName(name);
    t->setKeepPixels(true);
    t->setWrapMode(eng::TextureWrap::Clamp);
    // A missing picture, unreadable pixels or zero width all end up as false, which makes the
    // whole surface paintable instead of none of it.
    const bool readable = art && art->resolvePixels() && art->width() > 0;
    const eng::Color paintable{1, 1, 1, kPaintableAlpha};
    // Starts fully clear, so texels that fail the test below keep alpha 0 and stay distinct from
    // the paintable ones.
    std::vector<eng::Color> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), eng::Color::clear());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at texel centres: with 80 columns, column 0 reads u = 0.5 / 80 = 0.00625.
            // This lets the paint texture differ in size from the tape's picture.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            // The order matters: when the picture is not readable, the test stops before touching
            // art, which may be null.
            if (!readable || art->getPixelBilinear(u, v).a > kTapeArtCutoff)
                px[static_cast<std::size_t>(y) * w + x] = paintable;
        }
    t->setPixels(px);
    return t;
}

// The builder runs whenever the template is made, possibly after this function has returned, so it
// captures size and material by value.
void registerLooseLegTape(const std::string& path, eng::Vec2 size, eng::Ref<eng::Material> material) {
    eng::Resources::addTemplate(path, [size, material](eng::Object& root) {
        addMesh(root, eng::Mesh::quad(size.x, size.y), material);
        root.setLayer(layers::Pony);
    });
}

void attachLegTape(eng::Object& tape, const eng::Ref<eng::Texture>& legB, const eng::Ref<eng::Texture>& spongeB) {
    const auto* filter = tape.getComponent<eng::MeshFilter>();
    auto* renderer = tape.getComponent<eng::Renderer>();
    // Without a mesh there are no bounds to size the paint from, so the tape is skipped whole and
    // keeps its tag.
    if (!filter || !filter->mesh() || !renderer) {
        eng::logWarning("Leg tape " + tape.name() + " has no picture; left without paint");
        return;
    }
    const eng::Bounds b = filter->mesh()->bounds();
    const eng::Vec2 size{b.size().x, b.size().y};
    const eng::Ref<eng::Material>& shared = renderer->sharedMaterial();
    const eng::Ref<eng::Texture> art = shared ? shared->mainTexture() : eng::Ref<eng::Texture>{};

    // The slot: its collider carries the component; the loose copy shows the same picture.
    const std::string loosePath = kLooseTapeRoot + tape.name();
    // A copy, so that setting the colour to white leaves the material on the worn tape as it was.
    auto looseMat = eng::Ref<eng::Material>::make(*shared);
    looseMat->setColor(eng::Color::white());
    registerLooseLegTape(loosePath, size, looseMat);
    // The name must be the tape's plus the suffix. Without a collider only the slot is dropped:
    // the tape keeps its tag and the paint surface below is still built.
    eng::Object* collider = eng::Object::findIncludingInactive(tape.name() + kTapeColliderSuffix);
    if (!collider) {
        eng::logWarning("Leg tape " + tape.name() + " has no collider; it cannot be put on or peeled off");
    } else {
        // The slot carries the tag from now on: the tagged objects with a tape component are what the
        // pony's look records.
        tape.setTag(eng::Object::kUntagged);
        collider->setTag(tags::legtape_tag);
        LegTape& slot = collider->addComponent<LegTape>();
        slot.theleg = &tape;
        slot.leg_layer = layers::mask(layers::Leg);
        // Has to come after registerLooseLegTape, which puts the template under this path.
        slot.prefab_tape = eng::Resources::loadTemplate(loosePath, true);
    }

    // The paint surface over the tape.
    const std::string paintName = paintNameOf(tape.name());
    // Placed at the centre of the mesh's bounds, because the quad is built around its own origin
    // while the tape's mesh may not be.
    eng::Object& surface = makeEmpty(paintName, &tape, {b.center.x, b.center.y, -kPaintLift});
    surface.setLayer(layers::Paint);
    eng::Ref<eng::Texture> tex = legPaintTexture(paintName, size, art);
    auto mat = eng::Ref<eng::Material>::make(*shared);
    // The surface has its own material copy, since its main texture is replaced just below; on the
    // shared material that would change the tape's picture too.
    mat->setName(paintName);
    mat->setColor(eng::Color::white());
    mat->setMainTexture(tex);
    addMesh(surface, eng::Mesh::quad(size.x, size.y), mat);
    surface.addComponent<eng::MeshCollider>(eng::Mesh::quad(size.x, size.y));
    Paint_Leg& leg = surface.addComponent<Paint_Leg>();
    leg.img = {legB};
    // The same texture goes to the material, to this component and to Paint_Body. Giving one of
    // them a copy would make strokes invisible or impossible to rub off.
    leg.drawimg = tex;
    leg.paint_name = paintName;
    leg.paintleglayer = layers::mask(layers::Paint);
    Paint_Body& rub = surface.addComponent<Paint_Body>();
    rub.img = spongeB;
    rub.drawimg = tex;
    // The sponge's target is the surface itself, not the tape beneath it.
    rub.cleanbodyname = &surface;
}

} // namespace

void attachPlayPaint(int /*ponyscene*/) {
    const eng::Ref<eng::Texture> legB = legBrush();
    const eng::Ref<eng::Texture> spongeB = spongeBrush();
    // The search runs once, before attachLegTape moves the tag from the tapes to their colliders.
    // Calling this hook again would find the colliders instead of the tapes.
    for (eng::Object* tape : eng::Object::findGameObjectsWithTag(tags::legtape_tag))
        attachLegTape(*tape, legB, spongeB);

    // Looked up separately from the tapes, so a scene without tapes still gets a draggable icon.
    if (eng::Object* icon = eng::Object::findIncludingInactive(icons::kLegTape)) {
        DragLegTape& drag = icon->addComponent<DragLegTape>();
        drag.toollayer = layers::mask(layers::Tool);
        // The same mask that the slots receive as leg_layer in attachLegTape; change both
        // together.
        drag.leg_layer = layers::mask(layers::Leg);
    } else {
        eng::logWarning("Play scene: no leg-tape icon " + std::string(icons::kLegTape));
    }
}

} // namespace ms::content
