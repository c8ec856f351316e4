#include "content/menu/MenuTemplates.h"

#include <cstdio>
#include <string>

#include "content/SceneKit.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuLoadingCorner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/flow/MenuNames.h"

namespace ms::content {

namespace {

constexpr int kLoadingFrames = 16;

void buildInputBlocker(eng::Object& root) {
    root.setName(std::string(menunames::LoadingCollider));
    root.addComponent<eng::BoxCollider>(eng::Vec3{},
                                        eng::Vec3{menulayout::kBlockerSize.x, menulayout::kBlockerSize.y, 0.1f});
}

void buildLoadingCorner(eng::Object& root) {
    root.setName(std::string(menunames::LoadingAnimationRoot));
    for (int i = 0; i < kLoadingFrames; ++i) {
        char path[32];
        std::snprintf(path, sizeof path, "loading/LoadingFrame_%02d", i);
        eng::Object& frame =
            makePicture("Frame" + std::to_string(i), &root, {}, eng::Vec2{1, 1} * menulayout::kIndicatorSize, path);
        if (i != 0)
            if (auto* r = frame.getComponent<eng::Renderer>())
                r->setEnabled(false);
    }
    root.addComponent<MenuLoadingCorner>();
}

} // namespace

void registerMenuTemplates() {
    eng::Resources::addTemplate(menunames::LoadingCollider, buildInputBlocker);
    if (!eng::Resources::templateExists(menunames::LoadingAnimationRoot))
        eng::Resources::addTemplate(menunames::LoadingAnimationRoot, buildLoadingCorner);
}

} // namespace ms::content
