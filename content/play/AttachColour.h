#pragma once

// Hook of the colour lab, called by the play scene builder like the ones in PlayHooks.h: the swatch
// strip's components and the spray icons' paint previews, the body spray and the parts that take the
// body colour, the pony's collider switch and the guards of the accessory icon stacks.
namespace ms::content {

/// Adds the colour-lab components to a freshly built play scene (inside its build).
void attachPlayColour(int ponyscene);

} // namespace ms::content
