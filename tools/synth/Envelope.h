#pragma once

#include <initializer_list>
#include <vector>

namespace synth {

/// Piecewise envelope over time: breakpoints joined by straight or curved segments.
class Envelope {
  public:
    /// One breakpoint: time in seconds, value, and the curve of the segment that ends here
    /// (0 straight, positive fast-then-slow like a natural decay, negative slow-then-fast).
    struct Point {
        float time;
        float value;
        float curve = 0.0f;
    };

    /// An envelope that is always 1.
    Envelope() : points_{{0.0f, 1.0f, 0.0f}} {}
    /// An envelope through the given breakpoints (times ascending).
    Envelope(std::initializer_list<Point> points) : points_(points) {}

    /// Attack to 1 in `attack` seconds, then a natural decay to silence over `decay` seconds.
    static Envelope perc(float attack, float decay, float curve = 4.0f);
    /// Attack, hold at 1, release; the whole shape lasts attack + hold + release.
    static Envelope ahr(float attack, float hold, float release);
    /// Classic attack-decay-sustain-release for a note held `gate` seconds.
    static Envelope adsr(float attack, float decay, float sustain, float release, float gate);

    /// Value at a time in seconds; before the first point the first value, after the last the last.
    float at(float t) const;
    /// Time of the last breakpoint.
    float length() const { return points_.back().time; }

  private:
    std::vector<Point> points_;
};

/// Level after t seconds of a decay that falls by 60 dB in t60 seconds.
float decayT60(float t, float t60);

} // namespace synth
