/*
 * Checks that an animation key sent to a pony's voice component plays the clip held in the
 * matching field. A builder for each voice class returns the expected table, and the fixture fills
 * the listed fields with silent clips named after them, so the name of the clip on the AudioSource
 * tells which field was chosen. The fixture's source pointer follows the pony made last. Clips
 * have to be in place before the world's first step, and keys are sent after it. Besides the
 * tables, the tests cover unknown keys, restarts and looping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/animation_audio/GirlyAudio.h"
#include "game/animation_audio/HaflingerAudio.h"
#include "game/animation_audio/KidAudio.h"
#include "game/animation_audio/NerdAudio.h"
#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/animation_audio/SportyAudio.h"

namespace {

// Sample rate shared by the test clips and the null output, so a clip's length in seconds is its
// sample count divided by 1000.
constexpr int kRate = 1000;
// Seconds per world step; a runFor of 0.5 seconds is about ten of these.
constexpr float kPonyVoicesDt = 0.05f;

// A silent test clip named after the field it is put in.
eng::Ref<eng::AudioClip> clip(const std::string& name, float seconds = 2.0f) {
    // The sample count is the length times the rate, cut to a whole number: the default 2 seconds
    // gives 2000 zeros in one channel.
    return eng::AudioClip::create(name, std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f), 1, kRate);
}

// Pairs a field's name with a pointer to member, which lets one loop fill the fields of any voice
// type and give each clip the name it is later recognised by.
template <class T> struct VoiceField {
    const char* name;
    // Names a place in the class and not in an object, so it needs an instance to be used, as in
    // voice.*member, and one table can serve several ponies.
    eng::Ref<eng::AudioClip> T::*member;
};

// Every clip field of a voice, each given its own clip named after the field.
template <class T> struct Voice {
    // A field missing from this list gets no test clip, so a key that leads to it could not be
    // matched by name.
    std::vector<VoiceField<T>> fields;
    // The second name has to be spelled as in fields, because it is compared as text with the name
    // of the clip that plays.
    std::vector<std::pair<const char*, const char*>> keys; // key -> field that must play
    // expectTable looks for these names among the clips in the voice's map and fails if it finds
    // one.
    std::vector<const char*> unmapped;                     // fields no key reaches
};
// Keys are codes here, and their numbers do not follow the field numbers: C03 plays m_acGeneric0,
// C04 plays m_acGeneric00, C10 to C13 play m_acGeneric1 to m_acGeneric4, and m_acGeneric5 only
// comes at C15, after the stretch. There are 26 fields for 25 keys, which leaves m_acTemp
// unmapped.
Voice<GirlyAudio> girlyAudio() {
    return {
        {
            {"m_acBored", &GirlyAudio::m_acBored},
            {"m_acGeneric00", &GirlyAudio::m_acGeneric00},
            {"m_acGeneric0", &GirlyAudio::m_acGeneric0},
            {"m_acGeneric1", &GirlyAudio::m_acGeneric1},
            {"m_acGeneric2", &GirlyAudio::m_acGeneric2},
            {"m_acGeneric3", &GirlyAudio::m_acGeneric3},
            {"m_acGeneric4", &GirlyAudio::m_acGeneric4},
            {"m_acGeneric5", &GirlyAudio::m_acGeneric5},
            {"m_acGiggle", &GirlyAudio::m_acGiggle},
            {"m_acLongIdle", &GirlyAudio::m_acLongIdle},
            {"m_acLookAndListen", &GirlyAudio::m_acLookAndListen},
            {"m_acSniffTheGround", &GirlyAudio::m_acSniffTheGround},
            {"m_acSpecific1", &GirlyAudio::m_acSpecific1},
            {"m_acSpecific2", &GirlyAudio::m_acSpecific2},
            {"m_acSpecific3", &GirlyAudio::m_acSpecific3},
            {"m_acSpecific4", &GirlyAudio::m_acSpecific4},
            {"m_acSpecific5", &GirlyAudio::m_acSpecific5},
            {"m_acStretch", &GirlyAudio::m_acStretch},
            {"m_acTransitionDefaultDryer", &GirlyAudio::m_acTransitionDefaultDryer},
            {"m_acTransitionToBored", &GirlyAudio::m_acTransitionToBored},
            {"m_acBackToDefault", &GirlyAudio::m_acBackToDefault},
            {"m_acKneeOnTheGround", &GirlyAudio::m_acKneeOnTheGround},
            {"m_acSniffingFlowers", &GirlyAudio::m_acSniffingFlowers},
            {"m_actapDance", &GirlyAudio::m_actapDance},
            {"m_acUpOnBackFeet", &GirlyAudio::m_acUpOnBackFeet},
            {"m_acTemp", &GirlyAudio::m_acTemp},
        },
        {
            {"C03", "m_acGeneric0"},
            {"C04", "m_acGeneric00"},
            {"C05", "m_acLookAndListen"},
            {"C06", "m_acSniffTheGround"},
            {"C07", "m_acTransitionToBored"},
            {"C08", "m_acBored"},
            {"C09", "m_acGiggle"},
            {"C10", "m_acGeneric1"},
            {"C11", "m_acGeneric2"},
            {"C12", "m_acGeneric3"},
            {"C13", "m_acGeneric4"},
            {"C14", "m_acStretch"},
            {"C15", "m_acGeneric5"},
            {"C16", "m_acTransitionDefaultDryer"},
            {"C17", "m_acSpecific1"},
            {"C18", "m_acSpecific2"},
            {"C19", "m_acSpecific3"},
            {"C20", "m_acSpecific4"},
            {"C21", "m_acSpecific5"},
            {"C22", "m_acLongIdle"},
            {"B01", "m_acKneeOnTheGround"},
            {"C01", "m_acSniffingFlowers"},
            {"D01", "m_actapDance"},
            {"E01", "m_acUpOnBackFeet"},
            {"E02", "m_acBackToDefault"},
        },
        {"m_acTemp"},
    };
}

// Uses codes as the girly table does, but a shared code can stand for another clip: C03 is
// m_acGeneric1 here and m_acGeneric0 there, and C04 is m_acSighAndsSmile instead of m_acGeneric00.
// C10 and E02 have no row. All 23 fields are reached by a key.
Voice<SportyAudio> sportyAudio() {
    return {
        {
            {"m_acBored", &SportyAudio::m_acBored},
            {"m_acGeneric1", &SportyAudio::m_acGeneric1},
            {"m_acGeneric2", &SportyAudio::m_acGeneric2},
            {"m_acGeneric3", &SportyAudio::m_acGeneric3},
            {"m_acGeneric4", &SportyAudio::m_acGeneric4},
            {"m_acGeneric5", &SportyAudio::m_acGeneric5},
            {"m_acLaugh", &SportyAudio::m_acLaugh},
            {"m_acLongIdle", &SportyAudio::m_acLongIdle},
            {"m_acLookAndListen", &SportyAudio::m_acLookAndListen},
            {"m_acSighAndsSmile", &SportyAudio::m_acSighAndsSmile},
            {"m_acSniffTheGround", &SportyAudio::m_acSniffTheGround},
            {"m_acSpecific1", &SportyAudio::m_acSpecific1},
            {"m_acSpecific2", &SportyAudio::m_acSpecific2},
            {"m_acSpecific3", &SportyAudio::m_acSpecific3},
            {"m_acSpecific4", &SportyAudio::m_acSpecific4},
            {"m_acSpecific5", &SportyAudio::m_acSpecific5},
            {"m_acStretch", &SportyAudio::m_acStretch},
            {"m_acTransitionDefauleleToDryer", &SportyAudio::m_acTransitionDefauleleToDryer},
            {"m_acTransitionToBored", &SportyAudio::m_acTransitionToBored},
            {"m_acCallingfriends", &SportyAudio::m_acCallingfriends},
            {"m_acHighStrechedJump", &SportyAudio::m_acHighStrechedJump},
            {"m_acRodeo", &SportyAudio::m_acRodeo},
            {"m_acScratching", &SportyAudio::m_acScratching},
        },
        {
            {"C08", "m_acBored"},
            {"C03", "m_acGeneric1"},
            {"C11", "m_acGeneric2"},
            {"C12", "m_acGeneric3"},
            {"C13", "m_acGeneric4"},
            {"C15", "m_acGeneric5"},
            {"C09", "m_acLaugh"},
            {"C22", "m_acLongIdle"},
            {"C05", "m_acLookAndListen"},
            {"C04", "m_acSighAndsSmile"},
            {"C06", "m_acSniffTheGround"},
            {"C17", "m_acSpecific1"},
            {"C18", "m_acSpecific2"},
            {"C19", "m_acSpecific3"},
            {"C20", "m_acSpecific4"},
            {"C21", "m_acSpecific5"},
            {"C14", "m_acStretch"},
            {"C16", "m_acTransitionDefauleleToDryer"},
            {"C07", "m_acTransitionToBored"},
            {"C01", "m_acCallingfriends"},
            {"E01", "m_acHighStrechedJump"},
            {"D01", "m_acRodeo"},
            {"B01", "m_acScratching"},
        },
        {},
    };
}

// Keys are words, mostly the field name without its m_ac prefix. Three differ: HummingSmiling
// plays m_acHumming, LookAndListen plays m_acLookListen and TransitionDefaultToDryer plays
// m_acTransitionDefaultToHairDryer. There is no Generic1 row, which a later test relies on.
Voice<NerdAudio> nerdAudio() {
    return {
        {
            {"m_acBored", &NerdAudio::m_acBored},
            {"m_acGeneric2", &NerdAudio::m_acGeneric2},
            {"m_acGeneric3", &NerdAudio::m_acGeneric3},
            {"m_acGeneric4", &NerdAudio::m_acGeneric4},
            {"m_acGeneric5", &NerdAudio::m_acGeneric5},
            {"m_acGiggle", &NerdAudio::m_acGiggle},
            {"m_acHumming", &NerdAudio::m_acHumming},
            {"m_acLongIdle", &NerdAudio::m_acLongIdle},
            {"m_acLookListen", &NerdAudio::m_acLookListen},
            {"m_acSigh", &NerdAudio::m_acSigh},
            {"m_acSniffTheGround", &NerdAudio::m_acSniffTheGround},
            {"m_acSpecific1", &NerdAudio::m_acSpecific1},
            {"m_acSpecific2", &NerdAudio::m_acSpecific2},
            {"m_acSpecific3", &NerdAudio::m_acSpecific3},
            {"m_acSpecific4", &NerdAudio::m_acSpecific4},
            {"m_acSpecific5", &NerdAudio::m_acSpecific5},
            {"m_acStretch", &NerdAudio::m_acStretch},
            {"m_acTransitionDefaultToHairDryer", &NerdAudio::m_acTransitionDefaultToHairDryer},
            {"m_acTransitionToBored", &NerdAudio::m_acTransitionToBored},
            {"m_acBlowingBubbles", &NerdAudio::m_acBlowingBubbles},
            {"m_acKnock", &NerdAudio::m_acKnock},
            {"m_acStretchShake", &NerdAudio::m_acStretchShake},
            {"m_acC1", &NerdAudio::m_acC1},
        },
        {
            {"Bored", "m_acBored"},
            {"Generic2", "m_acGeneric2"},
            {"Generic3", "m_acGeneric3"},
            {"Generic4", "m_acGeneric4"},
            {"Generic5", "m_acGeneric5"},
            {"Giggle", "m_acGiggle"},
            {"LongIdle", "m_acLongIdle"},
            {"Sigh", "m_acSigh"},
            {"SniffTheGround", "m_acSniffTheGround"},
            {"Specific1", "m_acSpecific1"},
            {"Specific2", "m_acSpecific2"},
            {"Specific3", "m_acSpecific3"},
            {"Specific4", "m_acSpecific4"},
            {"Specific5", "m_acSpecific5"},
            {"Stretch", "m_acStretch"},
            {"TransitionToBored", "m_acTransitionToBored"},
            {"BlowingBubbles", "m_acBlowingBubbles"},
            {"Knock", "m_acKnock"},
            {"StretchShake", "m_acStretchShake"},
            {"HummingSmiling", "m_acHumming"},
            {"LookAndListen", "m_acLookListen"},
            {"TransitionDefaultToDryer", "m_acTransitionDefaultToHairDryer"},
            {"C1", "m_acC1"},
        },
        {},
    };
}

// Word keys again, with small differences from the nerd table that matter: the key is LookListen
// and not LookAndListen, and Generic1 exists. Rope1 and Rope2 are short forms for the two
// m_acSkippingRope fields. With 26 fields and 25 keys, m_acStartAnim is the one no key plays.
Voice<KidAudio> kidAudio() {
    return {
        {
            {"m_acBored", &KidAudio::m_acBored},
            {"m_acEnthusiasticMove", &KidAudio::m_acEnthusiasticMove},
            {"m_acGeneric1", &KidAudio::m_acGeneric1},
            {"m_acGeneric2", &KidAudio::m_acGeneric2},
            {"m_acGeneric3", &KidAudio::m_acGeneric3},
            {"m_acGeneric4", &KidAudio::m_acGeneric4},
            {"m_acGeneric5", &KidAudio::m_acGeneric5},
            {"m_acGiggle", &KidAudio::m_acGiggle},
            {"m_acLongIdle", &KidAudio::m_acLongIdle},
            {"m_acLookListen", &KidAudio::m_acLookListen},
            {"m_acSniffTheGround", &KidAudio::m_acSniffTheGround},
            {"m_acSpecific1", &KidAudio::m_acSpecific1},
            {"m_acSpecific2", &KidAudio::m_acSpecific2},
            {"m_acSpecific3", &KidAudio::m_acSpecific3},
            {"m_acSpecific4", &KidAudio::m_acSpecific4},
            {"m_acSpecific5", &KidAudio::m_acSpecific5},
            {"m_acSpitLaugh", &KidAudio::m_acSpitLaugh},
            {"m_acStartAnim", &KidAudio::m_acStartAnim},
            {"m_acStretch", &KidAudio::m_acStretch},
            {"m_acTransitionDefaultToHairDryer", &KidAudio::m_acTransitionDefaultToHairDryer},
            {"m_acTransitionToBored", &KidAudio::m_acTransitionToBored},
            {"m_acGrazing", &KidAudio::m_acGrazing},
            {"m_acSkippingRope1", &KidAudio::m_acSkippingRope1},
            {"m_acSkippingRope2", &KidAudio::m_acSkippingRope2},
            {"m_acTapDance", &KidAudio::m_acTapDance},
            {"m_acTrotAndBreatheHard", &KidAudio::m_acTrotAndBreatheHard},
        },
        {
            {"Bored", "m_acBored"},
            {"EnthusiasticMove", "m_acEnthusiasticMove"},
            {"Generic1", "m_acGeneric1"},
            {"Generic2", "m_acGeneric2"},
            {"Generic3", "m_acGeneric3"},
            {"Generic4", "m_acGeneric4"},
            {"Generic5", "m_acGeneric5"},
            {"Giggle", "m_acGiggle"},
            {"LongIdle", "m_acLongIdle"},
            {"LookListen", "m_acLookListen"},
            {"SniffTheGround", "m_acSniffTheGround"},
            {"Specific1", "m_acSpecific1"},
            {"Specific2", "m_acSpecific2"},
            {"Specific3", "m_acSpecific3"},
            {"Specific4", "m_acSpecific4"},
            {"Specific5", "m_acSpecific5"},
            {"SpitLaugh", "m_acSpitLaugh"},
            {"Stretch", "m_acStretch"},
            {"TransitionToBored", "m_acTransitionToBored"},
            {"TrotAndBreatheHard", "m_acTrotAndBreatheHard"},
            {"Grazing", "m_acGrazing"},
            {"TapDance", "m_acTapDance"},
            {"TransitionDefaultToDryer", "m_acTransitionDefaultToHairDryer"},
            {"Rope1", "m_acSkippingRope1"},
            {"Rope2", "m_acSkippingRope2"},
        },
        {"m_acStartAnim"},
    };
}

// The smallest table, with 20 fields and 20 keys, and no rows for Generic1 or LongIdle. The dryer
// key is spelled as for the other word-keyed ponies, although the field behind it is
// m_acTransitionToDefaultToHairDryer.
Voice<HaflingerAudio> haflingerAudio() {
    return {
        {
            {"m_acBored", &HaflingerAudio::m_acBored},
            {"m_acGeneric2", &HaflingerAudio::m_acGeneric2},
            {"m_acGeneric3", &HaflingerAudio::m_acGeneric3},
            {"m_acGeneric4", &HaflingerAudio::m_acGeneric4},
            {"m_acGeneric5", &HaflingerAudio::m_acGeneric5},
            {"m_acGiggle", &HaflingerAudio::m_acGiggle},
            {"m_acLookListen", &HaflingerAudio::m_acLookListen},
            {"m_acSniffTheGround", &HaflingerAudio::m_acSniffTheGround},
            {"m_acSpecific1", &HaflingerAudio::m_acSpecific1},
            {"m_acSpecific2", &HaflingerAudio::m_acSpecific2},
            {"m_acSpecific3", &HaflingerAudio::m_acSpecific3},
            {"m_acSpecific4", &HaflingerAudio::m_acSpecific4},
            {"m_acSpecific5", &HaflingerAudio::m_acSpecific5},
            {"m_acStretch", &HaflingerAudio::m_acStretch},
            {"m_acTransitionToBored", &HaflingerAudio::m_acTransitionToBored},
            {"m_acTransitionToDefaultToHairDryer", &HaflingerAudio::m_acTransitionToDefaultToHairDryer},
            {"m_acFastRun", &HaflingerAudio::m_acFastRun},
            {"m_acLookingForTheMoth", &HaflingerAudio::m_acLookingForTheMoth},
            {"m_acSingleRearBuck", &HaflingerAudio::m_acSingleRearBuck},
            {"m_acSit", &HaflingerAudio::m_acSit},
        },
        {
            {"Bored", "m_acBored"},
            {"Generic2", "m_acGeneric2"},
            {"Generic3", "m_acGeneric3"},
            {"Generic4", "m_acGeneric4"},
            {"Generic5", "m_acGeneric5"},
            {"Giggle", "m_acGiggle"},
            {"LookListen", "m_acLookListen"},
            {"SniffTheGround", "m_acSniffTheGround"},
            {"Specific1", "m_acSpecific1"},
            {"Specific2", "m_acSpecific2"},
            {"Specific3", "m_acSpecific3"},
            {"Specific4", "m_acSpecific4"},
            {"Specific5", "m_acSpecific5"},
            {"Stretch", "m_acStretch"},
            {"TransitionToBored", "m_acTransitionToBored"},
            {"FastRun", "m_acFastRun"},
            {"LookingForTheMoth", "m_acLookingForTheMoth"},
            {"SingleRearBuck", "m_acSingleRearBuck"},
            {"Sit", "m_acSit"},
            {"TransitionDefaultToDryer", "m_acTransitionToDefaultToHairDryer"},
        },
        {},
    };
}

// GoogleTest builds a new fixture for each test, so every test begins with an empty world and a
// null source.
class PonyVoicesTest : public ::testing::Test {
  protected:
    PonyVoicesTest() {
        // The output is set before any pony exists, so the sources play into it from the start and
        // no sound device is needed.
        world.ensureSystem<eng::AudioSystem>().setOutput(std::make_unique<eng::NullAudioOutput>(kRate, false));
    }

    // Makes a pony that is ready to receive keys: source, voice, clips, then one step. It may be
    // called more than once in a test; source then points at the newer pony, while the older one
    // stays in the world.
    template <class T> T& pony(const Voice<T>& v) {
        eng::Object& o = world.createObject("pony");
        // The source is added ahead of the voice, so the object already has one when the voice
        // arrives.
        source = &o.addComponent<eng::AudioSource>();
        // With this off, a source found playing later was started by a key and not by the pony's
        // creation.
        source->setPlayOnAwake(false);
        T& voice = o.addComponent<T>();
        // Writes through the member pointer: for the girly table the first pass puts a clip called
        // "m_acBored" into voice.m_acBored. This has to come before the step below, while the map
        // is still unbuilt.
        for (const auto& f : v.fields)
            voice.*(f.member) = clip(f.name);
        world.step(kPonyVoicesDt); // the map is built before the first frame
        return voice;
    }
    std::string playingClip() const { return source->clip() ? source->clip()->name() : std::string("<none>"); }

    // Proves a table in both directions. Each listed key has to play its field, and since the keys
    // in a table are distinct, an equal size means that the voice's map holds no further key.
    template <class T> void expectTable(const Voice<T>& v, std::size_t keys) {
        T& voice = pony(v);
        // The count is passed in as a number of its own, so a row lost from the expected table
        // fails here even if the voice lost the same key.
        EXPECT_EQ(v.keys.size(), keys);
        EXPECT_EQ(voice.m_mapAnAu.size(), keys);
        for (const auto& [key, field] : v.keys) {
            // The key travels as a message to the object instead of a direct animBegin call, so
            // this also checks that the voice answers the message. The std::string makes the
            // payload a string object and not a char pointer.
            voice.object().sendMessage(msg::animBegin, std::string(key));
            // No field appears twice among a table's keys, so a key that was ignored would leave
            // the previous row's clip in place and fail this comparison.
            EXPECT_EQ(playingClip(), field) << "key " << key;
            EXPECT_TRUE(source->isPlaying()) << "key " << key;
        }
        // For the girly voice this compares 25 map entries with "m_acTemp"; with an empty list
        // nothing is checked. Inside the loop, clip is the map's value and hides the helper
        // function of that name.
        for (const char* field : v.unmapped)
            for (const auto& [key, clip] : voice.m_mapAnAu)
                EXPECT_NE(clip->name(), field) << "no key plays " << field;
    }

    eng::World world;
    // Points at a component that belongs to its object, and is null until pony() has run, so
    // playingClip() may only be called after that.
    eng::AudioSource* source = nullptr;
};

TEST_F(PonyVoicesTest, GirlysTable) { expectTable(girlyAudio(), 25); }
TEST_F(PonyVoicesTest, SportysTable) { expectTable(sportyAudio(), 23); }
TEST_F(PonyVoicesTest, NerdsTable) { expectTable(nerdAudio(), 23); }
TEST_F(PonyVoicesTest, KidsTable) { expectTable(kidAudio(), 25); }
TEST_F(PonyVoicesTest, HaflingersTable) { expectTable(haflingerAudio(), 20); }

// An unknown key is not ignored: it has to cut off the voice that is playing. animBegin is called
// directly here, since the message path is covered by the table tests.
TEST_F(PonyVoicesTest, AKeyOutsideTheTableSilencesThePonyAtOnce) {
    // The reason is printed when a check fails, which helps most for the empty key, where the key
    // itself would show nothing.
    struct Miss {
        const char* key;
        const char* why;
    };
    // Keys of other ponies' tables and near misses.
    const Miss misses[] = {
        {"Bored", "a word key for a code-keyed pony"}, {"C02", "no such code"}, {"c08", "case matters"}, {"", "empty"}};
    GirlyAudio& girly = pony(girlyAudio());
    for (const Miss& m : misses) {
        // C09 is the giggle, a valid key. Starting it again for each miss means the silence that
        // follows was caused by that miss and not by an earlier one.
        girly.animBegin("C09");
        // A fatal check, because with nothing playing the expectations below would pass without
        // proving anything.
        ASSERT_TRUE(source->isPlaying());
        girly.animBegin(m.key);
        EXPECT_FALSE(source->isPlaying()) << m.why;
        // The clip is taken off the source as well, so a stopped source that still held the giggle
        // would fail.
        EXPECT_EQ(source->clip(), nullptr) << m.why;
    }
}

// The counterpart for a pony with word keys. C08 is a code from the girly and sporty tables,
// Generic1 and Rope1 belong to the kid, and LookListen is close to the nerd's own LookAndListen,
// so a lookup that matched loosely would be caught.
TEST_F(PonyVoicesTest, WordKeyedPoniesMissTheCodesAndTheOtherPoniesWords) {
    NerdAudio& nerd = pony(nerdAudio());
    for (const char* key : {"C08", "Generic1", "Rope1", "LookListen"}) {
        // Puts a valid voice on the source before each miss; without it the second and later keys
        // would find the source silent already.
        nerd.animBegin("Giggle");
        nerd.animBegin(key);
        EXPECT_FALSE(source->isPlaying()) << key;
    }
}

// Position in the clip is what tells a restart from a clip that simply goes on, so the test lets
// time pass before each new call.
TEST_F(PonyVoicesTest, ANewKeyReplacesTheVoiceAndTheSameKeyRestartsIt) {
    KidAudio& kid = pony(kidAudio());
    kid.animBegin("Giggle");
    // Half a second is well inside the 2 second clip, so the giggle cannot have reached its end
    // when the next key comes.
    world.runFor(0.5f, kPonyVoicesDt);
    // The bound lies clearly below 0.5, so it shows that playback moved on without depending on
    // the exact number of steps.
    EXPECT_GT(source->time(), 0.3f);
    kid.animBegin("Rope1");
    EXPECT_EQ(playingClip(), "m_acSkippingRope1");
    // No step runs between the call and this check, so a new clip has to stand at its beginning; a
    // position carried over from the giggle would be near 0.5.
    EXPECT_LT(source->time(), 0.01f);
    world.runFor(0.5f, kPonyVoicesDt);
    // The source already holds this clip, so its name could not reveal a restart; only the time
    // falling back from about 0.5 does.
    kid.animBegin("Rope1");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.01f) << "the same key starts the clip over";
}

TEST_F(PonyVoicesTest, OnlySportysVoiceSwitchesLoopingOff) {
    SportyAudio& sporty = pony(sportyAudio());
    // Looping is switched on after the pony is built, so a false below can only come from the
    // animBegin call.
    source->setLoop(true);
    sporty.animBegin("C09");
    EXPECT_FALSE(source->loop());

    // This call moves source to the new pony, so the lines below set and read the girly source and
    // leave the sporty one alone. C09 is a mapped key for both voices, so each of them really
    // starts a clip.
    GirlyAudio& girly = pony(girlyAudio());
    source->setLoop(true);
    girly.animBegin("C09");
    EXPECT_TRUE(source->loop()) << "the other voices keep their source's setting";
}

} // namespace
