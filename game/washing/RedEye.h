#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// The pony's eye turns red while foam is in it, or when the sponge is rubbed near it, and clears
// 6 s after the last foam has gone. Lives on the eye object, whose children are the foam blobs in the
// eye. Answers its own delayed call ChangeBack.
class RedEye : public eng::Component {
    ENG_COMPONENT(RedEye)
  public:
    static void bindMessages(eng::MessageTable<RedEye>& t);

    /// The eye parts whose picture is swapped.
    std::vector<eng::Handle<eng::Object>> whiteeye;
    /// The eye parts' own pictures, taken at start.
    std::vector<eng::Ref<eng::Texture>> tempwhite;
    /// Parallel to `whiteeye`: objects carrying the red-eye pictures.
    std::vector<eng::Handle<eng::Object>> redeye;

    void start() override;
    void update() override;

    /// Gives every eye part its own picture back.
    void ChangeBack();
    /// True while the eye shows the red picture.
    bool isRed() const;

  private:
    void turnRed();
};
