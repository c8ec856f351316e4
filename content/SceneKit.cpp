/*
 * Builds the flat textured objects that scenes are made of. makePicture chains the other helpers:
 * makeEmpty places the object, pictureMaterial colours and textures it, and addQuad passes a
 * rectangle to addMesh, which attaches the filter and renderer.
 */
#include "content/SceneKit.h"

#include "content/art/ArtLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace ms::content {

eng::Object& makeEmpty(std::string name, eng::Object* parent, eng::Vec3 local) {
    eng::Object& o = eng::Object::create(std::move(name), parent);
    o.setLocalPosition(local);
    return o;
}

eng::Ref<eng::Material> pictureMaterial(std::string_view texture, eng::Color colour, const char* shader) {
    auto m = eng::Ref<eng::Material>::make(shader);
    m->setColor(colour);
    // An empty name skips the art lookup, so the material gets its colour but no texture here.
    if (!texture.empty())
        m->setMainTexture(artTexture(texture));
    return m;
}

void addQuad(eng::Object& o, eng::Vec2 size, eng::Ref<eng::Material> material) {
    addMesh(o, eng::Mesh::quad(size.x, size.y), std::move(material));
}

void addMesh(eng::Object& o, eng::Mesh mesh, eng::Ref<eng::Material> material) {
    o.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(std::move(mesh)));
    o.addComponent<eng::MeshRenderer>(std::move(material));
}

eng::Object& makePicture(std::string name, eng::Object* parent, eng::Vec3 local, eng::Vec2 size,
                         std::string_view texture, eng::Color colour) {
    eng::Object& o = makeEmpty(std::move(name), parent, local);
    addQuad(o, size, pictureMaterial(texture, colour));
    return o;
}

eng::BoxCollider& addBox(eng::Object& o, eng::Vec2 center, eng::Vec2 size, float thickness, float centerZ) {
    return o.addComponent<eng::BoxCollider>(eng::Vec3{center.x, center.y, centerZ},
                                            eng::Vec3{size.x, size.y, thickness});
}

eng::Mesh croppedQuad(eng::Vec2 size, eng::Vec2 uv0, eng::Vec2 uv1, eng::Vec2 offset) {
    eng::Mesh m = eng::Mesh::quad(size.x, size.y);
    // Shifts the vertices, so the object's own position stays put.
    for (eng::Vec3& v : m.vertices) {
        v.x += offset.x;
        v.y += offset.y;
    }
    // Goes round the crop from uv0, matching the vertex order of Mesh::quad: uv0 (0, 0) and uv1
    // (0.5, 1) give (0, 0), (0.5, 0), (0.5, 1), (0, 1), half the texture's width.
    m.uv = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    m.markChanged();
    return m;
}

} // namespace ms::content
