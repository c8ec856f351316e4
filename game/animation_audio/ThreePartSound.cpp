/*
 * Runs a sound through its three stages, driven by the caller: Audio_S once, Audio_L each frame,
 * then Audio_Stop. IsplayIntro keeps the loop from being created again on later frames.
 */
#include "game/animation_audio/ThreePartSound.h"

#include "engine/audio/AudioSource.h"
#include "game/animation_audio/SoundObjects.h"

namespace {

constexpr float kIntroLife = 3.0f;
constexpr float kIntroEnd = 0.1f;
constexpr float kLoopEnd = 0.2f;
constexpr float kOutroLife = 5.0f;

} // namespace

void ThreePartSound::Audio_S() {
    Intro = sounds::create(parts_.intro);
    // The intro is removed after 3 s, so the hand-over has to come before then.
    sounds::destroy(Intro, kIntroLife);
}

void ThreePartSound::Audio_L() {
    if (!sounds::playing(Intro))
        return;
    // No null check is needed, since playing has just found this source.
    const eng::AudioSource* intro = sounds::source(Intro);
    audioTime = intro->clip()->length();
    clipTime = intro->time();
    Audiotime = audioTime - clipTime;
    // With a hand-over of 0.2, a 2 s intro at 1.85 s has 0.15 s left and passes.
    if (Audiotime > parts_.handOver || IsplayIntro)
        return;

    sounds::fade(Intro, 0.0f, parts_.introFadeOut);
    Loop = sounds::create(parts_.loop);
    if (eng::AudioSource* own = object().getComponent<eng::AudioSource>())
        own->setLoop(true);
    sounds::fade(Loop, parts_.loopVolume, parts_.loopFadeIn);
    IsplayIntro = true;
}

void ThreePartSound::Audio_Stop() {
    sounds::destroy(Intro, kIntroEnd);
    // The loop fades out over its last moment so it does not end with a click.
    sounds::fade(Loop, 0.0f, kLoopEnd);
    sounds::destroy(Loop, kLoopEnd);
    IsplayIntro = false;
    Outro = sounds::create(parts_.outro);
    if (parts_.playOutro)
        if (eng::AudioSource* s = sounds::source(Outro))
            s->play();
    sounds::destroy(Outro, kOutroLife);
}
