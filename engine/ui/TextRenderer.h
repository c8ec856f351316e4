#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace eng {

/// How the lines of a text block line up with each other.
enum class TextLineAlignment { Left, Center, Right };

/// Turns UTF-8 text into a picture (RGBA, straight alpha). Lines break at '\n'.
/// A font backend installs the engine-wide instance; without one, text is not drawn.
class TextRenderer {
  public:
    /// Frees fonts and caches.
    virtual ~TextRenderer() = default;

    /// Renders the text at a pixel size in a colour; an empty text gives null.
    virtual Ref<Texture> renderText(std::string_view utf8, int pixelSize, Color colour,
                                    TextLineAlignment lines = TextLineAlignment::Left) = 0;
    /// Size in pixels the text would take (width of the widest line, height of all lines).
    virtual Vec2 measureText(std::string_view utf8, int pixelSize) = 0;

    /// The installed text renderer, or null.
    static TextRenderer* get();
    /// Installs a text renderer (null removes it).
    static void install(std::unique_ptr<TextRenderer> renderer);
};

} // namespace eng
