#pragma once

// Hooks through which each subsystem adds its components to a freshly built play scene. The play
// scene builder calls them, in this order, after it has laid out every object (inside the scene's
// build, so awake() of the added components runs once the whole scene exists). Each hook finds
// the objects it needs by name (eng::Object::findIncludingInactive).
namespace ms::content {

/// Session state, pony identity, tool selection, toolbar paging, buttons, fades.
void attachPlayCore(int ponyscene);
/// Tool and ambience sounds.
void attachPlayAudio(int ponyscene);
/// Hair strands and their tools.
void attachPlayHair(int ponyscene);

} // namespace ms::content
