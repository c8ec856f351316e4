/*
 * Tests the strip of colour swatches that goes with the colour page. The tool number gives a slot,
 * and the slot gives both a colour field in NewPub and, at selectc[slot - 1], the swatch last
 * chosen for it. A tap stores a swatch's tint there and pushes the swatch out of the row, a drag
 * or flick scrolls, and the NewPosition message scrolls the slot's swatch to world y 8. The plain
 * tests check the rules alone; those on the fixture go through pointer events, messages and
 * frames, and the last one follows a colour into the mane.
 */
#include <cmath>

#include "PlaySceneTest.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/core/ColourSlots.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/CBezier.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/toolbar/SelectTools.h"
#include "game/toolbar/Select_Color.h"
#include "game/toolbar/Select_Color_Loop.h"
#include "game/toolbar/ToolCatalogue.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

using ms::test::PlayDriver;

// Written into a colour field before a gesture: if the field still holds it afterwards, nothing
// was stored. That works as long as no swatch has this tint.
constexpr eng::Color kUntouched{0.123f, 0.456f, 0.789f, 1.0f};

class SelectColorTest : public PlaySceneTest {
  protected:
    // The colour page, its strip slid in and scrolled to the body slot.
    void openOnColourPage(const char* scene = "s_sporty") {
        // The strip can be scrolled once the colour page is reached. The 2 s outlast the longest
        // scroll, which takes 1.7 s.
        openFadedIn(scene);
        goToGroup(groups::ColourLab);
        d.seconds(2.0f);
    }
    static eng::Object& strip() { return obj(names::SwatchStrip); }
    static Select_Color& selector() { return *strip().getComponent<Select_Color>(); }
    static eng::Color tint(eng::Object& o) { return o.getComponent<eng::Renderer>()->tint(); }
    // A chosen swatch stands at local x -1, so -0.1 separates it clearly from those in the row.
    static bool pushed(const eng::Object& s) { return s.localPosition().x < -0.1f; }
    // A swatch in the middle of the screen that is not pushed out of the row.
    static eng::Object& freeSwatch(float nearY = 11.0f) {
        // Takes the unpushed swatch whose height is closest to nearY; for 11, one at y 12 beats
        // one at y 9. On a tie the earlier child stays. At least one swatch must be in the row, as
        // the result is dereferenced unchecked.
        eng::Object* best = nullptr;
        for (eng::Object* s : strip().children())
            if (!pushed(*s) && (!best || std::abs(s->position().y - nearY) < std::abs(best->position().y - nearY)))
                best = s;
        return *best;
    }
    // Looks the swatch up by name and gives its place at this moment, so ask again after the strip
    // has moved.
    static eng::Vec2 at(eng::Object& swatch) { return PlayDriver::screenOf(swatch.name()); }
};

TEST(ColourSlots, EachColourToolHasItsSlotAndField) {
    struct Case {
        int toolnum;
        int slot;
        eng::Color* field;
    };
    const Case cases[] = {
        {tools::BodySpray, 1, &NewPub::select_color_body},
        {tools::HairSpray, 2, &NewPub::select_color_hairs},
        {tools::Glitter1, 5, &NewPub::select_color_e1},
        {tools::Glitter2, 6, &NewPub::select_color_e2},
        {tools::Glitter3, 7, &NewPub::select_color_e3},
        {tools::Glitter4, 8, &NewPub::select_color_e4},
        {tools::Glitter5, 9, &NewPub::select_color_e5},
        {tools::Glitter6, 10, &NewPub::select_color_e6},
        {tools::LegTape, 12, &NewPub::select_color_paintleg},
        {tools::None, 0, &NewPub::select_color},
        {tools::Shampoo, 0, &NewPub::select_color},
        {tools::Rosette, 0, &NewPub::select_color},
        {tools::PhotoBooth, 0, &NewPub::select_color},
        {tools::ShowerHose, 0, &NewPub::select_color},
        {42, 0, &NewPub::select_color},
        {57, 0, &NewPub::select_color},
    };
    // Addresses are compared rather than colours, because two fields may happen to hold the same
    // colour.
    for (const Case& c : cases) {
        EXPECT_EQ(colourslots::slotOf(c.toolnum), c.slot) << c.toolnum;
        EXPECT_EQ(colourslots::takesColour(c.toolnum), c.slot != 0) << c.toolnum;
        EXPECT_EQ(&colourslots::colourOf(colourslots::slotOf(c.toolnum)), c.field) << c.toolnum;
    }
    // Slots that no tool uses fall back to the plain colour.
    for (int slot : {3, 4, 11, 13, -1})
        EXPECT_EQ(&colourslots::colourOf(slot), &NewPub::select_color) << slot;
}

TEST(SelectColorRules, ScrollTimeIsATenthOfTheDistanceWithinItsLimits) {
    struct Case {
        float distance, seconds;
    };
    // A tenth of the distance, sign ignored, held between 0.6 and 1.7 s: 7.5 gives 0.75 and -10
    // gives 1.0, while 3 would give 0.3 and is raised to 0.6, and -54.4 would give 5.44 and is cut
    // to 1.7.
    const Case cases[] = {{0.06f, 0.6f},  {3.0f, 0.6f},  {6.0f, 0.6f},  {7.5f, 0.75f},
                          {-10.0f, 1.0f}, {17.0f, 1.7f}, {20.0f, 1.7f}, {-54.4f, 1.7f}};
    for (const Case& c : cases)
        EXPECT_NEAR(Select_Color::scrollTime(c.distance), c.seconds, 1e-5f) << c.distance;
}

TEST(SelectColorRules, ATapEndsWithinTwentyPixelsOfItsPress) {
    struct Case {
        eng::Vec2 up;
        bool tap;
    };
    // The straight distance counts, with 20 itself still a tap. (114, 114) is about 19.8 away and
    // passes; (115, 115) is about 21.2 away and fails, though neither axis alone reaches 20.
    const Case cases[] = {{{100, 100}, true},  {{120, 100}, true}, {{100, 80}, true},  {{114, 114}, true},
                          {{121, 100}, false}, {{100, 79}, false}, {{115, 115}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Select_Color::isTap({100, 100}, c.up), c.tap) << c.up.x << ", " << c.up.y;
}

TEST_F(SelectColorTest, ATapStoresTheColourInTheCurrentToolsSlotAndRecoloursItsPreview) {
    struct Case {
        const char* what;
        int toolnum;
        int slot;
        eng::Color* field;
        const char* preview;
    };
    const Case cases[] = {
        {"body spray", tools::BodySpray, 1, &NewPub::select_color_body, "D3_COLOURLAB_SprayBodyIcon_Paint"},
        {"hair spray", tools::HairSpray, 2, &NewPub::select_color_hairs, "D1_COLOURLAB_SprayBodyIconhair_Paint"},
        {"glitter 4", tools::Glitter4, 8, &NewPub::select_color_e4, "E_STICKERSGLITTERS_Flat4pIcon"},
        {"leg tape", tools::LegTape, 12, &NewPub::select_color_paintleg, "group5"},
    };
    openOnColourPage();
    for (const Case& c : cases) {
        // Set directly, without a tap on the toolbar, so that the swatch tap alone is tested for
        // each tool.
        NewPub::toolnum = c.toolnum;
        // selectc counts from 0 and slots from 1, so body spray's slot 1 is entry 0.
        eng::Object* before = NewPub::selectc[static_cast<std::size_t>(c.slot - 1)].get();
        *c.field = kUntouched;
        eng::Object& swatch = freeSwatch();
        // freeSwatch skips pushed swatches, so the one remembered for this slot should not come up
        // again; choosing it twice would prove nothing about the change.
        ASSERT_NE(&swatch, before) << c.what;
        d.tap(at(swatch));
        d.seconds(0.3f);
        const eng::Color chosen = tint(swatch);
        EXPECT_EQ(*c.field, chosen) << c.what;
        EXPECT_EQ(tint(obj(c.preview)), chosen) << c.what;
        EXPECT_EQ(NewPub::selectc[static_cast<std::size_t>(c.slot - 1)].get(), &swatch) << c.what;
        EXPECT_EQ(selector().colors, chosen) << c.what;
        EXPECT_NEAR(swatch.localPosition().x, -1.0f, 1e-4f) << c.what;
        // Counts pushed swatches other than the new one. More than none means that an earlier
        // choice was not put back.
        int others = 0;
        for (eng::Object* s : strip().children())
            others += s != &swatch && pushed(*s) ? 1 : 0;
        EXPECT_EQ(others, 0) << c.what << ": the swatch chosen before went back into the row";
    }
    EXPECT_EQ(NewPub::select_color, (eng::Color{0.871f, 0.0f, 0.141f, 1.0f})) << "colour tools leave it alone";
}

TEST_F(SelectColorTest, AReleaseMoreThanTwentyPixelsAwayScrollsWithoutChoosing) {
    struct Case {
        eng::Vec2 move;
        bool chosen;
    };
    // (14, 14) is about 19.8 pixels long and still chooses; 21 pixels straight up does not.
    const Case cases[] = {{{0, 19}, true},   {{0, -19}, true}, {{0, 21}, false},
                          {{0, -30}, false}, {{14, 14}, true}, {{0, 80}, false}};
    openOnColourPage();
    for (const Case& c : cases) {
        NewPub::select_color_body = kUntouched;
        eng::Object& swatch = freeSwatch();
        const float y0 = strip().position().y;
        const eng::Vec2 p = at(swatch);
        d.press(p);
        // The long move is spread over eight frames like a real drag, while the short ones arrive
        // in a single move.
        if (std::abs(c.move.y) > 40.0f)
            d.dragBy(c.move, 8);
        else
            d.moveTo(p + c.move);
        d.release(p + c.move);
        d.seconds(0.5f);
        EXPECT_EQ(NewPub::select_color_body == tint(swatch), c.chosen) << c.move.y;
        if (!c.chosen) {
            EXPECT_EQ(NewPub::select_color_body, kUntouched) << c.move.y;
        }
        // The strip followed the finger along y only, and kept its x and depth.
        const float followed = PlayDriver::screenDelta({0, strip().position().y - y0, 0}).y;
        // The sign is turned for downward moves, so that both directions compare alike. It is a
        // lower bound because the strip may glide on after the release: a move of -30 has to carry
        // it at least 29 pixels down.
        EXPECT_GE(c.move.y >= 0 ? followed : -followed, std::abs(c.move.y) - 1.0f) << c.move.y;
        EXPECT_FLOAT_EQ(strip().position().x, NewPub::select_colorposition);
        EXPECT_FLOAT_EQ(strip().position().z, -10.0f);
    }
}

TEST_F(SelectColorTest, AFlickGlidesOnAfterTheReleaseAndStops) {
    openOnColourPage();
    eng::Object& swatch = freeSwatch(8.0f);
    const eng::Vec2 p = at(swatch);
    // Half a world unit per frame, so the speed at the release is known and the limits below can
    // be worked out from it.
    const eng::Vec2 step = PlayDriver::screenDelta({0, 0.5f, 0});
    d.press(p);
    d.dragBy(step * 4.0f, 4);
    d.release(d.pointer());
    const float atRelease = strip().position().y;
    d.seconds(0.5f);
    const float afterGlide = strip().position().y;
    EXPECT_GT(afterGlide - atRelease, 0.3f) << "the last step (0.5) carries on for 0.3 s";
    // At full speed for 0.3 s, in frames of 0.02 s, the glide would cover 0.5 * 15 = 7.5 units.
    // Staying below that shows that it slows down.
    EXPECT_LT(afterGlide - atRelease, 0.5f * 0.3f / 0.02f);
    d.seconds(0.5f);
    EXPECT_FLOAT_EQ(strip().position().y, afterGlide);
}

TEST_F(SelectColorTest, PressesBelowTheGrabLineOrWithAccessoryToolsNeverGrabTheStrip) {
    openOnColourPage();
    // A swatch low on the screen, beside the toolbar.
    eng::Object* low = nullptr;
    // Looks for a swatch low enough to lie below the grab line and yet on the screen. The
    // assertion after the loop catches a strip that happens to have none there.
    for (eng::Object* s : strip().children())
        if (s->position().y > 0.5f && s->position().y < 2.6f)
            low = s;
    ASSERT_NE(low, nullptr);
    const float y0 = strip().position().y;
    d.press(at(*low));
    d.dragBy(PlayDriver::screenDelta({0, 3, 0}), 3);
    d.release(d.pointer());
    d.seconds(0.5f);
    EXPECT_FLOAT_EQ(strip().position().y, y0);

    // While the strip slides away from a saddle, rosette or the booth, a press does not hold it.
    for (int tool : {tools::Saddle, tools::Rosette, tools::PhotoBooth}) {
        // No frame runs between the change of tool and the press, so the strip is still in place
        // to be pressed on.
        NewPub::toolnum = tool;
        eng::Object& s = freeSwatch();
        d.press(at(s));
        d.dragBy(PlayDriver::screenDelta({0, 3, 0}), 3);
        d.release(d.pointer());
        EXPECT_FALSE(selector().ishit) << tool;
        EXPECT_FLOAT_EQ(strip().position().y, y0) << tool;
        // A colour tool brings the strip back, and the second gives it time to settle before the
        // next accessory tool is tried.
        NewPub::toolnum = tools::BodySpray;
        d.seconds(1.0f);
    }
}

TEST_F(SelectColorTest, NewPositionBringsTheSlotsSwatchToYEightInItsScrollTime) {
    struct Case {
        float offset;  // the swatch's distance above y 8
        float seconds; // the scroll time
    };
    const Case cases[] = {{3.0f, 0.6f}, {-12.0f, 1.2f}, {25.0f, 1.7f}};
    openOnColourPage();
    // Stands in for a swatch of slot 4, which no tool uses.
    eng::Object& marker = world.createObject("SlotFourSwatch");
    // Entry 3 is slot 4. The marker is not a child of the strip, so scrolling does not carry it
    // along and each row can place it freely.
    NewPub::selectc[3] = &marker;
    for (const Case& c : cases) {
        const float y0 = strip().position().y;
        marker.setPosition({0, 8.0f + c.offset, 0});
        strip().sendMessage(msg::NewPosition, 4);
        // Looks shortly before and shortly after the expected end. For -12 the scroll takes 1.2 s:
        // at 1.1 s it must still run, at 1.24 s it must be over, with the strip 12 units higher.
        d.seconds(c.seconds - 0.1f);
        EXPECT_TRUE(eng::Tween::isTweening(&strip())) << c.offset;
        d.seconds(0.14f);
        EXPECT_FALSE(eng::Tween::isTweening(&strip())) << c.offset;
        EXPECT_NEAR(strip().position().y, y0 - c.offset, 1e-3f) << c.offset;
    }
    // Within 0.05 of y 8 the strip stays put.
    for (float offset : {0.04f, -0.049f}) {
        const float y0 = strip().position().y;
        marker.setPosition({0, 8.0f + offset, 0});
        strip().sendMessage(msg::NewPosition, 4);
        d.frames(2);
        EXPECT_FALSE(eng::Tween::isTweening(&strip())) << offset;
        EXPECT_FLOAT_EQ(strip().position().y, y0) << offset;
    }
}

TEST_F(SelectColorTest, NewPositionOnTheSameSlotLetsAGlideRunAndOnAnotherStopsIt) {
    struct Case {
        const char* what;
        int firstSlot;
        bool glideGoesOn;
    };
    const Case cases[] = {{"same slot", 4, true}, {"another slot", 1, false}};
    openOnColourPage();
    // The slot's swatch stands at y 8 already, so the request itself does not scroll.
    eng::Object& marker = world.createObject("SlotFourSwatch");
    marker.setPosition({0, 8.0f, 0});
    NewPub::selectc[3] = &marker;
    for (const Case& c : cases) {
        // Makes this the slot the strip last went to, which decides whether the request for slot 4
        // further down counts as the same slot or a new one. The 2 s let the scroll it may start
        // come to an end.
        strip().sendMessage(msg::NewPosition, c.firstSlot);
        d.seconds(2.0f);
        eng::Object& swatch = freeSwatch(8.0f);
        d.press(at(swatch));
        d.dragBy(PlayDriver::screenDelta({0, 2.0f, 0}), 4);
        d.release(d.pointer());
        strip().sendMessage(msg::NewPosition, 4);
        // Read after the message and before the next frame, so a difference can come only from the
        // glide that follows.
        const float y0 = strip().position().y;
        d.frames(3);
        EXPECT_EQ(strip().position().y != y0, c.glideGoesOn) << c.what;
        EXPECT_EQ(selector().speedvalue != 0.0f, c.glideGoesOn) << c.what;
        // Lets a glide that goes on run out before the next row begins.
        d.seconds(0.5f);
    }
}

TEST_F(SelectColorTest, APressOnAnySwatchStopsTheStripScrolling) {
    struct Case {
        const char* what;
        bool startSwatch;
    };
    const Case cases[] = {{"a start swatch", true}, {"another swatch", false}};
    openOnColourPage();
    for (const Case& c : cases) {
        // Far from the hair slot's swatch, so the scroll takes a while.
        strip().setPosition({strip().position().x, strip().position().y + 12.0f, -10.0f});
        // Swatches that the jump of 12 units took past the end are wrapped during a frame, so one
        // has to pass before their positions are used.
        d.frames(1);
        strip().sendMessage(msg::NewPosition, c.startSwatch ? 2 : 1);
        d.frames(3);
        ASSERT_TRUE(eng::Tween::isTweening(&strip())) << c.what;
        eng::Object* target = nullptr;
        // Takes the last swatch of the wanted kind between y 4 and 15, clear of the toolbar. The
        // kind is told by "SwatchStart" in the name.
        for (eng::Object* s : strip().children())
            if (s->position().y > 4.0f && s->position().y < 15.0f &&
                (s->name().find("SwatchStart") != std::string::npos) == c.startSwatch)
                target = s;
        ASSERT_NE(target, nullptr) << c.what;
        d.press(at(*target));
        // Checked with the finger still down: the press itself has to end the scroll, not the
        // release.
        EXPECT_FALSE(eng::Tween::isTweening(&strip())) << c.what;
        d.release(d.pointer());
        d.seconds(0.5f);
    }
}

TEST_F(SelectColorTest, NewPositionPutsBackEverySwatchButTheSlotsOwn) {
    openOnColourPage();
    // Both are held by reference, so they can still be checked after the request has pushed one
    // back and the other out.
    eng::Object& bodySwatch = *NewPub::selectc[0].get();
    eng::Object& hairSwatch = *NewPub::selectc[1].get();
    EXPECT_TRUE(pushed(bodySwatch));
    strip().sendMessage(msg::NewPosition, 2);
    d.seconds(2.0f);
    EXPECT_FALSE(pushed(bodySwatch));
    EXPECT_TRUE(pushed(hairSwatch));
    EXPECT_NEAR(hairSwatch.position().y, 8.0f, 1e-3f);
    // A number without a slot must end in a log line and nothing worse.
    strip().sendMessage(msg::NewPosition, 99);
    EXPECT_TRUE(log.contains("Select_Color: no colour slot 99"));
}

TEST_F(SelectColorTest, TheStripSlidesAwayAsSoonAsAToolWithoutColourIsCurrent) {
    struct Case {
        const char* what;
        int toolnum;
        bool stays;
    };
    const Case cases[] = {{"body spray", tools::BodySpray, true}, {"hair spray", tools::HairSpray, true},
                          {"glitter", tools::Glitter6, true},     {"leg tape", tools::LegTape, true},
                          {"none", tools::None, false},           {"sponge", tools::Sponge, false},
                          {"saddle", tools::Saddle, false},       {"photo booth", tools::PhotoBooth, false}};
    openOnColourPage();
    // The variable has the name of the tools namespace. tools::BodySpray below still means the
    // namespace, because a name in front of :: is looked up without regard to variables.
    SelectTools& tools = *obj(names::Toolbar).getComponent<SelectTools>();
    for (const Case& c : cases) {
        // A row that does not keep the strip leaves it switched off, so it is called back for slot
        // 1 and given time to arrive before the next tool is tried.
        NewPub::toolnum = tools::BodySpray;
        tools.ShowColors(1);
        d.seconds(2.0f);
        ASSERT_TRUE(strip().activeSelf());
        NewPub::toolnum = c.toolnum;
        // At 0.1 s the strip must be on its way out, to the right of its resting x; 0.2 s later it
        // must be gone.
        d.seconds(0.1f);
        if (!c.stays) {
            EXPECT_GT(strip().localPosition().x, NewPub::select_colorposition) << c.what << ": sliding out";
        }
        d.seconds(0.2f);
        EXPECT_EQ(strip().activeSelf(), c.stays) << c.what;
        if (!c.stays) {
            EXPECT_EQ(strip().position(), (eng::Vec3{2, 0, -10})) << c.what;
            EXPECT_TRUE(selector().show) << c.what;
        }
    }
}

TEST_F(SelectColorTest, ThePageAfterTheColourLabLeavesNoStrip) {
    openOnColourPage();
    ASSERT_TRUE(strip().activeSelf());
    goToGroup(groups::Stickers);
    d.seconds(0.5f);
    EXPECT_FALSE(strip().activeSelf());
    goToGroup(groups::ColourLab);
    d.seconds(2.0f);
    EXPECT_TRUE(strip().activeSelf());
    // Coming back to the page must also scroll to the body slot's swatch again, not just show the
    // strip.
    EXPECT_NEAR(NewPub::selectc[0]->position().y, 8.0f, 1e-3f);
}

TEST_F(SelectColorTest, AColourToolChosenWhileTheStripLeavesKeepsIt) {
    openOnColourPage();
    NewPub::toolnum = tools::Sponge;
    // Long enough for the strip to start leaving, but too short for it to be switched off, so the
    // change of mind meets it halfway.
    d.frames(3);
    NewPub::toolnum = tools::HairSpray;
    d.seconds(0.6f);
    EXPECT_TRUE(strip().activeSelf());
    EXPECT_NEAR(strip().localPosition().x, NewPub::select_colorposition, 1e-4f);
}

TEST_F(SelectColorTest, SwatchesWrapOnePeriodAtEitherEnd) {
    struct Case {
        float worldY, expected;
    };
    // The ends lie near 37 and -20 and the period is 54.4. 37.1 becomes -17.3 and -20.1 becomes
    // 34.3, both well inside the range, so a wrapped swatch does not wrap straight back.
    const Case cases[] = {{37.1f, 37.1f - 54.4f}, {36.9f, 36.9f}, {-20.1f, -20.1f + 54.4f}, {-19.9f, -19.9f}};
    openOnColourPage();
    eng::Object& swatch = freeSwatch();
    for (const Case& c : cases) {
        swatch.setPosition({swatch.position().x, c.worldY, swatch.position().z});
        // Wrapping happens in the frame update, so the position set by hand is corrected only
        // after a frame.
        d.frames(1);
        EXPECT_NEAR(swatch.position().y, c.expected, 1e-3f) << c.worldY;
    }
}

} // namespace

TEST_F(SelectColorTest, TheHairSprayCarriesTheTappedColourIntoTheMane) {
    openOnColourPage();
    d.tap(toolcat::iconOf(tools::HairSpray));
    d.seconds(2.0f);
    ASSERT_EQ(NewPub::toolnum, tools::HairSpray);
    eng::Object& swatch = freeSwatch();
    d.tap(at(swatch));
    const eng::Color chosen = tint(swatch);
    ASSERT_EQ(NewPub::select_color_hairs, chosen);
    // Hold the spray on the middle of one mane strand.
    eng::Object* strand = nullptr;
    // The first tagged strand is a fallback. Each one with "Mane" in its name replaces it, so the
    // last mane strand is the one used.
    for (eng::Object* s : eng::Object::findGameObjectsWithTag(tags::hairtag))
        if (s->name().find("Mane") != std::string::npos || !strand)
            strand = s;
    ASSERT_NE(strand, nullptr);
    auto* bezier = strand->getComponent<CBezier>();
    ASSERT_NE(bezier, nullptr) << strand->name();
    ASSERT_NE(bezier->line.get(), nullptr) << strand->name();
    // The curve's points are local to the strand, so the middle one is turned into world space
    // before it is projected to a pointer position.
    const eng::Vec3 middle = strand->transformPoint(bezier->vec[static_cast<std::size_t>(bezier->linecount / 2)]);
    // Headless, nothing draws the ribbon: build it each frame as drawing would.
    CustomLineRenderer& ribbon = *bezier->line.get();
    auto drawnFrame = [&] {
        ribbon.UpdateMeshFor({0, 0, -100});
        d.frames(1);
    };
    ribbon.UpdateMeshFor({0, 0, -100});
    d.press(PlayDriver::screenOf(middle));
    // Holds the spray in place for 25 frames, so that the colour can build up to within 0.01 of
    // the swatch's.
    for (int i = 0; i < 25; ++i)
        drawnFrame();
    d.release(PlayDriver::screenOf(middle));
    // The last frame may have changed colours after the ribbon was built, so it is built once more
    // before they are read.
    ribbon.UpdateMeshFor({0, 0, -100});
    const auto& colours = bezier->line->colors;
    ASSERT_GT(colours.size(), static_cast<std::size_t>(bezier->linecount));
    // The ribbon has two colours for each point of the curve, so point i starts at 2 * i. With a
    // linecount of 10 the middle is point 5, colour 10, which the size check above keeps within
    // the list.
    const eng::Color got = colours[static_cast<std::size_t>(2 * (bezier->linecount / 2))];
    EXPECT_NEAR(got.r, chosen.r, 0.01f);
    EXPECT_NEAR(got.g, chosen.g, 0.01f);
    EXPECT_NEAR(got.b, chosen.b, 0.01f);
}
