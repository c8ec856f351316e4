#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

// A foam blob: grows through its build-up frames when it is made, is wiped off by the sponge or the
// brush under the pointer, and fades away when washed or blown ("HideShampoo") or vanishes at once
// when the hair grows under it ("HideShampooNow"). Answers ChangeImg (its build-up frames, which
// it times itself) and its own delayed calls DelayHide and DestoryGm.
class ShampooShow : public eng::Component {
    ENG_COMPONENT(ShampooShow)
  public:
    static void bindMessages(eng::MessageTable<ShampooShow>& t);

    /// Build-up frames shown on the blob's material, one every 0.05 s.
    std::vector<eng::Ref<eng::Texture>> img;
    /// The next frame.
    int num = 0;
    /// No hide has started yet.
    bool first = true;

    void awake() override;
    void update() override;

    /// Starts the fade-out: after a short random wait the blob shrinks away; it is gone within 1 s.
    void HideShampoo();
    /// Destroys the blob at once.
    void HideShampooNow();
    /// Shows the next build-up frame; after the last one every pending call of the blob is cancelled.
    void ChangeImg();
    /// Shrinks the blob to nothing, then destroys it.
    void DelayHide();
    /// Destroys the blob.
    void DestoryGm();

  private:
    void scheduleRemoval();
    bool removalPending_ = false; // a DestoryGm call is pending
    float nextFrameAt_ = -1.0f;   // game time of the next build-up frame; negative when none is due
};
