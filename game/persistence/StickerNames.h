#pragma once
#include <array>
#include <string>
#include <string_view>

// The stickers a look document knows: the six glitter stickers and the rosettes and awards, each with
// the template it is recreated from (AutoSave::sticker_e or sticker_f at an index).
namespace look {

struct StickerKind {
    std::string_view name; ///< the name in the document
    bool glitter;          ///< a glitter sticker (its colour is kept); else a rosette or award
    int index;             ///< index in sticker_e (glitter) or sticker_f
};

inline constexpr std::array<StickerKind, 14> kStickerKinds = {{
    {"E_STICKERSGLITTERS1", true, 0},
    {"E_STICKERSGLITTERS2", true, 1},
    {"E_STICKERSGLITTERS3", true, 2},
    {"E_STICKERSGLITTERS4", true, 3},
    {"E_STICKERSGLITTERS5", true, 4},
    {"E_STICKERSGLITTERS6", true, 5},
    {"F1_BigRibbonIcon", false, 0},
    {"F2_PaqueretteIcon", false, 1},
    {"F3_TournesolIcon", false, 2},
    {"F4_ViolettesIcon", false, 3},
    {"F5_SmallRibbonIcon", false, 4},
    {"F7_AwardGreenIcon", false, 6},
    {"F8_AwardBlueIcon", false, 7},
    {"F9_AwardRedIcon", false, 8},
}};

/// The kind of a document name, or null.
constexpr const StickerKind* stickerKind(std::string_view name) {
    for (const StickerKind& k : kStickerKinds)
        if (k.name == name)
            return &k;
    return nullptr;
}

/// Template name of glitter sticker k (1 … 6) in this game's scenes, whose copies the document names
/// "E_STICKERSGLITTERS<k>".
inline std::string glitterTemplateName(int k) { return "E_STICKERSGLITTERS_Flat" + std::to_string(k) + "p"; }

/// The document name of a sticker object: its name without any "(Clone)", with a glitter template's
/// name given as the document's glitter name.
inline std::string documentStickerName(std::string_view objectName) {
    std::string n(objectName);
    constexpr std::string_view clone = "(Clone)";
    for (std::size_t at = n.find(clone); at != std::string::npos; at = n.find(clone))
        n.erase(at, clone.size());
    for (int k = 1; k <= 6; ++k)
        if (n == glitterTemplateName(k))
            return "E_STICKERSGLITTERS" + std::to_string(k);
    return n;
}

} // namespace look
