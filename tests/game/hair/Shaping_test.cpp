/*
 * Drives hair strands through messages, cut events and pointer input and compares their control
 * values, lengths, colours and fallen pieces with numbers worked out by hand. Most tests walk a
 * table of cases: a strand is built, a frame runs, values are set, the message or event goes out
 * and the result is read from the strand's model. Several results are read before another frame
 * runs, because a frame can apply limits or move values on its own. Strands of a table mostly
 * share one root position, so a finished case switches its strand off before the next one is
 * built.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"
#include "game/animation_audio/usingtool.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/CBezierClone.h"
#include "game/hair/CutHairs.h"
#include "game/hair/HairMessages.h"
#include "game/washing/WashingMessages.h"
#include "tests/game/hair/HairTestScene.h"

using namespace hair_test;

namespace {

// Stands in for a foam blob: counts the hide messages it hears.
class FoamProbe : public eng::Component {
    ENG_COMPONENT(FoamProbe)
  public:
    // The two messages go to separate counters, so a test can tell which of them was sent and not
    // just that the foam was told to hide.
    static void bindMessages(eng::MessageTable<FoamProbe>& t) {
        t.on(msg::HideShampoo, &FoamProbe::hide);
        t.on(msg::HideShampooNow, &FoamProbe::hideNow);
    }
    int hides = 0;
    int hidesNow = 0;
    void hide() { ++hides; }
    void hideNow() { ++hidesNow; }
};

// One path serves both the registration in SetUp and the lookup in shaped(), so the two cannot
// drift apart.
constexpr const char* kPiece = "test/hairpiece";

class Shaping : public HairScene {
  protected:
    // The base scene is set up first. Templates are registered by path and looked up before they
    // are added, so a path that an earlier test has already registered is not added a second time.
    void SetUp() override {
        HairScene::SetUp();
        if (!eng::Resources::templateExists(kPiece))
            eng::Resources::addTemplate(kPiece, [](eng::Object& root) {
                root.addComponent<eng::MeshFilter>();
                auto& l = root.addComponent<CustomLineRenderer>();
                // Twenty points match the strand's own ribbon. The cut test compares piece and
                // strand point by point and expects exactly this number.
                l.SetVertexCount(20);
                l.SetWidth(1.65f, 1.65f);
                root.addComponent<eng::MeshRenderer>(eng::Ref<eng::Material>::make("Unlit/Transparent"));
                root.addComponent<CBezierClone>();
            });
        // The template can stay empty: the grower test asks only whether a sound object was made
        // from it, not what it holds.
        if (!eng::Resources::templateExists("audiousingtools/8_HAIRgrow"))
            eng::Resources::addTemplate("audiousingtools/8_HAIRgrow", [](eng::Object&) {});
    }

    // The state is written straight into the field after the first frame, so a case can claim a
    // braid or knots without the pose and texture changes that styling would bring. The falling
    // piece's template must be set before a cut, since the cut makes its piece from it.
    eng::Object& shaped(const std::string& name, Controls c, bool tail = false, int state = 0) {
        eng::Object& s = strand(name, {0, 5, 0}, c, tail);
        shaping(s).prefab_fall = eng::Resources::loadTemplate(kPiece);
        frame();
        model(s).hairtexture_state = state;
        return s;
    }

    // One grower step, seen before the next frame.
    static void grow(eng::Object& s) { s.sendMessage(msg::HairLengthAdd); }
};

// Loose limits (L = 2) so that drags and steps are seen unclipped.
const Controls kLoose{{0.3f, -0.5f}, {0.2f, 1.0f}, {0.5f, -3.0f}, 2.0f};

} // namespace

// The values are set directly and CheckMaxDis is sent without a frame in between, so only the
// limiter acts on them. A vector beyond its reach is shortened along its own direction: (3, 4) is
// 5 long and the mane allows 3 L, so at L = 1 it becomes 3/5 of itself, (1.8, 2.4). The second
// handle is measured as p3 + p2: 3 + 5 = 8 is brought back to 6, which leaves 3 for p2.
TEST_F(Shaping, LimitsKeepTheControlValuesWithinReachOfTheRoot) {
    struct Case {
        const char* what;
        bool tail;
        Controls in;
        Controls out;
    };
    const Case cases[] = {
        {"mane p1 to 3 L", false, {{3, 4}, {0, 0}, {0, -1}, 1}, {{1.8f, 2.4f}, {0, 0}, {0, -1}, 1}},
        {"second handle to 6 L", false, {{0, 0}, {0, 5}, {0, 3}, 1}, {{0, 0}, {0, 3}, {0, 3}, 1}},
        {"p2 box", false, {{0, 0}, {-4, 0}, {5, 0}, 1}, {{0, 0}, {-3, 0}, {5, 0}, 1}},
        // The second handle is limited against the old end, before the end itself is limited.
        {"end to 9 L", false, {{0, 0}, {0, 0}, {0, -10}, 1}, {{0, 0}, {0, 3}, {0, -9}, 1}},
        {"scaled with L", false, {{0, 0.5f}, {0, 0}, {0, -1}, 0.1f}, {{0, 0.3f}, {0, 0.3f}, {0, -0.9f}, 0.1f}},
        {"tail p1 to 5 L", true, {{-6, 0}, {0, 0}, {0, -1}, 1}, {{-5, 0}, {0, 0}, {0, -1}, 1}},
        {"tail p1 right", true, {{4, 0}, {0, 0}, {0, -1}, 1}, {{3.4f, 0}, {0, 0}, {0, -1}, 1}},
        {"tail p1 up", true, {{0, 3}, {0, 0}, {0, -1}, 1}, {{0, 1.6f}, {0, 0}, {0, -1}, 1}},
        {"tail p1 down", true, {{0, -6}, {0, 0}, {0, -1}, 1}, {{0, -5}, {0, 0}, {0, -1}, 1}},
        {"tail end", true, {{0, 0}, {0, 0}, {0, -10}, 1}, {{0, 0}, {0, 3}, {0, -9}, 1}},
    };
    for (const Case& c : cases) {
        eng::Object& s = strand(c.what, {0, 5, 0}, {{0, 0}, {0, 0}, {0, -1}, 1}, c.tail);
        frame();
        CBezier& b = model(s);
        b.setP1(c.in.p1);
        b.setP2(c.in.p2);
        b.setP3(c.in.p3);
        b.hairlength = c.in.hairlength;
        // The strand was built with harmless values and has already run a frame, so what is
        // compared below comes from the table's input and this one message.
        s.sendMessage(msg::CheckMaxDis);
        expectNear(b.p1(), c.out.p1, kTol, c.what);
        expectNear(b.p2(), c.out.p2, kTol, c.what);
        expectNear(b.p3(), c.out.p3, kTol, c.what);
        // The bound is strict: the case scaled with L has a length of exactly 0.1 and does not
        // count as short.
        EXPECT_EQ(shaping(s).isshort, c.in.hairlength < 0.1f) << c.what;
        // The strands of the table share one root, so the finished one is switched off before the
        // next takes its place.
        s.setActive(false);
    }
}

// With L = 0.1 the limits are small enough to check by hand: p1 of the mane may be 3 L = 0.3 long,
// and p1 of the tail may rise 1.6 L = 0.16.
TEST_F(Shaping, ManeLimitsRunOnlyWithCombOrBrushButTailLimitsAlways) {
    eng::Object& mane = strand("mane", {-3, 5, 0}, kLoose);
    eng::Object& tail = strand("tail", {3, 5, 0}, kLoose, true);
    frame();
    for (eng::Object* s : {&mane, &tail}) {
        model(*s).hairlength = 0.1f;
        model(*s).setP1({0, 0.25f});
    }
    NewPub::toolnum = tools::Shampoo;
    frame();
    expectNear(model(mane).p1(), {0, 0.25f}, kTol, "mane with the shampoo");
    // The tail is brought from 0.25 back to 0.16 although the tool is neither comb nor brush.
    expectNear(model(tail).p1(), {0, 0.16f}, kTol, "tail with the shampoo");
    for (int tool : {tools::Comb, tools::Brush}) {
        // Set anew for each tool: the comb's frame has already pulled the value back to 0.3, and
        // the brush has to do the same from 0.5 by itself.
        model(mane).setP1({0, 0.5f});
        NewPub::toolnum = tool;
        frame();
        expectNear(model(mane).p1(), {0, 0.3f}, kTol, "mane with tool " + std::to_string(tool));
    }
}

// Holding one handle moves the other control values too, each by its own gain times the pointer
// step d. For the mane held at p1, d = (-0.6, 0.3) takes p1 from (0.3, -0.5) to (-0.3, -0.2), p2
// by half of d to (-0.1, 1.15) and p3 by 0.6 d to (0.14, -2.82). On the tail p1 has gain 0 and
// stays put whichever handle is held.
TEST_F(Shaping, HeldHandleBendsTheStrandByThePointerStep) {
    struct Case {
        bool tail;
        // A pointer to the message itself, so that one table entry gives both what is sent and the
        // name shown when a check fails.
        const eng::Message* hit;
        Vec2 g1, g2, g3; // gains on p1, p2, p3
    };
    const Case cases[] = {
        {false, &msg::HitP1, {1, 1}, {0.5f, 0.5f}, {0.6f, 0.6f}},
        {false, &msg::HitP2, {0.4f, 0.4f}, {1, 1}, {0.6f, 0.6f}},
        {false, &msg::HitP3, {0.1f, 0.1f}, {-1.5f, -1.5f}, {1, 1}},
        {true, &msg::HitP1, {0, 0}, {1.5f, 1.5f}, {0.7f, 0.7f}},
        {true, &msg::HitP2, {0, 0}, {1.15f, 1.15f}, {0.6f, 0.6f}},
        {true, &msg::HitP3, {0, 0}, {-1.25f, -1.25f}, {1, 1}},
    };
    NewPub::toolnum = tools::Comb;
    int n = 0;
    for (const Case& c : cases) {
        const std::string what = std::string(c.tail ? "tail " : "mane ") + std::string(c.hit->name);
        eng::Object& s = strand("s" + std::to_string(n++), {0, 5, 0}, kLoose, c.tail);
        frame();
        // Fixes the factor between pointer and strand, which a release otherwise draws anew
        // between 1.3 and 1.7. Without this the expected step could not be given as a number.
        shaping(s).randommove = 1.5f;
        const Vec3 a{1, 3, 0}, b{1.4f, 3.2f, 0};
        // The press gets a frame of its own, which only records where the drag starts. The handle
        // is chosen after it, so the move to b is the first step that bends the strand.
        press(a);
        frame();
        EXPECT_FLOAT_EQ(shaping(s).x, 0.0f) << what << ": the press frame moves nothing";
        EXPECT_FLOAT_EQ(shaping(s).y, 0.0f) << what;
        s.sendMessage(*c.hit);
        moveTo(b);
        frame();
        // d = ((a.x - b.x) 1.5, (b.y - a.y) 1.5): x is mirrored.
        const Vec2 d{-0.6f, 0.3f};
        EXPECT_NEAR(shaping(s).x, d.x, 1e-3f) << what;
        EXPECT_NEAR(shaping(s).y, d.y, 1e-3f) << what;
        expectNear(model(s).p1(), kLoose.p1 + Vec2{d.x * c.g1.x, d.y * c.g1.y}, 1e-3f, what + " p1");
        expectNear(model(s).p2(), kLoose.p2 + Vec2{d.x * c.g2.x, d.y * c.g2.y}, 1e-3f, what + " p2");
        expectNear(model(s).p3(), kLoose.p3 + Vec2{d.x * c.g3.x, d.y * c.g3.y}, 1e-3f, what + " p3");
        // Ends the drag and lets a frame see the release, so the next case begins with a fresh
        // press and not with a step from b.
        release(b);
        frame();
        s.setActive(false);
    }
}

TEST_F(Shaping, OneHandleAtATimeUntilReleaseOrStraying) {
    eng::Object& s = strand("s", {0, 5, 0}, kLoose);
    frame();
    HairShaping& h = shaping(s);
    s.sendMessage(msg::HitP1);
    // The later hit wins: choosing the second handle lets go of the first, so two handles are
    // never held together here.
    s.sendMessage(msg::HitP2);
    EXPECT_FALSE(h.controlp1);
    EXPECT_TRUE(h.controlp2);
    EXPECT_FALSE(h.controlp3);

    NewPub::toolnum = tools::Comb;
    press({0, 4, 0});
    frame();
    EXPECT_TRUE(h.controlp2) << "the pointer is near marker 2";
    moveTo({20, 4, 0}); // more than 7 L = 14 from marker 2
    frame();
    EXPECT_FALSE(h.controlp2);

    // The pointer is still down from the press above, so the third handle is held without a new
    // press once the pointer is back near the strand.
    s.sendMessage(msg::HitP3);
    moveTo({0, 4, 0});
    frame();
    EXPECT_TRUE(h.controlp3);
    release({0, 4, 0});
    frame();
    EXPECT_FALSE(h.controlp3);
    // The release clears the remembered drag points, so the next press does not measure its first
    // step from where this drag ended.
    expectNear(h.startp, {0, 0});
    expectNear(h.preDrag1, {0, 0});
    // The factor is drawn at random on release, so only its range can be checked.
    EXPECT_GE(h.randommove, 1.3f);
    EXPECT_LE(h.randommove, 1.7f);
}

TEST_F(Shaping, TailEndFollowsItsFirstHandleWhileItHangs) {
    eng::Object& s = strand("s", {0, 5, 0}, kLoose, true);
    frame();
    auto& tail = *s.getComponent<ControlTail>();
    // The first frame stores p1's height of -0.5 as the reference, so the strand's starting pose
    // does not count as a movement.
    EXPECT_FLOAT_EQ(tail.toy, kLoose.p1.y);
    model(s).p1ysl += 0.5f;
    frame();
    // p3.y -3 moves by |0.1 p3.y| * 0.5.
    EXPECT_NEAR(model(s).p3ysl, -3.0f + 0.3f * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(tail.valuey, 0.5f);
    // A further frame with p1 at rest leaves the end at -2.85: the end answers to the change of p1
    // since the last frame, not to its height.
    frame();
    EXPECT_NEAR(model(s).p3ysl, -2.85f, 1e-5f);

    model(s).p3ysl = 1.0f; // an end above the root does not follow
    // p1 has to move here as well. Otherwise the end would stay where it is for want of a step,
    // and the check would say nothing about its height.
    model(s).p1ysl += 0.5f;
    frame();
    EXPECT_FLOAT_EQ(model(s).p3ysl, 1.0f);
}

// A cut multiplies the length by numb: 0.7 x 0.5 = 0.35. A braid keeps at least a share of its
// length, a quarter for the mane (0.3 to 0.075) and 0.3 for the tail (0.4 to 0.12), even when numb
// is only 0.1. The braid must also be long enough: the mane's is cut at 0.3 but not at 0.25, the
// tail's at 0.4 but not at 0.3.
TEST_F(Shaping, ScissorsCutOnlyTheirOwnLooseOrLongBraidedStrand) {
    struct Case {
        const char* what;
        bool tail;
        int state;
        float length, numb;
        bool own;
        float after;
    };
    const Case cases[] = {
        {"loose", false, 0, 0.7f, 0.5f, true, 0.35f},
        {"short", false, 0, 0.09f, 0.5f, true, 0.09f},
        {"another strand's cut", false, 0, 0.7f, 0.5f, false, 0.7f},
        {"braid of 0.3 cut at 0.1 keeps a quarter", false, 1, 0.3f, 0.1f, true, 0.075f},
        {"braid of 0.25", false, 1, 0.25f, 0.5f, true, 0.25f},
        {"small knots", false, 2, 0.7f, 0.5f, true, 0.7f},
        {"tail braid of 0.3", true, 1, 0.3f, 0.5f, true, 0.3f},
        {"tail braid of 0.4 cut at 0.1", true, 1, 0.4f, 0.1f, true, 0.12f},
        {"tail loose", true, 0, 0.7f, 0.5f, true, 0.35f},
    };
    eng::Object& other = strand("other", {5, 5, 0}, kLoose);
    for (const Case& c : cases) {
        eng::Object& s = shaped(c.what, {{0, 0}, {0, 0}, {0, -1}, c.length}, c.tail, c.state);
        // The event names the strand it is meant for. Raising it for the other strand shows that a
        // listener compares that strand with itself before it cuts.
        CutHairs::Cut.raise(c.own ? &s : &other, c.numb);
        EXPECT_NEAR(model(s).hairlength, c.after, 1e-6f) << c.what;
        // The float comparison can be exact, because cases without a cut carry the same literal in
        // both columns.
        EXPECT_EQ(shaping(s).prefabgm.get() != nullptr, c.after != c.length) << c.what << ": a piece falls on a cut";
        s.setActive(false);
    }
}

// The razor cuts like the scissors and then shaves what is left below 0.1. 0.7 x 0.1 = 0.07 is
// shaved in the same call, and so is the braid, whose factor is raised from 0.1 to 0.25: 0.3 x
// 0.25 = 0.075. Shaving does not keep the cut length but sets a fixed one, 0.05 for the mane and
// 0.1 for the tail, where 0.7 x 0.12 = 0.084 triggered it.
TEST_F(Shaping, RazorCutsAndShavesShortStrands) {
    struct Case {
        const char* what;
        bool tail;
        int state;
        float length, numb;
        float after;
        bool shaved;
    };
    const Case cases[] = {
        {"long enough", false, 0, 0.7f, 0.5f, 0.35f, false},
        {"cut below 0.1 shaves at once", false, 0, 0.7f, 0.1f, 0.05f, true},
        {"already short", false, 0, 0.09f, 0.5f, 0.05f, true},
        {"braid raised to 0.25 then shaved", false, 1, 0.3f, 0.1f, 0.05f, true},
        {"small knots", false, 2, 0.2f, 0.5f, 0.2f, false},
        {"tail", true, 0, 0.7f, 0.12f, 0.1f, true},
    };
    for (const Case& c : cases) {
        eng::Object& s = shaped(c.what, {{0.4f, 0.2f}, {0.1f, 0.1f}, {0.3f, -1}, c.length}, c.tail, c.state);
        // The probe is a child of the strand, so it hears what the strand sends down to its foam.
        auto& foam = world.createObject("foam", &s).addComponent<FoamProbe>();
        CutHairs::razor.raise(&s, c.numb);
        EXPECT_NEAR(model(s).hairlength, c.after, 1e-6f) << c.what;
        // A shaved strand is switched off, not destroyed, which is why its model can still be read
        // below and the grower can bring it back later.
        EXPECT_EQ(!s.activeSelf(), c.shaved) << c.what;
        if (c.shaved) {
            // Every control value is v long in each component, on the side it started on (the end hung
            // down, below the root).
            const float v = c.tail ? 0.3f : 0.1f;
            expectNear(model(s).p1(), {v, v}, kTol, c.what);
            expectNear(model(s).p2(), {v, v}, kTol, c.what);
            expectNear(model(s).p3(), {v, -v}, kTol, c.what);
            // vec[20] lies on the end value p3, so the curve was computed again from the shaved
            // values before the strand went off.
            expectNear(model(s).vec[20], {v, -v, 0}, kTol, std::string(c.what) + ": resampled");
        }
        // The condition groups as (shaved and tail) ? 1 : 0. Only a shaved tail sends HideShampoo,
        // and it does so once.
        EXPECT_EQ(foam.hides, c.shaved && c.tail ? 1 : 0) << c.what;
        s.setActive(false);
    }
}

// At 0.09 this strand would be shaved by a razor of its own, so its survival shows that the target
// is checked before the length.
TEST_F(Shaping, RazorOnAnotherStrandLeavesThisOneAlone) {
    eng::Object& s = shaped("short", {{0, 0}, {0, 0}, {0, -1}, 0.09f});
    eng::Object& other = shaped("other", kLoose);
    CutHairs::razor.raise(&other, 0.5f);
    EXPECT_TRUE(s.activeSelf());
    EXPECT_FLOAT_EQ(model(s).hairlength, 0.09f);
}

// Rounding halves upward would give 3, 1 and 19 for 2.5, 0.5 and 18.5. The product must also be
// formed in float: 0.025f and 0.925f lie slightly above their decimal values, and in double 20
// times either would fall just past the half and round up.
TEST_F(Shaping, CutPointIndexRoundsHalvesToEven) {
    struct Case {
        float numb;
        int num;
    };
    // 20 x 0.13 = 2.6 -> 3; 2.5 -> 2 and 7.5 -> 8 (ties to even); 0.5 -> 0.
    for (const Case c :
         {Case{0.5f, 10}, Case{0.13f, 3}, Case{0.125f, 2}, Case{0.375f, 8}, Case{0.025f, 0}, Case{0.925f, 18}}) {
        eng::Object& s = shaped("n" + std::to_string(c.num), kLoose);
        CutHairs::Cut.raise(&s, c.numb);
        EXPECT_EQ(shaping(s).num, c.num) << c.numb;
        s.setActive(false);
    }
}

TEST_F(Shaping, CutAtHalfDropsThePieceBeyondTheCutAndShiftsTheColours) {
    eng::Object& s = shaped("s", {{-0.6f, 0.8f}, {0.4f, 1.5f}, {-1.2f, -4.5f}, 0.7f});
    s.setLocalScale({1.1f, 1.1f, 1.1f});
    // Each point gets a colour of its own, so a colour that lands one point off shows up in the
    // comparisons.
    for (int i = 0; i < 20; ++i)
        ribbon(s).SetColor(i, {i / 20.0f, 0.5f, 1 - i / 20.0f, 1});
    frame();
    // Colours and points are copied here, because the cut changes the strand's own and the piece
    // must match the state before it.
    const std::vector<Color> old = ribbon(s).colors;
    const std::vector<Vec3> points = model(s).vec;
    CutHairs::Cut.raise(&s, 0.5f);

    EXPECT_EQ(shaping(s).num, 10);
    eng::Object* piece = shaping(s).prefabgm.get();
    ASSERT_NE(piece, nullptr);
    // The piece becomes a sibling of the strand's parent and not a child of the strand, so
    // switching the strand off does not take the falling piece with it.
    EXPECT_EQ(piece->parent(), s.parent()->parent());
    expectNear(piece->localScale(), {1.1f, 1.1f, 1.1f});
    const auto& pl = *piece->getComponent<CustomLineRenderer>();
    ASSERT_EQ(pl.m_Points.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        // The piece keeps all 20 points, but the first ones are gathered at the cut: points 0 to
        // 10 sit at old point 10, and 11 to 19 stay where they were.
        const std::size_t from = static_cast<std::size_t>(i <= 10 ? 10 : i);
        expectNear(pl.m_Points[static_cast<std::size_t>(i)].position, points[from], kTol,
                   "piece point " + std::to_string(i));
        // The ribbon holds two colours for each point, so point i reads its old colour at index 2
        // i.
        expectNear(pl.m_Points[static_cast<std::size_t>(i)].color, old[static_cast<std::size_t>(2 * i)], kTol);
    }
    const auto& clone = *piece->getComponent<CBezierClone>();
    EXPECT_EQ(clone.numbers, 10);
    EXPECT_EQ(clone.newc, old);
    EXPECT_FLOAT_EQ(clone.scalex, 0.8f) << "from the length before the cut, 0.7";
    const eng::Material& pm = *piece->getComponent<eng::Renderer>()->material();
    EXPECT_EQ(pm.mainTexture(), loose[0]);
    expectNear(pm.mainTextureOffset(), {1.0f, 0.2f});
    expectNear(pm.mainTextureScale(), {0.8f, 0.2f});

    // What stays shows the old colours 1..9 at points 11..19 and the root colour below.
    const auto& strandPoints = ribbon(s).m_Points;
    for (int k = 0; k < 20; ++k) {
        // Colours move up by the cut index: point 11 takes the colour of old point 1 (index 2) and
        // point 19 that of old point 9 (index 18). The points up to 10 take index 0.
        const std::size_t from = static_cast<std::size_t>(k >= 11 ? 2 * (k - 10) : 0);
        expectNear(strandPoints[static_cast<std::size_t>(k)].color, old[from], kTol,
                   "strand point " + std::to_string(k));
    }
    EXPECT_FLOAT_EQ(model(s).hairlength, 0.35f);
    // The strand's scale follows its new length of 0.35, while the piece above kept the one for
    // 0.7.
    EXPECT_FLOAT_EQ(model(s).scalex, 0.4f);

    // The piece drops 16 in 0.8 s and is gone after 1.5 s.
    const float y0 = piece->position().y;
    // 0.85 s is past the 0.8 s fall but short of the 1.5 s lifetime, so the piece can still be
    // read at its lowest point. The next run passes 1.5 s.
    world.runFor(0.85f, 0.01f);
    ASSERT_NE(shaping(s).prefabgm.get(), nullptr);
    EXPECT_NEAR(piece->localPosition().y, y0 - 16.0f, 1e-3f);
    world.runFor(0.7f, 0.01f);
    // The strand's reference reads null once the piece is gone. The raw pointer taken above must
    // not be used from here on.
    EXPECT_EQ(shaping(s).prefabgm.get(), nullptr);
}

TEST_F(Shaping, CutStrandGetsItsColliderBackAfterAFifthOfASecond) {
    eng::Object& s = shaped("s", kLoose);
    CutHairs::Cut.raise(&s, 0.5f);
    // The checks at 0.15 s and 0.25 s enclose the delay of 0.2 s without depending on the exact
    // step in which it ends.
    world.runFor(0.15f, 0.01f);
    EXPECT_EQ(s.getComponent<eng::MeshCollider>(), nullptr);
    world.runFor(0.1f, 0.01f);
    auto* c = s.getComponent<eng::MeshCollider>();
    ASSERT_NE(c, nullptr);
    // Twenty points make 19 sections of two triangles each. The collider shares the ribbon's mesh
    // and has no copy of its own.
    EXPECT_EQ(c->triangleCount(), 38);
    EXPECT_EQ(c->sharedMesh(), ribbon(s).m_Mesh);
}

// A step adds 0.032. The limit is tested before the step, so a length may end above it: the mane
// still steps from 0.81 to 0.842 but stays at 0.828, and the tail steps from 0.85 to 0.882 and
// then stays. A step at the limit still plays its sound.
TEST_F(Shaping, GrowerStepsTheLengthUpToItsLimitAndLocksBriefly) {
    usingtool& sound = world.createObject(std::string(names::AudioWithFade)).addComponent<usingtool>();
    struct Case {
        bool tail;
        float start;
        std::vector<float> steps;
    };
    const Case cases[] = {
        {false, 0.81f, {0.842f, 0.842f, 0.842f}},
        {false, 0.7f, {0.732f, 0.764f, 0.796f, 0.828f, 0.828f}},
        {true, 0.85f, {0.882f, 0.882f}},
    };
    for (const Case& c : cases) {
        eng::Object& s = shaped("grow", {{0, 0}, {0, 0}, {0, -1}, c.start}, c.tail);
        for (float want : c.steps) {
            // The reference is cleared before each message, so a sound found afterwards belongs to
            // that message and not to an earlier one.
            sound.growhairaudio.reset();
            s.sendMessage(msg::HairLengthAdd);
            EXPECT_NE(sound.growhairaudio.get(), nullptr) << "every accepted step sounds";
            sound.growhairaudio.reset();
            s.sendMessage(msg::HairLengthAdd); // within the 0.01 s lock
            EXPECT_EQ(sound.growhairaudio.get(), nullptr);
            EXPECT_NEAR(model(s).hairlength, want, 1e-5f) << (c.tail ? "tail" : "mane");
            // Lets the lock run out, so the next entry of the table is accepted again.
            frames(2);
        }
        s.setActive(false);
    }
}

// Mane and tail stretch differently. On the mane p1 changes only in height, 0.2 to 0.21, and p3
// grows by 1.2 across and 1.3 down. On the tail p1 grows by 1.4 and p3 by 1.2 in both directions.
TEST_F(Shaping, GrowerStretchesTheHandlesAndUndoesSmallKnots) {
    publishTextures();
    eng::Object& mane = shaped("mane", {{0.1f, 0.2f}, {0, 0}, {0.3f, -1.0f}, 0.5f});
    grow(mane);
    expectNear(model(mane).p1(), {0.1f, 0.21f});
    expectNear(model(mane).p3(), {0.36f, -1.3f});
    eng::Object& tail = shaped("tail", {{0.1f, 0.2f}, {0, 0}, {0.3f, -1.0f}, 0.5f}, true);
    grow(tail);
    expectNear(model(tail).p1(), {0.14f, 0.28f});
    expectNear(model(tail).p3(), {0.36f, -1.2f});

    eng::Object& knotted = shaped("knotted", kLoose);
    // Goes through the real styling call instead of setting the state, so the grower has a texture
    // to put back as well.
    model(knotted).ChangeHairKnotSmall();
    grow(knotted);
    EXPECT_EQ(model(knotted).hairtexture_state, 0);
    EXPECT_EQ(model(knotted).strandMaterial()->mainTexture(), loose[0]);
}

// Each step moves x towards zero and y down. For the mane x moves by 0.03, 0.05 and 0.03, p1 drops
// by 0.2, 0.25 and 0.15 and p3 by 0.3, 0.6 and 0.3. The tail leaves p1 alone and lowers p3 by 0.3,
// 0.35 and 0.2. A pull does not stop at zero, so a small x changes sides.
TEST_F(Shaping, WetHairDroopsInThreeSteps) {
    struct Case {
        const char* what;
        bool tail;
        Controls in;
        std::array<Vec2, 3> p1, p3;
    };
    const Case cases[] = {
        {"mane",
         false,
         {{0.5f, 1}, {0, 0}, {-0.5f, -2}, 2},
         {Vec2{0.47f, 0.8f}, {0.42f, 0.55f}, {0.39f, 0.4f}},
         {Vec2{-0.47f, -2.3f}, {-0.42f, -2.9f}, {-0.39f, -3.2f}}},
        // x at zero counts as not positive and moves up; the pull then swings around zero.
        {"mane at zero",
         false,
         {{0, 0}, {0, 0}, {0.02f, -1}, 2},
         {Vec2{0.03f, -0.2f}, {-0.02f, -0.45f}, {0.01f, -0.6f}},
         {Vec2{-0.01f, -1.3f}, {0.04f, -1.9f}, {0.01f, -2.2f}}},
        {"tail",
         true,
         {{0.5f, 1}, {0, 0}, {0.5f, -2}, 2},
         {Vec2{0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
         {Vec2{0.47f, -2.3f}, {0.435f, -2.65f}, {0.405f, -2.85f}}},
    };
    for (const Case& c : cases) {
        eng::Object& s = shaped(c.what, c.in, c.tail);
        s.sendMessage(msg::HairDown);
        auto expectStep = [&](int step, const char* when) {
            const std::string what = std::string(c.what) + " " + when;
            expectNear(model(s).p1(), c.p1[static_cast<std::size_t>(step)], 1e-4f, what + " p1");
            expectNear(model(s).p3(), c.p3[static_cast<std::size_t>(step)], 1e-4f, what + " p3");
        };
        // The first step is part of handling the message and needs no frame. The later checks
        // enclose the two delayed steps: none yet at 0.05 s, the second by 0.1 s and the third by
        // 0.25 s.
        expectStep(0, "at once");
        world.runFor(0.05f, 0.005f);
        expectStep(0, "after 0.05 s");
        world.runFor(0.05f, 0.005f);
        expectStep(1, "after 0.1 s");
        world.runFor(0.15f, 0.005f);
        expectStep(2, "after 0.25 s");
        s.setActive(false);
    }
}
