#include "engine/backends/web/WebPictureGallery.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace eng {

namespace {

// The bytes become a Blob that a hidden link with a download name offers; the link's address is given
// back some time after the browser has taken the file. 0 when the page could not start the download.
EM_JS(int, msWebOfferDownload, (const std::uint8_t* bytes, int length, const char* name), {
    try {
        var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {
            type:
                'image/jpeg'
        });
        var url = URL.createObjectURL(blob);
        var link = document.createElement('a');
        link.href = url;
        link.download = UTF8ToString(name);
        link.style.display = 'none';
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(
            function() { URL.revokeObjectURL(url); }, 60000);
        return 1;
    } catch (e) {
        console.warn('The photograph could not be offered as a download: ' + e);
        return 0;
    }
});

} // namespace

std::optional<std::string> WebPictureGallery::addPicture(std::span<const std::uint8_t> jpeg, std::string_view title) {
    if (jpeg.empty()) {
        logWarning("WebPictureGallery: an empty picture is not offered");
        return std::nullopt;
    }
    const int number = std::clamp(Settings::getInt(kNumberKey, 0), 0, std::numeric_limits<int>::max() - 1) + 1;
    const std::string name = std::string(title) + " " + std::to_string(number) + ".jpg";
    if (!msWebOfferDownload(jpeg.data(), static_cast<int>(jpeg.size()), name.c_str())) {
        logWarning("WebPictureGallery: \"" + name + "\" could not be offered as a download");
        return std::nullopt;
    }
    Settings::setInt(kNumberKey, number);
    Settings::save();
    return name;
}

} // namespace eng
