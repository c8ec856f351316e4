#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/parent_services/BannerModel.h"

namespace LarkhollowUtils {

class BannerView;

// Keeps the banner's model for its view: counts the home-screen start, lets the view pick and show the
// banner, and stores the counts; a shown banner is remembered as open, a closed one moves the rotation
// on. The more-apps button opens our developer page in the store, the rate button this app's page.
class BannerMediator : public eng::Component {
    ENG_COMPONENT(BannerMediator)
  public:
    BannerMediator() = default;
    /// A copy serves no view until it is given one.
    BannerMediator(const BannerMediator& other) : eng::Component(other) {}

    void Setup();
    void OnShowBanner();
    void OnClose();
    void OnMoreApps();
    void OnShowRateUs();

    eng::Handle<BannerView> bannerView;
    BannerModel model;

  private:
    std::vector<eng::Connection> subscriptions_;
};

} // namespace LarkhollowUtils
