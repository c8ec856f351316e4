#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ToolAudio;

// The grass on the pony and the sparkle of a clean pony: the brush picks off the grass under the
// pointer, and when the child lets go with the last dirt patch and the last grass gone, a sparkle
// with its sound plays once. One per scene. Answers its own delayed call ToPlaysparkel.
class DirtyHide : public eng::Component {
    ENG_COMPONENT(DirtyHide)
  public:
    static void bindMessages(eng::MessageTable<DirtyHide>& t);

    eng::Handle<ToolAudio> m_ToolAudio;
    /// The sparkle has played.
    bool onetime = false;
    /// Template of a sound object that plays the sparkle sound.
    eng::Handle<const eng::Object> sparkelaudio;
    /// Template of the sparkle effect.
    eng::Handle<const eng::Object> sparkel;

    void start() override;
    void update() override;

    /// Plays the sparkle and its sound once; both go after 3.1 s.
    void ToPlaysparkel();
};
