// The photographs of the booth: the booth photograph behind the camera icon and the automatic
// photograph with its look document when the child keeps the pony on leaving.
#include <charconv>

#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureImage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/persistence/PersistenceMessages.h"
#include "game/photo/BoothNames.h"
#include "game/photo/ImageSaver.h"
#include "game/photo/PhotoMessages.h"
#include "game/photo/PhotoTools.h"
#include "game/photo/ScreenCaptureCamera.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

constexpr float kShotToolbarDownY = -3.0f;
constexpr float kShotToolbarMoveTime = 0.1f;
constexpr float kShotStartDelay = 0.05f;
constexpr float kShotOverDelay = 0.5f;
constexpr float kShotFlashAlpha = 0.5f;
constexpr float kShotFlashUpTime = 0.2f;
constexpr float kShotFlashDownTime = 0.3f;
constexpr std::string_view kShotNoGalleryPhoto = "no";

void shotSetActive(const eng::Handle<eng::Object>& h, bool on) {
    if (eng::Object* o = h.get())
        o->setActive(on);
}

// The photograph steps run on the capture camera when there is one: the booth hides the toolbar it
// hangs under (which would stop a routine of its own) and the exit dialog has hidden it already.
eng::Component& shotRunner(PhotoTools& tools) {
    if (ScreenCaptureCamera* cam = tools.screenCaptureCamera.get())
        return *cam;
    return tools;
}

} // namespace

void PhotoTools::CameraIconTapped() {
    if (isphoto)
        return;
    isphoto = true;
    for (eng::Object* o : {toolbar_nav.get(), &object()})
        if (o)
            eng::Tween::moveY(o, kShotToolbarDownY, kShotToolbarMoveTime).ease(eng::Ease::InQuart);
    invoke(msg::ToTakePhoto, kShotStartDelay);
    invoke(msg::HideToolBar, kShotStartDelay);
}

void PhotoTools::ToTakePhoto() {
    theswitch = eng::Object::find(booth::kCarouselSwitch);
    shotSetActive(theswitch, false);
    shotRunner(*this).startRoutine(SaveImage());
}

eng::Routine PhotoTools::SaveImage() {
    const eng::Handle<PhotoTools> self(this);
    shotSetActive(bt_home, false);
    if (ScreenCaptureCamera* cam = screenCaptureCamera.get())
        cam->arm();
    co_await eng::WaitForEndOfFrame{};
    if (!self)
        co_return;
    PhotoFlareShow();
    if (capture()) {
        const std::string name(booth::kBoothPhotoFile);
        if (eng::Files::writeAllBytes(name, jpeg_))
            photopath = eng::Files::persistentDataPath() + "/" + name;
        ImageSaver::SaveImageToGallery(jpeg_, ImageSaver::kPictureTitle, photonameadd);
    }
    invoke(msg::PhotoOver, kShotOverDelay);
    if (eng::Object* preview = eng::Resources::instantiate(picpreview))
        preview->sendMessage(msg::ShowPhotoFrame, {}, eng::SendOptions::DontRequireReceiver);
    else
        eng::logWarning("PhotoTools: no preview template \"" + picpreview + "\"");
}

void PhotoTools::PhotoOver() {
    showCapturedPicture();
    shotSetActive(bt_home, true);
    isphoto = false;
    ShowToolBar();
    for (eng::Object* o : {toolbar_nav.get(), &object()})
        if (o)
            eng::Tween::moveY(o, 0.0f, kShotToolbarMoveTime).ease(eng::Ease::OutCubic);
    shotSetActive(theswitch, true);
}

void PhotoTools::PhotoFlareShow() {
    eng::Object* flash = photobgwhite.get();
    if (!flash)
        return;
    eng::Tween::cancelAll(flash);
    eng::Tween::fade(flash, kShotFlashAlpha, kShotFlashUpTime)
        .ease(eng::Ease::OutQuint)
        .onComplete([self = eng::Handle<PhotoTools>(this)] {
            if (self)
                self->PhotoFlareHide();
        });
}

void PhotoTools::PhotoFlareHide() {
    if (eng::Object* flash = photobgwhite.get())
        eng::Tween::fade(flash, 0.0f, kShotFlashDownTime).ease(eng::Ease::InQuart);
}

void PhotoTools::TakePhotoAutoSave() {
    isphoto = true;
    shotRunner(*this).startRoutine(TakePhotoAutoSave02());
    shotSetActive(bt_camera, false);
    shotSetActive(bt_home, false);
    shotSetActive(toolbar_nav, false);
    shotSetActive(bt_water, false);
}

eng::Routine PhotoTools::TakePhotoAutoSave02() {
    const eng::Handle<PhotoTools> self(this);
    eng::logInfo("BILPPPP 01");
    if (ScreenCaptureCamera* cam = screenCaptureCamera.get())
        cam->arm();
    co_await eng::WaitForEndOfFrame{};
    if (!self)
        co_return;
    eng::logInfo("BILPPPP 02");
    const bool captured = capture();
    eng::logInfo("BILPPPP 03");
    if (captured) {
        const std::string name = nextAutoPhotoName();
        if (!name.empty() && writeAutoPhoto(name, jpeg_))
            eng::logInfo("BILPPPP 04");
    }
    invoke(msg::TakePhotoAutoSaveOver, kShotOverDelay);
}

void PhotoTools::TakePhotoAutoSaveOver() {
    showCapturedPicture();
    isphoto = false;
    // The scene is leaving: the buttons and the toolbar stay hidden until the menu comes.
    if (eng::Object* statics = eng::Object::find(names::A_StaticObj))
        statics->sendMessage(msg::OldGoMenu);
    else
        eng::logWarning("PhotoTools: no \"A_StaticObj\" to go to the menu with");
}

std::string PhotoTools::nextAutoPhotoName() const {
    const std::string& fromGallery = Pub_FindName::loadgalleryneme;
    if (!fromGallery.empty() && fromGallery != kShotNoGalleryPhoto) {
        // The name came from a file listing: it must stay a photograph directly in the data folder.
        auto checked = eng::Files::checkedFileName(fromGallery, "PhotoTools");
        if (checked && checked->size() > booth::kPhotoExtension.size() && checked->ends_with(booth::kPhotoExtension))
            return *checked;
        if (checked)
            eng::logWarning("PhotoTools: \"" + fromGallery + "\" is no photograph name; taking a new photograph");
    }
    const int n = eng::Settings::getInt(booth::kPhotoNumberKey, 0) + 1;
    eng::Settings::setInt(booth::kPhotoNumberKey, n);
    // The number is kept before any file is written, so a crash can skip a number but never give one twice.
    if (!eng::Settings::save())
        return {};
    return std::to_string(n) + photonameadd + std::string(booth::kPhotoExtension);
}

bool PhotoTools::writeAutoPhoto(const std::string& name, std::span<const std::uint8_t> jpeg) {
    if (!eng::Files::writeAllBytes(name, jpeg))
        return false;
    photopath = eng::Files::persistentDataPath() + "/" + name;
    writeLookDocument(photopath);
    return true;
}

std::vector<std::uint8_t> PhotoTools::encodePhoto(const eng::Image& bottomUp) {
    return eng::encodeJpeg(bottomUp, kPhotoQuality, eng::RowOrder::BottomFirst);
}

bool PhotoTools::capture() {
    jpeg_.clear();
    ScreenCaptureCamera* cam = screenCaptureCamera.get();
    if (!cam) {
        eng::logWarning("PhotoTools: no capture camera; no photograph");
        return false;
    }
    if (!cam->read(picture_))
        return false;
    jpeg_ = encodePhoto(picture_);
    if (jpeg_.empty()) {
        eng::logWarning("PhotoTools: the photograph could not be encoded");
        return false;
    }
    return true;
}

// The photograph material shows the latest capture (upright), as `tex`.
void PhotoTools::showCapturedPicture() {
    if (picture_.empty())
        return;
    eng::Image upright = picture_.withChannels(3);
    upright.flipVertically();
    tex = eng::imageToTexture(upright);
    if (picimg && tex)
        picimg->setMainTexture(tex);
    tex = {};
}

// The look writer sits on this object. The booth's page may be hidden under the toolbar while the
// photograph is taken, so its components are asked directly rather than by a message to the object.
void PhotoTools::writeLookDocument(const std::string& photoPath) {
    bool written = false;
    for (const auto& h : object().componentHandles())
        if (eng::Component* c = h.get(); c && !c->isDestroyed())
            written = c->receive(msg::GetPathSave.id, photoPath) || written;
    if (!written)
        eng::logWarning("PhotoTools: nothing writes the look document of " + photoPath);
}
