#include "game/flow/MenuPonyVoice.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

namespace menuponyvoice {

void animBegin(eng::Object& pony, const eng::Ref<eng::AudioClip>& idle, const eng::Ref<eng::AudioClip>& happy,
               std::string_view nameAnim) {
    auto* source = pony.getComponent<eng::AudioSource>();
    // A pony the menu has silenced (another one was chosen) stays quiet.
    if (!source || !source->isActiveAndEnabled())
        return;
    if (nameAnim == "idle")
        source->setClip(idle);
    else if (nameAnim == "happy")
        source->setClip(happy);
    else
        source->setClip(nullptr);
    source->play();
}

} // namespace menuponyvoice
