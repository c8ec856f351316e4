#include "game/flow/MenuPonyVoice.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

namespace menuponyvoice {

void animBegin(eng::Object& pony, const eng::Ref<eng::AudioClip>& idle, const eng::Ref<eng::AudioClip>& happy,
               std::string_view nameAnim) {
    auto* source = pony.getComponent<eng::AudioSource>();
    if (!source)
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
