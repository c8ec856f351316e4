#pragma once

namespace eng {
class Object;
}

// The photo booth's special-background props: the circus and carousel templates the booth copies into
// the scene, and the ponies' companion props hung hidden in each play scene.
namespace ms::content {

/// Fills a template root with the circus props: the podium under the pony and two swaying spotlights,
/// shown only while the circus picture is the backdrop.
void buildCircusProps(eng::Object& root);
/// Fills a template root with the carousel props: child 0 is the ride (platform, poles, roof, lights,
/// bobbing horses and the switch that rises beside the pony).
void buildCarouselProps(eng::Object& root);
/// Registers the two templates under their resource paths.
void registerSpecialPropTemplates();

/// Hangs the pony's companion props (hidden) in a freshly built play scene and registers the templates;
/// called by the play scene builder like the other hooks.
void attachPlayPhotoProps(int ponyscene);

} // namespace ms::content
