/*
 * Turns picture files into textures whose decoding is put off. loadTextureFile checks that the
 * file exists and stores a decoder; decodeImageFile reads the file later, possibly on a worker
 * thread, and registerTextureFileLoaders ties loading to Resources by extension.
 */
#include "engine/render/TextureLoaders.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/render/TextureImage.h"
#include "engine/storage/Resources.h"

namespace eng {

std::optional<Image> decodeImageFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        logWarning("loadTextureFile: cannot open \"" + file.string() + "\"");
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<Image> img = decodeImage(bytes);
    if (!img)
        logWarning("loadTextureFile: \"" + file.string() + "\" is not a readable picture");
    return img;
}

Ref<Texture> loadTextureFile(const std::filesystem::path& file) {
    std::error_code ec;
    // With an error code, a failing check gives false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        logWarning("loadTextureFile: cannot open \"" + file.string() + "\"");
        return nullptr;
    }
    auto t = Ref<Texture>::make();
    t->setName(file.stem().string());
    t->setKeepPixels(false);
    // The path is captured by value because the decoder can run after this function has returned.
    t->setPixelSource([file] { return decodeImageFile(file); });
    return t;
}

void registerTextureFileLoaders() {
    for (const char* ext : {"png", "jpg", "jpeg"})
        Resources::addFileLoader<Texture>(ext, [](const std::filesystem::path& p) { return loadTextureFile(p); });
}

} // namespace eng
