#pragma once
#include <string>
#include <string_view>

// Hook of the look document, called by the play scene builder like the ones in PlayHooks.h: the
// component that writes and restores the pony's look on the photo booth's page, with the sticker,
// rosette and foam templates it recreates and the scene's packaged default look; in the scenes that
// carry one, the packaged hair style.
namespace ms::content {

/// Resource path of a play scene's packaged default look ("looks/s_sporty").
std::string defaultLookPath(std::string_view scene);
/// Resource paths of the packaged hair style and its variant for a pending stored look; empty for a
/// pony whose scene carries no hair style.
std::string hairStylePath(int ponyscene, bool autoload);

/// Adds the look components to a freshly built play scene (inside its build).
void attachPlayLook(int ponyscene);

} // namespace ms::content
