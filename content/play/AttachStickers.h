#pragma once

// Hook of the stickers and accessories, called by the play scene builder like the ones in PlayHooks.h:
// after the scene's objects (toolbar and pony model among them) are laid out, inside the scene's build.
namespace ms::content {

/// The accessory icons of the accessories page with their stacks, and the component that takes worn
/// accessories off the pony.
void attachPlayStickers(int ponyscene);

} // namespace ms::content
