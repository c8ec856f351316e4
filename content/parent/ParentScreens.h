#pragma once

namespace eng {
class Object;
class World;
} // namespace eng

namespace LarkhollowUtils {
class BannerView;
class ParentAreaView;
} // namespace LarkhollowUtils

namespace ms::content {

/// What the parent screens put over a screen.
struct ParentScreensParts {
    LarkhollowUtils::ParentAreaView* parentArea = nullptr;
    LarkhollowUtils::BannerView* banners = nullptr;
};

/// Builds the parent screens under root, far from every scene's own cameras and seen by a camera of
/// their own above the scene's (below the gate screen): the "Grown-ups" button in the top-left corner,
/// the parent area with its more-apps and team pages, the set of three banners at the top, and one gate
/// panel in front of them all. Everything is on the UI layer; the button sends Show to the parent area.
ParentScreensParts buildParentScreens(eng::Object& root);

/// Registers the template "ParentScreens" (the screens above), the rating prompt in every app
/// language, and the scenes "ParentAreaDemo" (the menu backdrop with the parent screens, counting the
/// starts as the menu does), "BannerDemo" (the same, always as the fifth start, so the first banner
/// slides in) and "RatingDemo" (the menu backdrop with the rating prompt open).
void registerParentScreens(eng::World& world);

} // namespace ms::content
