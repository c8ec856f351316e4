/*
 * Decides at each start whether a banner appears, and routes its buttons to signals. start() adds
 * the mediator, whose count comes back through Setup; CheckPopups then picks activeBanner, and
 * Setup shows it. From there activeBanner marks whether a banner is open: Close empties it, and
 * the button handlers end in Close. The store link first passes the parent gate, while the rate
 * button does not.
 */
#include "game/parent_services/BannerView.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/parent_services/Banner.h"
#include "game/parent_services/BannerMediator.h"
#include "game/parent_services/LHGateView.h"
#include "game/parent_services/LanguageHelper.h"
#include "game/parent_services/ParentRemap.h"
#include "game/parent_services/ParentServicesMessages.h"

namespace LarkhollowUtils {

// activeBanner is left out, so a copy has no open banner until its own CheckPopups picks one.
BannerView::BannerView(const BannerView& other)
    : eng::Component(other), banner(other.banner), bannerIndex(other.bannerIndex), parentGate(other.parentGate),
      appId(other.appId), initializeLocalizations(other.initializeLocalizations) {}

void BannerView::bindMessages(eng::MessageTable<BannerView>& t) {
    t.on(msg::Close, &BannerView::Close);
    t.on(msg::OnMoreApps, &BannerView::OnMoreApps);
    t.on(msg::OnRateUS, &BannerView::OnRateUS);
}

void BannerView::remapReferences(const eng::CloneMap& map) {
    for (auto& b : banner)
        parent_ui::remapComponent(b, map);
    parent_ui::remapComponent(parentGate, map);
}

void BannerView::start() {
    auto& mediator = object().addComponent<BannerMediator>();
    // The mediator reaches this view through the handle, so it is set before Setup runs.
    mediator.bannerView = this;
    mediator.Setup();
}

void BannerView::Setup(int gameStarts, bool alreadyActive) {
    if (initializeLocalizations)
        LanguageHelper::SetUpLocalization();
    CheckPopups(gameStarts, alreadyActive);
    if (Banner* b = activeBanner.get()) {
        b->Show(alreadyActive);
        onShowBanner.raise();
    }
}

// With the default of 5, start 10 picks a banner and start 7 picks none, unless one was left open
// (alreadyActive).
void BannerView::CheckPopups(int gameStarts, bool alreadyActive) {
    activeBanner = nullptr;
    if (gameStarts % HOMEVIEWS_FOR_BANNER != 0 && !alreadyActive)
        return;
    // A set of three banners accepts 0 to 2 and an empty set accepts nothing; otherwise
    // activeBanner stays empty and Setup shows nothing.
    if (bannerIndex < 0 || bannerIndex >= static_cast<int>(banner.size())) {
        eng::logError("[BannerView::CheckPopups] No banner number " + std::to_string(bannerIndex) + " in a set of " +
                      std::to_string(banner.size()));
        return;
    }
    activeBanner = banner[static_cast<std::size_t>(bannerIndex)];
}

void BannerView::Close() {
    // Only an open banner closes: a second tap on the cross while it lifts away must not skip a banner.
    Banner* b = activeBanner.get();
    if (!b)
        return;
    // Emptied before the signal, so a subscriber that calls Close again returns early; b still
    // serves for Hide.
    activeBanner = nullptr;
    onClose.raise();
    b->Hide();
}

void BannerView::OnRateUS() {
    onShowRateUs.raise();
    Close();
}

void BannerView::OnMoreApps() {
    // The gate answers later, when this view may be gone, so the callback holds a handle instead
    // of a raw this.
    eng::Handle<BannerView> self = this;
    ShowGateAndContinueWith([self] {
        if (BannerView* v = self.get())
            v->onMoreApps.raise();
    });
}

void BannerView::ShowGateAndContinueWith(Action continueAction) {
    LHGateView* gate = parentGate.get();
    if (!gate) {
        eng::logError("[BannerView] No parent gate; the link stays closed");
        return;
    }
    eng::Handle<BannerView> self = this;
    auto close = [self] {
        if (BannerView* v = self.get())
            v->Close();
    };
    // Only the success callback runs continueAction, and it does so before closing; failure and
    // cancel just close.
    gate->Show(
        [close, continueAction = std::move(continueAction)] {
            if (continueAction)
                continueAction();
            close();
        },
        close, close);
}

} // namespace LarkhollowUtils
