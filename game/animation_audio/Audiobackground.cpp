/*
 * Cross-fades between pieces of music, each held by its own handle. The later pieces go through
 * next, which needs the piece before to be playing, so the chain advances in order and a call out
 * of turn changes nothing. PlayCircusAudio is the way in and has no such condition.
 */
#include "game/animation_audio/Audiobackground.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/SoundObjects.h"

namespace {

constexpr std::string_view kCircus = "audiobackground/CIRCUS_SniffinCarouselGlue_55seconds";
constexpr std::string_view kSteppes = "audiobackground/STEPPES_NaughtySteppe_34seconds";
constexpr std::string_view kDesert = "audiobackground/DESERT_PonySaloonBrawl_59seconds";
constexpr std::string_view kSport = "audiobackground/SPORT_PonyLegWaxing_58seconds";
constexpr std::string_view kCarousel = "audiobackground/CAROUSEL_CarouselGlueORGAN_55seconds";

constexpr float kFadeOut = 0.2f;
// Must stay longer than kFadeOut, or the object would go before its fade has ended.
constexpr float kRemoveAfter = 1.0f;
constexpr float kFadeIn = 0.5f;
constexpr float kFullVolume = 1.0f;
constexpr float kCarouselVolume = 0.8f;

// Fades a playing piece out and stops it once it is silent.
void fadeOutAndStop(const eng::Handle<eng::Object>& music) {
    eng::Object* o = sounds::live(music);
    if (!o)
        return;
    // The callback keeps a handle instead of the raw pointer, because the object may be gone when
    // the tween completes.
    eng::Handle<eng::Object> h(o);
    eng::Tween::volume(o, 0.0f, kFadeOut).onComplete([h] { sounds::stop(h); });
}

} // namespace

void Audiobackground::start(eng::Handle<eng::Object>& music, std::string_view path, float volume) {
    if (eng::AudioSource* s = sounds::replace(music, path) ? sounds::source(music) : nullptr)
        s->play();
    sounds::fade(music, volume, kFadeIn);
}

void Audiobackground::next(eng::Handle<eng::Object>& previous, eng::Handle<eng::Object>& music, std::string_view path,
                           float volume) {
    // For example, PlayDesertAudio during the circus music finds steppesaudio not playing and
    // returns, so the circus music goes on.
    if (!sounds::playing(previous))
        return;
    fadeOutAndStop(previous);
    sounds::destroy(previous, kRemoveAfter);
    start(music, path, volume);
}

void Audiobackground::PlayCircusAudio() {
    // Unlike next, this stops the old piece without scheduling the removal of its object.
    if (sounds::playing(carouselaudio))
        fadeOutAndStop(carouselaudio);
    start(circusaudio, kCircus, kFullVolume);
}

void Audiobackground::PlaySteppesAudio() { next(circusaudio, steppesaudio, kSteppes, kFullVolume); }
void Audiobackground::PlayDesertAudio() { next(steppesaudio, desertaudio, kDesert, kFullVolume); }
void Audiobackground::PlaySportAudio() { next(desertaudio, sportaudio, kSport, kFullVolume); }
void Audiobackground::PlayCarouselAudio() { next(sportaudio, carouselaudio, kCarousel, kCarouselVolume); }

void Audiobackground::Reback() {
    for (eng::Handle<eng::Object>* music : {&sportaudio, &circusaudio, &desertaudio, &carouselaudio, &steppesaudio}) {
        if (!sounds::playing(*music))
            continue;
        // No stop callback is needed here, as the delayed destroy ends the piece after its fade.
        sounds::fade(*music, 0.0f, kFadeOut);
        sounds::destroy(*music, kRemoveAfter);
    }
}
