// The play scene's toolbar. The snap positions and the page root live in a frame turned half about
// y ("PosParent"), so that the page root's own x axis points along world -x: moving it by -dx along
// that axis follows the finger. "PosParent" stands at world x 2 x 151.2632, which makes every snap
// position's local x equal its world x mirrored about 151.2632; the booth's page (group 6) is then at
// x 151.2632 both ways, and group g at local x g x 151.2632 / 6. "Toolbar", under the page root, turns
// the pages back and carries them to the camera: pages stand side by side, group g + 1 right of g.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/SceneKit.h"
#include "content/play/PlaySceneParts.h"
#include "content/play/ToolbarIcons.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"

namespace ms::content {

namespace {

using namespace layout;
using eng::Object;
using eng::Vec3;

constexpr float kIconZ = -0.6f;
constexpr float kMarkerZ = -0.7f; // in front of the icons: a raised icon never hides its marker
constexpr float kPageColliderZ = 0.5f;
constexpr float kCoverZ = -2.0f;
constexpr float kCapZ = -2.1f;
constexpr float kNavZ = -0.8f;
constexpr float kIconBox = 2.1f; // icon collider, a little inside the picture
constexpr eng::Vec2 kMarkerSize{1.0f, 0.58f};
constexpr float kMarkerDrop = -0.45f; // marker picture below its object's origin, under the raised icon
constexpr float kFillerV = 0.015f;    // the page picture's bottom row, stretched downwards
constexpr float kCoverWidth = 40.0f;
constexpr eng::Color kCoverColour{0.937f, 0.91f, 0.98f, 1.0f};
constexpr eng::Color kCoverEdgeColour{0.79f, 0.718f, 0.902f, 1.0f}; // the caps' outline colour
constexpr float kCoverEdge = 0.07f;

// The page colours of the toolbar pictures, for the page dots.
constexpr std::array<eng::Color, 7> kPageColours = {{{0.561f, 0.843f, 1.0f, 1},
                                                     {1.0f, 0.824f, 0.302f, 1},
                                                     {1.0f, 0.612f, 0.816f, 1},
                                                     {0.725f, 0.639f, 1.0f, 1},
                                                     {1.0f, 0.914f, 0.541f, 1},
                                                     {0.663f, 0.941f, 0.478f, 1},
                                                     {1.0f, 0.702f, 0.541f, 1}}};

// Icon columns (page-local x) for pages holding n items.
float column(int i, int n) {
    const float spacing = n >= 6 ? 3.9f : n == 5 ? 4.8f : n == 4 ? 5.2f : 5.4f;
    return (static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)) * spacing;
}

std::string iconTexture(std::string_view name) { return "icons/" + std::string(name); }

// An icon at rest on its page, with its collider on the tool layer.
Object& icon(std::string_view name, Object& parent, float x) {
    Object& o =
        makePicture(std::string(name), &parent, {x, kIconRestY, kIconZ}, {kIconSize, kIconSize}, iconTexture(name));
    o.setLayer(layers::Tool);
    addBox(o, {}, {kIconBox, kIconBox}, 0.4f);
    return o;
}

// A selection marker under an icon: hidden (renderer off, local y -1) until its icon is chosen.
void marker(int index, Object& page, float x) {
    Object& m = makeEmpty("SelectionMarker" + std::to_string(index), &page, {x, kMarkerHiddenY, kMarkerZ});
    m.setLayer(layers::Toolbar);
    addMesh(m, croppedQuad(kMarkerSize, {0, 0}, {1, 1}, {0, kMarkerDrop}), pictureMaterial("ui/ToolMarker"));
    m.getComponent<eng::Renderer>()->setEnabled(false);
}

// A stack: the first icon shows, the others wait inactive for their turn.
template <std::size_t N>
Object& stack(std::string_view name, Object& page, float x, const std::array<std::string_view, N>& names) {
    Object& s = makeEmpty(std::string(name), &page, {x, 0, 0});
    for (std::size_t i = 0; i < N; ++i)
        icon(names[i], s, 0).setActive(i == 0);
    return s;
}

Object& page(int g, Object& toolbar) {
    Object& p = makeEmpty(std::string(icons::kPages[static_cast<std::size_t>(g)]), &toolbar,
                          {static_cast<float>(g) * kPageSpacing, 0, 0});
    p.setLayer(layers::Toolbar);
    p.setTag(std::string(icons::pageTag(g)));
    const std::string picture = "ui/ToolbarPage_" + std::to_string(g);
    makePicture("PageBand", &p, {0, kToolbarTop - 0.5f * kBandHeight, 0}, {kPageSpacing, kBandHeight}, picture);
    // The page colour continues down to below the lowest screen edge.
    const float fillTop = kToolbarTop - kBandHeight + 0.05f;
    Object& fill = makeEmpty("PageFill", &p, {0, 0.5f * (fillTop + kBandBottom), 0.02f});
    addMesh(fill, croppedQuad({kPageSpacing, fillTop - kBandBottom}, {0, kFillerV}, {1, kFillerV}),
            pictureMaterial(picture));
    // Behind the icons, which carry the page's tag too: a press anywhere on the page is on the toolbar.
    addBox(p, {0, 0.5f * (kToolbarTop + kBandBottom)}, {kPageSpacing, kToolbarTop - kBandBottom}, 0.2f, kPageColliderZ);
    return p;
}

// Beyond the end page g on side (-1 left, 1 right): a page width of strip without tools, the end
// page's picture mirrored so that it joins it without a seam. The pages follow an over-swipe at a
// fifth of the finger's way, so a page width is more than any swipe across the screen reaches.
void runOut(Object& toolbar, int g, int side) {
    const float x = (static_cast<float>(g) + static_cast<float>(side)) * kPageSpacing;
    Object& end = makeEmpty(side < 0 ? "PagesRunOutLeft" : "PagesRunOutRight", &toolbar, {x, 0, 0});
    end.setLayer(layers::Toolbar);
    const auto material = pictureMaterial("ui/ToolbarPage_" + std::to_string(g));
    Object& band = makeEmpty("PageBand", &end, {0, kToolbarTop - 0.5f * kBandHeight, 0});
    addMesh(band, croppedQuad({kPageSpacing, kBandHeight}, {1, 0}, {0, 1}), material);
    const float fillTop = kToolbarTop - kBandHeight + 0.05f;
    Object& fill = makeEmpty("PageFill", &end, {0, 0.5f * (fillTop + kBandBottom), 0.02f});
    addMesh(fill, croppedQuad({kPageSpacing, fillTop - kBandBottom}, {1, kFillerV}, {0, kFillerV}), material);
}

// Gives every icon of a page (stacked ones too) the page's toolbar tag.
void tagIcons(Object& page) {
    std::vector<Object*> stack{&page};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (o->layer() == layers::Tool)
            o->setTag(page.tag());
        for (Object* c : o->children())
            stack.push_back(c);
    }
}

template <std::size_t N> void tapPage(Object& p, const std::array<std::string_view, N>& names, int firstMarker) {
    for (std::size_t i = 0; i < N; ++i) {
        const float x = column(static_cast<int>(i), static_cast<int>(N));
        icon(names[i], p, x);
        marker(firstMarker + static_cast<int>(i), p, x);
    }
}

void colourPage(Object& p) {
    icon(icons::kBodySpray, p, column(0, 3));
    marker(12, p, column(0, 3));
    // The bucket stands in the middle of the page; it is the page's landmark, not a tool.
    makePicture(std::string(icons::kBucket), &p, {column(1, 3), kIconRestY, kIconZ}, {kIconSize, kIconSize},
                iconTexture(icons::kBucket))
        .setLayer(layers::Toolbar);
    icon(icons::kHairSpray, p, column(2, 3));
    marker(13, p, column(2, 3));
}

void glitterPage(Object& p) {
    Object& row = makeEmpty(std::string(icons::kGlitterParent), &p);
    // The glitter pictures are light greyscale: each icon shows its sticker's starting colour.
    for (std::size_t k = 0; k < icons::kGlitters.size(); ++k)
        icon(icons::kGlitters[k], row, column(static_cast<int>(k), 6))
            .getComponent<eng::Renderer>()
            ->sharedMaterial()
            ->setColor(startSwatchColour(4 + static_cast<int>(k)));
}

void accessoryPage(Object& p) {
    stack(icons::kSaddleStack, p, column(0, 5), icons::kSaddles);
    stack(icons::kBlanketStack, p, column(1, 5), icons::kBlankets);
    icon(icons::kLegTape, p, column(2, 5))
        .getComponent<eng::Renderer>()
        ->sharedMaterial()
        ->setColor(startSwatchColour(11));
    stack(icons::kHeadstallStack, p, column(3, 5), icons::kHeadstalls);
    stack(icons::kRosetteStack, p, column(4, 5), icons::kRosettes);
}

void boothPage(Object& p) {
    Object& row = makeEmpty(std::string(icons::kBoothRow), &p);
    stack(icons::kBoothBackgroundStack, row, column(0, 4), icons::kBoothBackgrounds);
    stack(icons::kBoothFrameStack, row, column(1, 4), icons::kBoothFrames);
    icon(icons::kBoothFilter, row, column(2, 4));
    icon(icons::kBoothCamera, row, column(3, 4));
}

// The parts of the toolbar that stay with the camera: arrow caps, side covers and page dots.
void frame(Object& root) {
    Object& f = makeEmpty("ToolbarFrame", &root);
    // Catches presses anywhere along the bottom, also where a swipe runs past the last page.
    Object& back = makeEmpty("ToolBarBack", &f, {0, 0.5f * (kToolbarTop + kBandBottom), 1.0f});
    back.setLayer(layers::Toolbar);
    back.setTag(tags::ToolBarTag);
    addBox(back, {}, {200.0f, kToolbarTop - kBandBottom}, 0.2f);

    for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        const char* cap = side < 0 ? "ui/ToolbarBorder_left" : "ui/ToolbarBorder_right";
        makePicture(side < 0 ? "ToolbarCapLeft" : "ToolbarCapRight", &f,
                    {s * (kWindowHalfWidth + 0.5f * kCapWidth), kToolbarTop - 0.5f * kCapHeight, kCapZ},
                    {kCapWidth, kCapHeight}, cap);
        // The covers hide the neighbouring pages and take the taps meant for their icons.
        Object& cover =
            makeEmpty(side < 0 ? "ToolbarCoverLeft" : "ToolbarCoverRight", &f,
                      {s * (kWindowHalfWidth + 0.5f * kCoverWidth), 0.5f * (kToolbarTop + kBandBottom), kCoverZ});
        addQuad(cover, {kCoverWidth, kToolbarTop - kBandBottom}, pictureMaterial("", kCoverColour, "Unlit/Color"));
        cover.setLayer(layers::Tool);
        cover.setTag(tags::ToolBarTag);
        addBox(cover, {}, {kCoverWidth, kToolbarTop - kBandBottom}, 0.2f);
        Object& edge =
            makeEmpty("CoverEdge", &cover, {0, 0.5f * (kToolbarTop - kBandBottom) - 0.5f * kCoverEdge, -0.01f});
        addQuad(edge, {kCoverWidth, kCoverEdge}, pictureMaterial("", kCoverEdgeColour, "Unlit/Color"));
    }

    Object& dots = makeEmpty("PageDots", &f, {0, kNavY, kNavZ});
    for (int g = 0; g < groups::Count; ++g)
        makePicture("PageDot" + std::to_string(g), &dots, {(static_cast<float>(g) - 3.0f) * kNavDotSpacing, 0, 0},
                    {kNavDotSize, kNavDotSize}, "ui/PageDot", kPageColours[static_cast<std::size_t>(g)]);
    // The paging component sets the white dot's local x to page root x x slope + offset; this rail's
    // scale and offset put that on the page dots.
    const float railScale = kNavDotSpacing / (kDotSlope * kPageSpacing);
    Object& rail = makeEmpty("DotRail", &dots, {-3.0f * kNavDotSpacing - railScale * kDotOffset, 0, 0});
    rail.setLocalScale({railScale, railScale, railScale});
    Object& dot = makePicture("WhiteDot", &rail, {kDotOffset, 0, -0.05f / railScale},
                              eng::Vec2{1, 1} * (kWhiteDotSize / (kDotScale * railScale)), "ui/PageDot");
    dot.setLocalScale({kDotScale, kDotScale, kDotScale});
}

} // namespace

void buildToolbar(const ViewFit& fit) {
    Object& root = makeEmpty(std::string(names::ToolBarRoot), nullptr, {0, 0, kToolbarZ});
    Object& posRoot = makeEmpty("PagePOSRoot", &root, {kPosParentX, 0, 0});
    Object& posParent = makeEmpty("PosParent", &posRoot);
    posParent.setLocalEulerAngles({0, 180, 0});
    Object& pageRoot = makeEmpty(std::string(names::PageRoot), &posParent);
    Object& pageParent = makeEmpty("PageParent", &pageRoot); // group 0 at the start
    for (int i = 0; i < groups::Count; ++i)
        makeEmpty("Pos" + std::to_string(i), &posParent,
                  {static_cast<float>(groups::PhotoBooth - i) * kPageSpacing, 0, 0});
    makeEmpty("LeftBorder", &posParent, {-kBorderSlack, 0, 0});
    makeEmpty("RightBorder", &posParent, {6.0f * kPageSpacing + kBorderSlack, 0, 0});

    Object& toolbar = makeEmpty(std::string(names::Toolbar), &pageParent);
    toolbar.setLocalEulerAngles({0, 180, 0});
    tapPage(page(groups::Clean, toolbar), icons::kClean, 0);
    tapPage(page(groups::Haircut, toolbar), icons::kHaircut, 4);
    tapPage(page(groups::Hairstyle, toolbar), icons::kHairstyle, 8);
    colourPage(page(groups::ColourLab, toolbar));
    glitterPage(page(groups::Stickers, toolbar));
    accessoryPage(page(groups::Accessories, toolbar));
    boothPage(page(groups::PhotoBooth, toolbar));
    for (Object* p : toolbar.children())
        tagIcons(*p);

    // Swiped past the first or the last page, the window shows the strip running on.
    runOut(toolbar, groups::Clean, -1);
    runOut(toolbar, groups::PhotoBooth, 1);

    frame(root);
    placeToolbar(fit);
}

void placeToolbar(const ViewFit& fit) {
    if (Object* toolbar =
            Object::findIncludingInactive("ToolBarRoot/PagePOSRoot/PosParent/PageRoot/PageParent/Toolbar")) {
        Vec3 p = toolbar->localPosition();
        p.x = kPosParentX - fit.center.x; // under the turned page root: world x = camera x
        toolbar->setLocalPosition(p);
    }
    if (Object* f = Object::findIncludingInactive("ToolBarRoot/ToolbarFrame")) {
        Vec3 p = f->localPosition();
        p.x = fit.center.x;
        f->setLocalPosition(p);
    }
    // Taller screens have more toolbar below the icons: the page dots sit in the middle of it.
    if (Object* dots = Object::findIncludingInactive("ToolBarRoot/ToolbarFrame/PageDots")) {
        constexpr float kIconsBottom = kIconRestY - 0.5f * kIconSize;
        Vec3 p = dots->localPosition();
        p.y = std::min(kNavY, 0.5f * (fit.bottom() + kIconsBottom));
        dots->setLocalPosition(p);
    }
}

} // namespace ms::content
