#pragma once

namespace eng {
class Object;
}

namespace LarkhollowUtils {
class BannerView;
}

namespace ms::content {

/// Builds the banner set under parent at depth z: an object "Banners" with the BannerView and three
/// hidden banners at the top of the view (our other apps, rate us, our newest game), each with its
/// localized title and line, an action button and a close cross. The caller gives the view its gate.
LarkhollowUtils::BannerView& buildBannerScreen(eng::Object& parent, float z);

} // namespace ms::content
