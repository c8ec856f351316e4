/*
 * Keeps the one engine-wide text renderer in a function-local static, created on first use;
 * installing another destroys its predecessor.
 */
#include "engine/ui/TextRenderer.h"

namespace eng {

namespace {
std::unique_ptr<TextRenderer>& installed() {
    static std::unique_ptr<TextRenderer> r;
    return r;
}
} // namespace

TextRenderer* TextRenderer::get() { return installed().get(); }

void TextRenderer::install(std::unique_ptr<TextRenderer> renderer) { installed() = std::move(renderer); }

} // namespace eng
