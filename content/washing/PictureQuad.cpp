/*
 * Makes a quad mesh and a material for each call, so changing one object's picture or vertices
 * leaves the others alone.
 */
#include "content/washing/PictureQuad.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"

namespace ms::content {

void addPictureQuad(eng::Object& o, float w, float h, const std::string& texture, float lift) {
    auto mesh = eng::Ref<eng::Mesh>::make(eng::Mesh::quad(w, h));
    // Moves the vertices rather than the object, so its pivot, children and rotation centre stay
    // where they were.
    if (lift != 0.0f) {
        for (eng::Vec3& v : mesh->vertices)
            v.y += lift;
        mesh->markChanged();
    }
    o.addComponent<eng::MeshFilter>(mesh);
    auto mat = eng::Ref<eng::Material>::make("Unlit/Transparent");
    mat->setName(texture);
    mat->setMainTexture(eng::Resources::load<eng::Texture>(texture));
    o.addComponent<eng::MeshRenderer>(mat);
}

} // namespace ms::content
