#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Renderer;
}
class WaterTargets;
class BatchedSprite;

// One water drop from the shower: it flies straight along its own -y as it was aimed (spinning as it
// goes) at 16 units per second and on its way tests itself against the pony by its random kind:
// handles of the strands (the hair droops and its foam washes out), dirt patches, the eye's foam, the
// body locators (foam and stickers), and the ground. A drop that hits something stops and splashes;
// every drop is gone after 2 s. Answers DestoryGm and ChangeImg (its splash frames, which it times
// itself) and its own delayed call SetTrue; sends "HairDown", "HideShampoo", "ShowNext_Water" and
// "WaterCloser".
class WaterShow : public eng::Component {
    ENG_COMPONENT(WaterShow)
  public:
    static void bindMessages(eng::MessageTable<WaterShow>& t);

    /// Splash frames.
    std::vector<eng::Ref<eng::Texture>> img;
    /// The next splash frame.
    int num = 0;
    /// The drop has hit something.
    bool ishit = false;
    /// The splash has started.
    bool firsthit = false;
    /// The pony's body-locator parent.
    eng::Handle<eng::Object> distancegm;
    /// The pony's eye.
    eng::Handle<eng::Object> eye;
    /// Number of body locators.
    int count = 0;
    /// The drop's random kind 0..21.
    int nochange = 0;

    void awake() override;
    void update() override;
    void lateUpdate() override;

    void DestoryGm();
    /// Shows the next splash frame; after the last one the drop goes.
    void ChangeImg();
    /// Marks the drop as hit (it touched the ground).
    void SetTrue();

  private:
    void hairTest(const WaterTargets& t, eng::Vec3 at);
    void dirtTest(const WaterTargets& t, eng::Vec3 at);
    void eyeTest(const WaterTargets& t, eng::Vec3 at);
    void locatorTest(const WaterTargets& t, eng::Vec3 at);
    void groundTest(eng::Vec3 at);

    bool groundCalled_ = false;
    eng::Handle<BatchedSprite> sprite_;  // the drop's picture in the shower's batch
    eng::Handle<eng::Renderer> picture_; // or its own renderer
    float born_ = 0.0f;
    eng::Vec3 heading_{0, -1, 0};
    eng::Quat aim_;
    float splashAt_ = -1.0f; // game time of the next splash frame; negative when none is due
};
