/*
 * Reads clips at fractional frame positions, adds them to a shared stereo buffer and bends the sum
 * to stay within full scale. The caller owns each voice's position and passes it back on the next
 * call. Soft clipping belongs after the last voice is added, since it is not linear.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kKnee = 0.8f;
} // namespace

// An input of 1.0 is 0.2 past the knee, so it becomes 0.8 + 0.2 * tanh(1), about 0.952.
float AudioMixer::softClip(float x) {
    float a = std::fabs(x);
    if (a <= kKnee)
        return x;
    // tanh keeps slope 1 at the knee, so the bend is inaudible at moderate overshoot.
    float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
    return x < 0.0f ? -bent : bent;
}

void AudioMixer::softClip(std::span<float> samples) {
    for (float& s : samples)
        s = softClip(s);
}

bool AudioMixer::skipVoice(const AudioClip& clip, double& position, double step, bool loop, int frames) {
    const double n = clip.samples();
    if (n <= 0)
        return false;
    position += step * frames;
    if (loop) {
        position = std::fmod(position, n);
        return true;
    }
    return position < n;
}

bool AudioMixer::mixVoice(const AudioClip& clip, double& position, double step, bool loop, float gain,
                          std::span<float> out, int frames) {
    const int n = clip.samples();
    if (n <= 0)
        return false;
    const int ch = clip.channels();
    const float* data = clip.data().data();
    double pos = position;
    for (int i = 0; i < frames; ++i) {
        if (pos >= n) {
            if (!loop) {
                position = pos;
                return false;
            }
            // One step can pass several clip lengths, so the remainder is taken: 10.5 in a 4-frame
            // clip becomes 2.5.
            pos = std::fmod(pos, static_cast<double>(n));
        }
        // At position 2.25 the output is three quarters of frame 2 and one quarter of frame 3.
        int i0 = static_cast<int>(pos);
        float frac = static_cast<float>(pos - i0);
        // Past the last frame a looping clip reads its first frame; a one-off holds its last one.
        int i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : i0);
        const float* a = data + static_cast<std::size_t>(i0) * ch;
        const float* b = data + static_cast<std::size_t>(i1) * ch;
        float left = a[0] + (b[0] - a[0]) * frac;
        float right = ch > 1 ? a[1] + (b[1] - a[1]) * frac : left;
        out[2 * static_cast<std::size_t>(i)] += left * gain;
        out[2 * static_cast<std::size_t>(i) + 1] += right * gain;
        pos += step;
    }
    // Leaves a looping position inside the clip between calls, as skipVoice does.
    if (loop && pos >= n)
        pos = std::fmod(pos, static_cast<double>(n));
    position = pos;
    return loop || pos < n;
}

} // namespace eng
