#pragma once

// The gallery's object templates: the frames ("Gallery/" + screen prefix + shape), a wall section
// ("Gallery/GalleryElement") and a wallpaper tile ("Gallery/GalleryBackGround").
namespace ms::content {

/// Registers the gallery's templates with the resources.
void registerGalleryTemplates();

} // namespace ms::content
