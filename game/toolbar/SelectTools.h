#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class TapSound;

// Turns taps on the toolbar icons into the current tool: the picked icon rises, grows and wiggles,
// its marker shows and the group remembers the tool. Pulls and quick taps on sticker and rosette
// icons come from ToolBarControl (TargetTool, ToolStickerSelect, ToolFallDown). Sends ToolBarActive
// and ToolBarStop to "PageRoot", NewPosition and Hide to the swatch strip, JustFall to a falling
// rosette; answers MoveToolbarFast and its own delayed calls.
class SelectTools : public eng::Component {
    ENG_COMPONENT(SelectTools)
  public:
    static void bindMessages(eng::MessageTable<SelectTools>& t);

    void start() override;
    void update() override;
    void lateUpdate() override;

    /// An upward pull out of the toolbar: worn accessory, leg tape, rosette or glitter sticker.
    void TargetTool();
    /// A quick tap on a glitter icon: chooses the glitter and its colour slot, makes no sticker.
    void ToolStickerSelect();
    /// A quick tap on a rosette icon: the rosette drops away and the next icon shows.
    void ToolFallDown();

    /// Slides the swatch strip in when it is hidden.
    void ShowColorGM();
    /// Asks the swatch strip to slide away when it is shown.
    void HideColorGM();
    /// Sends the slot in `sendtocolor` to the swatch strip.
    void SendMessageToColor();
    /// Shows the swatch strip and scrolls it to a slot a moment later.
    void ShowColors(int slot);
    /// Gives every strand without one a mesh collider built from its ribbon.
    void AddMesh();
    /// Destroys every strand's mesh collider.
    void RemoveMesh();
    /// Same as AddMesh.
    void MoveToolCutHair();
    /// Same as RemoveMesh.
    void MoveToolbarFast();
    /// No effect.
    void AddControl();
    /// No effect.
    void RemoveControl();

    // Icon highlight.
    void OtherIconSmall();
    void Bigger(eng::Object* icon);
    void Smaller(eng::Object* icon);
    void Smaller09(eng::Object* icon);
    void ColliderPosition();
    void ColliderPositionUp(eng::Object* icon);
    void ColliderPositionDown(eng::Object* icon);
    void Position();
    void Changeposition(eng::Object* icon);
    void ChangePositionOriginal(eng::Object* icon);
    void UpWithRotation();
    void UpWithRotate(eng::Object* icon);
    void RotationBack(eng::Object* icon);
    void DireationOriginal(eng::Object* icon);
    void RotationState();

    eng::RaycastHit hit;
    std::uint32_t toollayer = 0;
    eng::Handle<eng::Object> hitgm;
    eng::Handle<eng::Object> colors;
    std::vector<eng::Handle<eng::Object>> gm;
    std::array<eng::Handle<const eng::Object>, 6> E_STICKERSGLITTERS{};
    eng::Handle<eng::Object> e_sticker;
    std::array<eng::Handle<eng::Object>, 8> group4{};
    std::array<eng::Handle<const eng::Object>, 8> group4prefab{};
    int group4show = 10;
    int ishittoolbar4 = 0;
    int sendtocolor = 0;
    std::vector<eng::Handle<eng::Object>> group0;
    std::vector<eng::Handle<eng::Object>> group1;
    std::vector<eng::Handle<eng::Object>> group2;
    std::vector<eng::Handle<eng::Object>> group3;
    std::array<eng::Handle<eng::Object>, 14> group5{};
    eng::Handle<eng::Object> newtoolbar;
    eng::Handle<TapSound> tapsound;
    eng::Vec3 hitpoint;

  private:
    bool raycastTool();
    void pickIcon(int catalogueIndex);
    void showMarkers(int group, int shown);
    void startPick(eng::Object* icon, float scale, float y, float colliderY, int marker);
    const std::vector<eng::Handle<eng::Object>>* groupIcons(int group) const;
    eng::Object* iconNamed(int group, std::string_view name) const;
    void playTap(std::string_view name);
    void stopToolbar();
};
