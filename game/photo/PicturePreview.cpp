#include "game/photo/PicturePreview.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/ToolNumbers.h"
#include "game/photo/BoothNames.h"
#include "game/photo/PhotoMessages.h"

namespace {

constexpr int kPreviewScreen43 = 43;
constexpr int kPreviewScreen32 = 32;
constexpr int kPreviewScreen169 = 169;

void previewShowFrame(const eng::Handle<eng::Renderer>& frame, bool on) {
    eng::Renderer* r = frame.get();
    if (!r)
        return;
    // The frame's border hangs under the picture, so the whole frame object comes and goes with it.
    r->object().setActive(on);
    r->setEnabled(on);
}

} // namespace

void PicturePreview::bindMessages(eng::MessageTable<PicturePreview>& t) {
    t.on(msg::ShowPhotoFrame, &PicturePreview::ShowPhotoFrame);
}

void PicturePreview::remapReferences(const eng::CloneMap& map) {
    for (eng::Handle<eng::Renderer>* frame : {&iPadFrame, &iphone4Frame, &iphone5Frame}) {
        eng::Renderer* r = frame->get();
        eng::Object* copy = r ? map.map(&r->object()) : nullptr;
        *frame = copy ? copy->getComponent<eng::Renderer>() : nullptr;
    }
    darkBG = map.map(darkBG);
}

void PicturePreview::ShowPhotoFrame() {
    switch (NewPub::screenvalue) {
    case kPreviewScreen43:
        previewShowFrame(iPadFrame, true);
        break;
    case kPreviewScreen32:
        previewShowFrame(iphone4Frame, true);
        break;
    case kPreviewScreen169:
        previewShowFrame(iphone5Frame, true);
        break;
    default:
        return;
    }
    // The frames share the booth's photograph material; `picture` holds nothing, so the photograph
    // appears once the booth puts it on that material.
    if (eng::Renderer* r = iPadFrame.get(); r && r->sharedMaterial() && picture)
        r->sharedMaterial()->setMainTexture(picture);
}

void PicturePreview::update() {
    if (closing_ || !eng::Input::getMouseButtonDown(0))
        return;
    if (!play::raycastPointer(hit, eng::Physics::kInfinity, layerUI))
        return;
    if (eng::Object* o = hit.object(); o && o->name() == booth::kPreviewBackdrop)
        FadeOutPhoto();
}

void PicturePreview::FadeOutPhoto() {
    if (closing_)
        return;
    closing_ = true;
    if (eng::Object* bg = darkBG.get()) {
        eng::Tween::fade(bg, 0.0f, kFadeOutTime);
        if (eng::Object* c = bg->child(0))
            if (auto* col = c->getComponent<eng::Collider>())
                col->setEnabled(false);
    }
    // Every frame goes, whichever shape was shown: a frame left on would stay until the preview is gone.
    previewShowFrame(iPadFrame, false);
    previewShowFrame(iphone4Frame, false);
    previewShowFrame(iphone5Frame, false);
    DestroySelf();
    NewPub::toolnum = tools::PhotoBooth;
}

void PicturePreview::DestroySelf() { eng::Object::destroy(&object(), kDestroyDelay); }
