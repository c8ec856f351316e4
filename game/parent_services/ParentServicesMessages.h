#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the parent-services components: the number pad and close button of the parent
// gates send the first two; the gates send the third to themselves half a second after an answer; the
// buttons that carry a promo button send OpenStore and OpenSimpleGate; the buttons of the parent area and
// of the banner send the rest to their view (an app icon sends OnTouch to itself).
namespace msg {

ENG_MESSAGE(OnNumberClick);
ENG_MESSAGE(OnCloseClick);
ENG_MESSAGE(CheckResult);
ENG_MESSAGE(OpenStore);
ENG_MESSAGE(OpenSimpleGate);
ENG_MESSAGE(Show);
ENG_MESSAGE(Close);
ENG_MESSAGE(ShowRateUs);
ENG_MESSAGE(OnMoreApps);
ENG_MESSAGE(OnTeam);
ENG_MESSAGE(OnNewsletter);
ENG_MESSAGE(OnTeamSite);
ENG_MESSAGE(OnFacebook);
ENG_MESSAGE(OnTwitter);
ENG_MESSAGE(OnYoutube);
ENG_MESSAGE(HideTeam);
ENG_MESSAGE(HideMoreApps);
ENG_MESSAGE(OnTouch);
ENG_MESSAGE(OnRateUS);

} // namespace msg
