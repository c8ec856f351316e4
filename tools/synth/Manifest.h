#pragma once

#include <string>
#include <vector>

#include "tools/synth/ClipLibrary.h"
#include "tools/synth/Renderer.h"

namespace synth {

/// The JSON index the game's audio loader reads: files, and every game-side name mapped to its file.
///
/// Layout (paths relative to the manifest's folder; all clips mono):
///   "version": 1, "channels": 1,
///   "files":     { "<file>": {"format": "wav"|"ogg", "sampleRate", "channels", "frames", "duration", "loop", "peakDb"}
///   }, "resources": { "<resource path>": {"file", "duration", "loop"} }, "fields":    { "<Component>": { "<clip
///   field>": {"file", "duration", "loop"} } }, "keys":      { "<Component>": { "<lookup key>": {"file", "duration",
///   "loop"} } }
/// "loop" true means the clip was made to repeat seamlessly and should be played looping.
class Manifest {
  public:
    /// The manifest text for the rendered files and the library's bindings.
    static std::string toJson(const ClipLibrary& library, const std::vector<RenderedFile>& files);
    /// Writes the manifest (through a temporary file, so a failed run leaves no half manifest).
    static bool write(const std::string& path, const ClipLibrary& library, const std::vector<RenderedFile>& files,
                      std::string& error);
};

} // namespace synth
