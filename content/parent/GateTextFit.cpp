/*
 * Measures the text again only when it differs from the last fitted string; done_ lets even an
 * empty first text count as fitted.
 */
#include "content/parent/GateTextFit.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace ms::content {

void GateTextFit::lateUpdate() {
    eng::Text* text = object().getComponent<eng::Text>();
    if (!text || (done_ && text->text() == fitted_))
        return;
    fitted_ = text->text();
    done_ = true;
    const float width = text->size().x;
    const float k = width > maxWidth && width > 0.0f ? maxWidth / width : 1.0f;
    object().setLocalScale({k, k, 1.0f});
}

} // namespace ms::content
