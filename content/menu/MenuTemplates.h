#pragma once

namespace ms::content {

/// Registers the menu's object template "LoadingCollider", the transparent input blocker that takes
/// every ray while a scene change is under way (the corner loading indicator is the start-up's
/// "LoadingAnimation").
void registerMenuTemplates();

} // namespace ms::content
