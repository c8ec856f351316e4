/*
 * Looks up the MeshFilter anew on each drawMesh call, so a swapped mesh needs no notification.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/Object.h"

namespace eng {

const Mesh* MeshRenderer::drawMesh() {
    MeshFilter* filter = object().getComponent<MeshFilter>();
    return filter ? filter->mesh().get() : nullptr;
}

} // namespace eng
