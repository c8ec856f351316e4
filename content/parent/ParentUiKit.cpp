/*
 * Assembles the parent screens' widgets as scene objects under a caller's parent. A button is a
 * picture with a collider and a ParentButton holding the message; its icon and label are children
 * placed in the button's own coordinates, so they move with it. Labels standing alone and labels
 * on buttons go through the same text setup.
 */
#include "content/parent/ParentUiKit.h"

#include <algorithm>

#include "content/SceneKit.h"
#include "content/parent/GateTextFit.h"
#include "content/parent/ParentButton.h"
#include "engine/scene/Object.h"
#include "game/parent_services/LocalizedTextHelper.h"

namespace ms::content {

namespace {
// The glyphs are drawn at a pixel size and scaled to the world height; 48 pixels per world unit keeps
// them sharp on a phone.
constexpr float kParentTextPixelsPerUnit = 48.0f;
constexpr float kParentLabelHeightOfButton = 0.42f;
constexpr float kParentIconOfButton = 0.78f;
constexpr float kParentButtonRim = 0.5f;
constexpr eng::Vec2 kParentDimSize{160.0f, 40.0f};
constexpr eng::Color kParentButtonInk{0.24f, 0.15f, 0.1f, 1};
} // namespace

eng::Text& parentLabel(const std::string& name, eng::Object& parent, eng::Vec3 at, float height, eng::Color colour,
                       std::string_view textId, float maxWidth, eng::TextAnchor anchor) {
    eng::Object& o = makeEmpty(name, &parent, at);
    auto& t = o.addComponent<eng::Text>();
    // Small texts are still drawn at 24 pixels or more: a height of 0.3 gives 14, raised to 24.
    const int pixels = std::max(24, static_cast<int>(kParentTextPixelsPerUnit * height));
    t.setFontSize(pixels);
    // Dividing the rounded pixel size by the height keeps the world height exact, 24 / 0.3 = 80
    // pixels per unit; height must be above zero.
    t.setPixelsPerUnit(static_cast<float>(pixels) / height);
    t.setColor(colour);
    t.setAlignment(anchor);
    if (!textId.empty())
        o.addComponent<LarkhollowUtils::LocalizedTextHelper>(std::string(textId));
    if (maxWidth > 0.0f)
        o.addComponent<GateTextFit>(maxWidth);
    return t;
}

eng::Object& parentButton(const std::string& name, eng::Object& parent, eng::Vec3 at, eng::Vec2 size,
                          std::string_view picture, const eng::Message& message, std::string_view labelId,
                          std::string_view icon) {
    eng::Object& button = makePicture(name, &parent, at, size, picture);
    addBox(button, {}, size, 0.5f);
    button.addComponent<ParentButton>(message);
    const float iconSize = size.y * kParentIconOfButton;
    float labelX = 0.0f;
    float labelWidth = size.x - 2.0f * kParentButtonRim;
    if (!icon.empty()) {
        const float iconX = -0.5f * size.x + kParentButtonRim + 0.5f * iconSize;
        makePicture("Icon", &button, {iconX, 0.05f, -0.3f}, {iconSize, iconSize}, icon);
        // The 2.5 rims are one at each end and half a one between icon and label. A 7.6 by 2.4
        // button has an icon of 1.872, leaving 4.478 for the label, centred at x 1.061 so that it
        // ends at 3.3, one rim inside the edge.
        labelWidth = size.x - iconSize - 2.5f * kParentButtonRim;
        labelX = iconX + 0.5f * iconSize + 0.5f * kParentButtonRim + 0.5f * labelWidth;
    }
    if (!labelId.empty())
        parentLabel("Label", button, {labelX, 0.08f, -0.5f}, size.y * kParentLabelHeightOfButton, kParentButtonInk,
                    labelId, labelWidth);
    return button;
}

eng::Object& parentDim(const std::string& name, eng::Object& parent, float z, eng::Color colour) {
    eng::Object& dim = makePicture(name, &parent, {0, 0, z}, kParentDimSize, "", colour);
    addBox(dim, {}, kParentDimSize, 0.5f);
    return dim;
}

} // namespace ms::content
