#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/toolbar/ToolCatalogue.h"

class TapSound;
class ToolAudio;

// A saddle, blanket or headstall icon of the accessories page. Pulled up (SelectGroup5) it hides and
// hands out a dragged copy; dropped on the pony's accessory collider the matching worn object shows
// and the rest of its family hides, and the next icon of the stack shows. A quick tap (SelectFast)
// only lets a copy drop away and advances the stack. Sends ToolBarStop to "PageRoot"; answers
// ShowNextIcon, DesytoryGM and Moving.
class DragIconTool : public eng::Component {
    ENG_COMPONENT(DragIconTool)
  public:
    static void bindMessages(eng::MessageTable<DragIconTool>& t);

    /// Name of the pony's accessory drop collider.
    static constexpr std::string_view kDropArea = "Collider_F_ACCESSOIRES";
    /// A release less than this many pixels above the pull lets the copy fall and shows the next icon.
    static constexpr float kShortPull = 80.0f;

    void awake() override;
    void update() override;

    /// An upward pull out of the toolbar on the accessories page.
    void SelectGroup5();
    /// A quick tap on the accessories page.
    void SelectFast();
    /// Shows the next icon of the stack.
    void ShowNextIcon();
    /// Destroys the copy made by a quick tap.
    void DesytoryGM();
    /// Moves the dragged copy with the finger.
    void Moving();

    eng::RaycastHit hit;
    std::uint32_t toollayer = 0;
    std::uint32_t accessoires_layer = 0;
    eng::Vec3 position;
    eng::Vec3 temp;
    bool ishit = false;
    eng::Handle<eng::Object> movegm;
    eng::Handle<eng::Object> blankets;
    eng::Handle<eng::Object> nextgm;
    int thestate = 0;
    float mouse1y = 0;
    float mouse2y = 0;
    eng::Handle<eng::Object> newtoolbar;
    eng::Handle<ToolAudio> m_ToolAudio;
    eng::Handle<TapSound> tapsound;
    bool isclickfast = false;
    eng::Handle<const eng::Object> theprefab;
    eng::Handle<eng::Object> instangm;
    eng::Handle<eng::Object> instanupgm;

  private:
    const toolcat::AccessoryFamily* hitOwnIcon();
    void findServices();
    void released();
    void wear();
    void lose();
    void setIconShown(eng::Object& icon, bool on) const;
    void showNextGm(bool activate);
    void stopToolbar();
    void playTap(std::string_view name);
};
