/*
 * Assembles the parent screens as one object tree with its own camera. buildParentScreens makes
 * the camera and one gate panel, then the parent area and the banners, and gives both views that
 * same gate. Buttons find their view by sending messages up the tree, so where an object hangs
 * matters as much as where it is drawn. Depth decides what covers what and also who gets a tap,
 * because only the nearest collider under the pointer counts. The layer is set last, over the
 * finished tree.
 */
#include "content/parent/ParentScreens.h"

#include <array>
#include <string>

#include "content/SceneKit.h"
#include "content/parent/BannerScreen.h"
#include "content/parent/GateCanvas.h"
#include "content/parent/ParentButton.h"
#include "content/parent/ParentUiKit.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/core/Layers.h"
#include "game/parent_services/AppIconView.h"
#include "game/parent_services/AppIdUtils.h"
#include "game/parent_services/BannerView.h"
#include "game/parent_services/LHGateView.h"
#include "game/parent_services/ParentAreaView.h"
#include "game/parent_services/ParentServicesMessages.h"
#include "game/parent_services/ParentServicesNames.h"

namespace ms::content {

namespace {

using eng::Object;
using LarkhollowUtils::AppId;

// The screens live far from every scene's own cameras (and from the gate screen); their camera shows
// 20 units of height, so the sizes below are fractions of the screen height.
constexpr eng::Vec3 kParentOrigin{0.0f, 6000.0f, 0.0f};
constexpr float kParentHalfHeight = 10.0f;
constexpr float kParentCameraDepth = 90.0f; // above the scene, below the gate screen
// Depths from the camera: gate panel, parent area, the grown-ups button, banners.
constexpr float kParentGateZ = -20.0f;
// Smaller z is nearer to the camera, which stands at z -50. The dim at 6 behind this depth ends up
// at 16, still in front of the grown-ups button at 22 and the banners at 30, so the open area
// covers both.
constexpr float kParentContentZ = 10.0f;
constexpr float kParentButtonZ = 22.0f;
constexpr float kParentBannersZ = 30.0f;

// The grown-ups button sits in the top-left corner, under the menu's gallery button (whose bottom edge
// is 4.05 units below the top of this view).
constexpr eng::Vec2 kParentOpenSize{5.2f, 1.7f};
constexpr eng::Vec2 kParentOpenInset{0.9f, 4.6f};
constexpr eng::Color kParentDimColour{0.1f, 0.22f, 0.17f, 0.55f};
// With kParentPanelY the panel reaches from y -9.1 to 8.7 and 12.7 units to each side, so it still
// fits a 4:3 view, whose half width is 13.3.
constexpr eng::Vec2 kParentPanelSize{25.4f, 17.8f};
constexpr float kParentPanelY = -0.2f;
constexpr float kParentTitleY = 7.0f;
constexpr float kParentTitleHeight = 1.45f;
constexpr float kParentTitleWidth = 17.0f;
// The button is 2.2 units wide, so its corner comes to (12.1, 8.6), just inside the panel's corner
// at (12.7, 8.7).
constexpr eng::Vec2 kParentClosePos{11.0f, 7.5f};
constexpr float kParentCloseSize = 2.2f;
constexpr float kParentAppsHeadingY = 4.9f;
constexpr float kParentHeadingHeight = 0.9f;
constexpr float kParentIconY = 2.4f;
constexpr float kParentIconSize = 3.2f;
constexpr float kParentIconStep = 5.6f;
constexpr float kParentIconNameGap = 2.25f;
constexpr float kParentIconNameHeight = 0.62f;
constexpr eng::Vec2 kParentLinkSize{7.4f, 1.9f};
// Links are 7.4 wide, so 0.4 units stay free between columns, and the outer edges of three columns
// lie at 11.5, within the panel.
constexpr float kParentLinkStep = 7.8f;
constexpr int kParentLinkColumns = 3;
// Rows are 2.3 apart and links 1.9 high, which leaves 0.4 between them. The number of rows also
// caps the link table: three rows of three hold nine links, and a tenth would index past this
// array.
constexpr std::array<float, 3> kParentLinkRows{-2.0f, -4.3f, -6.6f};
// Relative to the content: a page's card ends up at -4, in front of the area's links at 0 and its
// close button at -1.
constexpr float kParentPageZ = -5.0f;
constexpr float kParentPageIconSize = 4.2f;
constexpr float kParentPageIconStep = 5.7f;
constexpr float kParentPageIconY = 1.8f;
constexpr float kParentPageButtonY = -5.4f;
constexpr float kParentTeamTextY = 1.4f;
constexpr float kParentTeamTextHeight = 0.85f;
constexpr float kParentTeamTextWidth = 21.0f;

struct ParentAppEntry {
    AppId id;
    const char* name;
    const char* title; // a proper name, the same in every language
};
// The first entry has to stay the app set as view.appId in buildParentArea, because the row of
// other apps skips index 0. The more-apps page shows the whole table.
constexpr std::array<ParentAppEntry, 4> kParentApps{{
    {AppId::ManeStreet, "mane_street", "Mane Street"},
    {AppId::PonyPicnic, "pony_picnic", "Pony Picnic"},
    {AppId::StableStars, "stable_stars", "Stable Stars"},
    {AppId::HoofBeatBand, "hoof_beat_band", "Hoof Beat Band"},
}};

// One row of the link table. The icon comes before the picture here, while parentButton takes the
// picture first.
struct ParentLinkEntry {
    const char* name;
    const eng::Message* message;
    std::string_view label;
    const char* icon;
    const char* picture;
};

// Makes a tappable app picture with its name below. AppIconView sits on the same object as the
// ParentButton, so the OnTouch message sent upwards meets it first.
void parentAppIcon(Object& parent, const ParentAppEntry& app, eng::Vec3 at, float size) {
    Object& icon =
        makePicture(std::string("App_") + app.name, &parent, at, {size, size}, std::string("parent/App_") + app.name);
    // The collider has to be on the object that carries the ParentButton, since a tap counts only
    // when the ray hits that very object.
    addBox(icon, {}, {size, size}, 0.5f);
    icon.addComponent<LarkhollowUtils::AppIconView>(app.id);
    icon.addComponent<ParentButton>(msg::OnTouch);
    // The name's width limit is size + 1.2, less than the distance between icons: 4.4 against 5.6
    // in the parent area, and 5.4 against 5.7 on the more-apps page.
    parentLabel("Name", icon, {0, -0.5f * size - 0.55f, -0.5f}, kParentIconNameHeight, kParentInk, {}, size + 1.2f)
        .setText(app.title);
}

// The card carries a collider although it has no button: it stops the pointer's ray, so controls
// behind it get no taps. Controls on the card need a smaller z than the card itself.
Object& parentCard(const std::string& name, Object& parent, float z) {
    Object& card = makePicture(name, &parent, {0, kParentPanelY, z}, kParentPanelSize, "parent/Parent_panel");
    addBox(card, {}, kParentPanelSize, 0.5f);
    return card;
}

Object& buildMoreAppsPage(Object& content) {
    // While this page is shown, its card covers the area's own links and close button, so the back
    // button is the way out of it.
    Object& page = makeEmpty("MoreAppsScreen", &content, {0, 0, kParentPageZ});
    parentCard("Panel", page, 1.0f);
    parentLabel("Title", page, {0, kParentTitleY, 0}, kParentTitleHeight, kParentHeadline,
                parent_names::ParentMoreAppsTitle, kParentTitleWidth);
    // Four icons centred on the page: i - 1.5 gives x = -8.55, -2.85, 2.85 and 8.55.
    for (std::size_t i = 0; i < kParentApps.size(); ++i)
        parentAppIcon(page, kParentApps[i], {(static_cast<float>(i) - 1.5f) * kParentPageIconStep, kParentPageIconY, 0},
                      kParentPageIconSize);
    parentButton("BackButton", page, {0, kParentPageButtonY, 0}, kParentLinkSize, "parent/Button_mint",
                 msg::HideMoreApps, parent_names::ParentBack, "parent/Link_back");
    return page;
}

Object& buildTeamPage(Object& content) {
    Object& page = makeEmpty("TeamScreen", &content, {0, 0, kParentPageZ});
    parentCard("Panel", page, 1.0f);
    parentLabel("Title", page, {0, kParentTitleY, 0}, kParentTitleHeight, kParentHeadline, parent_names::ParentTeam,
                kParentTitleWidth);
    makePicture("TeamPicture", &page, {0, 4.4f, 0}, {3.0f, 3.0f}, "parent/Link_team");
    parentLabel("Text", page, {0, kParentTeamTextY, 0}, kParentTeamTextHeight, kParentInk, parent_names::ParentTeamText,
                kParentTeamTextWidth);
    // The two buttons sit at x = -3.9 and 3.9, one link step apart, so the pair is centred.
    parentButton("BackButton", page, {-0.5f * kParentLinkStep, kParentPageButtonY, 0}, kParentLinkSize,
                 "parent/Button_mint", msg::HideTeam, parent_names::ParentBack, "parent/Link_back");
    parentButton("TeamSiteButton", page, {0.5f * kParentLinkStep, kParentPageButtonY, 0}, kParentLinkSize,
                 "parent/Button_mint", msg::OnTeamSite, parent_names::ParentTeamSite, "parent/Link_team");
    return page;
}

LarkhollowUtils::ParentAreaView& buildParentArea(Object& root, float halfWidth) {
    // The open button hangs here beside the content and not inside it, so it stays active while
    // the content is hidden.
    Object& areaObj = makeEmpty("ParentArea", &root);
    // The position is the button's centre, so half its size is added to the inset. In a 16:9 view
    // this gives x = -17.8 + 0.9 + 2.6 = -14.3 and y = 10 - 4.6 - 0.85 = 4.55.
    parentButton("ParentAreaButton", areaObj,
                 {-halfWidth + kParentOpenInset.x + 0.5f * kParentOpenSize.x,
                  kParentHalfHeight - kParentOpenInset.y - 0.5f * kParentOpenSize.y, kParentButtonZ},
                 kParentOpenSize, "parent/Button_mint", msg::Show, parent_names::ParentButton, "parent/Link_about");

    Object& content = makeEmpty("Content", &areaObj, {0, 0, kParentContentZ});
    parentDim("Dim", content, 6.0f, kParentDimColour);
    parentCard("Panel", content, 4.0f);
    parentLabel("Title", content, {0, kParentTitleY, 0}, kParentTitleHeight, kParentHeadline, parent_names::ParentTitle,
                kParentTitleWidth);
    // One unit nearer than the other controls of the content.
    Object& close = makePicture("CloseButton", &content, {kParentClosePos.x, kParentClosePos.y, -1},
                                {kParentCloseSize, kParentCloseSize}, "ui/Button_Cancel");
    addBox(close, {}, {kParentCloseSize, kParentCloseSize}, 0.5f);
    close.addComponent<ParentButton>(msg::Close);

    parentLabel("AppsHeading", content, {0, kParentAppsHeadingY, 0}, kParentHeadingHeight, kParentInk,
                parent_names::ParentApps, kParentTitleWidth);
    // Subtracting 2 centres indices 1 to 3 at x = -5.6, 0 and 5.6.
    for (std::size_t i = 1; i < kParentApps.size(); ++i) // our other apps
        parentAppIcon(content, kParentApps[i], {(static_cast<float>(i) - 2.0f) * kParentIconStep, kParentIconY, 0},
                      kParentIconSize);

    // Three to a row; the last row holds the video channel and rate-us, centred.
    const std::array<ParentLinkEntry, 8> links{{
        {"MoreAppsButton", &msg::OnMoreApps, parent_names::ParentMoreApps, "parent/Link_more", "parent/Button_mint"},
        {"TeamButton", &msg::OnTeam, parent_names::ParentTeam, "parent/Link_about", "parent/Button_mint"},
        {"WebsiteButton", &msg::OnNewsletter, parent_names::ParentWebsite, "parent/Link_website", "parent/Button_mint"},
        {"TeamSiteButton", &msg::OnTeamSite, parent_names::ParentTeamSite, "parent/Link_team", "parent/Button_mint"},
        {"FacebookButton", &msg::OnFacebook, parent_names::ParentFacebook, "parent/Link_social", "parent/Button_mint"},
        {"TwitterButton", &msg::OnTwitter, parent_names::ParentTwitter, "parent/Link_news", "parent/Button_mint"},
        {"YoutubeButton", &msg::OnYoutube, parent_names::ParentYoutube, "parent/Link_video", "parent/Button_mint"},
        {"RateUsButton", &msg::ShowRateUs, parent_names::ParentRateUs, "parent/Link_rate", "parent/Button_sun"},
    }};
    // Fills the rows from left to right. The earlier rows are taken as full, so the table needs at
    // least seven entries for the last row to hold any.
    for (std::size_t i = 0; i < links.size(); ++i) {
        const std::size_t row = i / kParentLinkColumns;
        // The last row takes what remains: 8 - 2 * 3 = 2 links.
        const std::size_t inRow =
            row + 1 < kParentLinkRows.size() ? kParentLinkColumns : links.size() - row * kParentLinkColumns;
        // Column offset from the middle of the row, in steps. A full row gives -1, 0 and 1; the
        // last row's two links give -0.5 and 0.5, which is x = -3.9 and 3.9.
        const float column = static_cast<float>(i % kParentLinkColumns) - 0.5f * static_cast<float>(inRow - 1);
        parentButton(links[i].name, content, {column * kParentLinkStep, kParentLinkRows[row], 0}, kParentLinkSize,
                     links[i].picture, *links[i].message, links[i].label, links[i].icon);
    }

    Object& more = buildMoreAppsPage(content);
    Object& team = buildTeamPage(content);
    // The pages are switched off on their own as well as through the content; otherwise both would
    // cover the parent area as soon as the content is shown.
    more.setActive(false);
    team.setActive(false);
    content.setActive(false);

    // The view sits on the common parent of the open button and the content, so messages from both
    // reach it, and it stays active while the content is off.
    auto& view = areaObj.addComponent<LarkhollowUtils::ParentAreaView>();
    view.content = &content;
    view.moreAppsScreen = &more;
    view.teamScreen = &team;
    view.appId = AppId::ManeStreet;
    view.initializeLocalizations = true;
    return view;
}

} // namespace

ParentScreensParts buildParentScreens(Object& root) {
    root.setLocalPosition(kParentOrigin);
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    const float halfWidth = kParentHalfHeight * (h > 0 ? w / h : 16.0f / 9.0f);

    Object& camObj = makeEmpty("ParentCamera", &root, {0, 0, -50});
    auto& cam = camObj.addComponent<eng::Camera>();
    cam.setOrthographic(true);
    cam.setOrthographicSize(kParentHalfHeight);
    cam.setDepth(kParentCameraDepth);
    // Keeps the picture of the cameras below and clears only depth, so the scene stays visible
    // around the screens.
    cam.setClearFlags(eng::CameraClearFlags::DepthOnly);
    // Has to agree with the layer given to the whole tree below and with the mask of the tap ray
    // in parentScreensHit.
    cam.setCullingMask(layers::mask(layers::UI));

    // One panel serves both the parent area and the banners, so both views point to the same gate.
    LarkhollowUtils::LHGateView& gate = buildGateViewPanel(root);
    gate.object().setLocalPosition({0, 0, kParentGateZ});

    // The parts are plain pointers to components in the tree under root; they are valid only as
    // long as those objects live.
    ParentScreensParts parts;
    parts.parentArea = &buildParentArea(root, halfWidth);
    parts.parentArea->parentGate = &gate;
    parts.parentArea->screenCamera = &cam;
    parts.banners = &buildBannerScreen(root, kParentBannersZ);
    parts.banners->parentGate = &gate;
    // Follows all the building, so the objects made above get the layer that the camera draws and
    // the tap ray hits.
    root.setLayerRecursively(layers::UI);
    return parts;
}

} // namespace ms::content
