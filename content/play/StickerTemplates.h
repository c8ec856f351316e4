#pragma once
#include <string_view>

namespace eng {
class Object;
}

namespace ms::content {

/// World z of a sticker or rosette taken from the toolbar (in front of the pony, behind the toolbar);
/// the sticker component puts a sticker on the body 20 nearer.
inline constexpr float kStickerZ = -50.0f;

/// Fills a template root with a glitter sticker's look (k = 1 … 6): its light picture, to be coloured
/// through "_Color", a box collider on the tool layer, tag "sticker".
void buildGlitterSticker(eng::Object& root, int k);
/// Fills a template root with a rosette's look (icon name "F1_BigRibbonIcon" …).
void buildRosette(eng::Object& root, std::string_view icon);
/// Registers the templates "E_STICKERSGLITTERS_Flat1p" … "6p" and one per rosette icon name, copied when
/// the child pulls a glitter or a rosette out of the toolbar.
void registerStickerTemplates();

} // namespace ms::content
