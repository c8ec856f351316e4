/*
 * Turns the events of the parent area's view into actions: some go back to the view as slides, the
 * others open an address through LinkOpener. Setup connects the handlers and then sets the view
 * up, and it needs parentAreaView to be assigned beforehand, as it does nothing without one. Apart
 * from the view handle and the connections no state is kept; addresses are looked up when a link
 * is pressed.
 */
#include "game/parent_services/ParentAreaMediator.h"

#include "game/parent_services/LinkOpener.h"
#include "game/parent_services/ParentAreaView.h"
#include "game/parent_services/StoredText.h"

namespace LarkhollowUtils {

// The setting is read on each call, and the second argument is the shipped page used while no
// address is stored.
std::string ParentAreaMediator::NEWSLETTER_URL() {
    return parent_settings::readText(NEWSLETTER_URL_SETTING, "page:website");
}
std::string ParentAreaMediator::TEAM_URL() { return parent_settings::readText(TEAM_URL_SETTING, "page:team"); }
std::string ParentAreaMediator::FACEBOOK_URL() {
    return parent_settings::readText(FACEBOOK_URL_SETTING, "page:social_page");
}
std::string ParentAreaMediator::TWITTER_URL() {
    return parent_settings::readText(TWITTER_URL_SETTING, "page:social_news");
}
std::string ParentAreaMediator::YOUTUBE_URL() {
    return parent_settings::readText(YOUTUBE_URL_SETTING, "page:video_channel");
}

void ParentAreaMediator::Setup() {
    ParentAreaView* view = parentAreaView.get();
    if (!view)
        return;
    // Starts the list afresh, so that after a repeated Setup it holds one connection per event
    // instead of two.
    subscriptions_.clear();
    eng::Handle<ParentAreaMediator> self = this;
    // Each handler reaches the mediator through its handle, so a raise during its destruction is harmless.
    auto bind = [&](eng::Signal<>& event, void (ParentAreaMediator::*handler)()) {
        subscriptions_.push_back(event.connect([self, handler] {
            if (ParentAreaMediator* m = self.get())
                (m->*handler)();
        }));
    };
    bind(view->onClose, &ParentAreaMediator::OnClose);
    // This event carries the id of the touched app, so it cannot go through bind, which takes
    // signals without arguments.
    subscriptions_.push_back(view->onApp.connect([self](AppId id) {
        if (ParentAreaMediator* m = self.get())
            m->OnAppIconSelected(id);
    }));
    bind(view->onShowRateUs, &ParentAreaMediator::OnShowRateUs);
    bind(view->onMoreApps, &ParentAreaMediator::OnMoreApps);
    bind(view->onTeam, &ParentAreaMediator::OnTeam);
    bind(view->onNewsletter, &ParentAreaMediator::OnNewsletter);
    bind(view->onTeamSite, &ParentAreaMediator::OnTeamSite);
    bind(view->onFacebook, &ParentAreaMediator::OnFacebook);
    bind(view->onTwitter, &ParentAreaMediator::OnTwitter);
    bind(view->onYoutube, &ParentAreaMediator::OnYoutube);
    // Comes last: the view collects its icons here, and their touches end in onApp, which by now
    // has its handler.
    view->Setup();
}

void ParentAreaMediator::OnClose() {
    // No follow-up action is needed; the view clears its own visible flag when the slide ends.
    if (ParentAreaView* v = parentAreaView.get())
        v->HideContent(nullptr);
}

// The view raises this event after its gate has let the parent through, so the page is opened
// without asking again.
void ParentAreaMediator::OnAppIconSelected(AppId appId) { LinkOpener::open(AppIdUtils::AppStoreURL(appId)); }

// The event names no app, so the page is that of the app set on the view.
void ParentAreaMediator::OnShowRateUs() {
    if (ParentAreaView* v = parentAreaView.get())
        LinkOpener::open(AppIdUtils::AppStoreURL(v->appId));
}

void ParentAreaMediator::OnMoreApps() {
    if (ParentAreaView* v = parentAreaView.get())
        v->ShowMoreApps();
}

void ParentAreaMediator::OnTeam() {
    if (ParentAreaView* v = parentAreaView.get())
        v->ShowTeam();
}

void ParentAreaMediator::OnNewsletter() { LinkOpener::open(NEWSLETTER_URL()); }
void ParentAreaMediator::OnTeamSite() { LinkOpener::open(TEAM_URL()); }
void ParentAreaMediator::OnFacebook() { LinkOpener::open(FACEBOOK_URL()); }
void ParentAreaMediator::OnTwitter() { LinkOpener::open(TWITTER_URL()); }
void ParentAreaMediator::OnYoutube() { LinkOpener::open(YOUTUBE_URL()); }

} // namespace LarkhollowUtils
