#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// Puts a photograph into the user's own picture collection through the platform's gallery (on the
// desktop a copy in the Pictures folder, on the web a download). The booth photograph is handed to
// it; the stored setting "picturecopy" (1 on, 0 off) and the run's switch (--no-picture-copy) turn
// the copies off. CaptureScreenshot keeps the whole screen the same way.
class ImageSaver : public eng::Component {
    ENG_COMPONENT(ImageSaver)
  public:
    /// The stored setting that switches the copies (1 on, the default, 0 off).
    static constexpr std::string_view kPictureCopyKey = "picturecopy";
    /// The title the copies are named after.
    static constexpr std::string_view kPictureTitle = "Mane Street";

    /// True when copies are made: a gallery is installed, the run did not switch them off and the
    /// stored setting allows them.
    static bool PicturesEnabled();
    /// Hands a JPEG to the platform's gallery; returns where it went, or "" when it was not kept (switched
    /// off, no gallery, or the gallery failed and logged why).
    static std::string SaveImageToGallery(std::span<const std::uint8_t> a_Texture, std::string_view a_Title,
                                          std::string_view a_Description);
    /// Reads the whole screen at the end of this frame and keeps it as a JPEG through SaveImageToGallery.
    void CaptureScreenshot(const std::string& name, const std::string& description);
};
