#pragma once
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// The music of the photo booth's special backgrounds, one sound object per piece. The booth steps
// through circus, steppe, desert, sport and carousel; each call ends only the piece before it, and
// Reback (background 0) fades out whatever still plays.
class Audiobackground : public eng::Component {
    ENG_COMPONENT(Audiobackground)
  public:
    eng::Handle<eng::Object> sportaudio;
    eng::Handle<eng::Object> circusaudio;
    eng::Handle<eng::Object> desertaudio;
    eng::Handle<eng::Object> steppesaudio;
    eng::Handle<eng::Object> carouselaudio;

    /// Background 1: ends the carousel music if it plays, then always starts the circus music.
    void PlayCircusAudio();
    /// Background 2: the steppe music, only when the circus music plays.
    void PlaySteppesAudio();
    /// Background 3: the desert music, only when the steppe music plays.
    void PlayDesertAudio();
    /// Background 4: the sport music, only when the desert music plays.
    void PlaySportAudio();
    /// Background 5: the carousel music, only when the sport music plays.
    void PlayCarouselAudio();
    /// Background 0: fades out and removes every piece that plays.
    void Reback();

  private:
    void next(eng::Handle<eng::Object>& previous, eng::Handle<eng::Object>& music, std::string_view path, float volume);
    void start(eng::Handle<eng::Object>& music, std::string_view path, float volume);
};
