/*
 * Keeps JPEG bytes in the user's picture collection when copies are switched on, and can make such
 * a JPEG from the whole screen. The screenshot routine reads the finished frame, encodes it, waits
 * one frame and then uses the same saving call as other pictures.
 */
#include "game/photo/ImageSaver.h"

#include "engine/core/Log.h"
#include "engine/media/Image.h"
#include "engine/media/ImageCodec.h"
#include "engine/platform/PictureGallery.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Settings.h"
#include "engine/timing/Routine.h"

namespace {

constexpr int kScreenshotQuality = 75;

// Both strings are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
eng::Routine imageSaverScreenshot(std::string name, std::string description) {
    co_await eng::WaitForEndOfFrame{};
    eng::Image picture;
    eng::RenderSystem* renderer = eng::RenderSystem::current();
    if (!renderer || !renderer->readScreenBottomUp(picture)) {
        eng::logWarning("ImageSaver: the screen could not be read; no screenshot");
        co_return;
    }
    // The row order must match the bottom-up read above, or the picture would be stored upside
    // down.
    const auto jpeg = eng::encodeJpeg(picture, kScreenshotQuality, eng::RowOrder::BottomFirst);
    co_await eng::NextFrame{};
    const std::string where = ImageSaver::SaveImageToGallery(jpeg, name, description);
    if (!where.empty())
        eng::logInfo("Picture has been saved at:\n" + where);
}

} // namespace

bool ImageSaver::PicturesEnabled() {
    return eng::PictureGallery::current() && !eng::PictureGallery::switchedOff() &&
           eng::Settings::getInt(kPictureCopyKey, 1) != 0;
}

std::string ImageSaver::SaveImageToGallery(std::span<const std::uint8_t> a_Texture, std::string_view a_Title,
                                           std::string_view a_Description) {
    (void)a_Description; // a file copy has no place for it
    // PicturesEnabled also proves that a gallery exists, which the call below relies on.
    if (!PicturesEnabled() || a_Texture.empty())
        return {};
    auto where = eng::PictureGallery::current()->addPicture(a_Texture, a_Title);
    return where ? *where : std::string();
}

void ImageSaver::CaptureScreenshot(const std::string& name, const std::string& description) {
    startRoutine(imageSaverScreenshot(name, description));
}
