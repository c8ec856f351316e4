#include "game/gallery/GetPhoto_AutoSave.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Object.h"
#include "engine/storage/Files.h"
#include "game/gallery/GalleryMessages.h"
#include "game/gallery/GalleryNames.h"

namespace {

// The number a photograph's name starts with ("10001girly.jpg" gives 10001), -1 when none.
long long photographNumberOf(const std::string& name) {
    constexpr std::size_t kMaxDigits = 18; // longer runs of digits still fit, and still sort
    long long n = -1;
    for (std::size_t k = 0; k < name.size() && k < kMaxDigits; ++k) {
        const char c = name[k];
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        n = (n < 0 ? 0 : n) * 10 + (c - '0');
    }
    return n;
}

} // namespace

void GetPhoto_AutoSave::start() {
    count = 0;
    folderpath = eng::Files::persistentDataPath();
    for (std::string_view scratch : {gallerynames::BoothScratch, gallerynames::MenuScratch})
        if (eng::Files::exists(scratch))
            eng::Files::deleteFile(scratch);

    photonames = listPhotographs();
    count = static_cast<int>(photonames.size());
    thumbnails.assign(eng::Files::dataFolder(), photonames);
    photos.clear();
    for (int i = 0; i < count; ++i)
        photos.push_back(thumbnails.texture(i));

    object().sendMessage(msg::SetStart);
}

bool GetPhoto_AutoSave::photographBefore(const std::string& a, const std::string& b) {
    const long long na = photographNumberOf(a);
    const long long nb = photographNumberOf(b);
    if (na != nb)
        return na < nb;
    return a < b;
}

std::vector<std::string> GetPhoto_AutoSave::listPhotographs() {
    std::vector<std::string> names = eng::Files::listFiles(gallerynames::PhotoPattern);
    // The folder's own order is whatever the file system gives; the wall keeps the order of taking.
    std::stable_sort(names.begin(), names.end(), photographBefore);
    return names;
}
