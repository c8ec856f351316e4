// Voice clips of the five ponies. Each pony has its own voice (pitch, head size, breath,
// vibrato) and its own manner; every clip is bound to the voice component's field and keys.
#include <functional>
#include <string>
#include <vector>

#include "tools/synth/Effects.h"
#include "tools/synth/recipes/Expressions.h"
#include "tools/synth/recipes/RecipeHelpers.h"
#include "tools/synth/recipes/Recipes.h"

namespace synth {

namespace {

using namespace expr;
using V = Vowel;

// One clip of a pony, written as a row of three values matched by position. addPonyVoices turns
// each row into one library clip, one field binding and one key binding for each entry in keys.
struct Line {
    // Used whole when the clip is bound, and without its first four characters when the clip's id
    // is built. It must hold at least four characters, since substr(4) throws std::out_of_range on
    // a shorter string.
    const char* field;
    // May be empty. The key loop then runs zero times and the clip is bound through its field
    // alone, as in the m_acStartAnim row of kid(). The pointers refer to string literals, so
    // copies of a row stay valid after the original is gone.
    std::vector<const char*> keys;
    // Performs the clip on the Take it is given. It is called when the clip is rendered, not when
    // the table is built, so a row must not capture by reference anything local to its pony
    // function. The lambdas below capture nothing.
    std::function<void(Take&)> act;
};

// Everything addPonyVoices needs for one pony. The functions below fill it by position, and the
// first two members have the same type, so swapping component and folder would still compile but
// bind the clips to the wrong component.
struct Pony {
    // Both girly() and sporty() use the key B01, for different clips, so a key has a meaning only
    // together with this name.
    const char* component;
    // Keeps the ids of the ponies apart. All five have an m_acBored row, and without the folder
    // those rows would all ask for the id voices/Bored.
    const char* folder;
    VoiceProfile voice;
    // A field name must not repeat within a pony, because the id is derived from the field and two
    // rows would then share one id.
    std::vector<Line> lines;
};

// Builds the table afresh on each call and returns it by value. The keys are short codes that
// don't follow the field numbers: m_acGeneric1 has C10 here but C03 in sporty(), while C03 belongs
// to m_acGeneric0 in this table. Copying a row from one pony to another therefore means checking
// its key as well.
Pony girly() {
    VoiceProfile v;
    // The base pitches of the five voices run 170 for haflinger(), 235 for nerd(), 270 for
    // sporty(), 360 here and 430 for kid(). formantScale and brightness rise in the same order, so
    // a pitch change that alters the ranking calls for a look at those two as well.
    v.baseHz = 360.0f;
    v.formantScale = 1.18f;
    v.breathiness = 0.14f;
    v.vibratoHz = 5.8f;
    v.vibratoSemis = 0.3f;
    v.brightness = 2600.0f;
    v.jitter = 0.12f;
    return Pony{"GirlyAudio",
                "Girly",
                v,
                {
                    {"m_acBored",
                     {"C08"},
                     [](Take& t) {
                         yawn(t, 1.0f);
                         sigh(t, 0.0f, 0.5f);
                     }},
                    {"m_acGeneric00",
                     {"C04"},
                     [](Take& t) {
                         nicker(t, 3, -3.0f);
                         question(t, V::M, V::M, 0.0f, 3.0f, 0.3f);
                     }},
                    {"m_acGeneric0", {"C03"}, [](Take& t) { giggle(t, 3, 5.0f); }},
                    {"m_acGeneric1",
                     {"C10"},
                     [](Take& t) {
                         question(t, V::U, V::O, 0.0f, 5.0f, 0.35f);
                         hum(t, {5.0f, 7.0f, 4.0f}, 0.18f);
                     }},
                    {"m_acGeneric2",
                     {"C11"},
                     [](Take& t) {
                         exclaim(t, V::I, V::I, 6.0f, 0.18f, 2.0f);
                         nicker(t, 3, -2.0f);
                     }},
                    {"m_acGeneric3",
                     {"C12"},
                     [](Take& t) {
                         hum(t, {0.0f}, 0.16f);
                         t.wait(0.04f);
                         hum(t, {4.0f}, 0.22f);
                     }},
                    {"m_acGeneric4",
                     {"C13"},
                     [](Take& t) {
                         snort(t, 0.6f);
                         giggle(t, 2, 4.0f);
                     }},
                    {"m_acGeneric5",
                     {"C15"},
                     [](Take& t) {
                         sing(t, {0.0f, 4.0f, 7.0f, 12.0f}, 0.17f, V::A);
                     }},
                    {"m_acGiggle", {"C09"}, [](Take& t) { giggle(t, 6, 6.0f); }},
                    {"m_acLongIdle",
                     {"C22"},
                     [](Take& t) {
                         // With nine values this is the longest list handed to hum or sing. It
                         // starts and ends on 0, so the tune comes back to where it began. A
                         // longer list still has to leave the clip within the 3.5 second maximum
                         // given to addOneShot.
                         hum(t, {0.0f, 4.0f, 7.0f, 9.0f, 7.0f, 4.0f, 5.0f, 2.0f, 0.0f}, 0.24f);
                     }},
                    {"m_acLookAndListen",
                     {"C05"},
                     [](Take& t) {
                         question(t, V::M, V::M, 0.0f, 3.0f, 0.25f);
                         t.wait(0.1f);
                         question(t, V::U, V::O, 1.0f, 6.0f, 0.35f);
                     }},
                    {"m_acSniffTheGround",
                     {"C06"},
                     [](Take& t) {
                         sniffs(t, 3);
                         hum(t, {2.0f, 0.0f}, 0.2f);
                     }},
                    {"m_acSpecific1", {"C17"}, [](Take& t) { wheee(t, 4.0f, 0.6f); }},
                    {"m_acSpecific2",
                     {"C18"},
                     [](Take& t) {
                         exclaim(t, V::U, V::O, 3.0f, 0.22f, 2.0f);
                         sing(t, {7.0f, 5.0f}, 0.18f, V::A);
                     }},
                    {"m_acSpecific3", {"C19"}, [](Take& t) { whinny(t, 8.0f, 0.8f, 1.1f); }},
                    {"m_acSpecific4", {"C20"}, [](Take& t) { question(t, V::A, V::U, 5.0f, 1.0f, 0.5f); }},
                    {"m_acSpecific5",
                     {"C21"},
                     [](Take& t) {
                         sigh(t, 3.0f, 0.5f, true);
                         giggle(t, 3, 5.0f);
                     }},
                    {"m_acStretch", {"C14"}, [](Take& t) { stretchGroan(t, 0.0f); }},
                    {"m_acTransitionDefaultDryer",
                     {"C16"},
                     [](Take& t) {
                         exclaim(t, V::O, V::O, 4.0f, 0.18f, 3.0f);
                         wheee(t, 5.0f, 0.45f);
                     }},
                    {"m_acTransitionToBored",
                     {"C07"},
                     [](Take& t) {
                         // The pair 3, -3 falls, where the m_acLookAndListen row passes the rising
                         // pairs 0, 3 and 1, 6 to the same function. Swapping the two numbers
                         // would turn the direction round.
                         question(t, V::M, V::M, 3.0f, -3.0f, 0.5f);
                         sigh(t, 0.0f, 0.45f);
                     }},
                    {"m_acBackToDefault",
                     {"E02"},
                     [](Take& t) {
                         thumpDown(t, 0.6f);
                         snort(t, 0.5f);
                         exclaim(t, V::I, V::I, 5.0f, 0.12f, 1.0f);
                     }},
                    {"m_acKneeOnTheGround",
                     {"B01"},
                     [](Take& t) {
                         exclaim(t, V::U, V::U, 0.0f, 0.14f, -2.0f);
                         thumpDown(t, 0.5f);
                         giggle(t, 2, 4.0f);
                     }},
                    {"m_acSniffingFlowers",
                     {"C01"},
                     [](Take& t) {
                         sniffs(t, 2);
                         sigh(t, 4.0f, 0.6f, true);
                     }},
                    {"m_actapDance",
                     {"D01"},
                     [](Take& t) {
                         tapDance(t, "x.xx.xX.x.xxX...", 0.09f);
                         giggle(t, 2, 6.0f);
                     }},
                    {"m_acUpOnBackFeet",
                     {"E01"},
                     [](Take& t) {
                         whinny(t, 7.0f, 0.9f, 1.3f);
                         thumpDown(t, 0.8f);
                     }},
                }};
}

// Uses the same style of key codes as girly(), but over a different set of fields. C04, for
// instance, is m_acGeneric00 there and m_acSighAndsSmile here, which works because bindKey is
// given the component too. Odd spellings such as m_acHighStrechedJump go into both the field
// binding and the id, so altering one here changes both.
Pony sporty() {
    VoiceProfile v;
    v.baseHz = 270.0f;
    v.formantScale = 1.08f;
    v.breathiness = 0.08f;
    v.vibratoHz = 5.0f;
    v.vibratoSemis = 0.15f;
    v.brightness = 2400.0f;
    v.jitter = 0.1f;
    return Pony{
        "SportyAudio",
        "Sporty",
        v,
        {
            {"m_acBored",
             {"C08"},
             [](Take& t) {
                 lipTrill(t, 0.45f, 0.0f);
                 hoofs(t, 2, 0.25f);
             }},
            {"m_acGeneric1", {"C03"}, [](Take& t) { exclaim(t, V::Uh, V::U, 3.0f, 0.13f, 2.0f); }},
            {"m_acGeneric2", {"C11"}, [](Take& t) { nicker(t, 4, -4.0f); }},
            {"m_acGeneric3", {"C12"}, [](Take& t) { exclaim(t, V::E, V::A, 2.0f, 0.3f, 4.0f, false); }},
            {"m_acGeneric4",
             {"C13"},
             [](Take& t) {
                 snort(t, 0.8f);
                 laugh(t, 1, 2.0f);
             }},
            {"m_acGeneric5", {"C15"}, [](Take& t) { laugh(t, 2, 3.0f, 1.2f); }},
            {"m_acLaugh", {"C09"}, [](Take& t) { laugh(t, 5, 4.0f); }},
            {"m_acLongIdle",
             {"C22"},
             [](Take& t) {
                 hum(t, {0.0f, 0.0f, 7.0f, 7.0f, 9.0f, 7.0f, 4.0f}, 0.2f);
                 hoofs(t, 2, 0.22f);
             }},
            {"m_acLookAndListen", {"C05"}, [](Take& t) { question(t, V::Uh, V::Uh, 0.0f, 5.0f, 0.28f); }},
            {"m_acSighAndsSmile",
             {"C04"},
             [](Take& t) {
                 sigh(t, 2.0f, 0.55f);
                 laugh(t, 1, 2.0f);
             }},
            {"m_acSniffTheGround",
             {"C06"},
             [](Take& t) {
                 sniffs(t, 2);
                 snort(t, 0.9f);
             }},
            {"m_acSpecific1",
             {"C17"},
             [](Take& t) {
                 // Three short calls that climb: 2.0 + 1.5 * i gives 2, 3.5 and 5 for i = 0, 1 and
                 // 2. The pause is inside the loop, so it follows the last call too and the take
                 // ends on a wait.
                 for (int i = 0; i < 3; ++i) {
                     exclaim(t, V::Uh, V::U, 2.0f + 1.5f * static_cast<float>(i), 0.1f, 1.5f);
                     t.wait(0.06f);
                 }
             }},
            {"m_acSpecific2",
             {"C18"},
             [](Take& t) {
                 question(t, V::U, V::U, 2.0f, 9.0f, 0.45f);
                 whinny(t, 6.0f, 0.6f, 1.0f);
             }},
            {"m_acSpecific3", {"C19"}, [](Take& t) { whinny(t, 6.0f, 1.0f, 1.5f); }},
            {"m_acSpecific4",
             {"C20"},
             [](Take& t) {
                 exclaim(t, V::Uh, V::O, 2.0f, 0.16f, 2.0f);
                 // The explicit false replaces the default of the last parameter, which the call
                 // above leaves in place. A change to that default would therefore alter the first
                 // of these two calls and not the second.
                 exclaim(t, V::O, V::A, 5.0f, 0.25f, 2.0f, false);
             }},
            {"m_acSpecific5",
             {"C21"},
             [](Take& t) {
                 exclaim(t, V::E, V::E, 5.0f, 0.2f, 3.0f);
                 t.wait(0.05f);
                 nicker(t, 2, -3.0f);
             }},
            {"m_acStretch", {"C14"}, [](Take& t) { stretchGroan(t, -2.0f); }},
            {"m_acTransitionDefauleleToDryer", {"C16"}, [](Take& t) { question(t, V::U, V::A, 2.0f, 7.0f, 0.4f); }},
            {"m_acTransitionToBored",
             {"C07"},
             [](Take& t) {
                 hum(t, {2.0f}, 0.18f);
                 // Two separate one-value calls let the lower hum take 0.32 where the first takes
                 // 0.18; a single list would give both the same number.
                 hum(t, {-2.0f}, 0.32f);
                 sigh(t, -1.0f, 0.4f);
             }},
            {"m_acCallingfriends",
             {"C01"},
             [](Take& t) {
                 exclaim(t, V::I, V::I, 8.0f, 0.28f, 1.0f);
                 question(t, V::U, V::O, 6.0f, 3.0f, 0.4f);
                 t.wait(0.1f);
                 whinny(t, 7.0f, 0.7f, 1.2f);
             }},
            {"m_acHighStrechedJump",
             {"E01"},
             [](Take& t) {
                 exclaim(t, V::Uh, V::U, 3.0f, 0.12f, 2.0f);
                 whoosh(t, 0.45f, true);
                 thumpDown(t, 1.0f);
                 exclaim(t, V::E, V::A, 3.0f, 0.28f, 4.0f, false);
             }},
            {"m_acRodeo",
             {"D01"},
             [](Take& t) {
                 exclaim(t, V::I, V::I, 7.0f, 0.3f, 3.0f);
                 question(t, V::A, V::A, 9.0f, 4.0f, 0.4f);
                 hoofs(t, 3, 0.16f, 0.9f, 1.0f);
             }},
            {"m_acScratching",
             {"B01"},
             [](Take& t) {
                 scratch(t, 0.8f);
                 sigh(t, 3.0f, 0.45f, true);
             }},
        }};
}

// Here the keys are words, and some differ from their field: m_acLookListen goes with
// LookAndListen and m_acHumming with HummingSmiling, so a key can't be derived from the field. The
// table has no m_acGeneric1 row. addPonyVoices visits only the rows that exist, so a pony need not
// cover the same fields as the others.
Pony nerd() {
    VoiceProfile v;
    v.baseHz = 235.0f;
    v.formantScale = 1.0f;
    v.breathiness = 0.1f;
    v.vibratoHz = 4.5f;
    v.vibratoSemis = 0.1f;
    v.brightness = 1900.0f;
    v.jitter = 0.08f;
    // The other four ponies leave this member as VoiceProfile initialises it, so a change to that
    // starting value reaches them and not this voice.
    v.nasal = 0.3f;
    return Pony{"NerdAudio",
                "Nerd",
                v,
                {
                    {"m_acBored",
                     {"Bored"},
                     [](Take& t) {
                         yawn(t, 0.0f);
                         hum(t, {-2.0f}, 0.25f);
                     }},
                    {"m_acGeneric2", {"Generic2"}, [](Take& t) { hum(t, {0.0f}, 0.2f); }},
                    {"m_acGeneric3",
                     {"Generic3"},
                     [](Take& t) {
                         exclaim(t, V::A, V::A, 0.0f, 0.12f, 0.0f, false);
                         exclaim(t, V::A, V::A, 4.0f, 0.2f, 2.0f);
                     }},
                    {"m_acGeneric4", {"Generic4"}, [](Take& t) { question(t, V::M, V::M, 0.0f, 5.0f, 0.35f); }},
                    {"m_acGeneric5", {"Generic5"}, [](Take& t) { laugh(t, 2, 1.0f, 1.2f); }},
                    {"m_acGiggle", {"Giggle"}, [](Take& t) { giggle(t, 4, 3.0f, 0.9f); }},
                    {"m_acHumming",
                     {"HummingSmiling"},
                     [](Take& t) {
                         hum(t, {0.0f, 2.0f, 4.0f, 5.0f, 7.0f, 5.0f, 4.0f, 0.0f}, 0.22f);
                     }},
                    {"m_acLongIdle",
                     {"LongIdle"},
                     [](Take& t) {
                         hum(t, {0.0f, 4.0f, 2.0f, 5.0f, 4.0f, 7.0f}, 0.26f);
                         hum(t, {0.0f}, 0.3f);
                     }},
                    {"m_acLookListen",
                     {"LookAndListen"},
                     [](Take& t) {
                         question(t, V::M, V::M, 0.0f, 3.0f, 0.25f);
                         t.wait(0.08f);
                         question(t, V::U, V::O, 0.0f, 4.0f, 0.3f);
                     }},
                    {"m_acSigh", {"Sigh"}, [](Take& t) { sigh(t, 1.0f, 0.7f); }},
                    {"m_acSniffTheGround",
                     {"SniffTheGround"},
                     [](Take& t) {
                         sniffs(t, 2);
                         hum(t, {3.0f, 0.0f, 3.0f}, 0.16f);
                     }},
                    {"m_acSpecific1", {"Specific1"}, [](Take& t) { exclaim(t, V::O, V::O, 2.0f, 0.25f, 5.0f); }},
                    {"m_acSpecific2",
                     {"Specific2"},
                     [](Take& t) {
                         hum(t, {0.0f, 2.0f, 0.0f}, 0.15f);
                         t.wait(0.1f);
                         hum(t, {4.0f}, 0.3f);
                     }},
                    {"m_acSpecific3", {"Specific3"}, [](Take& t) { question(t, V::U, V::U, 4.0f, -1.0f, 0.55f); }},
                    {"m_acSpecific4",
                     {"Specific4"},
                     [](Take& t) {
                         tsk(t);
                         tsk(t);
                         hum(t, {2.0f, 0.0f}, 0.22f);
                     }},
                    {"m_acSpecific5",
                     {"Specific5"},
                     [](Take& t) {
                         exclaim(t, V::A, V::A, 5.0f, 0.2f, 3.0f);
                         giggle(t, 2, 3.0f);
                     }},
                    {"m_acStretch", {"Stretch"}, [](Take& t) { stretchGroan(t, 0.0f); }},
                    {"m_acTransitionDefaultToHairDryer",
                     {"TransitionDefaultToDryer"},
                     [](Take& t) {
                         exclaim(t, V::O, V::O, 3.0f, 0.2f, 3.0f);
                         giggle(t, 3, 4.0f, 1.3f);
                     }},
                    {"m_acTransitionToBored",
                     {"TransitionToBored"},
                     [](Take& t) { question(t, V::M, V::M, 2.0f, -4.0f, 0.6f); }},
                    {"m_acBlowingBubbles",
                     {"BlowingBubbles"},
                     [](Take& t) {
                         bubbles(t);
                         giggle(t, 2, 4.0f);
                     }},
                    {"m_acKnock",
                     {"Knock"},
                     [](Take& t) {
                         knocks(t, 3);
                         question(t, V::M, V::M, 0.0f, 4.0f, 0.28f);
                     }},
                    {"m_acStretchShake",
                     {"StretchShake"},
                     [](Take& t) {
                         stretchGroan(t, -1.0f);
                         shakeMane(t, 0.55f);
                     }},
                    {"m_acC1",
                     {"C1"},
                     [](Take& t) {
                         exclaim(t, V::A, V::A, 1.0f, 0.1f, 0.0f, false);
                         exclaim(t, V::A, V::A, 6.0f, 0.22f, 1.0f);
                     }},
                }};
}

// Has the highest base pitch, formant scale and jitter of the five, and the only table with a row
// that has no key, m_acStartAnim. Some keys are shorter than their fields: m_acSkippingRope1 is
// bound to Rope1, while its id still ends in SkippingRope1 because ids come from the field.
Pony kid() {
    VoiceProfile v;
    v.baseHz = 430.0f;
    v.formantScale = 1.3f;
    v.breathiness = 0.12f;
    v.vibratoHz = 6.5f;
    v.vibratoSemis = 0.35f;
    v.brightness = 2800.0f;
    v.jitter = 0.2f;
    return Pony{"KidAudio",
                "Kid",
                v,
                {
                    {"m_acBored",
                     {"Bored"},
                     [](Take& t) {
                         question(t, V::Uh, V::Uh, 2.0f, -3.0f, 0.6f);
                         sigh(t, 0.0f, 0.4f);
                     }},
                    {"m_acEnthusiasticMove",
                     {"EnthusiasticMove"},
                     [](Take& t) {
                         exclaim(t, V::E, V::I, 5.0f, 0.3f, 4.0f, false);
                         hoofs(t, 2, 0.15f, 1.2f, 0.7f);
                     }},
                    {"m_acGeneric1", {"Generic1"}, [](Take& t) { exclaim(t, V::I, V::I, 6.0f, 0.16f, 2.0f); }},
                    {"m_acGeneric2", {"Generic2"}, [](Take& t) { giggle(t, 2, 5.0f, 1.2f); }},
                    {"m_acGeneric3", {"Generic3"}, [](Take& t) { exclaim(t, V::U, V::O, 3.0f, 0.25f, 3.0f); }},
                    {"m_acGeneric4", {"Generic4"}, [](Take& t) { nicker(t, 4, -2.0f); }},
                    {"m_acGeneric5", {"Generic5"}, [](Take& t) { wheee(t, 3.0f, 0.3f); }},
                    {"m_acGiggle", {"Giggle"}, [](Take& t) { giggle(t, 8, 6.0f, 1.2f); }},
                    {"m_acLongIdle",
                     {"LongIdle"},
                     [](Take& t) {
                         sing(t, {0.0f, 4.0f, 0.0f, 4.0f, 7.0f, 4.0f}, 0.2f, V::A);
                         giggle(t, 2, 5.0f);
                     }},
                    {"m_acLookListen", {"LookListen"}, [](Take& t) { question(t, V::Uh, V::Uh, 1.0f, 7.0f, 0.28f); }},
                    {"m_acSniffTheGround",
                     {"SniffTheGround"},
                     [](Take& t) {
                         sniffs(t, 3);
                         giggle(t, 2, 5.0f);
                     }},
                    {"m_acSpecific1", {"Specific1"}, [](Take& t) { wheee(t, 3.0f, 0.8f); }},
                    {"m_acSpecific2",
                     {"Specific2"},
                     [](Take& t) {
                         // Three calls step up by 3 each time: 3, 6 and 9. The first leaves the
                         // final argument to its default; the other two pass false.
                         exclaim(t, V::I, V::I, 3.0f, 0.1f, 1.0f);
                         exclaim(t, V::I, V::I, 6.0f, 0.1f, 1.0f, false);
                         exclaim(t, V::E, V::E, 9.0f, 0.25f, 2.0f, false);
                     }},
                    {"m_acSpecific3",
                     {"Specific3"},
                     [](Take& t) {
                         lipTrill(t, 0.35f, -3.0f);
                         giggle(t, 3, 6.0f);
                     }},
                    {"m_acSpecific4", {"Specific4"}, [](Take& t) { whinny(t, 6.0f, 0.6f, 1.0f); }},
                    {"m_acSpecific5",
                     {"Specific5"},
                     [](Take& t) {
                         exclaim(t, V::A, V::A, 2.0f, 0.12f, 0.0f, false);
                         exclaim(t, V::A, V::A, 7.0f, 0.3f, 1.0f, false);
                     }},
                    {"m_acSpitLaugh",
                     {"SpitLaugh"},
                     [](Take& t) {
                         lipTrill(t, 0.3f, -4.0f);
                         laugh(t, 4, 5.0f, 1.1f);
                     }},
                    {"m_acStartAnim", {}, [](Take& t) { exclaim(t, V::E, V::I, 4.0f, 0.2f, 3.0f, false); }},
                    {"m_acStretch", {"Stretch"}, [](Take& t) { stretchGroan(t, 1.0f); }},
                    {"m_acTransitionDefaultToHairDryer",
                     {"TransitionDefaultToDryer"},
                     [](Take& t) { question(t, V::I, V::I, 3.0f, 9.0f, 0.45f); }},
                    {"m_acTransitionToBored",
                     {"TransitionToBored"},
                     [](Take& t) { question(t, V::A, V::U, 4.0f, -2.0f, 0.55f); }},
                    {"m_acGrazing",
                     {"Grazing"},
                     [](Take& t) {
                         munch(t, 4);
                         hum(t, {4.0f, 7.0f}, 0.2f);
                     }},
                    {"m_acSkippingRope1",
                     {"Rope1"},
                     [](Take& t) {
                         rope(t, 2, 0.42f);
                         exclaim(t, V::Uh, V::U, 4.0f, 0.1f, 2.0f);
                     }},
                    {"m_acSkippingRope2",
                     {"Rope2"},
                     [](Take& t) {
                         rope(t, 3, 0.34f);
                         giggle(t, 2, 6.0f);
                     }},
                    {"m_acTapDance",
                     {"TapDance"},
                     [](Take& t) {
                         tapDance(t, "xx.xX.xx.xX.xxxX", 0.085f);
                         exclaim(t, V::I, V::I, 6.0f, 0.14f, 2.0f);
                     }},
                    {"m_acTrotAndBreatheHard",
                     {"TrotAndBreatheHard"},
                     [](Take& t) {
                         hoofs(t, 6, 0.19f, 1.1f, 0.8f);
                         pant(t, 4);
                     }},
                }};
}

// Has the lowest base pitch, formant scale and brightness of the five, and the highest
// breathiness. Its laughing rows call chuckle where the other ponies call giggle or laugh. The
// dryer field is spelled m_acTransitionToDefaultToHairDryer, unlike in the other tables, yet its
// key is the same TransitionDefaultToDryer as in nerd() and kid(), so the field can't be copied
// across with the key.
Pony haflinger() {
    VoiceProfile v;
    v.baseHz = 170.0f;
    v.formantScale = 0.93f;
    v.breathiness = 0.2f;
    v.vibratoHz = 5.0f;
    v.vibratoSemis = 0.2f;
    v.brightness = 1600.0f;
    v.jitter = 0.18f;
    return Pony{"HaflingerAudio",
                "Haflinger",
                v,
                {
                    {"m_acBored",
                     {"Bored"},
                     [](Take& t) {
                         yawn(t, 0.0f);
                         snort(t, 0.7f);
                     }},
                    {"m_acGeneric2", {"Generic2"}, [](Take& t) { nicker(t, 5, -3.0f); }},
                    {"m_acGeneric3",
                     {"Generic3"},
                     [](Take& t) {
                         hum(t, {0.0f, 2.0f}, 0.22f);
                     }},
                    {"m_acGeneric4",
                     {"Generic4"},
                     [](Take& t) {
                         snort(t, 1.0f);
                         nicker(t, 2, -4.0f);
                     }},
                    {"m_acGeneric5", {"Generic5"}, [](Take& t) { chuckle(t, 2, 1.0f); }},
                    {"m_acGiggle", {"Giggle"}, [](Take& t) { chuckle(t, 4, 3.0f); }},
                    {"m_acLookListen", {"LookListen"}, [](Take& t) { question(t, V::M, V::M, -1.0f, 3.0f, 0.3f); }},
                    {"m_acSniffTheGround",
                     {"SniffTheGround"},
                     [](Take& t) {
                         sniffs(t, 3);
                         snort(t, 0.8f);
                     }},
                    {"m_acSpecific1", {"Specific1"}, [](Take& t) { whinny(t, 9.0f, 1.1f, 1.5f); }},
                    {"m_acSpecific2", {"Specific2"}, [](Take& t) { sigh(t, 3.0f, 0.7f, true); }},
                    {"m_acSpecific3",
                     {"Specific3"},
                     [](Take& t) {
                         hum(t, {0.0f, 4.0f, 7.0f, 4.0f, 0.0f}, 0.24f);
                     }},
                    {"m_acSpecific4",
                     {"Specific4"},
                     [](Take& t) {
                         exclaim(t, V::O, V::O, 2.0f, 0.15f, 1.0f);
                         chuckle(t, 2, 3.0f);
                     }},
                    {"m_acSpecific5",
                     {"Specific5"},
                     [](Take& t) {
                         lipTrill(t, 0.4f, 0.0f);
                         nicker(t, 3, -2.0f);
                     }},
                    {"m_acStretch", {"Stretch"}, [](Take& t) { stretchGroan(t, -1.0f); }},
                    {"m_acTransitionToBored", {"TransitionToBored"}, [](Take& t) { sigh(t, 0.0f, 0.8f); }},
                    {"m_acTransitionToDefaultToHairDryer",
                     {"TransitionDefaultToDryer"},
                     [](Take& t) {
                         question(t, V::O, V::O, 1.0f, 6.0f, 0.3f);
                         nicker(t, 3, -1.0f);
                     }},
                    {"m_acFastRun",
                     {"FastRun"},
                     [](Take& t) {
                         gallop(t, 4, 0.36f);
                         whinny(t, 9.0f, 0.8f, 1.4f);
                     }},
                    {"m_acLookingForTheMoth",
                     {"LookingForTheMoth"},
                     [](Take& t) {
                         question(t, V::M, V::M, 0.0f, 4.0f, 0.28f);
                         flutter(t, 0.5f);
                         question(t, V::U, V::O, 2.0f, 6.0f, 0.3f);
                     }},
                    {"m_acSingleRearBuck",
                     {"SingleRearBuck"},
                     [](Take& t) {
                         whinny(t, 8.0f, 0.8f, 1.3f);
                         thumpDown(t, 1.0f);
                     }},
                    {"m_acSit",
                     {"Sit"},
                     [](Take& t) {
                         // The only exclaim call that passes true last; the others pass false or
                         // leave the argument to its default.
                         exclaim(t, V::M, V::M, 0.0f, 0.16f, -2.0f, true);
                         thumpDown(t, 0.8f);
                         sigh(t, 1.0f, 0.35f);
                     }},
                }};
}

} // namespace

// Registers and binds the clips without synthesising anything. For each row it derives the id,
// adds a spec whose render function will perform the row later, adjusts the mastering of that spec
// and then binds the id to the field and keys. The binding comes after the add, so an id is in the
// library before something refers to it.
void addPonyVoices(ClipLibrary& lib) {
    // The five tables are temporaries in a braced list, and the loop keeps that list alive until
    // it ends, so the references pony and line are valid inside the body but not after it.
    // Anything a clip needs later must be copied, as voice and act are below. A new pony joins the
    // library by being added to this list.
    for (const Pony& pony : {girly(), sporty(), nerd(), kid(), haflinger()}) {
        for (const Line& line : pony.lines) {
            const std::string field = line.field;
            // Cuts the four characters m_ac: the folder Girly and the field m_acBored give
            // voices/Girly/Bored. The cut goes by position and not by text, so m_actapDance
            // becomes voices/Girly/tapDance with a small t, while m_acTapDance in kid() gives
            // voices/Kid/TapDance. Spelling is carried over as it stands, so renaming a field also
            // renames its clip.
            const std::string id = std::string("voices/") + pony.folder + "/" + field.substr(4);
            // Local copies for the lambda to capture by value. The render function is kept in the
            // spec after this loop has destroyed the tables, so capturing pony or line by
            // reference would leave it reading dead objects.
            const VoiceProfile voice = pony.voice;
            const auto act = line.act;
            // The two numbers are the shortest and longest length in seconds allowed for a voice
            // clip. No sample rate is given, so addOneShot fills in kEffectRate, 22050 Hz. id is
            // passed by value and stays usable for the bindings below. spec is used only before
            // the next add, so it doesn't matter here whether a later add could move entries.
            ClipSpec& spec = addOneShot(lib, id, 0.2f, 3.5f, [voice, act](Rng& rng, int sr) {
                // Each render gets a new Take, so no performance carries over from an earlier one.
                // rng comes by reference from the caller, which thereby controls the random
                // sequence, and sr is whatever rate the caller passes, so nothing in here assumes
                // 22050.
                Take take(voice, rng, sr);
                // A short lead before the first sound. It is twice as long as the 0.005 second
                // fade-in set below, which leaves the fade room to finish before the act begins.
                take.wait(0.01f);
                act(take);
                // finish turns the performed take into samples, so it has to follow act. The
                // low-pass then works in place on the whole clip, with its 7500 Hz corner below
                // the 11025 Hz that a 22050 Hz rate can carry.
                Buffer out = take.finish();
                // A gentle top cut keeps the synthetic voice soft on small speakers.
                lowpass(out, 7500.0f, false);
                return out;
            });
            // These settings are made after the add, through the returned reference, because
            // addOneShot has no parameters for them. As amplitude, -2 dB is about 0.79 of full
            // scale, and a crest of 12 dB is a peak about four times the RMS level.
            spec.master.limitDb = -2.0f;
            spec.master.maxCrestDb = 12.0f;
            spec.master.fadeInSeconds = 0.005f;
            lib.bindField(pony.component, field, id);
            for (const char* key : line.keys) {
                // Each key of the row leads to the same id, so extra keys add ways to reach the
                // clip without adding another clip.
                lib.bindKey(pony.component, key, id);
            }
        }
    }
}

} // namespace synth
