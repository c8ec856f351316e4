#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/core/ToolNumbers.h"

// Pony identity and part names of the running play scene, plus the flags that carry intent from
// one scene to the next. Class-level state lives for the whole run; the component writes the
// running pony's identity and part names when it is created and has no other operation.
class Pub_FindName : public eng::Component {
    ENG_COMPONENT(Pub_FindName)
  public:
    void awake() override;

    /// Identifies the pony from a scene name and writes its part names; false when no pony matches.
    static bool identify(const std::string& sceneName);
    /// Puts every class-level field back to its application-start default (tests and restarts).
    static void resetDefaults();

    static inline int ToolNum_1 = tools::None;
    static inline int ToolNum_2 = tools::None;
    static inline int ToolNum_3 = tools::None;
    static inline int ToolNum_4 = tools::None;
    static inline int ponyscene = 0;

    static inline std::string body_neck = "_neck";
    static inline std::string body_body = "_body";
    static inline std::string body_tail = "_tail";
    static inline std::string body_bodyWhite = "_bodyWhite";
    static inline std::string body_thighWhite = "_thighWhite";
    static inline std::string body_thighWhiteBack = "_thighWhiteBack";
    static inline std::string body_Geo = "Geo";
    static inline std::string body_earback = "";
    static inline std::string body_ear = "";
    static inline std::string spot1 = "_neckSpotsWhite";
    static inline std::string spot2 = "_spotsMiddleNeck";
    static inline std::string spot3 = "_spotsWhitecopy2";
    static inline std::string spot4 = "_spotsMiddleBodyA";
    static inline std::string spot5 = "_spotsDarkcopy";
    static inline std::string spot6 = "_spotsMiddleBodyB";
    static inline std::string spot7 = "_thighSpotsDark";
    static inline std::string spot8 = "_thighSpotsMiddle";
    static inline std::string spot9 = "_thighSpotsWhite";
    static inline std::string backHoof = "_backHoof";
    static inline std::string backHoofback = "_backHoofBack";
    static inline std::string frontHoof = "_frontHoof";
    static inline std::string frontHoofback = "_frontHoofBack";
    static inline std::string frontleg = "_frontLeg";
    static inline std::string frontlegback = "_frontLegBack";
    static inline std::string backfoot = "_backFoot";
    static inline std::string backfootfback = "_backFootBack";
    static inline std::string thigh = "_thigh";
    static inline std::string thighback = "_thighBack";
    static inline std::string head = "_JawA";
    static inline std::string bodylocator = "BodyLocators";
    static inline std::string blanket = "Blanket";
    static inline std::string headstall = "Headstall";
    static inline std::string saddle = "Saddle";
    static inline std::string ponyname = "";
    static inline std::string ponyeye = "eyeloc";
    static inline std::string legff = "";
    static inline std::string legfb = "";
    static inline std::string legbf = "";
    static inline std::string legbb = "";

    static inline std::string autoloadname = "no";
    static inline bool isautoload = false;
    static inline bool needshowsparkel = true;
    static inline std::string syslanguage = "en";
    static inline std::string loadgalleryneme = "";
    static inline bool toolBarIsChange = false;
    static inline bool needautosave = true;
    static inline std::string gospecial = "nono";
    static inline int specialbg = 0;
    static inline int specialpb = 0;
    static inline int specialfilter = 0;
};
