#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/parent_services/AppIdUtils.h"

namespace eng {
class Camera;
class Object;
} // namespace eng

namespace LarkhollowUtils {

class AppIconView;
class LHGateView;

// The parent area: a panel for adults that slides in from the right (Show) and out again (Close, or the
// Escape key), with our app icons, a more-apps page, a team page, outward links and a rate-us button.
// Every outward link except rate-us asks the gate first. The view only raises events (onClose, onApp,
// onShowRateUs, onMoreApps, onTeam, onNewsletter, onTeamSite, onFacebook, onTwitter, onYoutube); the
// ParentAreaMediator it adds before its first frame answers them. Its buttons send their operations by
// name (Show, Close, ShowRateUs, OnMoreApps, OnTeam, OnNewsletter, ..., HideTeam, HideMoreApps).
class ParentAreaView : public eng::Component {
    ENG_COMPONENT(ParentAreaView)
  public:
    using Action = std::function<void()>;

    /// Slide time in seconds.
    static constexpr float UI_TRANSITION_DURATION = 0.75f;

    ParentAreaView() = default;
    /// A copy has the original's settings and references, and no subscribers.
    ParentAreaView(const ParentAreaView& other);

    static void bindMessages(eng::MessageTable<ParentAreaView>& t);
    void remapReferences(const eng::CloneMap& map) override;
    void start() override;
    void update() override;

    void Show();
    void Close();
    void ShowRateUs();
    void OnApp(AppId id);
    void OnMoreApps();
    void OnTeam();
    void OnNewsletter();
    void OnTeamSite();
    void OnFacebook();
    void OnTwitter();
    void OnYoutube();
    void ShowGateAndContinueWith(Action continueAction);
    void ShowTeam();
    void HideTeam();
    void ShowMoreApps();
    void HideMoreApps();
    void ShowContent(Action onFinished);
    void HideContent(Action onFinished);
    void SlideIn(eng::Object* item, Action onFinished);
    void SlideOut(eng::Object* item, Action onFinished);
    void Setup();

    /// How far the panel slides: the width of the view its camera shows, in world units.
    float SlideDistance() const;

    eng::Signal<> onClose;
    eng::Signal<> onShowRateUs;
    eng::Signal<> onMoreApps;
    eng::Signal<> onNewsletter;
    eng::Signal<> onTeam;
    eng::Signal<> onFacebook;
    eng::Signal<> onTwitter;
    eng::Signal<> onYoutube;
    eng::Signal<> onTeamSite;
    eng::Signal<AppId> onApp;
    eng::Handle<eng::Object> content;
    eng::Handle<LHGateView> parentGate;
    std::vector<eng::Handle<AppIconView>> appIcons;
    eng::Handle<eng::Object> moreAppsScreen;
    eng::Handle<eng::Object> teamScreen;
    AppId appId = AppId::ManeStreet;
    bool initializeLocalizations = false;
    bool isVisible = false;
    /// The camera that shows the panel (the screen's own); the main camera when unset.
    eng::Handle<eng::Camera> screenCamera;

  private:
    void gated(eng::Signal<> ParentAreaView::*event);
    eng::Vec3 restingPosition(eng::Object& item);

    std::vector<eng::Connection> iconConnections_;
    std::vector<std::pair<eng::Handle<eng::Object>, eng::Vec3>> restingPositions_;
};

} // namespace LarkhollowUtils
