#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/parent_services/AppIdUtils.h"

namespace LarkhollowUtils {

class ParentAreaView;

// Answers the events of the parent area's view: closing slides the panel out, the more-apps and team
// buttons slide their pages in, an app icon or rate-us opens a store page and the other links open our
// website, team page, social pages and video channel, all through the link opener. The addresses are
// stored settings; while none is stored, pages shipped with the game stand in.
class ParentAreaMediator : public eng::Component {
    ENG_COMPONENT(ParentAreaMediator)
  public:
    /// Stored-setting keys of the page addresses.
    static constexpr std::string_view NEWSLETTER_URL_SETTING = "ParentArea_newsletterLink";
    static constexpr std::string_view TEAM_URL_SETTING = "ParentArea_teamLink";
    static constexpr std::string_view FACEBOOK_URL_SETTING = "ParentArea_facebookLink";
    static constexpr std::string_view TWITTER_URL_SETTING = "ParentArea_twitterLink";
    static constexpr std::string_view YOUTUBE_URL_SETTING = "ParentArea_youtubeLink";

    ParentAreaMediator() = default;
    /// A copy serves no view until it is given one.
    ParentAreaMediator(const ParentAreaMediator& other) : eng::Component(other) {}

    /// Our website (the newsletter sign-up lives there).
    static std::string NEWSLETTER_URL();
    /// Our team page on the web.
    static std::string TEAM_URL();
    /// Our page on the social network of the "Facebook" button.
    static std::string FACEBOOK_URL();
    /// Our page on the short-message network of the "Twitter" button.
    static std::string TWITTER_URL();
    /// Our video channel.
    static std::string YOUTUBE_URL();

    /// Subscribes the handlers to the view's events, then sets the view up.
    void Setup();

    void OnClose();
    void OnAppIconSelected(AppId appId);
    void OnShowRateUs();
    void OnMoreApps();
    void OnTeam();
    void OnNewsletter();
    void OnTeamSite();
    void OnFacebook();
    void OnTwitter();
    void OnYoutube();

    eng::Handle<ParentAreaView> parentAreaView;

  private:
    std::vector<eng::Connection> subscriptions_;
};

} // namespace LarkhollowUtils
