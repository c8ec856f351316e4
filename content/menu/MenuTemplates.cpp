/*
 * Registers a builder under the LoadingCollider name, which gives the object it receives that name
 * and a box collider but no picture, so it can block input without being seen.
 */
#include "content/menu/MenuTemplates.h"

#include <string>

#include "content/SceneKit.h"
#include "content/menu/MenuLayout.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/flow/MenuNames.h"

namespace ms::content {

namespace {

void buildInputBlocker(eng::Object& root) {
    root.setName(std::string(menunames::LoadingCollider));
    // The box is centred on the object and only 0.1 deep, so where the object is placed decides
    // what it covers.
    root.addComponent<eng::BoxCollider>(eng::Vec3{},
                                        eng::Vec3{menulayout::kBlockerSize.x, menulayout::kBlockerSize.y, 0.1f});
}

} // namespace

void registerMenuTemplates() { eng::Resources::addTemplate(menunames::LoadingCollider, buildInputBlocker); }

} // namespace ms::content
