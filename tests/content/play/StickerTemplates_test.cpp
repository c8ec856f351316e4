// The dragged copies of the accessories against the five pony models: each copy must name the worn
// object it stands for, or dropping it on a pony would dress that pony in another accessory.
#include <gtest/gtest.h>

#include <string>

#include "content/play/StickerTemplates.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/toolbar/DragIconPrefab.h"
#include "game/toolbar/RemoveSaddle.h"
#include "game/toolbar/RemoveSaddle_Drag.h"
#include "game/toolbar/ToolCatalogue.h"
#include "support/PlayScenes.h"

namespace {

// One pony as the tests need it: the scene to open, the word that starts its object names, and the
// number that opening the scene must put in Pub_FindName::ponyscene.
struct PonyScene {
    const char* scene;
    const char* word;
    int ponyscene;
};
// The words differ in length, so the prefix with its colon runs from 4 characters for KID to 10
// for HAFLINGER.
const PonyScene kPonyScenes[] = {
    {"s_sporty", "SPORTY", 1},       {"s_girly", "GIRLY", 2}, {"s_nerd", "NERD", 3},
    {"s_halfinger", "HAFLINGER", 4}, {"s_kid", "KID", 5},
};

// Fixture that compares the drag templates with the objects of the opened scene. checkFamily reads
// the current ponyscene, so the matching scene must be open before it is called.
class DraggedCopies : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        ms::test::registerPlayScenes(world);
    }
    void TearDown() override { ms::test::resetSession(); }

    // Every accessory name with the copy's drag component, for each family.
    template <std::size_t N> void checkFamily(const std::array<std::string_view, N>& names, const char* word) {
        for (std::string_view name : names) {
            SCOPED_TRACE(std::string(name));
            const eng::Object* copy = eng::Resources::loadTemplate(name);
            ASSERT_NE(copy, nullptr);
            const RemoveSaddle_Drag* drag = copy->getComponent<RemoveSaddle_Drag>();
            ASSERT_NE(drag, nullptr);
            std::string family = drag->findname;
            // Swaps the part before the first colon for this pony's word, so that one template
            // serves all five: KID:Name becomes NERD:Name for the nerd pony.
            family.replace(0, family.find(':'), word);
            eng::Object* parent = eng::Object::find(family);
            ASSERT_NE(parent, nullptr) << family;
            // The copy refers to its worn object by child index, so reordering the children in a
            // model would silently point it at another accessory. The name check below catches
            // that.
            eng::Object* worn = parent->child(drag->children);
            ASSERT_NE(worn, nullptr);
            EXPECT_EQ(worn->name(), std::string(word) + ":" + std::string(name));
            // What remains after removing the accessory's name is the word and its colon, 4
            // characters for KID. prefixLength must agree, or the name cut from the worn object
            // would not match a copy.
            EXPECT_EQ(worn->name().size() - name.size(),
                      static_cast<std::size_t>(RemoveSaddle::prefixLength(Pub_FindName::ponyscene)))
                << "the prefix the worn name loses when it is taken off";
        }
    }

    eng::World world;
    ms::test::PlayDriver d{world};
};

} // namespace

TEST_F(DraggedCopies, EveryCopyNamesItsOwnWornObjectOnEveryPony) {
    for (const PonyScene& p : kPonyScenes) {
        SCOPED_TRACE(p.scene);
        // Created before the scene opens, so that it catches messages from loading, and renewed
        // for each pony.
        eng::LogCapture log;
        d.open(p.scene);
        EXPECT_FALSE(log.contains("attachPlayStickers")) << "every icon finds its worn object and template";
        // Fatal, because checkFamily takes the prefix length from this number and would report
        // misleading errors with a wrong one.
        ASSERT_EQ(Pub_FindName::ponyscene, p.ponyscene);
        // A fatal failure inside checkFamily leaves only that call, so the other families and
        // ponies are still checked.
        checkFamily(toolcat::kSaddles, p.word);
        checkFamily(toolcat::kBlankets, p.word);
        checkFamily(toolcat::kHeadstalls, p.word);
    }
}

TEST_F(DraggedCopies, TakingOffUsesTheCopyOfTheAccessoryThatWasWorn) {
    d.open("s_kid");
    const RemoveSaddle* remove = eng::Object::find("ActionScripts")->getComponent<RemoveSaddle>();
    ASSERT_NE(remove, nullptr);
    // Generic, so one check serves all three families. Position matters: slot i must hold the copy
    // named at i in the catalogue order, and an empty slot ends the check for that family.
    auto check = [](const auto& prefabs, const auto& order) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            ASSERT_TRUE(prefabs[i]) << order[i];
            EXPECT_EQ(prefabs[i]->name(), order[i]);
        }
    };
    check(remove->saddleprefab, toolcat::kSaddlePrefabOrder);
    check(remove->blanketprefab, toolcat::kBlanketPrefabOrder);
    check(remove->headstallprefab, toolcat::kHeadstallPrefabOrder);
}

TEST_F(DraggedCopies, GlittersStayOnTheStickerPageAndRosettesOnTheAccessoriesPage) {
    for (int k = 1; k <= 6; ++k) {
        // Builds the names from Flat1p to Flat6p. No scene is opened in this test, so the
        // templates must be available once SetUp has registered the scenes.
        const eng::Object* glitter = eng::Resources::loadTemplate("E_STICKERSGLITTERS_Flat" + std::to_string(k) + "p");
        ASSERT_NE(glitter, nullptr);
        EXPECT_EQ(glitter->getComponent<DragIconPrefab>()->toolbarnumber, groups::Stickers);
    }
    for (std::string_view icon : toolcat::kRosetteIcons) {
        const eng::Object* rosette = eng::Resources::loadTemplate(icon);
        ASSERT_NE(rosette, nullptr);
        EXPECT_EQ(rosette->getComponent<DragIconPrefab>()->toolbarnumber, groups::Accessories) << icon;
    }
}
