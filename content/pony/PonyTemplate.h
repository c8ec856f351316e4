#pragma once
#include <string>
#include <string_view>

#include "content/pony/Ponies.h"
#include "content/pony/Rig.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
}

namespace ms::content {

/// How far behind its root a model's drawn parts lie: the rig's depths are relative to the root,
/// and this keeps the whole model between world z -39 and -38 when the root is at z -40, so the
/// foam and stickers the play components place at -39 or nearer lie in front of the body.
inline constexpr float kModelDepthBias = 1.6f;
/// Thickness of the model's box colliders (thin, so overlapping parts keep their depth order).
inline constexpr float kPartColliderDepth = 0.002f;

/// Resource path of a pony's model template ("ponies/SPORTY").
std::string ponyTemplatePath(std::string_view word);
/// Reads the five rigs named by the art manifest and registers their templates (built on first use).
void registerPonyTemplates();
/// The rig read by registerPonyTemplates for a pony word, or null when it could not be read.
const Rig* ponyRig(std::string_view word);
/// Fills root with the model of a rig: root becomes the rig's root part (renamed), every other part
/// a child object with its quad, tint, depth, visibility, colliders, tag and scene data.
void buildPonyModel(eng::Object& root, const Rig& rig);
/// Copies a pony's template into the active scene (renamed to its ponyname) at a world position;
/// an empty root of that name when the template has no rig.
eng::Object& instantiatePony(const PonyInfo& pony, eng::Vec3 position);

} // namespace ms::content
