#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Object;
}

// What the pony animation and the washing content know about each pony's model: its names, and the
// parts that move together in its clips with their rest pose, read from the built scene.
namespace ms::content {

/// The five ponies' scene names.
struct PonyId {
    int ponyscene;      ///< 1 SPORTY ... 5 KID
    const char* ns;     ///< part-name prefix ("GIRLY" for "GIRLY:GIRLY_head")
    const char* prefix; ///< prefix of the part's own name ("GIRLY_", "Haflinger_")
    const char* root;   ///< the animated root ("04_GIRLY_02_noAreaLoc")
};

/// The pony of a `ponyscene` value, or null for an unknown value.
const PonyId* ponyId(int ponyscene);
/// The pony's animated root in the active scene (active or not), or null.
eng::Object* findPonyRoot(int ponyscene);

/// Groups of parts that a clip moves as one rigid piece (blink and look are the eyes).
enum class Channel {
    Body,        ///< the whole pony: model group, locators, dirt, blanket, saddle; turns about the back hooves
    Head,        ///< the head (ears, eyes, jaw and headstall ride on it); turns about the neck joint
    Ear,         ///< the near ear, about its base
    EarBack,     ///< the far ear, about its base
    Jaw,         ///< the lower jaw, about its hinge
    LegFront,    ///< near front leg with hoof, paint and tape, about the shoulder
    LegFrontFar, ///< far front leg, about the shoulder
    LegBack,     ///< near hind leg, about the hock
    LegBackFar,  ///< far hind leg, about the hock
    Tail,        ///< the tail anchor (and a tail piece of the model), about the tail root
    Blink,       ///< the eye's parts, squashed vertically to close the eye (value: height factor)
    Look,        ///< iris, pupil and shine, shifted to look around
    Count
};
inline constexpr int kChannels = static_cast<int>(Channel::Count);

/// One moved object: its path below the animated root and its rest pose in its parent's space.
struct ChannelPart {
    std::string path;
    eng::Vec3 position;
    float rotationZ = 0.0f;
    eng::Vec3 scale{1, 1, 1};
};

/// The parts of a channel and the point they turn about (in the parts' common parent space).
struct RigChannel {
    std::vector<ChannelPart> parts;
    eng::Vec2 pivot{0, 0};
};

/// A pony's moving parts, read from the scene below its root.
struct PonyRig {
    const PonyId* id = nullptr;
    std::array<RigChannel, kChannels> channels;
    /// The channel's parts and pivot.
    const RigChannel& operator[](Channel c) const { return channels[static_cast<std::size_t>(c)]; }
    RigChannel& operator[](Channel c) { return channels[static_cast<std::size_t>(c)]; }
};

/// The object holding the eye's pictures. The eye locator "eyeloc" itself holds only the foam that gets
/// into the eye, so its parts move into this sibling (same place, same depth) the first time it is asked.
eng::Object* eyeParts(eng::Object& eyeloc);

/// Reads the pony's parts and their rest pose below root; parts the scene lacks leave their channel
/// short (a channel without parts is simply not animated).
PonyRig readPonyRig(eng::Object& root, const PonyId& id);

} // namespace ms::content
