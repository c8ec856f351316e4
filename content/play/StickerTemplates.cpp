#include "content/play/StickerTemplates.h"

#include <string>

#include "content/SceneKit.h"
#include "content/play/ToolbarIcons.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"

namespace ms::content {

namespace {

constexpr float kGlitterSize = 1.6f; // the sticker grows to 1.2 x this when it is taken
constexpr float kRosetteSize = 1.9f;

void look(eng::Object& root, const std::string& picture, float size) {
    root.setLocalPosition({0, 0, kStickerZ});
    root.setLayer(layers::Tool);
    root.setTag(tags::sticker);
    addQuad(root, {size, size}, pictureMaterial(picture));
    addBox(root, {}, {size * 0.9f, size * 0.9f}, 0.2f);
}

} // namespace

void buildGlitterSticker(eng::Object& root, int k) {
    look(root, "icons/E_STICKERSGLITTERS_Flat" + std::to_string(k) + "pIcon", kGlitterSize);
}

void buildRosette(eng::Object& root, std::string_view icon) { look(root, "icons/" + std::string(icon), kRosetteSize); }

void registerStickerTemplates() {
    for (int k = 1; k <= 6; ++k)
        eng::Resources::addTemplate("E_STICKERSGLITTERS_Flat" + std::to_string(k) + "p",
                                    [k](eng::Object& root) { buildGlitterSticker(root, k); });
    for (std::string_view icon : icons::kRosettes)
        eng::Resources::addTemplate(icon, [icon](eng::Object& root) { buildRosette(root, icon); });
}

} // namespace ms::content
