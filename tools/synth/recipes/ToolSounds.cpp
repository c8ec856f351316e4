// Tool-choice sounds of the toolbar and the sounds of tools at work on the pony.
#include <cmath>
#include <string>
#include <vector>

#include "tools/synth/Effects.h"
#include "tools/synth/recipes/Loops.h"
#include "tools/synth/recipes/RecipeHelpers.h"
#include "tools/synth/recipes/Recipes.h"
#include "tools/synth/recipes/Sfx.h"

namespace synth {

namespace {

using namespace sfx;

// A soft rising "pop" that marks a choice; the tool's own sound sits on top of it.
Buffer choicePop(int sr, float freq) {
    // The glide spans a factor of 1.5, a musical fifth, so 520 Hz ends at 780 Hz. The envelope's
    // last point equals the 0.09 s length; change both together or the pop is cut off before it
    // reaches silence.
    return glide(sr, 0.09f, freq, freq * 1.5f, Wave::Sine, Envelope{{0.0f, 0.0f}, {0.004f, 1.0f}, {0.09f, 0.0f, 4.0f}});
}

// Layers a thump, a creak and a faint swish. Each variant step raises the thump and creak by 8
// percent, so variant 4 plays at 1.32 times the base pitch.
Buffer saddleSound(Rng& rng, int sr, int variant) {
    Buffer out(sr, 0);
    const float pitch = 1.0f + 0.08f * static_cast<float>(variant);
    put(out, thump(rng, sr, 85.0f * pitch, 0.18f), 0.0f, 0.45f);
    // The creak length cycles through 0.25, 0.30 and 0.35 s, while the pitch keeps climbing, so
    // variants 0 and 3 share a length but still differ.
    put(out, creak(rng, sr, 0.25f + 0.05f * static_cast<float>(variant % 3), 70.0f * pitch), 0.05f, 1.6f);
    put(out, swish(rng, sr, 0.2f, 900.0f, 500.0f), 0.0f, 0.25f);
    // Odd variants get two quiet buckle strikes on top; variant 0, which the toolbar uses, stays
    // plain leather.
    if (variant % 2 == 1) {
        put(out, jingle(rng, sr, 0.1f, 2, 2100.0f * pitch), 0.1f, 0.25f);
    }
    return out;
}

// The swish sets the timing and the landing follows from its length, so a longer variant also
// settles later.
Buffer blanketSound(Rng& rng, int sr, int variant) {
    Buffer out(sr, 0);
    const float len = 0.35f + 0.06f * static_cast<float>(variant);
    // The sweep always ends at 1400 Hz but starts higher with each variant: variant 0 rises from
    // 500 Hz, variant 3 from 950 Hz.
    put(out, swish(rng, sr, len, 500.0f + 150.0f * static_cast<float>(variant), 1400.0f), 0.0f, 0.9f);
    // The cloth settling: a short, soft flap.
    put(out, noiseBand(rng, sr, 0.12f, 120.0f, 1200.0f, Envelope::perc(0.005f, 0.12f)), len * 0.85f, 0.6f);
    // Uses the same start as the flap, so cloth and body land together. At variant 0 that is 0.85
    // * 0.35 = about 0.3 s, just before the swish ends.
    put(out, thump(rng, sr, 110.0f, 0.12f), len * 0.85f, 0.3f);
    return out;
}

// Pitch repeats every four variants, and jingle length and hit count every three. The two cycles
// only line up again after twelve, so the eight variants in use all differ.
Buffer bridleSound(Rng& rng, int sr, int variant) {
    Buffer out(sr, 0);
    const float pitch = 1.0f + 0.06f * static_cast<float>(variant % 4);
    put(out, jingle(rng, sr, 0.18f + 0.04f * static_cast<float>(variant % 3), 4 + variant % 3, 1900.0f * pitch), 0.0f,
        0.8f);
    // Even variants add a leather creak under the jingle, odd ones a buckle click at 0.12 s. The
    // toolbar asks for variant 1 and so gets the click.
    if (variant % 2 == 0) {
        put(out, creak(rng, sr, 0.18f, 90.0f), 0.02f, 0.35f);
    } else {
        put(out, click(rng, sr, 1500.0f * pitch, 0.02f), 0.12f, 0.5f);
    }
    return out;
}

Buffer rosetteSound(Rng& rng, int sr, int variant) {
    Buffer out(sr, 0);
    // Paper ribbon rustle, then a tiny two-note prize chime.
    put(out, noiseBand(rng, sr, 0.2f, 2500.0f, 8000.0f, Envelope{{0.0f, 0.0f}, {0.03f, 1.0f}, {0.2f, 0.0f, 2.0f}}),
        0.0f, 0.3f);
    // Pairs of MIDI note numbers, first note then second; all rise. 72 to 79 is a fifth, 72 to 76
    // a major third.
    static const float kChimes[][2] = {{72, 79}, {74, 81}, {76, 83}, {72, 76}, {79, 84}};
    // The modulo keeps the index inside the five rows for any variant from zero up. A new row
    // needs the 5 raised too, or it is not reached.
    const auto& c = kChimes[variant % 5];
    put(out, fmBell(sr, 0.55f, midiToHz(c[0]), 2.0f, 1.0f, 0.5f), 0.06f, 0.6f);
    // Starts 0.1 s after the first bell, which is still ringing, so the two notes overlap into a
    // chord.
    put(out, fmBell(sr, 0.6f, midiToHz(c[1]), 2.0f, 1.0f, 0.55f), 0.16f, 0.7f);
    return out;
}

// Even variants sweep the noise upwards and odd ones downwards, so consecutive strokes sound like
// a brush going back and forth. The inner envelope points are fractions of the length, so the
// shape stretches with longer variants.
Buffer brushStroke(Rng& rng, int sr, int variant) {
    const float len = 0.3f + 0.05f * static_cast<float>(variant);
    const float up = variant % 2 == 0 ? 1.0f : -1.0f;
    Buffer out = noiseSweep(rng, sr, len, up > 0 ? 2500.0f : 5000.0f, up > 0 ? 5200.0f : 2600.0f, 1.2f,
                            Envelope{{0.0f, 0.0f}, {len * 0.25f, 1.0f, -1.0f}, {len * 0.7f, 0.8f}, {len, 0.0f, 2.0f}});
    // Bristles catching: a faint grainy crackle through the stroke.
    for (int k = 0; k < 14; ++k) {
        // Clicks start no later than 90 percent of the stroke. For the shortest stroke that is
        // 0.27 s of 0.3 s, so a 4 ms click still ends inside the noise and does not lengthen the
        // buffer.
        put(out, click(rng, sr, rng.range(3000.0f, 6000.0f), 0.004f), rng.range(0.02f, len * 0.9f),
            rng.range(0.05f, 0.15f));
    }
    return out;
}

// All variants finish at 70 teeth per second but start at 45, 55 or 65, so later ones are longer,
// higher and speed up less.
Buffer combStroke(Rng& rng, int sr, int variant) {
    const float len = 0.45f + 0.08f * static_cast<float>(variant);
    return ratchet(rng, sr, len, 45.0f + 10.0f * static_cast<float>(variant), 70.0f,
                   2600.0f + 300.0f * static_cast<float>(variant));
}

// Variants 0 and 1 are a single cut; 2 and 3 add a second.
Buffer snipVariant(Rng& rng, int sr, int variant) {
    Buffer out(sr, 0);
    put(out, scissorSnip(rng, sr, 0.92f + 0.05f * static_cast<float>(variant)), 0.0f, 1.0f);
    if (variant >= 2) {
        // The second cut is quieter and slightly higher than the first: variant 2 goes from 1.02
        // to 1.08, variant 3 from 1.07 to 1.12.
        put(out, scissorSnip(rng, sr, 1.0f + 0.04f * static_cast<float>(variant)), 0.16f, 0.8f);
    }
    return out;
}

Buffer hoofPaint(Rng& rng, int sr) {
    Buffer out(sr, 0);
    // Two wet dabs of a paint brush, with a tiny hoof tap.
    put(out, squelch(rng, sr, 0.22f, 1.3f), 0.0f, 0.7f);
    // This sweep rises and the one in the second dab falls, which makes the pair sound like a
    // stroke out and back.
    put(out, swish(rng, sr, 0.2f, 1800.0f, 3000.0f), 0.02f, 0.5f);
    // The first dab is asked for 0.22 s, so starting at 0.26 s leaves a short gap that keeps the
    // dabs apart.
    put(out, squelch(rng, sr, 0.25f, 1.5f), 0.26f, 0.6f);
    put(out, swish(rng, sr, 0.22f, 2400.0f, 1600.0f), 0.27f, 0.45f);
    put(out, click(rng, sr, 900.0f, 0.03f), 0.0f, 0.25f);
    return out;
}

// Airflow noise carries the sound, and the flag moves both its band and the tone below to a higher
// range.
Buffer dryerBlow(Rng& rng, int sr, bool high) {
    const float len = 1.1f;
    Buffer out = noiseSweep(rng, sr, len, high ? 1400.0f : 600.0f, high ? 2200.0f : 900.0f, 0.8f,
                            Envelope{{0.0f, 0.0f}, {0.25f, 1.0f, -1.0f}, {0.7f, 0.9f}, {len, 0.0f, 2.0f}});
    // A very quiet sine under the noise gives the blower a pitch. It shares the noise's length and
    // both envelopes end there at zero, so neither layer outlasts the other.
    put(out,
        glide(sr, len, high ? 560.0f : 400.0f, high ? 620.0f : 430.0f, Wave::Sine,
              Envelope{{0.0f, 0.0f}, {0.2f, 1.0f}, {0.8f, 0.9f}, {len, 0.0f}}),
        0.0f, 0.06f);
    return out;
}

} // namespace

// Works from two tables joined by field name. The first pairs each field with a renderer, from
// which a clip is added and bound to the field; the second binds a key to the same clip. A new
// tool needs a row in both if it is to be reachable by key.
void addToolChoiceSounds(ClipLibrary& lib) {
    struct Choice {
        const char* field;
        std::function<Buffer(Rng&, int)> render;
    };
    // All renderers share one signature so a single loop can register them. Those that leave the
    // Rng parameter unnamed draw nothing random.
    const std::vector<Choice> choices = {
        {"m_acToolSponge",
         [](Rng& r, int sr) {
             Buffer b = choicePop(sr, 520.0f);
             put(b, squelch(r, sr, 0.3f, 1.0f), 0.03f, 1.2f);
             return b;
         }},
        {"m_acToolSoapDispenser",
         [](Rng& r, int sr) {
             Buffer b(sr, 0);
             put(b, click(r, sr, 1200.0f, 0.03f), 0.0f, 0.5f);
             put(b, noiseBand(r, sr, 0.1f, 800.0f, 4000.0f, Envelope::perc(0.005f, 0.1f)), 0.02f, 0.4f);
             put(b, glide(sr, 0.14f, 320.0f, 760.0f, Wave::Sine, Envelope::perc(0.01f, 0.13f)), 0.08f, 0.9f);
             return b;
         }},
        {"m_acToolHandBrush",
         [](Rng& r, int sr) {
             Buffer b = choicePop(sr, 600.0f);
             put(b, brushStroke(r, sr, 0), 0.02f, 0.7f);
             return b;
         }},
        {"m_acToolHairDryer",
         [](Rng& r, int sr) {
             Buffer b(sr, 0);
             put(b, click(r, sr, 1800.0f, 0.02f), 0.0f, 0.5f);
             put(b,
                 noiseSweep(r, sr, 0.45f, 500.0f, 1600.0f, 0.9f,
                            Envelope{{0.0f, 0.0f}, {0.15f, 1.0f}, {0.45f, 0.0f, 2.0f}}),
                 0.02f, 1.0f);
             put(b,
                 glide(sr, 0.45f, 250.0f, 540.0f, Wave::Sine,
                       Envelope{{0.0f, 0.0f}, {0.15f, 1.0f}, {0.45f, 0.0f, 2.0f}}),
                 0.02f, 0.12f);
             return b;
         }},
        {"m_acToolComb", [](Rng& r, int sr) { return ratchet(r, sr, 0.28f, 35.0f, 60.0f, 2900.0f); }},
        {"m_acToolScissor",
         [](Rng& r, int sr) {
             Buffer b(sr, 0);
             put(b, scissorSnip(r, sr, 1.0f), 0.0f, 1.0f);
             put(b, scissorSnip(r, sr, 1.06f), 0.14f, 0.9f);
             return b;
         }},
        {"m_acToolShaver",
         [](Rng& r, int sr) {
             Buffer b = loops::shaverBuzz(r, sr, 0.4f, false);
             // Fades the buzz in over the first 30 ms and out over the last 80 ms, since it would
             // otherwise start and stop abruptly. At 0.015 s and at 0.36 s the gain is one half.
             // The 0.4 must match the length requested above, because past it the second factor
             // turns negative.
             for (std::size_t i = 0; i < b.size(); ++i) {
                 const float t = static_cast<float>(i) / static_cast<float>(sr);
                 b[i] *= std::min(1.0f, t / 0.03f) * std::min(1.0f, (0.4f - t) / 0.08f);
             }
             return b;
         }},
        {"m_acToolHairGrow",
         [](Rng& r, int sr) {
             Buffer b = shimmer(r, sr, 0.35f, 700.0f, 2600.0f, 6, true);
             put(b, glide(sr, 0.35f, 300.0f, 900.0f, Wave::Sine, Envelope{{0.0f, 0.0f}, {0.1f, 1.0f}, {0.35f, 0.0f}}),
                 0.0f, 0.3f);
             return b;
         }},
        {"m_acToolHairCurlers",
         [](Rng&, int sr) {
             // Vibrato at 14 Hz over 0.38 s gives about five wobbles on the way up.
             return glide(sr, 0.38f, 300.0f, 820.0f, Wave::Triangle, Envelope::perc(0.01f, 0.37f, 2.0f), 14.0f, 1.5f);
         }},
        {"m_acToolStraighteners",
         [](Rng& r, int sr) {
             Buffer b(sr, 0);
             put(b, click(r, sr, 1400.0f, 0.03f), 0.0f, 0.8f);
             put(b, click(r, sr, 1900.0f, 0.025f), 0.11f, 0.7f);
             // The hiss begins 10 ms after the second click, so it reads as heat once the plates
             // have closed.
             put(b,
                 noiseBand(r, sr, 0.25f, 3000.0f, 9000.0f, Envelope{{0.0f, 0.0f}, {0.05f, 1.0f}, {0.25f, 0.0f, 2.0f}}),
                 0.12f, 0.25f);
             return b;
         }},
        {"m_acToolBraids",
         [](Rng& r, int sr) {
             Buffer b(sr, 0);
             // Three swishes follow one another without a gap, each in a higher band than the
             // last, like three strands crossing.
             put(b, swish(r, sr, 0.12f, 1500.0f, 2500.0f), 0.0f, 0.8f);
             put(b, swish(r, sr, 0.12f, 1900.0f, 3000.0f), 0.12f, 0.8f);
             put(b, swish(r, sr, 0.14f, 2300.0f, 3600.0f), 0.24f, 0.8f);
             put(b, choicePop(sr, 700.0f), 0.3f, 0.4f);
             return b;
         }},
        {"m_acToolKnot", [](Rng& r, int sr) { return twang(r, sr, 180.0f, 0.35f); }},
        {"m_acToolBodyColour",
         [](Rng& r, int sr) {
             Buffer b = canRattle(r, sr, 3, 14.0f, 2300.0f);
             // Three knocks at 14 per second take about 0.21 s, so the spray starts as the rattle
             // ends. The hair version below does the same with 16 per second and 0.2 s.
             put(b, spray(r, sr, 0.32f, 1.0f), 0.22f, 0.8f);
             return b;
         }},
        {"m_acToolHairSprayColour",
         [](Rng& r, int sr) {
             Buffer b = canRattle(r, sr, 3, 16.0f, 3000.0f);
             put(b, spray(r, sr, 0.28f, 1.2f), 0.2f, 0.7f);
             return b;
         }},
        // Glitter stickers: each shape its own little sound.
        {"m_acToolRoundSticker",
         [](Rng&, int sr) {
             return glide(sr, 0.16f, 420.0f, 880.0f, Wave::Sine, Envelope::perc(0.005f, 0.15f, 3.0f));
         }},
        {"m_acToolDismondsSticker",
         [](Rng&, int sr) {
             // A modulator ratio of 1.41 is not a whole number, so the FM partials are inharmonic
             // and the bell sounds glassy.
             Buffer b = fmBell(sr, 0.5f, midiToHz(91), 1.41f, 2.0f, 0.45f);
             put(b, fmBell(sr, 0.45f, midiToHz(96), 1.41f, 1.5f, 0.4f), 0.06f, 0.6f);
             return b;
         }},
        {"m_acToolTrianglesSticker",
         [](Rng& r, int sr) {
             // Each mode is frequency, ring time and gain. The upper modes are not whole multiples
             // of 2093 Hz, which gives a metallic ring, and the burst is half the default length
             // for a sharper strike.
             return modal(r, sr, 0.6f,
                          {{2093.0f, 0.55f, 1.0f}, {5720.0f, 0.4f, 0.5f}, {8120.0f, 0.3f, 0.3f}, {3310.0f, 0.3f, 0.2f}},
                          0.0004f);
         }},
        {"m_acToolStarSticker",
         [](Rng&, int sr) {
             Buffer b(sr, 0);
             // A major chord climbing to the octave, as MIDI notes. They start 0.05 s apart and
             // last 0.35 s, so all four sound together before the first ends.
             const float notes[] = {84, 88, 91, 96};
             for (int i = 0; i < 4; ++i) {
                 put(b, fmBell(sr, 0.35f, midiToHz(notes[i]), 3.5f, 1.0f, 0.3f), 0.05f * static_cast<float>(i), 0.7f);
             }
             return b;
         }},
        {"m_acToolDropSticker",
         [](Rng& r, int sr) {
             Buffer b = droplet(r, sr, 700.0f);
             put(b, ping(sr, 1400.0f, 0.15f), 0.03f, 0.25f);
             return b;
         }},
        {"m_acToolHeartSticker",
         [](Rng&, int sr) {
             // Equal start and end frequencies turn the glide into a steady note. The second note,
             // a fifth higher, enters 0.02 s before the first ends.
             Buffer b =
                 glide(sr, 0.16f, midiToHz(72), midiToHz(72), Wave::Triangle, Envelope::perc(0.01f, 0.15f, 3.0f));
             put(b, glide(sr, 0.25f, midiToHz(79), midiToHz(79), Wave::Triangle, Envelope::perc(0.01f, 0.24f, 3.0f)),
                 0.14f, 1.0f);
             // Filters the finished mix, so it has to come after both notes are placed.
             lowpass(b, 3000.0f, false);
             return b;
         }},
        {"m_acToolSparklySticker", [](Rng& r, int sr) { return shimmer(r, sr, 0.45f, 1200.0f, 4200.0f, 9, true); }},
        {"m_acToolSaddle", [](Rng& r, int sr) { return saddleSound(r, sr, 0); }},
        {"m_acToolBlanket", [](Rng& r, int sr) { return blanketSound(r, sr, 0); }},
        {"m_acToolBridle", [](Rng& r, int sr) { return bridleSound(r, sr, 1); }},
        {"m_acToolRosette", [](Rng& r, int sr) { return rosetteSound(r, sr, 0); }},
        {"m_acToolLegTape",
         [](Rng& r, int sr) {
             // Tape pulled off its roll: a zip of fast tiny clicks.
             Buffer b = ratchet(r, sr, 0.3f, 140.0f, 260.0f, 1800.0f);
             put(b, noiseBand(r, sr, 0.3f, 1200.0f, 5000.0f, Envelope{{0.0f, 0.0f}, {0.05f, 1.0f}, {0.3f, 0.0f}}), 0.0f,
                 0.2f);
             return b;
         }},
        {"m_acTapCommon",
         [](Rng& r, int sr) {
             Buffer b = glide(sr, 0.08f, 700.0f, 1050.0f, Wave::Sine, Envelope::perc(0.002f, 0.075f, 4.0f));
             put(b, click(r, sr, 2400.0f, 0.01f), 0.0f, 0.3f);
             return b;
         }},
    };
    for (const Choice& c : choices) {
        const std::string field = c.field;
        // Dropping the four characters of "m_ac" turns m_acToolSponge into tap/ToolSponge. The key
        // loop below builds its ids the same way, so change both together.
        const std::string id = "tap/" + field.substr(4);
        addOneShot(lib, id, 0.08f, 0.9f, c.render);
        lib.bindField("TapSound", field, id);
    }

    // The second name in each pair must match a field in the table above letter for letter, odd
    // spellings included; otherwise the key is bound to an id that was not added here.
    const std::vector<std::pair<const char*, const char*>> keys = {
        {"A_CLEAN_SpongeIcon", "m_acToolSponge"},
        {"A_CLEAN_ShampooIcon", "m_acToolSoapDispenser"},
        {"A_CLEAN_BrushIcon", "m_acToolHandBrush"},
        {"A_CLEAN_HairDryerIcon", "m_acToolHairDryer"},
        {"B_HAIRCUT_CombIcon", "m_acToolComb"},
        {"B_HAIRCUT_ScissorsIcon", "m_acToolScissor"},
        {"B_HAIRCUT_RazorIcon", "m_acToolShaver"},
        {"B_HAIRCUT_GGIcon", "m_acToolHairGrow"},
        {"C_HAIRSTYLE_WaveIronIcon", "m_acToolHairCurlers"},
        {"C_HAIRSTYLE_StaraightIronIcon", "m_acToolStraighteners"},
        {"C_HAIRSTYLE_PlaitIcon", "m_acToolBraids"},
        {"C_HAIRSTYLE_KnotIcon", "m_acToolKnot"},
        {"D3_COLOURLAB_SprayBodyIcon", "m_acToolBodyColour"},
        {"D1_COLOURLAB_SprayBodyIconhair", "m_acToolHairSprayColour"},
        {"E_STICKERSGLITTERS_Flat1pIcon", "m_acToolRoundSticker"},
        {"E_STICKERSGLITTERS_Flat2pIcon", "m_acToolDismondsSticker"},
        {"E_STICKERSGLITTERS_Flat3pIcon", "m_acToolTrianglesSticker"},
        {"E_STICKERSGLITTERS_Flat4pIcon", "m_acToolStarSticker"},
        {"E_STICKERSGLITTERS_Flat5pIcon", "m_acToolDropSticker"},
        {"E_STICKERSGLITTERS_Flat6pIcon", "m_acToolHeartSticker"},
        {"E_STICKERSGLITTERS_Flat7pIcon", "m_acToolSparklySticker"},
        {"group5", "m_acToolLegTape"},
        {"Blanket", "m_acToolBlanket"},
        {"Saddle", "m_acToolSaddle"},
        {"Headstall", "m_acToolBridle"},
        {"group4", "m_acToolRosette"},
        {"photobooth", "m_acTapCommon"},
    };
    for (const auto& [key, field] : keys) {
        lib.bindKey("TapSound", key, "tap/" + std::string(field).substr(4));
    }
}

// One-shots go through the work helper, which adds the clip and its bindings together. The two
// loops are registered by hand with ids in the same pattern.
void addToolWorkSounds(ClipLibrary& lib) {
    auto work = [&](const std::string& field, const std::string& key, float minS, float maxS,
                    std::function<Buffer(Rng&, int)> render) {
        const std::string id = "toolaudio/" + field.substr(4);
        addOneShot(lib, id, minS, maxS, std::move(render));
        lib.bindField("ToolAudio", field, id);
        // An empty key means the clip is bound by field alone, as for the dryer and m_acSprayHair.
        if (!key.empty()) {
            lib.bindKey("ToolAudio", key, id);
        }
    };
    work("m_acBlowHigh", "", 0.8f, 1.4f, [](Rng& r, int sr) { return dryerBlow(r, sr, true); });
    work("m_acBlowLow", "", 0.8f, 1.4f, [](Rng& r, int sr) { return dryerBlow(r, sr, false); });

    // The 3.0 appears twice, as the loop's length and as the length rendered; keep them equal. The
    // same goes for the 2.0 of the soap loop.
    addLoop(
        lib, "toolaudio/Shower", 3.0f, [](Rng& r, int sr) { return loops::showerWater(r, sr, 3.0f); }, kMusicRate);
    lib.bindField("ToolAudio", "m_acShower", "toolaudio/Shower");
    lib.bindKey("ToolAudio", "100", "toolaudio/Shower");

    work("m_acSprayHair", "", 0.5f, 1.2f, [](Rng& r, int sr) { return spray(r, sr, 0.8f, 1.15f); });
    work("m_acSponge", "11", 0.4f, 1.0f, [](Rng& r, int sr) {
        Buffer b = squelch(r, sr, 0.45f, 0.9f);
        // Enters at 0.3 s while the first squelch still runs to 0.45 s, so the rub sounds
        // continuous and ends near 0.65 s.
        put(b, squelch(r, sr, 0.35f, 1.1f), 0.3f, 0.8f);
        return b;
    });

    addLoop(lib, "toolaudio/SoapLoop", 2.0f, [](Rng& r, int sr) { return loops::foam(r, sr, 2.0f); });
    lib.bindField("ToolAudio", "m_acSoapLoop", "toolaudio/SoapLoop");
    lib.bindKey("ToolAudio", "12", "toolaudio/SoapLoop");

    // Field names count from 1 but keys and variants from 0: i = 0 gives m_acBrushStroke1 with key
    // 130. The lambda copies i, so each renderer keeps its own variant whenever it is run.
    for (int i = 0; i < 4; ++i) {
        work("m_acBrushStroke" + std::to_string(i + 1), "13" + std::to_string(i), 0.25f, 0.6f,
             [i](Rng& r, int sr) { return brushStroke(r, sr, i); });
    }
    for (int i = 0; i < 3; ++i) {
        work("m_acComb" + std::to_string(i + 1), "21" + std::to_string(i), 0.4f, 0.8f,
             [i](Rng& r, int sr) { return combStroke(r, sr, i); });
    }
    // Field numbering starts at 2 here, so variant 0 is m_acScissorSnip2 with key 220.
    for (int i = 0; i < 4; ++i) {
        work("m_acScissorSnip" + std::to_string(i + 2), "22" + std::to_string(i), 0.15f, 0.5f,
             [i](Rng& r, int sr) { return snipVariant(r, sr, i); });
    }
    work("m_acBodySpray", "43", 0.6f, 1.2f, [](Rng& r, int sr) { return spray(r, sr, 0.9f, 1.0f); });
    work("m_acHairSpray", "41", 0.6f, 1.3f, [](Rng& r, int sr) { return spray(r, sr, 1.0f, 1.2f); });
    work("m_acSpotSpray", "42", 0.3f, 0.7f, [](Rng& r, int sr) {
        Buffer b = spray(r, sr, 0.2f, 1.1f);
        // Two 0.2 s bursts with a 0.06 s pause between them, about 0.46 s in all.
        put(b, spray(r, sr, 0.2f, 1.1f), 0.26f, 0.9f);
        return b;
    });
    work("m_acHoofPaint", "44", 0.4f, 0.9f, [](Rng& r, int sr) { return hoofPaint(r, sr); });
    for (int i = 0; i < 5; ++i) {
        work("m_acSaddle" + std::to_string(i + 1), "61" + std::to_string(i), 0.3f, 0.9f,
             [i](Rng& r, int sr) { return saddleSound(r, sr, i); });
    }
    for (int i = 0; i < 4; ++i) {
        work("m_acBlanket" + std::to_string(i + 1), "62" + std::to_string(i), 0.3f, 0.9f,
             [i](Rng& r, int sr) { return blanketSound(r, sr, i); });
    }
    // Eight variants, from m_acBridle1 with key 630 to m_acBridle8 with key 637.
    for (int i = 0; i < 8; ++i) {
        work("m_acBridle" + std::to_string(i + 1), "63" + std::to_string(i), 0.2f, 0.9f,
             [i](Rng& r, int sr) { return bridleSound(r, sr, i); });
    }
    // The five variants use each chime pair once. Raising the count would repeat chimes unless
    // rows are added to kChimes.
    for (int i = 0; i < 5; ++i) {
        work("m_acRosette" + std::to_string(i + 1), "64" + std::to_string(i), 0.5f, 1.0f,
             [i](Rng& r, int sr) { return rosetteSound(r, sr, i); });
    }
}

} // namespace synth
