/*
 * Collects timed note events for a set of instruments and mixes them into one buffer of fixed
 * length. Instruments come first, because events refer to them by the index addInstrument returns.
 * Notes and text patterns append events in beats, swing shifts those already present, and render
 * turns beats into samples. The pattern methods return the beat after their last step, so calls
 * can be chained.
 */
#include "tools/synth/Song.h"

#include <cctype>
#include <cmath>

#include "tools/synth/Oscillator.h"

namespace synth {

Song::Song(int sampleRate, double bpm, int beatsPerBar, int bars)
    : sampleRate_(sampleRate), bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars) {}

int Song::addInstrument(std::string name, Instrument instrument, float gain) {
    voices_.push_back(Voice{std::move(name), std::move(instrument), gain});
    return static_cast<int>(voices_.size()) - 1;
}

void Song::note(int instrument, double beat, double beats, float midi, float velocity) {
    events_.push_back(Event{instrument, beat, beats, midi, velocity});
}

// Returns -1 unless the token is a letter, an optional accidental and octave digits, so "C#" alone
// fails. C4 is (4 + 1) * 12 + 0 = 60 and Bb3 is 48 + 11 - 1 = 58. The lowest valid result is 11,
// for Cb0, so no note collides with -1.
int Song::parseNote(std::string_view token) {
    if (token.size() < 2) {
        return -1;
    }
    static const int kOffsets[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
    if (letter < 'A' || letter > 'G') {
        return -1;
    }
    int pitch = kOffsets[letter - 'A'];
    std::size_t pos = 1;
    if (token[pos] == '#') {
        ++pitch;
        ++pos;
    } else if (token[pos] == 'b') {
        --pitch;
        ++pos;
    }
    if (pos >= token.size()) {
        return -1;
    }
    int octave = 0;
    for (; pos < token.size(); ++pos) {
        if (!std::isdigit(static_cast<unsigned char>(token[pos]))) {
            return -1;
        }
        octave = octave * 10 + (token[pos] - '0');
    }
    return (octave + 1) * 12 + pitch;
}

// Each token takes one step, and an unreadable one acts as a rest. With stepBeats 0.5 from beat 0,
// "C4 - . E4" gives C4 lasting 1 beat, E4 at 1.5 and a return value of 2.
double Song::melody(int instrument, double startBeat, double stepBeats, std::string_view pattern, int transpose,
                    float velocity) {
    double beat = startBeat;
    Event* last = nullptr;
    std::size_t i = 0;
    while (i < pattern.size()) {
        while (i < pattern.size() && std::isspace(static_cast<unsigned char>(pattern[i]))) {
            ++i;
        }
        std::size_t j = i;
        while (j < pattern.size() && !std::isspace(static_cast<unsigned char>(pattern[j]))) {
            ++j;
        }
        if (j == i) {
            break;
        }
        const std::string_view token = pattern.substr(i, j - i);
        i = j;
        // A bar line takes no time but must stand alone between spaces; "C4|" is one unreadable
        // token.
        if (token == "|") {
            continue;
        }
        if (token == "-") {
            if (last != nullptr) {
                last->beats += stepBeats;
            }
        } else if (token == ".") {
            last = nullptr;
        } else {
            const int midi = parseNote(token);
            if (midi >= 0) {
                events_.push_back(Event{instrument, beat, stepBeats, static_cast<float>(midi + transpose), velocity});
                // push_back may have moved the events, so the pointer is taken afresh after each
                // one.
                last = &events_.back();
            } else {
                last = nullptr;
            }
        }
        beat += stepBeats;
    }
    return beat;
}

double Song::hits(int instrument, double startBeat, double stepBeats, std::string_view pattern, float midi,
                  float velocity) {
    double beat = startBeat;
    for (char c : pattern) {
        // Any other unknown character is a silent step, so a tab or line break takes time.
        if (c == ' ' || c == '|') {
            continue;
        }
        const float v = c == 'X' ? 1.0f : c == 'x' ? 0.75f : c == 'o' ? 0.45f : 0.0f;
        if (v > 0.0f) {
            events_.push_back(Event{instrument, beat, stepBeats, midi, v * velocity});
        }
        beat += stepBeats;
    }
    return beat;
}

void Song::swing(int instrument, double stepBeats, double amount) {
    for (Event& e : events_) {
        if (e.instrument != instrument) {
            continue;
        }
        const double step = e.beat / stepBeats;
        const double whole = std::round(step);
        // Steps count from beat 0 of the song, not from the start of a pattern, and the tolerance
        // absorbs rounding in summed beats. With stepBeats 0.5 and amount 0.2, a hit at beat 1.5
        // is step 3 and moves to 1.6.
        if (std::fabs(step - whole) < 1e-6 && static_cast<long>(whole) % 2 == 1) {
            e.beat += amount * stepBeats;
        }
    }
}

std::size_t Song::frames() const {
    return static_cast<std::size_t>(std::llround(totalBeats() * beatSeconds() * sampleRate_));
}

// All notes draw on one rng in the order they were added, so inserting an event can change the
// sound of later ones. levels_ is rewritten although the method is const, so two threads must not
// render the same song at once.
Buffer Song::render(Rng& rng, bool loop) const {
    const std::size_t n = frames();
    Buffer mix(sampleRate_, n);
    std::vector<Buffer> buses(voices_.size(), Buffer(sampleRate_, n));
    for (const Event& e : events_) {
        const Voice& v = voices_[static_cast<std::size_t>(e.instrument)];
        const float seconds = static_cast<float>(e.beats * beatSeconds());
        const Buffer note = v.play(rng, sampleRate_, midiToHz(e.midi), seconds, e.velocity);
        const long at = std::lround(e.beat * beatSeconds() * sampleRate_);
        Buffer& bus = buses[static_cast<std::size_t>(e.instrument)];
        if (loop) {
            bus.mixWrapped(note, at, 1.0f);
        } else {
            bus.mixClipped(note, at, 1.0f);
        }
    }
    levels_.clear();
    for (std::size_t k = 0; k < voices_.size(); ++k) {
        buses[k].scale(voices_[k].gain);
        levels_.emplace_back(voices_[k].name, buses[k].rms());
        mix.mixClipped(buses[k], 0, 1.0f);
    }
    return mix;
}

} // namespace synth
