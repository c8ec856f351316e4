/*
 * Holds the recipes for the washing objects and hands them to the resource registry as builder
 * functions under fixed paths. Foam and drops are drawn through two named batches and carry a list
 * of further pictures for the component that shows them, while the sparkle is built by
 * buildSparkleBurst and its chime is a separate object with an audio source.
 */
#include "content/washing/WashingTemplates.h"

#include <string>
#include <vector>

#include "content/SoundAssets.h"
#include "content/washing/PictureQuad.h"
#include "content/washing/SparkleBurst.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/washing/BatchedSprite.h"
#include "game/washing/ShampooShow.h"
#include "game/washing/WaterShow.h"

namespace ms::content {

namespace {

constexpr float kFoamSize = 1.5f;
constexpr float kDropWidth = 0.55f;
constexpr float kDropHeight = 0.8f;
constexpr float kSparkSize = 4.2f;
constexpr const char* kFoamBatch = "FoamBlobs";
constexpr const char* kDropBatch = "WaterDrops";

eng::Ref<eng::Texture> picture(const std::string& path) { return eng::Resources::load<eng::Texture>(path); }

// Hundreds of drops and blobs fly at once: each is a quad of a shared batch, not a renderer of its own.
void addBatchedPicture(eng::Object& root, const char* batch, bool byDepth, float w, float h,
                       const std::string& texture) {
    auto& s = root.addComponent<BatchedSprite>();
    s.batch = batch;
    s.byDepth = byDepth;
    s.width = w;
    s.height = h;
    s.picture = picture(texture);
}

// Foam shares the Dirt layer with the dirt patches; the tag is what tells the two apart.
void buildFoam(eng::Object& root, int k) {
    root.setTag("shampoo");
    root.setLayer(layers::Dirt);
    // Foam lies on different parts of the pony: blobs at one depth share a batch.
    addBatchedPicture(root, kFoamBatch, true, kFoamSize, kFoamSize, "washing/foam_build_0");
    // The list continues from the picture set above, so its order matters: for k = 2 a blob has
    // foam_build_0 as its first picture, then foam_build_1 to 3, and foam_2 last.
    auto& show = root.addComponent<ShampooShow>();
    for (int i = 1; i <= 3; ++i)
        show.img.push_back(picture("washing/foam_build_" + std::to_string(i)));
    show.img.push_back(picture("washing/foam_" + std::to_string(k)));
}

// The four kinds of drop differ only in their flying picture; the splash frames are the same for
// each.
void buildDrop(eng::Object& root, int k) {
    auto& water = root.addComponent<WaterShow>();
    for (int i = 0; i < 4; ++i)
        water.img.push_back(picture("washing/water_splash_" + std::to_string(i)));
    addBatchedPicture(root, kDropBatch, false, kDropWidth, kDropHeight, "washing/water_drop_" + std::to_string(k));
}

void buildSparkleSound(eng::Object& root) {
    auto& s = root.addComponent<eng::AudioSource>();
    s.setClip(soundFieldClip("DirtyHide", "sparkelaudio"));
    // Creating a copy makes no sound by itself; the source has to be told to play.
    s.setPlayOnAwake(false);
    s.setLoop(false);
}

} // namespace

void registerWashingTemplates() {
    // The sparkle template stands for the whole set, so it must be registered only here, together
    // with the others.
    if (eng::Resources::templateExists(kSparkleTemplate))
        return;
    // Counts from 1 to match the picture names, hence k - 1 for the path arrays. The builders
    // capture k by value because they outlive the loop.
    for (int k = 1; k <= 4; ++k) {
        eng::Resources::addTemplate(kFoamTemplates[k - 1], [k](eng::Object& root) { buildFoam(root, k); });
        eng::Resources::addTemplate(kDropTemplates[k - 1], [k](eng::Object& root) { buildDrop(root, k); });
    }
    eng::Resources::addTemplate(kSparkleTemplate, [](eng::Object& root) { buildSparkleBurst(root, kSparkSize); });
    eng::Resources::addTemplate(kSparkleSoundTemplate, buildSparkleSound);
}

} // namespace ms::content
