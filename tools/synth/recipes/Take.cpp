/*
 * Mixes sung syllables and ready-made sounds into the take's buffer at the cursor, without moving
 * it.
 */
#include "tools/synth/recipes/Take.h"

namespace synth {

Take& Take::say(Syllable s) {
    const float at = cursor_ + s.start;
    s.start = 0.0f;
    out_.mix(voice_.renderSyllable(s, rng_), at);
    return *this;
}

Take& Take::sound(const Buffer& b, float gain) {
    out_.mix(b, cursor_, gain);
    return *this;
}

} // namespace synth
