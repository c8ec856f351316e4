/*
 * Stays connected to the static CutHairs::Upmesh signal from start to onDestroy, dropping the link
 * there because the signal outlives the component.
 */
#include "game/hair/UpdateMesh.h"

#include "engine/physics/MeshCollider.h"
#include "game/hair/CutHairs.h"

void UpdateMesh::start() {
    link_.hold(CutHairs::Upmesh.connect([this](eng::Object* gm) { UpMesh(gm); }));
}

void UpdateMesh::onDestroy() { link_.reset(); }

void UpdateMesh::UpMesh(eng::Object* gm) {
    if (!gm)
        return;
    if (auto* c = gm->getComponent<eng::MeshCollider>())
        eng::Object::destroy(c);
}
