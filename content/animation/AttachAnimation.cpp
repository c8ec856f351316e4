// Adds the pony's animator, the component that drives it from the child's touches, its voice and,
// for KID, the apple prop's player to a freshly built play scene.
#include <string>
#include <string_view>

#include "content/AttachKit.h"
#include "content/ClipFields.h"
#include "content/SoundAssets.h"
#include "content/animation/PonyAnimator.h"
#include "content/animation/PonyRig.h"
#include "content/play/PlayHooks2.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/animation_audio/Animation_Eve.h"
#include "game/animation_audio/GirlyAudio.h"
#include "game/animation_audio/HaflingerAudio.h"
#include "game/animation_audio/KidAudio.h"
#include "game/animation_audio/NerdAudio.h"
#include "game/animation_audio/PlayAnimation.h"
#include "game/animation_audio/SportyAudio.h"
#include "game/core/Layers.h"
#include "game/core/PonyNumbers.h"

namespace ms::content {

namespace {

// Time in seconds of the top of the hop, halfway through the 0.5 second clip. The hop's height
// happens to be the same number but is written separately below.
constexpr float kAppleBob = 0.25f;

// The table's element type carries the component type, which is how voice() knows what to put on
// the pony. Names keep the spelling of the component's members, odd ones included, so correct them
// in both places or not at all.
constexpr ClipField<SportyAudio> kSportyAudioFields[] = {
    MS_CLIP_FIELD(SportyAudio, m_acBored),
    MS_CLIP_FIELD(SportyAudio, m_acGeneric1),
    MS_CLIP_FIELD(SportyAudio, m_acGeneric2),
    MS_CLIP_FIELD(SportyAudio, m_acGeneric3),
    MS_CLIP_FIELD(SportyAudio, m_acGeneric4),
    MS_CLIP_FIELD(SportyAudio, m_acGeneric5),
    MS_CLIP_FIELD(SportyAudio, m_acLaugh),
    MS_CLIP_FIELD(SportyAudio, m_acLongIdle),
    MS_CLIP_FIELD(SportyAudio, m_acLookAndListen),
    MS_CLIP_FIELD(SportyAudio, m_acSighAndsSmile),
    MS_CLIP_FIELD(SportyAudio, m_acSniffTheGround),
    MS_CLIP_FIELD(SportyAudio, m_acSpecific1),
    MS_CLIP_FIELD(SportyAudio, m_acSpecific2),
    MS_CLIP_FIELD(SportyAudio, m_acSpecific3),
    MS_CLIP_FIELD(SportyAudio, m_acSpecific4),
    MS_CLIP_FIELD(SportyAudio, m_acSpecific5),
    MS_CLIP_FIELD(SportyAudio, m_acStretch),
    MS_CLIP_FIELD(SportyAudio, m_acTransitionDefauleleToDryer),
    MS_CLIP_FIELD(SportyAudio, m_acTransitionToBored),
    MS_CLIP_FIELD(SportyAudio, m_acCallingfriends),
    MS_CLIP_FIELD(SportyAudio, m_acHighStrechedJump),
    MS_CLIP_FIELD(SportyAudio, m_acRodeo),
    MS_CLIP_FIELD(SportyAudio, m_acScratching),
};

// Has two generic clips more than the SPORTY table, m_acGeneric00 and m_acGeneric0. Note the
// lower-case t in m_actapDance.
constexpr ClipField<GirlyAudio> kGirlyAudioFields[] = {
    MS_CLIP_FIELD(GirlyAudio, m_acBored),
    MS_CLIP_FIELD(GirlyAudio, m_acGeneric00),
    MS_CLIP_FIELD(GirlyAudio, m_acGeneric0),
    MS_CLIP_FIELD(GirlyAudio, m_acGeneric1),
    MS_CLIP_FIELD(GirlyAudio, m_acGeneric2),
    MS_CLIP_FIELD(GirlyAudio, m_acGeneric3),
    MS_CLIP_FIELD(GirlyAudio, m_acGeneric4),
    MS_CLIP_FIELD(GirlyAudio, m_acGeneric5),
    MS_CLIP_FIELD(GirlyAudio, m_acGiggle),
    MS_CLIP_FIELD(GirlyAudio, m_acLongIdle),
    MS_CLIP_FIELD(GirlyAudio, m_acLookAndListen),
    MS_CLIP_FIELD(GirlyAudio, m_acSniffTheGround),
    MS_CLIP_FIELD(GirlyAudio, m_acSpecific1),
    MS_CLIP_FIELD(GirlyAudio, m_acSpecific2),
    MS_CLIP_FIELD(GirlyAudio, m_acSpecific3),
    MS_CLIP_FIELD(GirlyAudio, m_acSpecific4),
    MS_CLIP_FIELD(GirlyAudio, m_acSpecific5),
    MS_CLIP_FIELD(GirlyAudio, m_acStretch),
    MS_CLIP_FIELD(GirlyAudio, m_acTransitionDefaultDryer),
    MS_CLIP_FIELD(GirlyAudio, m_acTransitionToBored),
    MS_CLIP_FIELD(GirlyAudio, m_acBackToDefault),
    MS_CLIP_FIELD(GirlyAudio, m_acKneeOnTheGround),
    MS_CLIP_FIELD(GirlyAudio, m_acSniffingFlowers),
    MS_CLIP_FIELD(GirlyAudio, m_actapDance),
    MS_CLIP_FIELD(GirlyAudio, m_acUpOnBackFeet),
    MS_CLIP_FIELD(GirlyAudio, m_acTemp),
};

// There is no m_acGeneric1 here but an m_acC1; likewise NERD's first generic reaction in
// PonyAnimator.cpp calls the key "C1".
constexpr ClipField<NerdAudio> kNerdAudioFields[] = {
    MS_CLIP_FIELD(NerdAudio, m_acBored),
    MS_CLIP_FIELD(NerdAudio, m_acGeneric2),
    MS_CLIP_FIELD(NerdAudio, m_acGeneric3),
    MS_CLIP_FIELD(NerdAudio, m_acGeneric4),
    MS_CLIP_FIELD(NerdAudio, m_acGeneric5),
    MS_CLIP_FIELD(NerdAudio, m_acGiggle),
    MS_CLIP_FIELD(NerdAudio, m_acHumming),
    MS_CLIP_FIELD(NerdAudio, m_acLongIdle),
    MS_CLIP_FIELD(NerdAudio, m_acLookListen),
    MS_CLIP_FIELD(NerdAudio, m_acSigh),
    MS_CLIP_FIELD(NerdAudio, m_acSniffTheGround),
    MS_CLIP_FIELD(NerdAudio, m_acSpecific1),
    MS_CLIP_FIELD(NerdAudio, m_acSpecific2),
    MS_CLIP_FIELD(NerdAudio, m_acSpecific3),
    MS_CLIP_FIELD(NerdAudio, m_acSpecific4),
    MS_CLIP_FIELD(NerdAudio, m_acSpecific5),
    MS_CLIP_FIELD(NerdAudio, m_acStretch),
    MS_CLIP_FIELD(NerdAudio, m_acTransitionDefaultToHairDryer),
    MS_CLIP_FIELD(NerdAudio, m_acTransitionToBored),
    MS_CLIP_FIELD(NerdAudio, m_acBlowingBubbles),
    MS_CLIP_FIELD(NerdAudio, m_acKnock),
    MS_CLIP_FIELD(NerdAudio, m_acStretchShake),
    MS_CLIP_FIELD(NerdAudio, m_acC1),
};

// Has no long idle clip, in step with the null longIdle key in HAFLINGER's row of kVoices, so that
// idle variant is silent for this pony.
constexpr ClipField<HaflingerAudio> kHaflingerAudioFields[] = {
    MS_CLIP_FIELD(HaflingerAudio, m_acBored),
    MS_CLIP_FIELD(HaflingerAudio, m_acGeneric2),
    MS_CLIP_FIELD(HaflingerAudio, m_acGeneric3),
    MS_CLIP_FIELD(HaflingerAudio, m_acGeneric4),
    MS_CLIP_FIELD(HaflingerAudio, m_acGeneric5),
    MS_CLIP_FIELD(HaflingerAudio, m_acGiggle),
    MS_CLIP_FIELD(HaflingerAudio, m_acLookListen),
    MS_CLIP_FIELD(HaflingerAudio, m_acSniffTheGround),
    MS_CLIP_FIELD(HaflingerAudio, m_acSpecific1),
    MS_CLIP_FIELD(HaflingerAudio, m_acSpecific2),
    MS_CLIP_FIELD(HaflingerAudio, m_acSpecific3),
    MS_CLIP_FIELD(HaflingerAudio, m_acSpecific4),
    MS_CLIP_FIELD(HaflingerAudio, m_acSpecific5),
    MS_CLIP_FIELD(HaflingerAudio, m_acStretch),
    MS_CLIP_FIELD(HaflingerAudio, m_acTransitionToBored),
    MS_CLIP_FIELD(HaflingerAudio, m_acTransitionToDefaultToHairDryer),
    MS_CLIP_FIELD(HaflingerAudio, m_acFastRun),
    MS_CLIP_FIELD(HaflingerAudio, m_acLookingForTheMoth),
    MS_CLIP_FIELD(HaflingerAudio, m_acSingleRearBuck),
    MS_CLIP_FIELD(HaflingerAudio, m_acSit),
};

// This table also serves any pony number that addVoice does not list.
constexpr ClipField<KidAudio> kKidAudioFields[] = {
    MS_CLIP_FIELD(KidAudio, m_acBored),
    MS_CLIP_FIELD(KidAudio, m_acEnthusiasticMove),
    MS_CLIP_FIELD(KidAudio, m_acGeneric1),
    MS_CLIP_FIELD(KidAudio, m_acGeneric2),
    MS_CLIP_FIELD(KidAudio, m_acGeneric3),
    MS_CLIP_FIELD(KidAudio, m_acGeneric4),
    MS_CLIP_FIELD(KidAudio, m_acGeneric5),
    MS_CLIP_FIELD(KidAudio, m_acGiggle),
    MS_CLIP_FIELD(KidAudio, m_acLongIdle),
    MS_CLIP_FIELD(KidAudio, m_acLookListen),
    MS_CLIP_FIELD(KidAudio, m_acSniffTheGround),
    MS_CLIP_FIELD(KidAudio, m_acSpecific1),
    MS_CLIP_FIELD(KidAudio, m_acSpecific2),
    MS_CLIP_FIELD(KidAudio, m_acSpecific3),
    MS_CLIP_FIELD(KidAudio, m_acSpecific4),
    MS_CLIP_FIELD(KidAudio, m_acSpecific5),
    MS_CLIP_FIELD(KidAudio, m_acSpitLaugh),
    MS_CLIP_FIELD(KidAudio, m_acStartAnim),
    MS_CLIP_FIELD(KidAudio, m_acStretch),
    MS_CLIP_FIELD(KidAudio, m_acTransitionDefaultToHairDryer),
    MS_CLIP_FIELD(KidAudio, m_acTransitionToBored),
    MS_CLIP_FIELD(KidAudio, m_acGrazing),
    MS_CLIP_FIELD(KidAudio, m_acSkippingRope1),
    MS_CLIP_FIELD(KidAudio, m_acSkippingRope2),
    MS_CLIP_FIELD(KidAudio, m_acTapDance),
    MS_CLIP_FIELD(KidAudio, m_acTrotAndBreatheHard),
};

// Puts the voice component of the pony on its root and fills its clips from the sound library.
template <class T, std::size_t N>
int voice(eng::Object& root, std::string_view component, const ClipField<T> (&fields)[N]) {
    // T and N are deduced from the table, so component and table cannot be mixed up. The component
    // name is a separate string that the compiler does not check against T. The result is the
    // number of clips that could not be filled.
    return fillClipFields(ensureComponent<T>(root), component, fields);
}

// Returns the number of missing clips for the caller's log line. KID has no case of its own and is
// reached through the default branch.
int addVoice(eng::Object& root, int ponyscene) {
    switch (ponyscene) {
    case ponyscenes::SPORTY:
        return voice(root, "SportyAudio", kSportyAudioFields);
    case ponyscenes::GIRLY:
        return voice(root, "GirlyAudio", kGirlyAudioFields);
    case ponyscenes::NERD:
        return voice(root, "NerdAudio", kNerdAudioFields);
    case ponyscenes::HAFLINGER:
        return voice(root, "HaflingerAudio", kHaflingerAudioFields);
    default:
        return voice(root, "KidAudio", kKidAudioFields);
    }
}

// The apple hops a little while KID munches; a prop without a player of its own gets this one.
void giveAppleItsHop(eng::Object& apple) {
    // A player already on the apple is kept untouched, which also makes a second call harmless to
    // the first call's clip.
    if (apple.getComponent<eng::Animation>())
        return;
    // The curve holds absolute local heights, so it has to start from where the apple rests now.
    // An apple at y = 1 goes to 1.25 after 0.25 seconds and is back at 1 after 0.5. Moving the
    // prop after this call would make the hop pull it back to the old height.
    const eng::Vec3 p = apple.localPosition();
    auto clip = eng::Ref<eng::AnimationClip>::make("KidAppleHop", 0.5f, true);
    clip->addPositionCurves(
        "", {},
        eng::AnimationCurve::fromPairs({{0, p.y}, {kAppleBob, p.y + 0.25f}, {0.5f, p.y}}, eng::Interpolation::Smooth),
        {});
    // The tilt peaks at the same moment as the height and ends where it began, so repeated hops
    // join without a jump.
    clip->addRotationCurves("", {}, {}, eng::AnimationCurve::fromPairs({{0, 0}, {kAppleBob, 12}, {0.5f, 0}}));
    auto& a = apple.addComponent<eng::Animation>();
    a.addClip(clip);
    // The hop waits for a play call instead of starting with the scene.
    a.setPlayAutomatically(false);
}

} // namespace

// Returns null for an unknown pony number, before anything is added to the root. Otherwise the
// returned animator is a component of the root, so the pointer is good for as long as that
// component exists. Calling it again replaces the controller.
eng::Animator* addPonyAnimator(eng::Object& root, int ponyscene, PonyStage stage) {
    const PonyId* id = ponyId(ponyscene);
    if (!id)
        return nullptr;
    // The rig is a temporary that lives until the end of this statement. That is long enough,
    // because the controller is fully built inside the call.
    auto controller = makePonyController(readPonyRig(root, *id), stage);
    auto& animator = ensureComponent<eng::Animator>(root);
    animator.setController(controller);
    return &animator;
}

void attachPlayAnimation(int ponyscene) {
    // Without a root there is nothing to attach to, so the scene is left as it was and one log
    // line tells why.
    eng::Object* root = findPonyRoot(ponyscene);
    if (!root) {
        eng::logWarning("attachPlayAnimation: no pony root for pony " + std::to_string(ponyscene) +
                        "; the pony stays still");
        return;
    }
    // Can be null when the number has no PonyId; the voice and PlayAnimation are still attached
    // then, with a null animator.
    eng::Animator* animator = addPonyAnimator(*root, ponyscene, PonyStage::Play);

    // The source must stay quiet until a voice clip is started on it, and a voice line must not
    // repeat, hence both switches off.
    auto& source = ensureComponent<eng::AudioSource>(*root);
    source.setPlayOnAwake(false);
    source.setLoop(false);
    // Missing clips are counted into a single log line and do not stop the set-up.
    if (const int missing = addVoice(*root, ponyscene); missing > 0)
        eng::logWarning("attachPlayAnimation: " + std::to_string(missing) +
                        " voice clips are missing; they stay silent");

    // Attached after the animator because it needs the pointer made above.
    auto& play = ensureComponent<PlayAnimation>(*root);
    play.ani = animator;
    // The search includes inactive objects, so the loop object is found even if it is switched off
    // when the scene is built.
    play.blowaudio = eng::Object::findIncludingInactive("AudioLoop");
    // PlayAnimation gets a layer mask here, not a layer index.
    play.waterlayer = layers::mask(layers::Water);

    // Only KID has the apple, so the other ponies get neither Animation_Eve nor the hop.
    if (ponyscene == ponyscenes::KID) {
        auto& eve = ensureComponent<Animation_Eve>(*root);
        eve.apple = eng::Object::findIncludingInactive("kidapple");
        // The apple may be absent from the scene; Animation_Eve is then left with an empty
        // reference and no hop is made.
        if (eng::Object* apple = eve.apple.get())
            giveAppleItsHop(*apple);
    }
}

} // namespace ms::content
