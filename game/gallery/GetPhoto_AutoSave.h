#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "game/gallery/GalleryThumbnails.h"

// Loads the kept photographs of the data folder before the gallery's first frame: removes the
// booth's and the menu's scratch pictures, lists every "*.jpg" (in photograph-number order) and
// gives each a texture whose picture the thumbnails decode while its frame is near the view. Then
// sends "SetStart" to its own object, where Z_Gallery lays out the wall.
class GetPhoto_AutoSave : public eng::Component {
    ENG_COMPONENT(GetPhoto_AutoSave)
  public:
    void start() override;

    /// The photographs' file names in wall order: by the number they start with, then by name.
    static std::vector<std::string> listPhotographs();
    /// True when a is listed before b (see listPhotographs).
    static bool photographBefore(const std::string& a, const std::string& b);

    std::string folderpath;
    std::string sourcefile;
    std::vector<eng::Ref<eng::Texture>> photos;
    std::vector<eng::Ref<eng::Texture>> photosTemp;
    std::vector<std::string> photonames;
    std::vector<std::string> photonamesTemp;
    int count = 0;

    /// The decoded pictures behind photos.
    GalleryThumbnails thumbnails;
};
