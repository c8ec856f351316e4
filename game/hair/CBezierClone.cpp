/*
 * Places the cut piece's texture from scalex, so whoever creates the piece sets scalex before
 * calling ChangeHairTexture.
 */
#include "game/hair/CBezierClone.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "game/hair/CBezier.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/hair/HairMessages.h"

void CBezierClone::bindMessages(eng::MessageTable<CBezierClone>& t) {
    t.on(msg::ChangeHairTexture, &CBezierClone::ChangeHairTexture);
}

void CBezierClone::awake() { line = object().getComponent<CustomLineRenderer>(); }

void CBezierClone::ChangeHairTexture() {
    auto* r = object().getComponent<eng::Renderer>();
    if (!r)
        return;
    eng::Ref<eng::Material> m = r->material();
    // A scalex of 0.6 gives offset (1, 0.4) and an x scale of 0.6.
    m->setMainTextureOffset({1.0f, 1.0f - scalex});
    m->setMainTextureScale({scalex, kHairTextureBand});
}
