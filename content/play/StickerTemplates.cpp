/*
 * Registers builders by name with the engine's resource templates; each one fills an empty root
 * object with a picture, a box collider and the component that handles the dragging. Glitter
 * stickers and rosettes share one setup and differ only in picture, size and page number. Saddles,
 * blankets and headstalls take their look from a pony's rig and are told which parent and child
 * index they belong to.
 */
#include "content/play/StickerTemplates.h"

#include <algorithm>
#include <string>

#include "content/SceneKit.h"
#include "content/play/ToolbarIcons.h"
#include "content/pony/PonyTemplate.h"
#include "content/pony/Rig.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/DragIconPrefab.h"
#include "game/toolbar/RemoveSaddle_Drag.h"
#include "game/toolbar/ToolCatalogue.h"

namespace ms::content {

namespace {

constexpr float kGlitterSize = 1.6f; // the sticker grows to 1.2 x this when it is taken
constexpr float kRosetteSize = 1.9f;
constexpr float kDragBoxShare = 0.8f;
// The dragged copies show the first pony's worn picture at its size; without its rig, the icon.
constexpr std::string_view kArtPony = "SPORTY";
constexpr float kFallbackAccessorySize = 4.5f;

// The collider is a tenth smaller than the picture: a glitter sticker of 1.6 gets a box of 1.44.
void stickerLook(eng::Object& root, const std::string& picture, float size, int page) {
    root.setLocalPosition({0, 0, kStickerZ});
    root.setLayer(layers::Tool);
    root.setTag(tags::sticker);
    addQuad(root, {size, size}, pictureMaterial(picture));
    addBox(root, {}, {size * 0.9f, size * 0.9f}, 0.2f);
    auto& place = root.addComponent<DragIconPrefab>();
    place.toollayer = layers::mask(layers::Tool);
    place.toolbarnumber = page;
}

template <std::size_t N> int stickerIndexIn(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto it = std::ranges::find(names, name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

} // namespace

void buildGlitterSticker(eng::Object& root, int k) {
    stickerLook(root, "icons/E_STICKERSGLITTERS_Flat" + std::to_string(k) + "pIcon", kGlitterSize, groups::Stickers);
}

void buildRosette(eng::Object& root, std::string_view icon) {
    stickerLook(root, "icons/" + std::string(icon), kRosetteSize, groups::Accessories);
}

// The index counts within one family, so the first saddle and the first blanket both give 0. A
// name in none of the three lists gives -1.
int wornChildIndex(std::string_view accessory) {
    // The models hang each family's worn objects in the order of these lists.
    if (const int i = stickerIndexIn(toolcat::kSaddles, accessory); i >= 0)
        return i;
    if (const int i = stickerIndexIn(toolcat::kBlankets, accessory); i >= 0)
        return i;
    return stickerIndexIn(toolcat::kHeadstalls, accessory);
}

// An unknown name returns before the root is touched, so it stays empty.
bool buildDraggedAccessory(eng::Object& root, std::string_view accessory) {
    const toolcat::AccessoryFamily* family = toolcat::accessoryFamily(accessory);
    if (!family)
        return false;
    root.setLocalPosition({0, 0, kAccessoryDragZ});
    std::string picture = "icons/" + std::string(accessory);
    eng::Vec2 size{kFallbackAccessorySize, kFallbackAccessorySize};
    // Rig parts are looked up as pony name, colon, accessory, for example "SPORTY:aussieSaddle".
    // Texture and size are replaced together, so the worn picture keeps its proportions; otherwise
    // the icon stays, as a 4.5 unit square.
    if (const Rig* rig = ponyRig(kArtPony))
        if (const RigPart* worn = rig->find(std::string(kArtPony) + ":" + std::string(accessory));
            worn && !worn->texture.empty()) {
            picture = worn->texture;
            size = worn->size;
        }
    addQuad(root, size, pictureMaterial(picture));
    addBox(root, {}, size * kDragBoxShare, 0.2f);
    auto& drag = root.addComponent<RemoveSaddle_Drag>();
    drag.accessoires_layer = layers::mask(layers::AccessoryArea);
    // The parent name carries the art pony's prefix too, and the child index below counts within
    // that parent.
    drag.findname = std::string(kArtPony) + ":" + std::string(family->parent);
    drag.children = wornChildIndex(accessory);
    return true;
}

void registerStickerTemplates() {
    // Each builder captures its own k, so number 3 registers "E_STICKERSGLITTERS_Flat3p" and loads
    // the picture of that name with "Icon" added.
    for (int k = 1; k <= 6; ++k)
        eng::Resources::addTemplate("E_STICKERSGLITTERS_Flat" + std::to_string(k) + "p",
                                    [k](eng::Object& root) { buildGlitterSticker(root, k); });
    for (std::string_view icon : icons::kRosettes)
        eng::Resources::addTemplate(icon, [icon](eng::Object& root) { buildRosette(root, icon); });
    auto dragged = [](std::string_view name) {
        eng::Resources::addTemplate(name, [name](eng::Object& root) { buildDraggedAccessory(root, name); });
    };
    std::ranges::for_each(toolcat::kSaddles, dragged);
    std::ranges::for_each(toolcat::kBlankets, dragged);
    std::ranges::for_each(toolcat::kHeadstalls, dragged);
}

} // namespace ms::content
