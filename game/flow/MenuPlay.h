#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/flow/MenuPlayLang.h"

namespace eng {
struct AsyncLoad;
}

namespace LarkhollowUtils {
class LHPromoButton;
class ParentAreaView;
} // namespace LarkhollowUtils

// The pony menu's controller, on the menu's scene object. A tap (a release within 20 pixels of its
// press) on a pony makes it happy and opens its play scene behind the fade; the gallery and credits
// buttons lead on, the more-apps button sends the parent to the store through the promo button; a drag
// or a tap on a target ends the hint arrow and the one automatic pan of the run. Escape quits unless the
// parent area shows. Answers FinishFadeToDark from "DarkObj", its own delayed calls autoMove, ToScene,
// loadNext and PlayBgAudio, and the native layer's CloseBuyOnLineBGCollider; sends TurnDark to
// "DarkObj", and GoToAppStore or CanControlButton up from the rating prompt's "RatingBG".
class MenuPlay : public eng::Component, public MenuPlayLanguage {
    ENG_COMPONENT(MenuPlay)
  public:
    static constexpr float kTapSlop = 20.0f; // pixels between press and release that still make a tap

    static void bindMessages(eng::MessageTable<MenuPlay>& t);

    void awake() override;
    void start() override;
    void update() override;

    /// 1 for screens near 4:3, 3 near 16:9, 2 for any other shape.
    static int getScreenType(int width, int height);
    /// getScreenType of the current screen.
    int getScreenType() const;
    /// Finds "audiobg" and plays its music.
    void PlayBgAudio();
    /// Silences every sound of the game.
    void StopGameAudio();
    /// Gives the game its sound back.
    void StartGameAudio();
    /// First half of the automatic pan: the camera's right edge onto the right border.
    void autoMove();
    /// Second half of the pan: back to the left border.
    void onMoveToEnd();
    /// Fades the hint arrow out.
    void fadeArrow();
    /// A trigger in the scene picked a pony: it is chosen 0.3 s later, unless one is already happy.
    void onTriggerHorse(eng::Object* goHorse);
    /// The chosen pony turns happy and the change of scene begins.
    void ToScene();
    /// Starts the held load of m_nameNextLevel and the fade to black (once per menu visit).
    void loadNext();
    /// The fade is black: the pending scene may replace the menu.
    void FinishFadeToDark();
    /// The menu has faded in: nothing to do (the fade object's answer needs a receiver).
    void FinishFadeToBright();
    /// The store list closed: sound, ponies' voices and taps come back.
    void Hide_Collider();
    /// The native layer closed its store sheet: "pass" or "not" go on to the rating prompt.
    void CloseBuyOnLineBGCollider(std::string close);

    bool activateMoreApps = false;
    eng::Handle<eng::Object> moreApps;
    eng::Handle<eng::Object> moreAppsCollider;
    bool enableInput = true;
    /// The parent area; while it is visible the quit key is left to it.
    eng::Handle<LarkhollowUtils::ParentAreaView> parentarea;
    eng::Vec3 m_posLastTouch;
    float m_spdDrag = 0;
    eng::Handle<eng::Object> m_goArrowMore;
    static bool s_bTouched;
    eng::Handle<eng::Object> m_goGallery;
    eng::Handle<eng::Object> goMoreApp;
    eng::Handle<eng::Object> m_goCredits;
    eng::Handle<eng::Object> m_goNext;
    eng::Handle<eng::Object> m_goGirly;
    eng::Handle<eng::Object> m_goSporty;
    eng::Handle<eng::Object> m_goHaflinger;
    eng::Handle<eng::Object> m_goNerd;
    eng::Handle<eng::Object> m_goKid;
    eng::Handle<eng::Object> bgaudio;
    static bool s_bLoading;
    bool m_bPlayHappy = false;
    static std::weak_ptr<eng::AsyncLoad> asyn;
    std::string m_nameNextLevel;
    std::string folderpath;
    eng::Handle<eng::Object> showimg;
    eng::Handle<eng::Object> collider_hitmoreapp;
    eng::Handle<LarkhollowUtils::LHPromoButton> promo;

    /// Set by the scene: true while a screen drawn above the menu (a banner, the parent area, a gate)
    /// has the pointer, so a press or release there is not the menu's.
    std::function<bool()> pointerTakenAbove;

  private:
    eng::Object* createInputBlocker();
    void setPonyVoices(bool on);
    void localize(std::string_view folder, std::string_view picture, std::string_view objectName);
    void onPress();
    void onRelease();
    void showFramedPicture();
    bool pointerIsTakenAbove() const;

    // The subscription to the promo button's close event; a copy of the menu starts unsubscribed.
    struct PromoLink {
        PromoLink() = default;
        PromoLink(const PromoLink&) {}
        PromoLink& operator=(const PromoLink&) {
            connection.reset();
            return *this;
        }
        eng::Connection connection;
    };
    PromoLink promoClosed_;
    bool pressTakenAbove_ = false; // the press went to a screen above, so its release does too
};
