#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {
class BoxCollider;
class Object;
} // namespace eng

// Small helpers the scene builders share: empty objects, textured quads and box colliders.
namespace ms::content {

/// Shader of every picture drawn with its alpha (pony parts, icons, buttons).
inline constexpr const char* kSpriteShader = "Unlit/Transparent";
/// Shader of opaque pictures (the backdrop).
inline constexpr const char* kOpaqueShader = "Unlit/Texture";

/// An empty object at a local position (a root of the active scene when parent is null).
eng::Object& makeEmpty(std::string name, eng::Object* parent = nullptr, eng::Vec3 local = {});
/// A material showing the art picture at a resource path (blank when empty or missing) tinted by colour.
eng::Ref<eng::Material> pictureMaterial(std::string_view texture, eng::Color colour = eng::Color::white(),
                                        const char* shader = kSpriteShader);
/// Gives an object a quad mesh of the size and a renderer with the material.
void addQuad(eng::Object& o, eng::Vec2 size, eng::Ref<eng::Material> material);
/// Gives an object a mesh and a renderer with the material.
void addMesh(eng::Object& o, eng::Mesh mesh, eng::Ref<eng::Material> material);
/// An object with a quad showing an art picture.
eng::Object& makePicture(std::string name, eng::Object* parent, eng::Vec3 local, eng::Vec2 size,
                         std::string_view texture, eng::Color colour = eng::Color::white());
/// Adds a box collider of a local centre and size (depth: thickness along z).
eng::BoxCollider& addBox(eng::Object& o, eng::Vec2 center, eng::Vec2 size, float thickness = 0.2f,
                         float centerZ = 0.0f);
/// A quad of the given size whose texture coordinates cover only the rectangle (u0, v0)-(u1, v1).
eng::Mesh croppedQuad(eng::Vec2 size, eng::Vec2 uv0, eng::Vec2 uv1, eng::Vec2 offset = {});

} // namespace ms::content
