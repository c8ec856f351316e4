/*
 * Drives two leg slots and one toolbar icon through simulated presses, moves and releases, and
 * checks which legs end up wearing a tape and in what colour. A press on the accessories page
 * makes each slot record its leg's look, dragging the icon previews the chosen colour on the leg
 * below it, and leaving that leg restores the record. A tape already on a leg can also be peeled
 * off as a loose copy. Input takes effect when a frame runs, so the helpers pair each pointer
 * change with a frame, and the press must come before the pull message.
 */
#include "game/colour/LegTape.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "game/colour/ColourMessages.h"
#include "game/colour/DragLegTape.h"
#include "game/core/Layers.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/ToolbarMessages.h"
#include "game/washing/WashingMessages.h"
#include "tests/game/colour/ColourScene.h"

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr const char* kLooseTapePath = "test/colour/LooseTape";
const Color kTapeRed{0.9f, 0.1f, 0.1f, 1};
const Color kTapeBlue{0.1f, 0.3f, 0.9f, 1};
// The leg colliders are 1.5 wide and 2 high, so the front one spans x -3.75 .. -2.25 and y 7 .. 9.
// The gap of 4.5 units between the two means a point never lies over both, and y 15 is clear of
// either.
const Vec2 kFrontLegAt{-3, 8};
const Vec2 kBackLegAt{3, 8};
const Vec2 kAwayFromLegs{0, 15};
const Vec2 kTapeIconAt{0, 1.5f};

// The tool handler above the icon's page: records the colour slots it is asked to show.
class SlotRecorder : public eng::Component {
    ENG_COMPONENT(SlotRecorder)
  public:
    static void bindMessages(eng::MessageTable<SlotRecorder>& t) { t.on(msg::ShowColors, &SlotRecorder::onShow); }
    std::vector<int> slots;
    void onShow(int slot) { slots.push_back(slot); }
};

class LegTapeTest : public colourtest::ColourScene {
  protected:
    void SetUp() override {
        ColourScene::SetUp();
        eng::Resources::addTemplate(kLooseTapePath, [](eng::Object& root) {
            root.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad(1.5f, 2)));
            root.addComponent<eng::MeshRenderer>(eng::Ref<eng::Material>::make("Unlit/Transparent"));
        });
        front = &slot("SPORTY:SPORTY_frontLegTape", kFrontLegAt);
        back = &slot("SPORTY:SPORTY_backLegTape", kBackLegAt);
        // The icon sits two levels below the recorder (Toolbar, Page5, group5), so the colour
        // message is recorded only if it climbs past the direct parent.
        eng::Object& handler = world.createObject("Toolbar");
        recorder = &handler.addComponent<SlotRecorder>();
        eng::Object& page = world.createObject("Page5", &handler);
        eng::Object& icon = quad("group5", {kTapeIconAt.x, kTapeIconAt.y, -1}, {1.5f, 1.5f}, &page);
        icon.setLayer(layers::Tool);
        icon.addComponent<eng::BoxCollider>(Vec3{}, Vec3{1.5f, 1.5f, 0.2f});
        drag = &icon.addComponent<DragLegTape>();
        drag->toollayer = layers::mask(layers::Tool);
        drag->leg_layer = layers::mask(layers::Leg);
        NewPub::toolbar_num = groups::Accessories;
        NewPub::toolnum = tools::Saddle;
        NewPub::select_color_paintleg = kTapeBlue;
        frame();
    }

    // A hidden tape on a leg, with its collider and slot below it.
    LegTape& slot(const std::string& name, Vec2 at) {
        eng::Object& tape = quad(name, {at.x, at.y, 0}, {1.5f, 2});
        tape.getComponent<eng::Renderer>()->setEnabled(false);
        eng::Object& coll = world.createObject(name + "_Collider", &tape);
        coll.setLayer(layers::Leg);
        coll.addComponent<eng::BoxCollider>(Vec3{}, Vec3{1.5f, 2, 0.2f});
        // LegTape sits on the collider child and reaches the visible tape through theleg. Hover
        // results therefore name the child object, and moving theleg carries the collider with it.
        auto& s = coll.addComponent<LegTape>();
        s.theleg = &tape;
        s.leg_layer = layers::mask(layers::Leg);
        s.prefab_tape = eng::Resources::loadTemplate(kLooseTapePath, true);
        return s;
    }

    // Live copies of the loose-tape template.
    int looseTapes() {
        int n = 0;
        world.forEachObject([&](eng::Object& o) {
            if (!o.isDestroyed() && o.name().starts_with("LooseTape"))
                ++n;
        });
        return n;
    }
    static bool shown(const LegTape& s) { return s.theleg->getComponent<eng::Renderer>()->enabled(); }
    static Color colourOf(const LegTape& s) { return s.theleg->getComponent<eng::Renderer>()->tint(); }
    bool iconShown() const { return drag->object().getComponent<eng::Renderer>()->enabled(); }

    // Presses on the icon and pulls it out of the toolbar, as the toolbar control's pull does.
    void pickUp() {
        press(kTapeIconAt);
        frame();
        drag->object().sendMessage(msg::SelectGroup5Tape);
        ASSERT_TRUE(drag->ishit);
    }
    // Moves the pointer so that the icon's centre is over the world point.
    void hoverIconOver(Vec2 at) {
        // temp is the offset from pointer to icon, so the pointer has to go to the target minus
        // temp. With an offset of (0, 1.2), putting the icon over (-3, 8) takes a pointer at (-3,
        // 6.8).
        const Vec3 t = drag->temp;
        moveTo({at.x - t.x, at.y - t.y});
        frame();
    }
    void releaseIcon() {
        // Solving the same offset for the icon's present place releases the pointer where it
        // already is, so the release adds no movement.
        const Vec3 p = drag->object().position();
        release({p.x - drag->temp.x, p.y - drag->temp.y});
        frame();
    }

    LegTape* front = nullptr;
    LegTape* back = nullptr;
    DragLegTape* drag = nullptr;
    SlotRecorder* recorder = nullptr;
};

TEST_F(LegTapeTest, PickingUpRaisesTheIconShowsTheTapeColoursAndChoosesTheTape) {
    const Vec3 rest = drag->object().localPosition();
    pickUp();
    EXPECT_FLOAT_EQ(drag->object().localPosition().y, rest.y + 1.2f);
    EXPECT_EQ(recorder->slots, std::vector<int>{12});
    EXPECT_EQ(NewPub::toolnum, tools::LegTape);

    // A pull that does not start on the icon picks nothing up.
    releaseIcon();
    press(kAwayFromLegs);
    frame();
    drag->object().sendMessage(msg::SelectGroup5Tape);
    EXPECT_FALSE(drag->ishit);
}

TEST_F(LegTapeTest, HoveringPreviewsTheTapeAndMovingOnRestoresTheLegsEarlierLook) {
    back->ChangeLegColor(kTapeRed); // the back leg already wears a red tape
    pickUp();                       // the press records both legs: front off, back red
    hoverIconOver(kFrontLegAt);
    EXPECT_TRUE(shown(*front));
    EXPECT_EQ(colourOf(*front), kTapeBlue);
    EXPECT_FALSE(iconShown()) << "the tape on the leg stands in for the icon";
    EXPECT_EQ(drag->tempgm.get(), &front->object());

    // Goes from leg to leg with no empty frame between, so one frame has to restore the front leg
    // and preview on the back one.
    hoverIconOver(kBackLegAt);
    EXPECT_FALSE(shown(*front)) << "the front leg had no tape";
    EXPECT_EQ(colourOf(*front), Color::white());
    EXPECT_EQ(colourOf(*back), kTapeBlue);

    hoverIconOver(kAwayFromLegs);
    EXPECT_TRUE(shown(*back));
    EXPECT_EQ(colourOf(*back), kTapeRed) << "back to the tape it wore";
    EXPECT_TRUE(iconShown());
    EXPECT_EQ(drag->tempgm.get(), nullptr);
}

TEST_F(LegTapeTest, ReleasingPutsTheIconBackAndLeavesATapeOnlyOnTheLegUnderIt) {
    struct Case {
        const char* name;
        Vec2 releaseAt;
        bool frontTaped, backTaped;
    };
    const Case cases[] = {
        {"on the back leg", kBackLegAt, false, true},
        {"beside the legs", kAwayFromLegs, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves a blue tape on the back leg. Without this reset the press in
        // pickUp() would record it, and the second case, which never hovers there, would end with
        // the back leg still taped.
        front->ChangeBack(); // both legs start bare (the record is "off")
        back->ChangeBack();
        const Vec3 rest = drag->object().localPosition();
        pickUp();
        hoverIconOver(kFrontLegAt);
        hoverIconOver(c.releaseAt);
        releaseIcon();
        EXPECT_EQ(shown(*front), c.frontTaped);
        EXPECT_EQ(shown(*back), c.backTaped);
        if (c.backTaped) {
            EXPECT_EQ(colourOf(*back), kTapeBlue);
        }
        EXPECT_EQ(drag->object().localPosition(), rest);
        EXPECT_TRUE(iconShown());
        EXPECT_FALSE(drag->ishit);
        EXPECT_EQ(NewPub::toolnum, tools::LegTape);
    }
}

TEST_F(LegTapeTest, AReleaseAfterTheLegMovedAwayEndsThePreview) {
    pickUp();
    hoverIconOver(kFrontLegAt);
    ASSERT_TRUE(shown(*front));
    // The leg steps away between the last hover and the release: the release ray misses.
    front->theleg->setPosition({-8, 8, 0});
    // No frame runs between the move and the release, so the preview is still on when the pointer
    // goes up and the release has to undo it.
    releaseIcon();
    EXPECT_FALSE(shown(*front)) << "the previewed tape must not stay as if dropped";
    EXPECT_EQ(drag->tempgm.get(), nullptr);
}

TEST_F(LegTapeTest, EveryPressOnTheAccessoriesPageRecordsEachTape) {
    struct Case {
        const char* name;
        bool frontOn;
        Color frontColour;
        int page;
        bool recordShows;
        Color recordColour;
    };
    const Case cases[] = {
        {"a red tape", true, kTapeRed, groups::Accessories, true, kTapeRed},
        {"no tape: white", false, kTapeRed, groups::Accessories, false, Color::white()},
        {"another page: no record", true, kTapeBlue, groups::Stickers, false, Color::white()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A hidden white record is planted first, so a match in the red case can only come from
        // this press, and the other-page case shows the planted record surviving.
        front->oldshow = false;
        front->oldcolor = Color::white();
        front->ChangeLegColor(c.frontColour);
        // Has to follow ChangeLegColor, which switches the tape on. In the second case the tape is
        // then hidden but still tinted red, and the record must hold white instead.
        front->theleg->getComponent<eng::Renderer>()->setEnabled(c.frontOn);
        NewPub::toolbar_num = c.page;
        press(kAwayFromLegs);
        frame();
        release(kAwayFromLegs);
        frame();
        EXPECT_EQ(front->oldshow, c.recordShows);
        EXPECT_EQ(front->oldcolor, c.recordColour);
        front->ChangeColor(kTapeBlue);
        front->ChangeBack();
        EXPECT_EQ(shown(*front), c.recordShows) << "ChangeBack returns to the record";
        EXPECT_EQ(colourOf(*front), c.recordColour);
    }
}

TEST_F(LegTapeTest, APeeledTapeReturnsToItsLegInItsOldColour) {
    front->ChangeLegColor(kTapeRed);
    press(kFrontLegAt);
    frame();
    EXPECT_TRUE(front->ishit);
    EXPECT_FALSE(shown(*front)) << "peeled off";
    EXPECT_FALSE(front->oldshow) << "the record is taken after the peel";
    ASSERT_EQ(looseTapes(), 1);
    eng::Object* loose = front->instan.get();
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->getComponent<eng::Renderer>()->tint(), kTapeRed);

    moveTo({kFrontLegAt.x + 2, kFrontLegAt.y + 1});
    frame();
    EXPECT_NEAR(loose->position().x, kFrontLegAt.x + 2, 1e-4f) << "the loose tape follows the pointer";
    EXPECT_NEAR(loose->position().y, kFrontLegAt.y + 1, 1e-4f);

    // The tape has to be let go over its own leg to return. Red comes back although the chosen
    // colour is blue, so it is the peeled tape's own colour.
    moveTo(kFrontLegAt);
    frame();
    release(kFrontLegAt);
    frame();
    EXPECT_FALSE(front->ishit);
    EXPECT_TRUE(shown(*front));
    EXPECT_EQ(colourOf(*front), kTapeRed);
    frame();
    EXPECT_EQ(looseTapes(), 0);
}

TEST_F(LegTapeTest, APeeledTapeDroppedElsewhereFallsAndIsGone) {
    front->ChangeLegColor(kTapeRed);
    press(kFrontLegAt);
    frame();
    moveTo(kAwayFromLegs);
    frame();
    release(kAwayFromLegs);
    frame();
    EXPECT_FALSE(shown(*front)) << "the leg stays without a tape";
    EXPECT_FALSE(front->GetShowHide());
    ASSERT_EQ(looseTapes(), 1);
    // The tape is let go at y 15 and lies at y 1 by 0.65 s. Adding the 0.8 s on the ground gives
    // 1.45 s at the latest, inside the 1.5 s that the two waits make up.
    seconds(0.65f);
    ASSERT_EQ(looseTapes(), 1) << "it lies 0.8 s before it goes";
    EXPECT_NEAR(front->instan->position().y, 1.0f, 1e-3f);
    seconds(0.85f);
    EXPECT_EQ(looseTapes(), 0);
}

TEST_F(LegTapeTest, TheSaveReadsWhatTheRestoreAndTheMessagesSet) {
    EXPECT_FALSE(front->GetShowHide());
    front->object().sendMessage(msg::ChangeLegColor, kTapeRed);
    EXPECT_TRUE(front->GetShowHide());
    EXPECT_EQ(front->GetColor(), kTapeRed);
    back->object().sendMessage(msg::ChangeColor, kTapeBlue);
    EXPECT_TRUE(back->GetShowHide());
    EXPECT_EQ(back->GetColor(), kTapeBlue);
    // No press has happened, so the record still holds its starting state, a hidden tape, and
    // going back to it takes the blue one off.
    back->object().sendMessage(msg::ChangeBack);
    EXPECT_FALSE(back->GetShowHide());
}

} // namespace
