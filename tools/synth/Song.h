#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/Buffer.h"
#include "tools/synth/Rng.h"

namespace synth {

/// Plays one note: frequency in Hz, held for `seconds`, at a velocity (0..1); the result
/// may run past `seconds` with its release.
using Instrument = std::function<Buffer(Rng& rng, int sampleRate, float freq, float seconds, float velocity)>;

/// A piece of music on a beat grid: instruments, notes written as patterns, and a renderer
/// that can wrap the tails of the last notes onto the start so the piece loops cleanly.
class Song {
  public:
    /// A song of `bars` bars at a tempo (beats per minute) and metre.
    Song(int sampleRate, double bpm, int beatsPerBar, int bars);

    /// Adds an instrument with a mix gain; returns its index.
    int addInstrument(std::string name, Instrument instrument, float gain);
    /// Adds one note (start and length in beats; MIDI note number).
    void note(int instrument, double beat, double beats, float midi, float velocity = 1.0f);
    /// Adds a melody written as tokens on a grid of `stepBeats`: note names ("C5", "F#4", "Bb3")
    /// start a note, "-" holds the previous one a step longer, "." rests, "|" is ignored.
    /// Returns the beat after the last step.
    double melody(int instrument, double startBeat, double stepBeats, std::string_view pattern, int transpose = 0,
                  float velocity = 1.0f);
    /// Adds hits written as characters on a grid: 'X' accent, 'x' normal, 'o' soft, anything else rests.
    double hits(int instrument, double startBeat, double stepBeats, std::string_view pattern, float midi = 60.0f,
                float velocity = 1.0f);
    /// Delays every second step of `stepBeats` by a fraction of a step (swing), for notes added so far.
    void swing(int instrument, double stepBeats, double amount);

    /// Seconds per beat.
    double beatSeconds() const { return 60.0 / bpm_; }
    /// Beats per bar.
    int beatsPerBar() const { return beatsPerBar_; }
    /// Total beats.
    double totalBeats() const { return static_cast<double>(bars_) * beatsPerBar_; }
    /// Exact length in frames.
    std::size_t frames() const;
    /// Renders the mix; with `loop`, sound past the end wraps onto the start.
    Buffer render(Rng& rng, bool loop) const;
    /// Root-mean-square level of each instrument in the last render (for balancing by numbers).
    const std::vector<std::pair<std::string, float>>& busLevels() const { return levels_; }

    /// MIDI number of a note name such as "C4" (60), "F#5", "Bb3"; -1 when it is not a note.
    static int parseNote(std::string_view token);

  private:
    struct Voice {
        std::string name;
        Instrument play;
        float gain;
    };
    struct Event {
        int instrument;
        double beat;
        double beats;
        float midi;
        float velocity;
    };
    int sampleRate_;
    double bpm_;
    int beatsPerBar_;
    int bars_;
    std::vector<Voice> voices_;
    std::vector<Event> events_;
    mutable std::vector<std::pair<std::string, float>> levels_;
};

} // namespace synth
