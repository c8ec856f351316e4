#pragma once

namespace ms::content {

/// Registers the menu's object templates: "LoadingCollider", the transparent input blocker that
/// takes every ray while a scene change is under way, and "LoadingAnimationRoot", the corner
/// loading indicator (unless another part of the game registered one already).
void registerMenuTemplates();

} // namespace ms::content
