/*
 * Moves toolbar pages in depth according to their distance from the main camera, once at awake and
 * again in each late update.
 */
#include "content/play/ToolbarPageCulling.h"

#include <cmath>
#include <string_view>

#include "content/play/PlayLayout.h"
#include "content/play/ToolbarIcons.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace ms::content {

namespace {

// Behind the backdrop (z 20) when the toolbar is at z -80.
constexpr float kAwayZ = 150.0f;

bool isPage(std::string_view name) {
    for (std::string_view p : icons::kPages)
        if (p == name)
            return true;
    return false;
}

} // namespace

void ToolbarPageCulling::awake() { apply(); }

void ToolbarPageCulling::lateUpdate() { apply(); }

void ToolbarPageCulling::apply() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return;
    const float camX = cam->object().position().x;
    for (eng::Object* page : object().children()) {
        if (!isPage(page->name()))
            continue;
        // The 0.01 margin makes a neighbour exactly one page spacing away count as outside even if
        // rounding leaves its distance slightly short.
        const bool inWindow = std::abs(page->position().x - camX) < layout::kPageSpacing - 0.01f;
        eng::Vec3 p = page->localPosition();
        const float z = inWindow ? 0.0f : kAwayZ;
        // Skips the transform write while a page stays on the same side of the limit.
        if (p.z != z) {
            p.z = z;
            page->setLocalPosition(p);
        }
    }
}

} // namespace ms::content
