#include "content/credits/CreditsParade.h"

#include <array>
#include <string>

#include "content/SceneKit.h"
#include "engine/scene/Object.h"
#include "game/core/Layers.h"
#include "game/flow/MenuCamera.h"
#include "game/flow/MenuNames.h"

namespace ms::content {

namespace {

struct ParadePony {
    const char* word; // the pony's name
    const char* art;  // its float picture
};
// From the strip's right end (where the view starts) to its left end.
constexpr std::array<ParadePony, 5> kParadePonies = {{
    {"SPORTY", "parade/Float_sporty"},
    {"GIRLY", "parade/Float_girly"},
    {"HAFLINGER", "parade/Float_halfinger"},
    {"NERD", "parade/Float_nerd"},
    {"KID", "parade/Float_kid"},
}};

constexpr float kParadeFirstFloatX = 8.0f;
constexpr float kParadeFloatPitch = 12.0f; // strip-local x from one float to the next
constexpr eng::Vec2 kParadeFloatSize{3.4f, 3.0f};
constexpr float kParadeFloatBottom = -5.15f;
constexpr eng::Vec2 kParadeRoadSize{8.0f, 1.9f};
constexpr eng::Vec2 kParadeBalloonsSize{1.62f, 2.7f};
constexpr float kParadeBalloonsBottom = -4.9f;
constexpr float kParadeBalloonsOffset = 2.9f; // from the middle of a gap, alternating sides
constexpr eng::Vec2 kParadePennantsSize{3.6f, 1.5f};
constexpr float kParadePennantsBottom = -4.5f;
constexpr eng::Vec2 kParadeFlowersSize{2.4f, 1.1f};
constexpr float kParadeFlowersOffset = 2.6f; // from the middle of a gap, opposite the balloons
// Depths inside the strip (more negative is nearer the camera).
constexpr float kParadeRoadZ = -1.0f;
constexpr float kParadePennantsZ = -1.2f;
constexpr float kParadeBalloonsZ = -1.3f;
constexpr float kParadeFloatZ = -1.4f;
constexpr float kParadeFlowersZ = -1.6f;
constexpr float kParadeAreaDepth = 0.1f;

float paradeCentreY(float bottom, eng::Vec2 size) { return bottom + size.y * 0.5f; }

void addParadeGap(eng::Object& strip, int k, float middle) {
    const std::string n = std::to_string(k);
    const float side = k % 2 == 0 ? 1.0f : -1.0f;
    makePicture("ParadePennants_" + n, &strip,
                {middle, paradeCentreY(kParadePennantsBottom, kParadePennantsSize), kParadePennantsZ},
                kParadePennantsSize, "parade/Pennants");
    makePicture("ParadeBalloons_" + n, &strip,
                {middle + side * kParadeBalloonsOffset, paradeCentreY(kParadeBalloonsBottom, kParadeBalloonsSize),
                 kParadeBalloonsZ},
                kParadeBalloonsSize, "parade/Balloons");
    makePicture(
        "ParadeFlowers_" + n, &strip,
        {middle - side * kParadeFlowersOffset, paradeCentreY(parade::kBandBottom, kParadeFlowersSize), kParadeFlowersZ},
        kParadeFlowersSize, "parade/Flowers");
}

} // namespace

void buildCreditsParade() {
    eng::Object& strip = makeEmpty(std::string(parade::Strip));
    const float contentWidth = parade::kContentRight - parade::kContentLeft;
    const int roadTiles = static_cast<int>(contentWidth / kParadeRoadSize.x + 0.999f);
    for (int i = 0; i < roadTiles; ++i) {
        const float x = parade::kContentLeft + kParadeRoadSize.x * (static_cast<float>(i) + 0.5f);
        makePicture("ParadeRoad_" + std::to_string(i), &strip,
                    {x, paradeCentreY(parade::kBandBottom, kParadeRoadSize), kParadeRoadZ}, kParadeRoadSize,
                    "parade/Road");
    }
    // A gap with balloons, flags and flowers beyond each end float and between every two.
    for (std::size_t i = 0; i < kParadePonies.size(); ++i) {
        const float x = kParadeFirstFloatX - kParadeFloatPitch * static_cast<float>(i);
        makePicture(std::string(parade::FloatPrefix) + kParadePonies[i].word, &strip,
                    {x, paradeCentreY(kParadeFloatBottom, kParadeFloatSize), kParadeFloatZ}, kParadeFloatSize,
                    kParadePonies[i].art);
        addParadeGap(strip, static_cast<int>(i), x + kParadeFloatPitch * 0.5f);
    }
    addParadeGap(strip, static_cast<int>(kParadePonies.size()),
                 kParadeFirstFloatX - kParadeFloatPitch * (static_cast<float>(kParadePonies.size()) - 0.5f));

    // The drag area under the whole strip, on its own layer.
    eng::Object& area = makeEmpty(std::string(menunames::Cube), &strip);
    area.setLayer(layers::Parade);
    addBox(area,
           {(parade::kContentLeft + parade::kContentRight) * 0.5f, (parade::kBandBottom + parade::kBandTop) * 0.5f},
           {contentWidth, parade::kBandTop - parade::kBandBottom}, kParadeAreaDepth, parade::kStripZ);

    auto& scroller = makeEmpty(std::string(parade::Scroller)).addComponent<MenuCamera>();
    scroller.movegm = &strip;
    scroller.toolbarlayer = layers::mask(layers::Parade);
}

} // namespace ms::content
