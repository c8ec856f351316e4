#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/parent_services/AppIdUtils.h"

namespace LarkhollowUtils {

class Banner;
class LHGateView;

// The cross-promotion banner of the home screen. Before its first frame it adds a BannerMediator, which
// counts the start and calls Setup: on every fifth start the next banner of the set slides in, and one
// left open is shown again at once. Its buttons send Close (the cross), OnMoreApps (the banner; asks the
// gate, and any answer or cancel closes the banner) and OnRateUS (rate button, no gate, then closes).
// Raises onShowBanner, onClose, onMoreApps and onShowRateUs for the mediator.
class BannerView : public eng::Component {
    ENG_COMPONENT(BannerView)
  public:
    using Action = std::function<void()>;

    /// A new banner opens on every start whose number is a multiple of this.
    static inline int HOMEVIEWS_FOR_BANNER = 5;

    BannerView() = default;
    /// A copy has the original's settings and references, and no subscribers.
    BannerView(const BannerView& other);

    static void bindMessages(eng::MessageTable<BannerView>& t);
    void remapReferences(const eng::CloneMap& map) override;
    void start() override;

    void Setup(int gameStarts, bool alreadyActive);
    void CheckPopups(int gameStarts, bool alreadyActive);
    void Close();
    void OnMoreApps();
    void OnRateUS();
    void ShowGateAndContinueWith(Action continueAction);

    std::vector<eng::Handle<Banner>> banner;
    int bannerIndex = 0;
    eng::Handle<LHGateView> parentGate;
    eng::Signal<> onMoreApps;
    eng::Signal<> onShowRateUs;
    eng::Signal<> onClose;
    eng::Signal<> onShowBanner;
    AppId appId = AppId::ManeStreet;
    bool initializeLocalizations = false;
    eng::Handle<Banner> activeBanner;
};

} // namespace LarkhollowUtils
