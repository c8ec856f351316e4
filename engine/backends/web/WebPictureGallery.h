#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/PictureGallery.h"

namespace eng {

/// The picture gallery of the browser build: a photograph is offered as a download, named as the
/// desktop names its copies ("<title> <n>.jpg", numbered from 1). A page cannot see the downloads
/// folder, so the last number given is kept in the stored settings and the next copy takes the one after.
class WebPictureGallery : public PictureGallery {
  public:
    std::optional<std::string> addPicture(std::span<const std::uint8_t> jpeg, std::string_view title) override;

    /// Settings key of the last number given.
    static constexpr std::string_view kNumberKey = "WebPictureNumber";
};

} // namespace eng
