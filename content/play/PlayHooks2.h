#pragma once

// Hooks of the washing and the pony-animation subsystems, called by the play scene builder like the
// ones in PlayHooks.h: after the scene's objects are laid out (the pony's model among them), inside
// the scene's build. Each finds what it needs by name (eng::Object::findIncludingInactive).
namespace ms::content {

/// The shower hose, the water-drop, foam and sparkle templates, and the components that wash the pony:
/// dirt patches, grass and sparkle, shampoo on body and eye, red eye.
void attachPlayWashing(int ponyscene);
/// The pony's animator with its clips, the component that drives it, its voice and the apple prop.
void attachPlayAnimation(int ponyscene);

} // namespace ms::content
