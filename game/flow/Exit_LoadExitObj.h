#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// On the play scene's filter camera: creates the localized exit dialog ("Exit/Exit_" + app language,
// the English one when there is none) when the play-scene buttons leave a changed pony.
class Exit_LoadExitObj : public eng::Component {
    ENG_COMPONENT(Exit_LoadExitObj)
  public:
    /// Creates the dialog; does nothing while one created here is still up.
    void LoadExit();

    eng::Handle<eng::Object> obj;
};
