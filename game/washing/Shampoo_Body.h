#pragma once
#include <array>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ToolAudio;

// Shampoo on the pony's body and eye: while the shampoo is pressed, foam blobs gather on the body
// locators and the eye under the pointer (at most four each; the oldest goes when the pointer moves
// on); a press of the hair dryer blows the foam away ("HideShampoo" to the whole pony). One per scene.
class Shampoo_Body : public eng::Component {
    ENG_COMPONENT(Shampoo_Body)
  public:
    /// The four foam-blob templates.
    std::array<eng::Handle<const eng::Object>, 4> shampooprefabs{};
    /// Parent of the body locators.
    eng::Handle<eng::Object> bodyLocators;
    /// The eye (it holds only the foam in it).
    eng::Handle<eng::Object> eye;
    eng::Handle<ToolAudio> m_ToolAudio;

    void start() override;
    void update() override;

  private:
    void addFoam(eng::Object& holder, eng::Vec3 pointer);
};
