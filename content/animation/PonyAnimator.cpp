/*
 * Assembles a pony's animator controller in code: parameters first, then states with their
 * generated clips, then the transitions between them. A single Builder does this for all five
 * ponies, taking voice keys and manner from the pony's row in kVoices and adding extra states for
 * KID and NERD. Idle variants follow each other by exit time, while boredom, reactions, dryer and
 * booth are steered by the parameters. Some states, such as kHappy, have just a way out in this
 * graph and are entered by name from elsewhere. The menu stage uses the same graph but with its
 * voices muted.
 */
#include "content/animation/PonyAnimator.h"

#include <iterator>

#include "content/animation/PonyMotions.h"
#include "game/core/PonyNumbers.h"

namespace ms::content {

namespace {

namespace st = ponystate;

constexpr float kFade = 0.15f;  // cross-fade between most states
constexpr float kQuick = 0.08f; // into the short reactions, so a pulse of their parameter is not missed
// A slower fade for changes between idle variants and for settling back into idle.
constexpr float kSettle = 0.25f;
// Exit times count clip lengths, so 2 loops of the 3 second idle clip mean about 6 seconds of
// standing.
constexpr float kIdleLoops = 2.0f; // idle loops before the next idle variant

// The voice key each kind of clip calls, per pony (null: the clip says nothing), and its manner.
struct Voices {
    const char* lookAndListen;
    const char* sniff;
    const char* longIdle;
    const char* toBored;
    const char* bored;
    const char* stretch;
    // Entry g belongs to the value g + 1 of the "generic" parameter, so the first key goes with
    // generic = 1.
    const char* generic[6];
    const char* toDryer;
    const char* dryerHigh;
    const char* dryerLow;
    const char* hairHappy;
    const char* hairSceptical;
    const char* happy;
    const char* sport;
    const char* steppe;
    const char* us;
    const char* zirkus;
    // A second line spoken 2 seconds into the rearing clip. Only GIRLY's row has one, and KID's
    // clip would not use it, as KID skips rope there.
    const char* zirkusEnd;
    const char* carrousel;
    const char* carrouselTap;
    // This key and steppeTap are read for KID alone, knock and bubbles for NERD alone; the other
    // rows hold null.
    const char* rope2;
    const char* steppeTap;
    const char* knock;
    const char* bubbles;
    // Goes into every ClipMaker, which lets the ponies share the motion functions and still move
    // differently.
    Manner manner;
};

// clang-format off
const Voices kVoices[] = {
    // SPORTY: strong and a little showy.
    {"C05", "C06", "C22", "C07", "C08", "C14", {"C03", "C11", "C12", "C13", "C15", "C04"},
     "C16", "C17", "C18", "C19", "C20", "C09", "E01", "C01", "D01", "B01", nullptr, "C21", "C09",
     nullptr, nullptr, nullptr, nullptr, {1.15f, 0.95f}},
    // GIRLY: graceful.
    {"C05", "C06", "C22", "C07", "C08", "C14", {"C10", "C11", "C12", "C13", "C15", "C04"},
     "C16", "C17", "C18", "C19", "C20", "C03", "B01", "C01", "D01", "E01", "E02", "C21", "C09",
     nullptr, nullptr, nullptr, nullptr, {1.0f, 1.0f}},
    // NERD: calm and thoughtful.
    {"LookAndListen", "SniffTheGround", "LongIdle", "TransitionToBored", "Bored", "Stretch",
     {"C1", "Generic2", "Generic3", "Generic4", "Generic5", "Sigh"},
     "TransitionDefaultToDryer", "Specific1", "Specific2", "Specific3", "Specific4", "Giggle", "StretchShake",
     "HummingSmiling", "Specific5", "Giggle", nullptr, "HummingSmiling", "Giggle",
     nullptr, nullptr, "Knock", "BlowingBubbles", {0.85f, 1.1f}},
    // HAFLINGER: big and easy-going.
    {"LookListen", "SniffTheGround", nullptr, "TransitionToBored", "Bored", "Stretch",
     {"Giggle", "Generic2", "Generic3", "Generic4", "Generic5", "SingleRearBuck"},
     "TransitionDefaultToDryer", "Specific1", "Specific2", "Specific3", "Specific4", "Giggle", "FastRun",
     "LookingForTheMoth", "Sit", "SingleRearBuck", nullptr, "Specific5", "Giggle",
     nullptr, nullptr, nullptr, nullptr, {0.9f, 1.15f}},
    // KID: bouncy.
    {"LookListen", "SniffTheGround", "LongIdle", "TransitionToBored", "Bored", "Stretch",
     {"Generic1", "Generic2", "Generic3", "Generic4", "Generic5", "EnthusiasticMove"},
     "TransitionDefaultToDryer", "Specific1", "Specific2", "Specific3", "Specific4", "Giggle", "TrotAndBreatheHard",
     "Grazing", "TapDance", "Rope1", nullptr, "Specific5", "Giggle",
     "Rope2", "SpitLaugh", nullptr, nullptr, {1.25f, 0.9f}},
};
// clang-format on

const std::vector<std::string> kBools = {
    "ToIdle",
    "boredtoidle",
    "bored",
    "blow",
    "blowhigh",
    "blowchangehigh",
    "blowchangelow",
    "blowlong",
    "blowshort",
    "special_carrousel_tap",
    "special_steppe_tap",
    "special_nerd_tap",
    "special_nerd_blow_tap",
    "special_to_idle",
    "special_to_specialidle",
};

// Meant to be used once and dropped: it keeps references to the rig and the voice row, and just
// the finished controller outlives it.
class Builder {
  public:
    // Pony numbers start at 1 and rows at 0, so pony 1 reads row 0 and pony 5 row 4; the rows must
    // stay in pony number order. The controller's name uses menu_, which works because menu_ is
    // declared before ctl_.
    Builder(const PonyRig& rig, PonyStage stage)
        : rig_(rig), v_(kVoices[rig.id->ponyscene - 1]), menu_(stage == PonyStage::Menu),
          ctl_(eng::Ref<eng::AnimatorController>::make(std::string(rig.id->ns) + (menu_ ? " menu" : ""))) {}

    // Parameters and states come before the transitions that refer to them by name, and the
    // default state is set once it exists.
    eng::Ref<eng::AnimatorController> build() {
        for (const std::string& b : kBools)
            ctl_->addBool(b);
        ctl_->addInt("generic");
        states();
        idleAndBoredom();
        reactions();
        dryer();
        booth();
        ctl_->setDefaultState(st::kDefault);
        return ctl_;
    }

  private:
    // Builds one clip and adds it as a state of the same name. In the menu the key is replaced by
    // null here, so callers can pass the pony's key without checking the stage.
    template <class Fill> void state(const char* name, float length, bool loop, const char* key, Fill fill) {
        ClipMaker m(rig_, v_.manner, name, length, loop);
        fill(m);
        m.voice(menu_ ? nullptr : key);
        ctl_->addState(name, m.build());
    }
    // Returns the new transition so that the caller can chain its conditions. Chained conditions
    // must all hold; alternatives are added as separate transitions.
    eng::AnimatorTransition& to(const char* from, const char* dest, float fade = kFade) {
        return ctl_->addTransition(from, dest).withDuration(fade);
    }
    // toSelf(false) keeps a state from restarting over and over while the parameter that started
    // it is still set.
    eng::AnimatorTransition& fromAny(const char* dest, float fade) {
        return ctl_->addTransition(std::string(eng::kAnyState), dest).withDuration(fade).toSelf(false);
    }

    void states() {
        namespace mo = motion;
        const char* idleNames[] = {st::kDefault, st::kDefault2, st::kDefault3};
        for (int i = 0; i < 3; ++i)
            state(idleNames[i], 3.0f, true, nullptr, [i](ClipMaker& m) { mo::idle(m, i); });
        state(st::kLookAndListen, 2.4f, false, v_.lookAndListen, mo::lookAndListen);
        // In the menu this clip sends animBegin with the plain word "idle" in place of a pony's
        // own voice key; kHappy does the same with "happy".
        state(st::kLongIdle, 3.2f, false, menu_ ? nullptr : v_.longIdle, [this](ClipMaker& m) {
            mo::longIdle(m);
            if (menu_)
                m.event(0.0f, "animBegin", eng::Value(std::string("idle")));
        });
        state(st::kSniffTheGround, 2.6f, false, v_.sniff, mo::sniffTheGround);
        state(st::kTransitionToBored, 1.4f, false, v_.toBored, mo::toBored);
        state(st::kBored, 2.6f, false, v_.bored, mo::bored);
        // The stretch ends a bored spell: its last moment lets the pony go back to idle.
        state(st::kStretch, 2.2f, false, v_.stretch, [](ClipMaker& m) {
            mo::stretch(m);
            m.event(2.1f, "SelectTools");
        });
        const float genericLength[6] = {1.6f, 1.6f, 1.6f, 1.8f, 1.8f, 2.2f};
        // The index runs from 0 to 5, while the motions and the "generic" parameter count from 1
        // to 6.
        for (int g = 0; g < 6; ++g)
            state(st::kGeneric[g], genericLength[g], false, v_.generic[g],
                  [g](ClipMaker& m) { mo::generic(m, g + 1); });
        state(st::kDryerTransition, 0.9f, false, v_.toDryer, mo::toDryer);
        // Both blowing states loop, so they last until a parameter ends them.
        state(st::kDryerHigh, 2.4f, true, v_.dryerHigh, mo::dryerHigh);
        state(st::kDryerLow, 2.4f, true, v_.dryerLow, mo::dryerLow);
        state(st::kHairHappy, 2.4f, false, v_.hairHappy, mo::lookAtHairHappy);
        state(st::kHairSceptical, 2.6f, false, v_.hairSceptical, mo::lookAtHairSceptical);
        state(st::kHappy, 1.8f, false, v_.happy, [this](ClipMaker& m) {
            mo::happy(m);
            if (menu_)
                m.event(0.0f, "animBegin", eng::Value(std::string("happy")));
        });

        const bool kid = rig_.id->ponyscene == ponyscenes::KID;
        state(st::kSport, 3.0f, false, v_.sport, mo::kneel);
        state(st::kSteppe, 3.2f, false, v_.steppe, [kid](ClipMaker& m) {
            mo::graze(m);
            if (kid)
                m.event(0.3f, "KidApple");
        });
        state(st::kUs, 3.0f, false, v_.us, mo::tapDance);
        // These states exist for KID only, so booth() has to repeat the same test before it names
        // the extra ones.
        if (kid) {
            state(st::kZirkus, 3.0f, false, v_.zirkus, [](ClipMaker& m) { mo::skip(m, 1.0f); });
            state(st::kSkippingRope2, 2.1f, false, v_.rope2, [](ClipMaker& m) { mo::skip(m, 0.7f); });
            state(st::kSpecialIdle, 2.6f, false, nullptr, [](ClipMaker& m) {
                mo::munch(m);
                m.event(0.2f, "KidApple");
            });
            state(st::kSteppeTap, 1.2f, false, v_.steppeTap, mo::laugh);
        } else {
            // The closing line is a plain event that state() does not mute, which is why the stage
            // is tested here as well.
            state(st::kZirkus, 3.0f, false, v_.zirkus, [this](ClipMaker& m) {
                mo::rearUp(m);
                if (v_.zirkusEnd && !menu_)
                    m.event(2.0f, "animBegin", eng::Value(std::string(v_.zirkusEnd)));
            });
        }
        if (rig_.id->ponyscene == ponyscenes::NERD) {
            state(st::kKnock, 1.6f, false, v_.knock, mo::knock);
            state(st::kBlowBubbles, 2.4f, false, v_.bubbles, mo::blowBubbles);
        }
        // The ride loops with no exit time of its own; a tap interrupts it and special_to_idle
        // ends it.
        state(st::kCarrousel, 2.4f, true, v_.carrousel, mo::ride);
        state(st::kCarrouselTap, 1.2f, false, v_.carrouselTap, mo::laugh);
    }

    // The six states that count as standing about. Both boredom and the dryer start from this
    // list, so a new idle variant has to be added here too.
    static std::vector<const char*> idles() {
        return {st::kDefault, st::kDefault2, st::kDefault3, st::kLookAndListen, st::kLongIdle, st::kSniffTheGround};
    }

    void idleAndBoredom() {
        // Standing about runs through its variants: two idle loops, a variant, another idle, and so on.
        to(st::kDefault, st::kLookAndListen, kSettle).withExitTime(kIdleLoops);
        // An exit time of 1 lets a variant play through once. A whole round takes about 3 x 6 +
        // 2.4 + 3.2 + 2.6 = 26.2 seconds, not counting the overlap of the fades.
        to(st::kLookAndListen, st::kDefault2, kSettle).withExitTime(1.0f);
        to(st::kDefault2, st::kLongIdle, kSettle).withExitTime(kIdleLoops);
        to(st::kLongIdle, st::kDefault3, kSettle).withExitTime(1.0f);
        to(st::kDefault3, st::kSniffTheGround, kSettle).withExitTime(kIdleLoops);
        to(st::kSniffTheGround, st::kDefault, kSettle).withExitTime(1.0f);

        // The second condition matters when both parameters are set: without it the pony would
        // enter the bored states and be sent straight back by the early exit below.
        for (const char* s : idles())
            to(s, st::kTransitionToBored, kSettle).whenTrue("bored").whenFalse("boredtoidle");
        // Left alone, a bored spell runs through 1.4 + 2.6 + 2.2 = 6.2 seconds of clips before
        // idle returns.
        to(st::kTransitionToBored, st::kBored).withExitTime(1.0f);
        to(st::kBored, st::kStretch, 0.2f).withExitTime(1.0f);
        to(st::kStretch, st::kDefault, kSettle).withExitTime(1.0f);
        for (const char* s : {st::kTransitionToBored, st::kBored, st::kStretch})
            to(s, st::kDefault, 0.2f).whenTrue("boredtoidle");
    }

    void reactions() {
        for (int g = 0; g < 6; ++g) {
            // A value of 0 matches none of the six. Since this starts from any state, the
            // parameter must have changed by the time the clip ends, or the reaction starts again.
            fromAny(st::kGeneric[g], kQuick).whenEquals("generic", g + 1);
            // ToIdle cuts the reaction short; otherwise the next transition ends it after one full
            // play.
            to(st::kGeneric[g], st::kDefault, kFade).whenTrue("ToIdle");
            to(st::kGeneric[g], st::kDefault, 0.2f).withExitTime(1.0f);
        }
        to(st::kHappy, st::kDefault, kSettle).withExitTime(1.0f);
    }

    void dryer() {
        // The states from which the dryer may start. Booth states are left out, so "blow" does not
        // break into them, and the two hair looks have their own way back below.
        std::vector<const char*> calm = idles();
        calm.insert(calm.end(), {st::kTransitionToBored, st::kBored, st::kStretch, st::kHappy});
        calm.insert(calm.end(), std::begin(st::kGeneric), std::end(st::kGeneric));
        for (const char* s : calm)
            to(s, st::kDryerTransition).whenTrue("blow");

        for (const char* s : {st::kDryerTransition, st::kDryerHigh, st::kDryerLow}) {
            // The shower or the booth took over: back to idle at once.
            to(s, st::kDefault, 0.2f).whenTrue("ToIdle").whenFalse("blow");
            // Once "blow" is off, blowshort leads to the happy look and blowlong to the sceptical
            // one. With neither of them nor ToIdle set, these rules keep the pony in its dryer
            // states.
            to(s, st::kHairHappy, 0.2f).whenFalse("blow").whenTrue("blowshort");
            to(s, st::kHairSceptical, 0.2f).whenFalse("blow").whenTrue("blowlong");
        }
        // The two conditions are opposites, so when the 0.9 second turn towards the dryer is over
        // exactly one of them applies.
        to(st::kDryerTransition, st::kDryerHigh).withExitTime(1.0f).whenTrue("blowhigh");
        to(st::kDryerTransition, st::kDryerLow).withExitTime(1.0f).whenFalse("blowhigh");
        // A change of level while blowing has its own parameters; blowhigh is read just on
        // entering the high or low state from the turn or a hair look.
        to(st::kDryerHigh, st::kDryerLow, 0.2f).whenTrue("blowchangelow");
        to(st::kDryerLow, st::kDryerHigh, 0.2f).whenTrue("blowchangehigh");

        // If blowing resumes during a hair look, the pony goes straight to high or low without
        // repeating the turn.
        for (const char* s : {st::kHairHappy, st::kHairSceptical}) {
            to(s, st::kDryerHigh).whenTrue("blow").whenTrue("blowhigh");
            to(s, st::kDryerLow).whenTrue("blow").whenFalse("blowhigh");
            to(s, st::kDefault, 0.2f).whenTrue("ToIdle");
            to(s, st::kDefault, kSettle).withExitTime(1.0f);
        }
    }

    void booth() {
        // Works from any state, which makes it the way out of the looping ride as well as an early
        // end for the other booth clips.
        fromAny(st::kDefault, 0.2f).whenTrue("special_to_idle");
        for (const char* s : {st::kSport, st::kSteppe, st::kUs, st::kZirkus})
            to(s, st::kDefault, kSettle).withExitTime(1.0f);
        to(st::kCarrousel, st::kCarrouselTap, kQuick).whenTrue("special_carrousel_tap");
        to(st::kCarrouselTap, st::kCarrousel, kFade).withExitTime(1.0f);
        if (rig_.id->ponyscene == ponyscenes::KID) {
            to(st::kSkippingRope2, st::kDefault, kSettle).withExitTime(1.0f);
            // The munching clip can be called up from any state, while the laugh below is
            // reachable only from KID's grazing.
            fromAny(st::kSpecialIdle, kQuick).whenTrue("special_to_specialidle");
            to(st::kSpecialIdle, st::kDefault, kSettle).withExitTime(1.0f);
            to(st::kSteppe, st::kSteppeTap, kQuick).whenTrue("special_steppe_tap");
            to(st::kSteppeTap, st::kDefault, kSettle).withExitTime(1.0f);
        }
        if (rig_.id->ponyscene == ponyscenes::NERD) {
            // Both NERD extras start from any state and return to idle after one play.
            fromAny(st::kKnock, kQuick).whenTrue("special_nerd_tap");
            fromAny(st::kBlowBubbles, kQuick).whenTrue("special_nerd_blow_tap");
            to(st::kKnock, st::kDefault, kSettle).withExitTime(1.0f);
            to(st::kBlowBubbles, st::kDefault, kSettle).withExitTime(1.0f);
        }
    }

    const PonyRig& rig_;
    // Refers to a row of the static table, so it is always valid; rig_ on the other hand belongs
    // to the caller.
    const Voices& v_;
    bool menu_;
    eng::Ref<eng::AnimatorController> ctl_;
};

} // namespace

// The same list that build() registers, so code that goes through the parameters by name stays in
// step with the controller.
const std::vector<std::string>& ponyBoolParameters() { return kBools; }

eng::Ref<eng::AnimatorController> makePonyController(const PonyRig& rig, PonyStage stage) {
    // This test has to come first because the Builder's constructor already reads through id.
    if (!rig.id)
        return nullptr;
    return Builder(rig, stage).build();
}

} // namespace ms::content
