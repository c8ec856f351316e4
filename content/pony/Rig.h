#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ms::content {

/// A box collider of a rig part: centre and size in the part's space.
struct RigBox {
    eng::Vec2 center;
    eng::Vec2 size;
};

/// One scene object of a pony model as the rig describes it.
struct RigPart {
    std::string name;                  ///< exact scene object name
    std::string parent;                ///< parent part name, empty for the pony root
    std::string texture;               ///< resource path of its picture, empty for an empty object
    eng::Vec2 pos;                     ///< quad centre relative to the parent, world units
    eng::Vec2 size;                    ///< quad size, world units
    float z = 0;                       ///< depth relative to the parent (more negative is nearer)
    bool visible = true;               ///< shown at start
    bool tint = false;                 ///< a light greyscale picture meant to be tinted
    std::optional<eng::Color> color;   ///< starting material colour
    std::optional<int> needdark;       ///< brightness rule of the head colour, when the part takes it
    std::string collider;              ///< collider object name, empty for none
    std::vector<RigBox> colliderBoxes; ///< collider boxes (default: the quad)
    std::string tag;                   ///< object tag, empty for "Untagged"
    std::optional<eng::Vec2> dir;      ///< hair anchors: direction the strands hang
};

/// A pony model: identity, colours, hair textures and its parts (parents before children).
struct Rig {
    std::string pony;                   ///< pony word ("SPORTY")
    std::string nameSpace;              ///< namespace word of the part names
    std::string ponyname;               ///< the animated root object
    eng::Color bodyColor;               ///< body colour the tinted parts start with
    eng::Color hairColor;               ///< natural mane colour
    std::vector<std::string> hairLoose; ///< loose-hair textures, straight to curly
    std::string hairBraid;              ///< braid texture
    std::string hairKnots;              ///< small-knots texture
    std::vector<std::string> whiteEye;  ///< eye parts swapped by the red-eye effect
    std::vector<std::string> redEye;    ///< their red-eye companions
    std::vector<RigPart> parts;         ///< every part, parents before children

    /// The part of that name, or null.
    const RigPart* find(std::string_view name) const;
};

/// Parses rig JSON text; on failure returns nullopt and sets error to one line.
std::optional<Rig> parseRig(std::string_view json, std::string& error);
/// Reads a rig file; a missing or broken file logs one line and gives nullopt.
std::optional<Rig> loadRig(const std::filesystem::path& file);

} // namespace ms::content
