#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// The look document: a pony's whole look as plain records, the form the writer prints and the reader
// fills. A member the reader could not take (missing, of the wrong kind) is left empty, so the applier
// applies every other member; the writer prints an empty member in its neutral form (three int zeros,
// index 100, the "no" marker, a closed booth).
namespace look {

/// A colour without alpha, as the document keeps it.
struct Rgb {
    float r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

/// One mane or tail strand.
struct StrandRecord {
    std::string hairname;
    float p1x = 0, p1y = 0, p2x = 0, p2y = 0, p3x = 0, p3y = 0;
    float hairlength = 0;
    float hairscalex = 1;
    int hairtexture_num = 0;
    int hairtexture_state = 0;
    /// False for a body-colour list record, which carries no texture state (and leaves it as it is).
    bool hasState = true;
    std::vector<Rgb> hair_color;
    bool operator==(const StrandRecord&) const = default;
};

/// Whether a hair group's first two children are shown.
struct HairGroupRecord {
    std::string hairparent;
    std::string showhide = "show";
    std::string showhide02 = "no";
    bool operator==(const HairGroupRecord&) const = default;
};

/// A glitter sticker, rosette or award on the pony.
struct StickerRecord {
    std::string stickername;
    std::string parentname;
    float sticker_scale = 1;
    eng::Vec3 sticker_position{};
    eng::Vec3 sticker_rotation{};
    Rgb sticker_color{0.5f, 0.5f, 0.5f};
    bool operator==(const StickerRecord&) const = default;
};

/// A shampoo foam blob, on a strand's marker or on the body.
struct FoamRecord {
    std::string shampooname;
    std::string pprentname;
    int pparentindex = 0;
    float shampoo_scale = 1;
    eng::Vec3 shampoo_position{};
    eng::Vec3 shampoo_rotation{};
    bool operator==(const FoamRecord&) const = default;
};

/// A body dirt patch and its washing stage.
struct BodyDirtRecord {
    std::string dirtbodyname;
    int dirtbodynumber = 0;
    bool operator==(const BodyDirtRecord&) const = default;
};

/// A leg-tape slot: shown or not, and its colour.
struct LegTapeRecord {
    std::string legtapename;
    int legtapeshow = 0;
    Rgb legtapecolor{};
    bool operator==(const LegTapeRecord&) const = default;
};

/// The photo-booth settings.
struct BoothRecord {
    std::string isspecial = "nono";
    int specialbg = 0;
    int specialphotobooth = 0;
    int specialfilter = 0;
    bool operator==(const BoothRecord&) const = default;
};

/// The colour members, in written order.
inline constexpr std::size_t kColourCount = 15;
inline constexpr std::array<std::string_view, kColourCount> kColourKeys = {
    "body_color",  "bodywhite_color", "fhoof_color", "bhoof_color",     "spot1_color",
    "spot2_color", "spot3_color",     "spot4_color", "spot5_color",     "spot6_color",
    "spot7_color", "spot8_color",     "spot9_color", "leg_front_color", "leg_back_color"};

/// Index written for an accessory family that shows no variant.
inline constexpr int kNoAccessory = 100;
/// The marker of an empty record list.
inline constexpr std::string_view kNoMarker = "no";
/// The booth record's "isspecial" while the booth is open, and otherwise.
inline constexpr std::string_view kBoothOpen = "yesyes";
inline constexpr std::string_view kBoothClosed = "nono";
/// Group show states.
inline constexpr std::string_view kShow = "show";
inline constexpr std::string_view kHide = "hide";

/// A whole look. An empty optional is a member that is not there (see the namespace comment).
struct LookDocument {
    std::optional<std::vector<StrandRecord>> hair_all;
    std::optional<std::vector<HairGroupRecord>> Hair_Hide;
    /// Colours in kColourKeys order; written empty means the part is not in the scene.
    std::array<std::optional<Rgb>, kColourCount> colours{};
    std::optional<int> show_blanket, show_headstall, show_saddle;
    std::optional<std::vector<StickerRecord>> show_sticker;
    std::optional<std::vector<FoamRecord>> show_shampoo;
    std::optional<std::vector<std::string>> dirt_hair;
    std::optional<std::vector<BodyDirtRecord>> dirt_body;
    std::optional<std::vector<LegTapeRecord>> Leg_tape;
    std::optional<BoothRecord> specialall;
    bool operator==(const LookDocument&) const = default;
};

/// The number forms of the authoring files: the look document's own, or every fraction in float form.
enum class StrandForm {
    Look,          ///< controls, scale and colours in double form, with "hairtexture_state"
    StyleFile,     ///< everything in float form, with "hairtexture_state"
    BodyColorList, ///< everything in float form, without "hairtexture_state"
};

} // namespace look
