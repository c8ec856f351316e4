#pragma once
#include <string_view>

namespace eng {
class Object;
}

namespace ms::content {

/// World z of a sticker or rosette taken from the toolbar (in front of the pony, behind the toolbar);
/// the sticker component puts a sticker on the body 20 nearer.
inline constexpr float kStickerZ = -50.0f;
/// World z of a dragged saddle, blanket or headstall taken off the pony: in front of the toolbar (a
/// copy pulled from the toolbar starts at its icon's depth) and behind the screen buttons.
inline constexpr float kAccessoryDragZ = -85.0f;

/// Fills a template root with a glitter sticker (k = 1 … 6): its light picture, to be coloured through
/// "_Color", a box collider on the tool layer, tag "sticker", and the component that places it (page 4).
void buildGlitterSticker(eng::Object& root, int k);
/// Fills a template root with a rosette (icon name "F1_BigRibbonIcon" …), placed like a sticker but
/// kept on page 5.
void buildRosette(eng::Object& root, std::string_view icon);
/// Fills a template root with the dragged copy of an accessory ("aussieSaddle" …): the worn picture,
/// a box collider, and the component that puts it on the pony. False for an unknown name.
bool buildDraggedAccessory(eng::Object& root, std::string_view accessory);
/// Index of an accessory among the worn objects of its family parent (the models list them by name).
int wornChildIndex(std::string_view accessory);
/// Registers the templates "E_STICKERSGLITTERS_Flat1p" … "6p", one per rosette icon name and one per
/// accessory name, copied when the child pulls them out of the toolbar or off the pony.
void registerStickerTemplates();

} // namespace ms::content
