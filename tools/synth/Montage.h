#pragma once

#include <string>
#include <vector>

#include "tools/synth/Buffer.h"
#include "tools/synth/ClipLibrary.h"
#include "tools/synth/Image.h"

namespace synth {

/// A picture of many clips for checking by eye: waveform with level marks, a spectrogram,
/// and for loops a close-up of the seam where the end runs into the start.
class Montage {
  public:
    /// One clip to draw.
    struct Item {
        /// Caption text.
        std::string label;
        /// Decoded samples.
        Buffer audio;
        /// True when the clip is a loop (draws the seam close-up).
        bool loop = false;
    };

    /// Draws the items in a grid with the given number of columns.
    static Image draw(const std::vector<Item>& items, int columns = 3);
    /// Reads the rendered files of the library's clips (ids containing filter) from a folder and
    /// saves their montage as PNG. Missing files are drawn as empty red panels.
    static bool fromFolder(const ClipLibrary& library, const std::string& folder, const std::string& filter,
                           const std::string& pngPath, std::string& error);
};

/// Reads a rendered clip (the .wav or .ogg next to its id) from an output folder.
bool readRenderedClip(const std::string& folder, const std::string& clipId, Buffer& out, std::string& error);

} // namespace synth
