// The colour swatch strip: 32 paint dabs 1.7 apart (one period of 54.4, so a dab leaving above y 37
// or below y -20 comes back at the other end without a gap). The strip waits inactive at (2, 0, -10)
// until a colour tool shows it at the left edge. Twelve dabs are the start swatches whose colours the
// colour slots start with ("D_COLOURLAB_SwatchStart<k>"); the others are "D_COLOURLAB_Swatch<nn>".
#include <array>
#include <string>

#include "content/SceneKit.h"
#include "content/play/PlaySceneParts.h"
#include "engine/scene/Object.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"

namespace ms::content {

namespace {

using namespace layout;

struct Swatch {
    eng::Color colour;
    int start; // start swatch number, -1 for none
};

// Bottom to top. The start swatches: 0 body spray, 1 hair spray, 2 spots, 3 spare, 4 … 9 the six
// glitter stickers, 10 spare, 11 leg tapes; the glitter and leg-tape icons start in these colours.
// The five natural mane colours are on the strip too.
// clang-format off
constexpr std::array<Swatch, kSwatchCount> kSwatches = {{
    {{0.12f, 0.12f, 0.14f, 1}, -1}, {{0.2f, 0.2f, 0.2f, 1}, -1},     {{0.55f, 0.56f, 0.6f, 1}, -1},
    {{1.0f, 1.0f, 1.0f, 1}, 2},     {{1.0f, 0.945f, 0.82f, 1}, -1},  {{0.93f, 0.82f, 0.62f, 1}, -1},
    {{0.55f, 0.33f, 0.18f, 1}, -1}, {{0.278f, 0.133f, 0.137f, 1}, -1}, {{0.8f, 0.48f, 0.24f, 1}, -1},
    {{1.0f, 0.533f, 0.176f, 1}, 10}, {{1.0f, 0.7f, 0.45f, 1}, -1},   {{1.0f, 0.86f, 0.25f, 1}, -1},
    {{1.0f, 0.8f, 0.2f, 1}, 6},   {{0.7f, 0.9f, 0.3f, 1}, -1},     {{0.6f, 0.9f, 0.4f, 1}, 7},
    {{0.16f, 0.5f, 0.3f, 1}, -1},   {{0.6f, 0.95f, 0.8f, 1}, -1},    {{0.3f, 0.9f, 0.9f, 1}, 9},
    {{0.4f, 0.75f, 1.0f, 1}, 11},    {{0.5f, 0.6f, 1.0f, 1}, 5},     {{0.15f, 0.2f, 0.5f, 1}, 3},
    {{0.56f, 0.7f, 0.9f, 1}, -1},   {{0.78f, 0.62f, 0.95f, 1}, 0},   {{0.8f, 0.5f, 1.0f, 1}, 8},
    {{0.45f, 0.2f, 0.45f, 1}, -1},  {{0.9f, 0.3f, 0.7f, 1}, -1},     {{1.0f, 0.45f, 0.7f, 1}, 1},
    {{0.98f, 0.76f, 0.86f, 1}, -1}, {{1.0f, 0.4f, 0.6f, 1}, 4},    {{0.871f, 0.0f, 0.141f, 1}, -1},
    {{0.8f, 0.2f, 0.2f, 1}, -1},    {{1.0f, 0.5f, 0.4f, 1}, -1},
}};
// clang-format on

std::string swatchName(std::size_t i, int start) {
    if (start >= 0)
        return std::string(names::D_COLOURLAB_SwatchStart) + std::to_string(start);
    std::string n = std::to_string(i);
    return std::string(names::D_COLOURLAB_Swatch) + std::string(n.size() < 2 ? 1 : 0, '0') + n;
}

} // namespace

eng::Color startSwatchColour(int k) {
    for (const Swatch& s : kSwatches)
        if (s.start == k)
            return s.colour;
    return eng::Color::white();
}

void buildSwatchStrip() {
    eng::Object& strip = makeEmpty(std::string(names::SwatchStrip), nullptr, {2, 0, kSwatchZ});
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        const Swatch& s = kSwatches[i];
        eng::Object& o =
            makeEmpty(swatchName(i, s.start), &strip, {0, kSwatchFirstY + kSwatchSpacing * static_cast<float>(i), 0});
        o.setLayer(layers::Swatch);
        // The dab sits right of the swatch's origin, so that a chosen swatch (local x -1) is still
        // whole on screen beside the left edge.
        addMesh(o, croppedQuad({kSwatchSize, kSwatchSize}, {0, 0}, {1, 1}, {kSwatchInset, 0}),
                pictureMaterial("ui/D_COLOURLAB_Swatch", s.colour));
        // The boxes meet along the strip, so a finger that scrolls it never slips into a gap.
        addBox(o, {kSwatchInset, 0}, {kSwatchSize, kSwatchSpacing}, 0.2f);
    }
    strip.setActive(false);
}

} // namespace ms::content
