#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/messaging/Message.h"
#include "engine/ui/Text.h"

namespace eng {
class Object;
}

// Pieces the parent screens and the rating prompt are built from: localized labels, buttons and cards.
namespace ms::content {

/// Ink of the parent screens' texts.
inline constexpr eng::Color kParentInk{0.2f, 0.16f, 0.24f, 1};
/// Colour of their headlines.
inline constexpr eng::Color kParentHeadline{0.1f, 0.45f, 0.33f, 1};

/// A text of the given height in world units under parent; with a text id it follows the loaded
/// language, and with a width it shrinks until its widest line fits.
eng::Text& parentLabel(const std::string& name, eng::Object& parent, eng::Vec3 at, float height, eng::Color colour,
                       std::string_view textId, float maxWidth = 0.0f,
                       eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter);
/// A picture button with a collider that sends message up on a tap; an icon sits at its left end and
/// the localized label beside it (centred when there is no icon).
eng::Object& parentButton(const std::string& name, eng::Object& parent, eng::Vec3 at, eng::Vec2 size,
                          std::string_view picture, const eng::Message& message, std::string_view labelId,
                          std::string_view icon = {});
/// A full-view backdrop with a collider that takes every tap missing the panels in front of it.
eng::Object& parentDim(const std::string& name, eng::Object& parent, float z, eng::Color colour);

} // namespace ms::content
