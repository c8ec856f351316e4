#pragma once

// The photo booth's hook, called by the play scene builder after the other hooks (the pony's
// animator and the ambience player exist by then), inside the scene's build.
namespace ms::content {

/// The frame boards with their corner pieces and tint, the tap areas of the special backgrounds, the
/// flash plane, the filter camera's effects, and the booth component on "ToolbarPhoto".
void attachPlayPhoto(int ponyscene);

} // namespace ms::content
