#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/parent_services/AppIdUtils.h"

namespace LarkhollowUtils {

// One app icon of the parent area: its button sends OnTouch, which raises onTouch with the icon's app.
class AppIconView : public eng::Component {
    ENG_COMPONENT(AppIconView)
  public:
    AppIconView() = default;
    explicit AppIconView(AppId app) : id(app) {}
    /// A copy shows the same app and has no subscribers.
    AppIconView(const AppIconView& other) : eng::Component(other), id(other.id) {}

    static void bindMessages(eng::MessageTable<AppIconView>& t);
    void OnTouch();

    eng::Signal<AppId> onTouch;
    AppId id = AppId::None;
};

} // namespace LarkhollowUtils
