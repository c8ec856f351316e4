/*
 * Connects the banner view's signals to the stored banner model and to the store links. Setup
 * loads the model, counts the visit, hands the view its index and open state, and saves; showing
 * and closing then change the model and save at once. The open flag thus carries over to the next
 * Setup.
 */
#include "game/parent_services/BannerMediator.h"

#include "engine/core/Log.h"
#include "game/parent_services/AppIdUtils.h"
#include "game/parent_services/BannerView.h"
#include "game/parent_services/LinkOpener.h"

namespace LarkhollowUtils {

void BannerMediator::Setup() {
    BannerView* view = bannerView.get();
    if (!view)
        return;
    model = BannerModel();
    model.Load();
    model.homeScreenVisits += 1;
    eng::logInfo("Homescreen visits: " + std::to_string(model.homeScreenVisits));
    if (model.bannerAt == model.homeScreenVisits && !model.showBanner)
        return;

    // A set that lost banners in an update leaves a stored index past its end; the rotation starts over.
    const int count = static_cast<int>(view->banner.size());
    if (model.bannerIndex >= count && count > 0) {
        eng::logWarning("[BannerMediator::Setup] Stored bannerIndex = " + std::to_string(model.bannerIndex) +
                        " is past the set of " + std::to_string(count) + "; resetting it to 0");
        model.bannerIndex = 0;
    }
    view->bannerIndex = model.bannerIndex;

    subscriptions_.clear();
    eng::Handle<BannerMediator> self = this;
    auto bind = [&](eng::Signal<>& event, void (BannerMediator::*handler)()) {
        // The handler goes through a handle, so a signal raised after this component is gone does
        // nothing.
        subscriptions_.push_back(event.connect([self, handler] {
            if (BannerMediator* m = self.get())
                (m->*handler)();
        }));
    };
    bind(view->onMoreApps, &BannerMediator::OnMoreApps);
    bind(view->onShowRateUs, &BannerMediator::OnShowRateUs);
    bind(view->onClose, &BannerMediator::OnClose);
    bind(view->onShowBanner, &BannerMediator::OnShowBanner);

    // Comes after the binding, so that signals raised during the view's setup already find their
    // handlers.
    view->Setup(model.homeScreenVisits, model.showBanner);
    model.Save();
}

void BannerMediator::OnShowBanner() {
    model.showBanner = true;
    model.bannerAt = model.homeScreenVisits;
    model.Save();
}

void BannerMediator::OnClose() {
    BannerView* view = bannerView.get();
    const int count = view ? static_cast<int>(view->banner.size()) : 0;
    // Closing moves on to the next banner and wraps: in a set of 3, index 2 becomes (2 + 1) % 3 =
    // 0. The count test keeps an empty set or a missing view from dividing by zero.
    model.bannerIndex = count > 0 ? (model.bannerIndex + 1) % count : 0;
    if (view)
        view->bannerIndex = model.bannerIndex;
    model.showBanner = false;
    model.Save();
}

// None is number 0, outside the table's 1 to 28, so AppStoreURL answers with the developer page.
void BannerMediator::OnMoreApps() { LinkOpener::open(AppIdUtils::AppStoreURL(AppId::None)); }

void BannerMediator::OnShowRateUs() {
    if (BannerView* view = bannerView.get())
        LinkOpener::open(AppIdUtils::AppStoreURL(view->appId));
}

} // namespace LarkhollowUtils
