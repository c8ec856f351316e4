/*
 * Builds the parent banners from a small table and hands them to one BannerView. For each table
 * row the loop makes a picture with its touch box, two labels, an action button and a close cross,
 * then adds the banner to the view's list and hides it. The row index ties everything together: it
 * picks the artwork, the text keys, the button's message and the place in the list.
 */
#include "content/parent/BannerScreen.h"

#include <array>
#include <string>

#include "content/SceneKit.h"
#include "content/parent/ParentButton.h"
#include "content/parent/ParentUiKit.h"
#include "engine/scene/Object.h"
#include "game/parent_services/Banner.h"
#include "game/parent_services/BannerView.h"
#include "game/parent_services/ParentServicesMessages.h"
#include "game/parent_services/ParentServicesNames.h"

namespace ms::content {

namespace {

using eng::Object;

// Below the menu's buttons along the top and above the ponies' heads, clear of the hint arrow.
constexpr float kBannerY = 3.2f;
constexpr eng::Vec2 kBannerSize{14.5f, 3.77f};
constexpr float kBannerTextX = -2.3f;
constexpr float kBannerTextWidth = 8.4f;
constexpr float kBannerTitleY = 0.6f;
constexpr float kBannerTitleHeight = 0.95f;
constexpr float kBannerLineY = -0.55f;
constexpr float kBannerLineHeight = 0.66f;
// Positions inside a banner are measured from its middle. The button spans x 2.2 to 6.5, within
// the half width of 7.25.
constexpr eng::Vec2 kBannerButtonPos{4.35f, -0.55f};
constexpr eng::Vec2 kBannerButtonSize{4.3f, 1.4f};
constexpr eng::Vec2 kBannerClosePos{6.7f, 1.45f};
constexpr float kBannerCloseSize = 1.4f;

// The action is dereferenced for every row, so it must not be null; raising BannerCount without
// adding a row would leave a null one at the end.
struct BannerEntry {
    const eng::Message* action;
    eng::Color titleColour;
};
// In rotation order: our other apps (behind the gate), rate us (no gate), our newest game (behind the gate).
constexpr std::array<BannerEntry, parent_names::BannerCount> kBannerSet{{
    {&msg::OnMoreApps, {0.69f, 0.13f, 0.42f, 1}},
    {&msg::OnRateUS, {0.6f, 0.3f, 0.02f, 1}},
    {&msg::OnMoreApps, {0.12f, 0.35f, 0.62f, 1}},
}};

// Index 1 and part "title" give the banner prefix followed by "1.title", so reordering the rows
// also means renumbering the keys and pictures.
std::string bannerKey(int index, const char* part) {
    return std::string(parent_names::BannerPrefix) + std::to_string(index) + "." + part;
}

} // namespace

LarkhollowUtils::BannerView& buildBannerScreen(Object& parent, float z) {
    Object& screen = makeEmpty("Banners", &parent, {0, 0, z});
    auto& view = screen.addComponent<LarkhollowUtils::BannerView>();
    for (int i = 0; i < static_cast<int>(kBannerSet.size()); ++i) {
        const BannerEntry& entry = kBannerSet[static_cast<std::size_t>(i)];
        Object& b = makePicture("Banner" + std::to_string(i), &screen, {0, kBannerY, 0}, kBannerSize,
                                "parent/Banner_" + std::to_string(i));
        addBox(b, {}, kBannerSize, 0.5f);
        parentLabel("Title", b, {kBannerTextX, kBannerTitleY, -0.5f}, kBannerTitleHeight, entry.titleColour,
                    bannerKey(i, "title"), kBannerTextWidth);
        parentLabel("Line", b, {kBannerTextX, kBannerLineY, -0.5f}, kBannerLineHeight, kParentInk, bannerKey(i, "text"),
                    kBannerTextWidth);
        // The button and the cross sit at lower z than the banner's own box, in front of it, so
        // that box does not cover them.
        parentButton("ActionButton", b, {kBannerButtonPos.x, kBannerButtonPos.y, -1}, kBannerButtonSize,
                     "parent/Button_sun", *entry.action, bannerKey(i, "button"));
        Object& close = makePicture("CloseButton", &b, {kBannerClosePos.x, kBannerClosePos.y, -1.5f},
                                    {kBannerCloseSize, kBannerCloseSize}, "ui/Button_Cancel");
        addBox(close, {}, {kBannerCloseSize, kBannerCloseSize}, 0.5f);
        close.addComponent<ParentButton>(msg::Close);
        // Appended in loop order, so a position in view.banner equals the number in the banner's
        // name.
        view.banner.emplace_back(&b.addComponent<LarkhollowUtils::Banner>());
        b.setActive(false);
    }
    view.appId = LarkhollowUtils::AppId::ManeStreet;
    view.initializeLocalizations = true;
    return view;
}

} // namespace ms::content
