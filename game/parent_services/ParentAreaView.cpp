/*
 * Runs the panel of the parent area: it takes button messages and icon touches, raises them as
 * signals, and slides the content and its two pages in and out. The work goes in a circle: start
 * adds a mediator, which subscribes to the signals and calls Setup here, and later answers an
 * event by calling HideContent, ShowTeam or ShowMoreApps. App icons and the outside links in gated
 * raise their signal from an action handed to the gate. Callbacks that outlive a call hold
 * handles, since the view or a page may be gone by then.
 */
#include "game/parent_services/ParentAreaView.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/parent_services/AppIconView.h"
#include "game/parent_services/LHGateView.h"
#include "game/parent_services/LanguageHelper.h"
#include "game/parent_services/ParentAreaMediator.h"
#include "game/parent_services/ParentRemap.h"
#include "game/parent_services/ParentServicesMessages.h"

namespace LarkhollowUtils {

// Signals, icon connections and remembered resting positions are left out, so a copy starts
// without subscribers and learns the positions of its own items.
ParentAreaView::ParentAreaView(const ParentAreaView& other)
    : eng::Component(other), content(other.content), parentGate(other.parentGate), appIcons(other.appIcons),
      moreAppsScreen(other.moreAppsScreen), teamScreen(other.teamScreen), appId(other.appId),
      initializeLocalizations(other.initializeLocalizations), isVisible(other.isVisible),
      screenCamera(other.screenCamera) {}

void ParentAreaView::bindMessages(eng::MessageTable<ParentAreaView>& t) {
    t.on(msg::Show, &ParentAreaView::Show);
    t.on(msg::Close, &ParentAreaView::Close);
    t.on(msg::ShowRateUs, &ParentAreaView::ShowRateUs);
    t.on(msg::OnMoreApps, &ParentAreaView::OnMoreApps);
    t.on(msg::OnTeam, &ParentAreaView::OnTeam);
    t.on(msg::OnNewsletter, &ParentAreaView::OnNewsletter);
    t.on(msg::OnTeamSite, &ParentAreaView::OnTeamSite);
    t.on(msg::OnFacebook, &ParentAreaView::OnFacebook);
    t.on(msg::OnTwitter, &ParentAreaView::OnTwitter);
    t.on(msg::OnYoutube, &ParentAreaView::OnYoutube);
    t.on(msg::HideTeam, &ParentAreaView::HideTeam);
    t.on(msg::HideMoreApps, &ParentAreaView::HideMoreApps);
}

// The copied handles still name the original's objects; here they are exchanged for their clones,
// so that a cloned panel does not slide the original's pages.
void ParentAreaView::remapReferences(const eng::CloneMap& map) {
    content = map.map(content);
    moreAppsScreen = map.map(moreAppsScreen);
    teamScreen = map.map(teamScreen);
    parent_ui::remapComponent(parentGate, map);
    parent_ui::remapComponent(screenCamera, map);
    appIcons.clear(); // collected again by Setup
}

void ParentAreaView::start() {
    auto& mediator = object().addComponent<ParentAreaMediator>();
    // Must be set before the mediator's Setup, which returns at once without a view and would
    // leave every button unanswered.
    mediator.parentAreaView = this;
    mediator.Setup();
}

void ParentAreaView::update() {
    if (eng::Input::getKeyDown(eng::KeyCode::Escape))
        Close();
}

void ParentAreaView::Setup() {
    if (initializeLocalizations)
        LanguageHelper::SetUpLocalization();
    // Both lists are rebuilt from scratch, so a second Setup does not list an icon twice.
    iconConnections_.clear();
    appIcons.clear();
    for (AppIconView* icon : object().getComponentsInChildren<AppIconView>(true)) {
        appIcons.emplace_back(icon);
        eng::Handle<ParentAreaView> self = this;
        iconConnections_.push_back(icon->onTouch.connect([self](AppId id) {
            if (ParentAreaView* v = self.get())
                v->OnApp(id);
        }));
    }
}

// The flag stays set until a slide-out has finished, so a Show that arrives while the panel is
// still leaving is ignored.
void ParentAreaView::Show() {
    if (isVisible)
        return;
    ShowContent(nullptr);
}

// Does not move the panel itself: the mediator answers the signal with HideContent.
void ParentAreaView::Close() { onClose.raise(); }

void ParentAreaView::ShowRateUs() { onShowRateUs.raise(); }

// The id is captured by value because the action runs later, when the gate calls it.
void ParentAreaView::OnApp(AppId id) {
    eng::Handle<ParentAreaView> self = this;
    ShowGateAndContinueWith([self, id] {
        if (ParentAreaView* v = self.get())
            v->onApp.raise(id);
    });
}

void ParentAreaView::OnMoreApps() { onMoreApps.raise(); }

void ParentAreaView::OnTeam() { onTeam.raise(); }

void ParentAreaView::OnNewsletter() { gated(&ParentAreaView::onNewsletter); }

void ParentAreaView::OnTeamSite() { gated(&ParentAreaView::onTeamSite); }

void ParentAreaView::OnFacebook() { gated(&ParentAreaView::onFacebook); }

void ParentAreaView::OnTwitter() { gated(&ParentAreaView::onTwitter); }

void ParentAreaView::OnYoutube() { gated(&ParentAreaView::onYoutube); }

// Takes a pointer to member instead of a reference to the signal, so the signal is reached through
// the handle and is not touched once the view is gone.
void ParentAreaView::gated(eng::Signal<> ParentAreaView::*event) {
    eng::Handle<ParentAreaView> self = this;
    ShowGateAndContinueWith([self, event] {
        if (ParentAreaView* v = self.get())
            (v->*event).raise();
    });
}

void ParentAreaView::ShowGateAndContinueWith(Action continueAction) {
    LHGateView* gate = parentGate.get();
    // Without a gate the action is dropped rather than run, so a missing gate never opens a link.
    if (!gate) {
        eng::logError("[ParentAreaView] No parent gate; the link stays closed");
        return;
    }
    gate->Show(std::move(continueAction));
}

void ParentAreaView::ShowTeam() { SlideIn(teamScreen.get(), nullptr); }

void ParentAreaView::HideTeam() { SlideOut(teamScreen.get(), nullptr); }

void ParentAreaView::ShowMoreApps() { SlideIn(moreAppsScreen.get(), nullptr); }

void ParentAreaView::HideMoreApps() { SlideOut(moreAppsScreen.get(), nullptr); }

void ParentAreaView::ShowContent(Action onFinished) {
    // Set when the slide starts, not when it ends, so a second Show during the slide does nothing.
    isVisible = true;
    SlideIn(content.get(), std::move(onFinished));
}

// The caller's action runs before the flag is cleared, so a Show from inside it would still be
// ignored. It may also destroy the view, which is why the handle is checked after it.
void ParentAreaView::HideContent(Action onFinished) {
    eng::Handle<ParentAreaView> self = this;
    SlideOut(content.get(), [self, onFinished = std::move(onFinished)] {
        if (onFinished)
            onFinished();
        if (ParentAreaView* v = self.get())
            v->isVisible = false;
    });
}

// For an orthographic camera this is the view width in world units, for example 2 * 5 * 1.6 = 16
// with size 5 and aspect 1.6. Otherwise the screen width in pixels serves as the distance.
float ParentAreaView::SlideDistance() const {
    eng::Camera* cam = screenCamera.get();
    if (!cam)
        cam = eng::Camera::main();
    if (cam && cam->orthographic())
        return 2.0f * cam->orthographicSize() * cam->aspect();
    return static_cast<float>(eng::Screen::width());
}

eng::Vec3 ParentAreaView::restingPosition(eng::Object& item) {
    // The first position seen is the item's resting place: a slide that starts while another one of the
    // same item runs must not take the half-way point for it.
    for (auto& [handle, pos] : restingPositions_)
        if (handle.get() == &item)
            return pos;
    // Recorded at the first slide in either direction, so an item must stand at its resting place
    // until then; moving it later does not change the place it returns to.
    restingPositions_.emplace_back(&item, item.position());
    return item.position();
}

void ParentAreaView::SlideIn(eng::Object* item, Action onFinished) {
    // A missing item still completes, at once, so a caller waiting for the end is not left
    // hanging; HideContent relies on this to clear the flag.
    if (!item) {
        if (onFinished)
            onFinished();
        return;
    }
    const eng::Vec3 rest = restingPosition(*item);
    // The tween drives x alone, so y and z are put right here. With a resting x of 0 and a
    // distance of 16, x then runs from 16 to 0, passing slightly beyond 0 before it settles.
    item->setPosition(rest);
    item->setActive(true);
    eng::Tween::moveX(item, rest.x, UI_TRANSITION_DURATION)
        .from(rest.x + SlideDistance())
        .ease(eng::Ease::OutBack)
        .onComplete([onFinished = std::move(onFinished)] {
            if (onFinished)
                onFinished();
        });
}

void ParentAreaView::SlideOut(eng::Object* item, Action onFinished) {
    if (!item) {
        if (onFinished)
            onFinished();
        return;
    }
    const eng::Vec3 rest = restingPosition(*item);
    eng::Handle<eng::Object> moved = item;
    eng::Tween::moveX(item, rest.x + SlideDistance(), UI_TRANSITION_DURATION)
        .ease(eng::Ease::InBack)
        .onComplete([moved, rest, onFinished = std::move(onFinished)] {
            if (eng::Object* o = moved.get()) {
                // Once out of view the item goes back to its resting place and is switched off, so
                // while hidden it does not keep the offset of the slide.
                o->setPosition(rest);
                o->setActive(false);
            }
            // Runs even when the item was destroyed during the slide.
            if (onFinished)
                onFinished();
        });
}

} // namespace LarkhollowUtils
