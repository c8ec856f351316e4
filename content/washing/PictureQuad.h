#pragma once
#include <string>

namespace eng {
class Object;
}

namespace ms::content {

/// Gives an object a see-through quad of w x h world units centred on it (its picture's y raised by
/// lift) showing the picture at a resource path; a missing picture leaves the quad blank.
void addPictureQuad(eng::Object& o, float w, float h, const std::string& texture, float lift = 0.0f);

} // namespace ms::content
