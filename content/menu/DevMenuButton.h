#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace ms::content {

/// A tile of the developer menu: a press and release on its collider (by a pointer ray from the main
/// camera against the UI layer) opens its scene. The tile shrinks a little while it is held.
class DevMenuButton : public eng::Component {
    ENG_COMPONENT(DevMenuButton)
  public:
    DevMenuButton() = default;
    /// A tile that opens the named scene.
    explicit DevMenuButton(std::string sceneName) : scene(std::move(sceneName)) {}

    void update() override;

    /// The scene a tap opens.
    std::string scene;

  private:
    bool underPointer() const;

    bool pressed_ = false;
};

} // namespace ms::content
