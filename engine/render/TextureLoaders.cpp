#include "engine/render/TextureLoaders.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/render/TextureImage.h"
#include "engine/storage/Resources.h"

namespace eng {

Ref<Texture> loadTextureFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        logWarning("loadTextureFile: cannot open \"" + file.string() + "\"");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<Image> img = decodeImage(bytes);
    if (!img) {
        logWarning("loadTextureFile: \"" + file.string() + "\" is not a readable picture");
        return nullptr;
    }
    Ref<Texture> t = imageToTexture(*img);
    if (t)
        t->setName(file.stem().string());
    return t;
}

void registerTextureFileLoaders() {
    for (const char* ext : {"png", "jpg", "jpeg"})
        Resources::addFileLoader<Texture>(ext, [](const std::filesystem::path& p) { return loadTextureFile(p); });
}

} // namespace eng
