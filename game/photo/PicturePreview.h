#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// The framed preview of a booth photograph over a dark backdrop. "ShowPhotoFrame" shows the frame of
// the screen shape (NewPub::screenvalue 43, 32 or 169); a tap on the backdrop ("PicturePreviewBG")
// fades it out, gives the booth its tool back and destroys the preview.
class PicturePreview : public eng::Component {
    ENG_COMPONENT(PicturePreview)
  public:
    static void bindMessages(eng::MessageTable<PicturePreview>& t);

    /// How long the backdrop takes to fade out.
    static constexpr float kFadeOutTime = 0.5f;
    /// The preview is destroyed this long after the tap.
    static constexpr float kDestroyDelay = 0.6f;

    void update() override;
    void remapReferences(const eng::CloneMap& map) override;

    /// Shows the frame for the screen shape.
    void ShowPhotoFrame();
    /// Fades the backdrop out, hides the frames and lets the booth take taps again.
    void FadeOutPhoto();
    /// Destroys the preview after kDestroyDelay.
    void DestroySelf();

    eng::Handle<eng::Renderer> iPadFrame;
    eng::Handle<eng::Renderer> iphone4Frame;
    eng::Handle<eng::Renderer> iphone5Frame;
    /// Shared by every preview; nothing assigns it, so it holds no picture.
    static inline eng::Ref<eng::Texture> picture;
    eng::Handle<eng::Object> darkBG;
    eng::RaycastHit hit;
    std::uint32_t layerUI = 0;

  private:
    bool closing_ = false;
};
