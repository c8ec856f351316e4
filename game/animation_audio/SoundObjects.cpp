/*
 * Gives the sound players null-tolerant operations on handles. The queries and actions resolve a
 * handle through live, so an object already destroyed simply reads as silence. Creation goes
 * through create, whose null result callers may store and pass back in. The one state kept between
 * calls is the set of missing paths already logged.
 */
#include "game/animation_audio/SoundObjects.h"

#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tween.h"

namespace sounds {

eng::Object* create(std::string_view path) {
    if (eng::Object* o = eng::Resources::instantiate(path))
        return o;
    // Players ask again on every cut or stroke; one line per missing path is enough.
    static std::set<std::string, std::less<>> reported;
    // insert reports true just for a path not yet in the set, which limits the warning to its
    // first failure.
    if (reported.insert(std::string(path)).second)
        eng::logWarning("sounds: no sound object \"" + std::string(path) + "\"; playing nothing");
    return nullptr;
}

eng::Object* live(const eng::Handle<eng::Object>& h) {
    eng::Object* o = h.get();
    return o && !o->isDestroyed() ? o : nullptr;
}

eng::AudioSource* source(const eng::Handle<eng::Object>& h) {
    eng::Object* o = live(h);
    return o ? o->getComponent<eng::AudioSource>() : nullptr;
}

bool playing(const eng::Handle<eng::Object>& h) {
    eng::AudioSource* s = source(h);
    return s && s->isPlaying();
}

void stop(const eng::Handle<eng::Object>& h) {
    if (eng::AudioSource* s = source(h); s && s->isPlaying())
        s->stop();
}

void fade(const eng::Handle<eng::Object>& h, float to, float seconds) {
    if (eng::Object* o = live(h))
        eng::Tween::volume(o, to, seconds);
}

void destroy(const eng::Handle<eng::Object>& h, float delay) {
    if (eng::Object* o = live(h))
        eng::Object::destroy(o, delay);
}

eng::Object* replace(eng::Handle<eng::Object>& h, std::string_view path) {
    // The old object must go while h still names it; the assignment below overwrites h, with null
    // if creation failed.
    destroy(h);
    eng::Object* o = create(path);
    h = o;
    return o;
}

} // namespace sounds
