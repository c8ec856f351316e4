#include "content/gallery/GalleryTemplates.h"

#include <string>

#include "content/SceneKit.h"
#include "content/art/ArtLibrary.h"
#include "content/gallery/GalleryLayout.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/gallery/GalleryNames.h"
#include "game/gallery/Z_Gallery.h"
#include "game/gallery/Z_Gallery_Flame.h"

namespace ms::content {

namespace {

using eng::Object;
namespace gl = gallerylayout;
namespace gn = gallerynames;

// The moulding of each screen prefix: gilt for the decoration frames and 4:3 screens, white for
// 3:2 and honey wood for the wide screens.
constexpr const char* kMouldingStyles[] = {"gold", "white", "wood"};

// The ponies of the decoration frames, by the shape of the slot each hangs in.
struct GalleryDecoration {
    std::string_view shape;
    std::string_view picture; // also the picture's name, which chooses the pony
};
constexpr GalleryDecoration kGalleryDecorations[] = {
    {"FlameE", "sporty"}, {"FlameC", "girly"}, {"FlameA", "nerd"}, {"FlameG", "halfinger"}, {"FlameD", "kid"}};

constexpr eng::Vec3 kGalleryFlipY{0, 180, 0};

std::string_view galleryDecorationOf(std::string_view shape) {
    for (const GalleryDecoration& d : kGalleryDecorations)
        if (d.shape == shape)
            return d.picture;
    return {};
}

void buildGalleryFrame(Object& root, int prefix, const gl::FrameShape& shape) {
    if (prefix == 0 && shape.shape == "FlameA")
        root.setName(std::string(gn::IPad_FlameA));
    root.setTag(tags::GalleryBG);
    addBox(root, {}, shape.outer, gl::kFrameThickness);
    root.addComponent<Z_Gallery_Flame>();

    const eng::Vec2 opening = shape.outer - eng::Vec2{2.0f * gl::kFrameBorder, 2.0f * gl::kFrameBorder};
    // Decoration frames hang with the ipad templates, which show a pony; the others wait for a photograph.
    const std::string_view pony = prefix == 0 ? galleryDecorationOf(shape.shape) : std::string_view{};
    auto material = pictureMaterial(pony.empty() ? std::string() : "Gallery/Decoration/" + std::string(pony),
                                    eng::Color::white(), kOpaqueShader);
    if (!pony.empty()) {
        // Without the art the portrait is a plain picture, still named for its pony.
        auto tex = material->mainTexture();
        if (!tex) {
            tex = eng::Ref<eng::Texture>::make(1, 1, eng::TextureFormat::RGB24);
            tex->fill(eng::Color::white());
            material->setMainTexture(tex);
        }
        tex->setName(std::string(pony));
    }
    Object& picture = makeEmpty("Picture", &root, {0, 0, gl::kPictureZ});
    addQuad(picture, opening, material);

    Object& del = makePicture(std::string(gn::Delete_X), &picture,
                              {0.5f * opening.x - 0.2f, 0.5f * opening.y - 0.2f, gl::kDeleteZ - gl::kPictureZ},
                              {gl::kDeleteSize, gl::kDeleteSize}, "Gallery/Delete_X");
    addBox(del, {}, {gl::kDeleteSize, gl::kDeleteSize}, 0.2f);
    del.setActive(false);

    makePicture("Moulding", &root, {0, 0, gl::kMouldingZ}, shape.outer,
                std::string("Gallery/Frames/") + kMouldingStyles[prefix] + "_" + std::string(shape.shape));
}

// A wall section hangs under the right curtain (world axes); its face turns to the camera and runs
// from the section's origin along the wall, at the wall strips' depth. The layout's depths are in the
// wall root's axes, whose z the half turn points the other way: in the curtain's axes the strips lie
// at kCurtainZ - kWallStripZ, behind the curtain and the decorations as on the first section.
void buildGalleryElement(Object& root) {
    Object& face = makeEmpty("Face", &root, {0, 0, gl::kCurtainZ - gl::kWallStripZ});
    face.setLocalEulerAngles(kGalleryFlipY);
    const float mid = 0.5f * Z_Gallery::kSectionWidth;
    makePicture("Floor", &face, {mid, gl::kFloorY, 0}, gl::kFloorSize, "Gallery/Floor");
    makePicture("Rail", &face, {mid, gl::kRailY, 0}, gl::kRailSize, "Gallery/Rail");
}

void buildGalleryBackGround(Object& root) {
    root.setTag(tags::GalleryBG);
    addQuad(root, gl::kTileSize, pictureMaterial("Gallery/WallTile", eng::Color::white(), kOpaqueShader));
    addBox(root, {}, gl::kTileSize, 0.2f);
}

} // namespace

void registerGalleryTemplates() {
    for (int prefix = 0; prefix < static_cast<int>(gn::kPrefixes.size()); ++prefix)
        for (const gl::FrameShape& shape : gl::kFrameShapes)
            eng::Resources::addTemplate(std::string(gn::FrameFolder) +
                                            std::string(gn::kPrefixes[static_cast<std::size_t>(prefix)]) +
                                            std::string(shape.shape),
                                        [prefix, shape](Object& root) { buildGalleryFrame(root, prefix, shape); });
    eng::Resources::addTemplate(gn::GalleryElement, buildGalleryElement);
    eng::Resources::addTemplate(gn::GalleryBackGround, buildGalleryBackGround);
}

} // namespace ms::content
