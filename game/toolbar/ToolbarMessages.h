#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the toolbar and tool-handling components.
namespace msg {

// Toolbar paging (ToolBarControl on "PageRoot").
ENG_MESSAGE(ToolBarActive);
ENG_MESSAGE(ToolBarStop);
ENG_MESSAGE(SwitchPhoto);
ENG_MESSAGE(SetToolBarState);
ENG_MESSAGE(ChangeDelayKey);

// Tool selection (SelectTools on "Toolbar").
ENG_MESSAGE(MoveToolbarFast);
ENG_MESSAGE(UpWithRotation);
ENG_MESSAGE(SendMessageToColor);
ENG_MESSAGE(MoveToolCutHair);
ENG_MESSAGE(ShowColors); // int argument: the colour slot

// Play-scene buttons (UI_Btn on "A_StaticObj").
ENG_MESSAGE(EnterPhoto);
ENG_MESSAGE(ExitPhoto);
ENG_MESSAGE(ShowCamHomeBt);
ENG_MESSAGE(UI_GoSpecial);
ENG_MESSAGE(OldGoMenu);
ENG_MESSAGE(GoMenu);
ENG_MESSAGE(PlayCameraAn);
ENG_MESSAGE(StopCameraAn);
ENG_MESSAGE(ScaleUp);
ENG_MESSAGE(ScaleDown);

// Colour swatch strip (its delayed DelayHide is the washing list's), and the pony colliders' switch.
ENG_MESSAGE(NewPosition);
ENG_MESSAGE(Hide);
ENG_MESSAGE(Delay);
ENG_MESSAGE(Moved);

// Stickers, rosettes and accessory icons.
ENG_MESSAGE(SelectGroup5);
ENG_MESSAGE(SelectFast);
ENG_MESSAGE(JustFall);
ENG_MESSAGE(WaterCloser);
ENG_MESSAGE(ChangeC);
ENG_MESSAGE(ChangeS);
ENG_MESSAGE(ChangeP);
ENG_MESSAGE(Moving);
ENG_MESSAGE(DesytoryGM);
ENG_MESSAGE(ShowNextIcon);
ENG_MESSAGE(HideGM);
ENG_MESSAGE(ShowNext);
// Delayed steps of a recreated sticker: the stored colour, scale and position are applied.
ENG_MESSAGE(ApplyLoadC);
ENG_MESSAGE(ApplyLoadS);
ENG_MESSAGE(ApplyLoadP);

} // namespace msg
