#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

/// Registers the game's sound library: every clip of the rendered library ("sounds/manifest.json"
/// under the asset roots) as a lazily decoded eng::AudioClip under its resource path, and the sound
/// object templates the sound players create by path. Without a library the templates still exist
/// and play nothing (one log line says so).
void registerSoundAssets();

namespace ms::content {

/// Initial settings of one sound object template: what its audio source starts with.
struct SoundObjectSettings {
    std::string_view path; ///< resource path of the template and of its clip
    float volume;          ///< starting volume (pieces that fade in start silent)
    bool loop;             ///< the clip repeats by itself
};

/// The sound object templates: tool work, shower and dryer parts, booth music.
const std::vector<SoundObjectSettings>& soundObjectSettings();

/// The manifest under the asset roots ("<root>/sounds/manifest.json"), or empty when there is none.
std::filesystem::path findSoundManifest();
/// Reads a manifest and registers a clip loader for each file (under its path without extension)
/// and for each resource path; remembers the clip fields and keys. False (one log line) when the
/// manifest is missing or unreadable.
bool registerSoundClips(const std::filesystem::path& manifest);
/// Registers the sound object templates of soundObjectSettings(); each copy loads its clip by path
/// when it is created and plays it at once.
void registerSoundObjects();

/// The resource path of the clip a component's clip field plays ("TapSound", "m_acToolSponge");
/// empty when the library does not name it.
std::string soundFieldPath(std::string_view component, std::string_view field);
/// The clip of a component's clip field, or null.
eng::Ref<eng::AudioClip> soundFieldClip(std::string_view component, std::string_view field);
/// The resource path of the clip a component's lookup key plays ("ToolAudio", "130"); empty when unknown.
std::string soundKeyPath(std::string_view component, std::string_view key);

} // namespace ms::content
