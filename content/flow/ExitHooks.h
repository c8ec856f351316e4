#pragma once

// The exit dialog: its loader in the play scenes and its localized templates.
namespace ms::content {

/// Gives the play scene's filter camera the exit dialog's loader (called by the play scene builder
/// with the other hooks).
void attachPlayExit(int ponyscene);
/// Registers "Exit/Exit_<code>" for every app language code: the three backdrops with their close
/// marks, the question card of that language, OK and the cross with their pressed pictures.
void registerExitDialogs();

} // namespace ms::content
