#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// SPORTY's voice on the menu: the clip events of its menu animations (animBegin with "idle" or
// "happy") put the matching voice on the audio source of the pony's object and play it.
class MenuSportyPlay : public eng::Component {
    ENG_COMPONENT(MenuSportyPlay)
  public:
    static void bindMessages(eng::MessageTable<MenuSportyPlay>& t);

    /// A clip started: its voice plays ("idle", "happy"; any other name plays nothing).
    void animBegin(const std::string& nameAnim);
    /// A clip ended: nothing to do.
    void animEnd(const std::string& nameAnim);

    eng::Ref<eng::AudioClip> m_acIdle;
    eng::Ref<eng::AudioClip> m_acHappy;
};
