#include "content/parent/RatingPrompt.h"

#include <set>
#include <string>

#include "content/SceneKit.h"
#include "content/menu/MenuLayout.h"
#include "content/parent/ParentUiKit.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/flow/J_MENU_Rating.h"
#include "game/flow/J_Menu_LoadRatingOBJ.h"
#include "game/flow/MenuPlayLang.h"
#include "game/flow/RatingNames.h"
#include "game/parent_services/ParentServicesNames.h"

namespace ms::content {

namespace {

using eng::Object;

// The camera puts the prompt's root at its lower-left corner; the content is centred on the camera.
constexpr eng::Vec3 kRatingCentre{-J_Menu_LoadRatingOBJ::kPromptX, -J_Menu_LoadRatingOBJ::kPromptY, 0};
// Depths in front of the camera. The whole prompt lies between the menu's fade, which must still cover
// it, and the menu's buttons, which it covers (so a tap beside the card cannot reach them).
constexpr float kRatingOwnZ = menulayout::kDarkZ + 0.8f;
constexpr float kRatingDimZ = 4.8f; // from the prompt's root, farthest first
constexpr float kRatingCardZ = 3.2f;
constexpr float kRatingTextsZ = 1.6f;
constexpr float kRatingTargetsZ = 0.6f;
static_assert(kRatingOwnZ + kRatingDimZ < menulayout::kUiZ, "the prompt lies in front of the menu's buttons");
constexpr eng::Color kRatingDim{0.2f, 0.1f, 0.02f, 0.5f};
constexpr eng::Vec2 kRatingCardSize{20.0f, 13.8f};
constexpr float kRatingTitleY = 2.9f;
constexpr float kRatingTitleHeight = 1.4f;
constexpr float kRatingTextY = 0.2f;
constexpr float kRatingTextHeight = 0.85f;
constexpr float kRatingTextWidth = 16.5f;
constexpr eng::Vec2 kRatingButtonPos{0.0f, -3.6f};
constexpr eng::Vec2 kRatingButtonSize{7.6f, 2.4f};
constexpr eng::Vec2 kRatingClosePos{8.6f, 5.6f};
constexpr float kRatingCloseSize = 2.2f;
constexpr eng::Color kRatingHeadline{0.62f, 0.3f, 0.02f, 1};

} // namespace

void buildRatingPrompt(Object& root) {
    root.setLocalPosition({0, 0, kRatingOwnZ});
    root.addComponent<J_MENU_Rating>();
    // Each child fades on its own when the prompt closes.
    Object& dim = parentDim(std::string(rating::Backdrop), root, 0.0f, kRatingDim);
    dim.setLocalPosition(kRatingCentre + eng::Vec3{0, 0, kRatingDimZ});

    Object& card = makePicture("Rating_Panel", &root, kRatingCentre + eng::Vec3{0, 0, kRatingCardZ}, kRatingCardSize,
                               "rating/Rating_panel");
    addBox(card, {}, kRatingCardSize, 0.5f);
    Object& texts = makeEmpty("Rating_Texts", &root, kRatingCentre + eng::Vec3{0, 0, kRatingTextsZ});
    parentLabel("Title", texts, {0, kRatingTitleY, 0}, kRatingTitleHeight, kRatingHeadline, parent_names::RatingTitle,
                kRatingTextWidth);
    parentLabel("Text", texts, {0, kRatingTextY, 0}, kRatingTextHeight, kParentInk, parent_names::RatingText,
                kRatingTextWidth);

    // The two targets carry no ParentButton: the prompt component reads their names.
    Object& rate = makePicture("Rate_Button", &root,
                               kRatingCentre + eng::Vec3{kRatingButtonPos.x, kRatingButtonPos.y, kRatingTargetsZ},
                               kRatingButtonSize, "parent/Button_sun");
    addBox(rate, {}, kRatingButtonSize, 0.5f);
    makePicture("Icon", &rate, {-2.7f, 0.05f, -0.3f}, {1.8f, 1.8f}, "parent/Link_rate");
    parentLabel("Label", rate, {0.95f, 0.08f, -0.5f}, 1.0f, {0.24f, 0.15f, 0.1f, 1}, parent_names::RatingButton, 4.6f);

    Object& close =
        makePicture("Close_X", &root, kRatingCentre + eng::Vec3{kRatingClosePos.x, kRatingClosePos.y, kRatingTargetsZ},
                    {kRatingCloseSize, kRatingCloseSize}, "ui/Button_Cancel");
    addBox(close, {}, {kRatingCloseSize, kRatingCloseSize}, 0.5f);
}

void registerRatingPrompts() {
    std::set<std::string> codes{"en"};
    for (const auto& [name, code] : MenuPlayLanguage::languageTable())
        codes.insert(code);
    for (const std::string& code : codes)
        eng::Resources::addTemplate(std::string(rating::PromptPrefix) + code + std::string(rating::PromptSuffix),
                                    [](Object& root) { buildRatingPrompt(root); });
}

} // namespace ms::content
