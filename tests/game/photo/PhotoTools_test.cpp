#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/GrayscaleEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SepiaEffect.h"
#include "engine/storage/Resources.h"
#include "game/animation_audio/Audiobackground.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/UiEvents.h"
#include "game/photo/BoothNames.h"
#include "game/photo/PhotoMessages.h"
#include "game/photo/PhotoTools.h"
#include "tests/game/animation_audio/AudioTestScene.h"

namespace {

// Records the carousel messages that reach one prop object, in order.
class CarouselPropProbe : public eng::Component {
    ENG_COMPONENT(CarouselPropProbe)
  public:
    // Ties the four carousel messages to handlers that append their own name, so a test can
    // compare both which messages arrived and their order.
    static void bindMessages(eng::MessageTable<CarouselPropProbe>& t) {
        t.on(msg::Reset, &CarouselPropProbe::Reset);
        t.on(msg::SwitchShow, &CarouselPropProbe::SwitchShow);
        t.on(msg::ResetAgain, &CarouselPropProbe::ResetAgain);
        t.on(msg::ChageState, &CarouselPropProbe::ChageState);
    }
    void Reset() { got.push_back("Reset"); }
    void SwitchShow() { got.push_back("SwitchShow"); }
    void ResetAgain() { got.push_back("ResetAgain"); }
    void ChageState() { got.push_back("ChageState"); }
    // Grows until a test clears it. A test that doesn't clear it also sees whatever arrived while
    // the booth was being built.
    std::vector<std::string> got;
};

// Makes a controller that rests in "idle" until told otherwise. The callers name the other states
// and the bool parameters the booth works with, and "idle" needs no mention because it is added
// here.
eng::Ref<eng::AnimatorController> boothTestController(std::initializer_list<const char*> states,
                                                      std::initializer_list<const char*> bools) {
    auto c = eng::Ref<eng::AnimatorController>::make("booth-test");
    c->addState("idle");
    for (const char* s : states)
        c->addState(s);
    for (const char* b : bools)
        c->addBool(b);
    c->setDefaultState("idle");
    return c;
}

// Gives a separate texture on every call, so two pictures can be told apart by reference although
// both are 2 by 2.
eng::Ref<eng::Texture> boothTestPicture() { return eng::Ref<eng::Texture>::make(2, 2); }

// A booth with every reference it works with, made of small stand-in objects: a backdrop with its own
// picture, the selector icons, four boards, two frame pieces, the tap areas, a filter camera with the
// three effects, a pony with an animator of the booth's states, the companion props, the ambience
// player and the carousel props (ride as child 0, a figure inside it).
class PhotoToolsTest : public audiotest::SoundWorld {
  protected:
    // Clears the statics first, as an earlier suite in the same process may have changed them. The
    // pictures are registered under the paths that picture() and the frame test load again later,
    // so expected and actual values come from the same entries.
    PhotoToolsTest() : SoundWorld(20.0f) {
        eng::setLogToStderr(false);
        Pub_FindName::resetDefaults();
        NewPub::resetDefaults();
        for (std::string_view p : booth::kBackgroundPictures)
            eng::Resources::add<eng::Texture>(p, boothTestPicture());
        for (std::string_view p : booth::kBoardPictures)
            eng::Resources::add<eng::Texture>(p, boothTestPicture());
    }
    // Puts the shared statics and the log output back for whatever suite runs next.
    ~PhotoToolsTest() override {
        Pub_FindName::resetDefaults();
        NewPub::resetDefaults();
        eng::setLogToStderr(true);
    }

    // Runs 10 ms frames for the given game time.
    void advance(float seconds) {
        // The half added before the cast rounds to the nearest frame count, because a float
        // division can land just under a whole number and would lose a frame. For example 0.16 s
        // gives about 16.5, cut to 16 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.01f + 0.5f); ++i)
            world.step(0.01f);
    }

    // Returns the object it was given, so the call can wrap the creation and its result can be
    // stored in a booth reference straight away.
    static eng::Object& withRenderer(eng::Object& o, eng::Ref<eng::Material> m) {
        o.addComponent<eng::MeshRenderer>(std::move(m));
        return o;
    }

    static eng::Object& withClip(eng::Object& o) {
        auto& a = o.addComponent<eng::Animation>();
        a.addClip(eng::Ref<eng::AnimationClip>::make("prop", 1.0f, true));
        // Without automatic play, a running clip is the result of an explicit call, which the test
        // of the pony columns relies on when it checks whether a prop was stopped.
        a.setPlayAutomatically(false);
        return o;
    }

    // Builds the booth for a pony; carousel: whether the carousel props are in the scene.
    void build(int ponyscene, bool carousel = true) {
        // Set before the component exists, because the booth reads the pony number when it starts.
        Pub_FindName::ponyscene = ponyscene;
        eng::Object& page = eng::Object::create(std::string(names_ToolbarPhoto));
        b = &page.addComponent<PhotoTools>();
        // Kept apart from the registered pictures, so a test can tell that background 0 brings
        // back the scene's own picture and not one of the booth's.
        firstPicture = boothTestPicture();
        auto bgMat = eng::Ref<eng::Material>::make();
        bgMat->setMainTexture(firstPicture);
        b->background = &withRenderer(eng::Object::create("Background"), bgMat);
        eng::Object& row = eng::Object::create(std::string(booth::kIconRow), &page);
        b->phototools = &row;
        for (std::size_t i = 0; i < 6; ++i) {
            b->photobackground[i] = &eng::Object::create(std::string(booth::kBackgroundIcons[i]), &row);
            // Icon 0 alone is on, which is the look of a booth with nothing chosen. The index of
            // an icon equals its background number, 0 to 5.
            b->photobackground[i]->setActive(i == 0);
        }
        for (std::size_t i = 0; i < 5; ++i) {
            b->photoboothicon[i] = &eng::Object::create(std::string(booth::kFrameIcons[i]), &row);
            b->photoboothicon[i]->setActive(i == 0);
        }
        // There are four boards for five frame icons, because frame 0 stands for no board.
        for (std::size_t i = 0; i < 4; ++i) {
            eng::Object& board =
                withRenderer(eng::Object::create(std::string(booth::kBoards[i])), eng::Ref<eng::Material>::make());
            // This is the height of a hidden board, and the frame tests expect boards to return to
            // it.
            board.setPosition({0, -8, 0});
            b->photobooth[i] = &board;
        }
        for (int i = 0; i < 2; ++i) {
            // Each piece gets a material of its own, stored in the same order as frame_small.
            // piecesOwn() pairs the two lists by index, so they must grow together.
            pieceMats.push_back(eng::Ref<eng::Material>::make());
            b->frame_small.push_back(&withRenderer(
                eng::Object::create("piece" + std::to_string(i), b->photobooth[1].get()), pieceMats.back()));
        }
        b->filter1_mat = eng::Ref<eng::Material>::make();
        // Five tap areas serve backgrounds 1 to 5, so area i belongs to background i + 1 and
        // background 0 has none.
        for (std::size_t i = 0; i < 5; ++i) {
            b->special_collider[i] = &eng::Object::create(std::string(booth::kTapAreas[i]));
            b->special_collider[i]->setActive(false);
        }
        eng::Object& cam = eng::Object::create("Camera_Filter");
        // The effects are switched off as they are added, so the booth begins without a filter.
        cam.addComponent<eng::GrayscaleEffect>().setEnabled(false);
        cam.addComponent<eng::GlowEffect>().setEnabled(false);
        cam.addComponent<eng::SepiaEffect>().setEnabled(false);
        b->filter_cam = &cam;

        eng::Object& pony = eng::Object::create("pony");
        // x and y are away from zero, so a reset of the pony's position can be seen. The expected
        // result elsewhere is zero in both with z still at -40.
        pony.setPosition({3, 4, -40});
        b->pony = &pony;
        b->ponyanim = &pony.addComponent<eng::Animator>(
            boothTestController({"sport", "steppe", "us", "zirkus", "carrousel", "E02_SkippingRope2"},
                                {"special_carrousel_tap", "special_steppe_tap", "special_nerd_tap",
                                 "special_nerd_blow_tap", "special_to_idle", "special_to_specialidle"}));
        // The first two props carry an Animation whose stopping is checked. The third is only
        // shown or hidden, so a bare object is enough.
        b->addlittle = &withClip(eng::Object::create(std::string(booth::addlittle)));
        b->addlittleani = &b->addlittle->addComponent<eng::Animator>(boothTestController({"D01_BlowingBubbles"}, {}));
        b->addlittle02 = &withClip(eng::Object::create(std::string(booth::addlittle02)));
        b->addlittle03 = &eng::Object::create(std::string(booth::addlittle03));
        eng::Object& rope = eng::Object::create(std::string(booth::kidrope));
        b->kidrope = &rope.addComponent<eng::Animator>(
            boothTestController({"E01_SkippingRope1", "E02_SkippingRope2"}, {"playmoth"}));

        eng::Object& audio = eng::Object::create("AudioBackground");
        audio.addComponent<Audiobackground>();
        b->audiogm = &audio;

        // Without the props special_carrousel stays empty and both probes stay null, so tests that
        // pass false must not read them.
        if (carousel) {
            eng::Object& props = eng::Object::create("carousel");
            rootProbe = &props.addComponent<CarouselPropProbe>();
            // The ride has to be the first child, because ride() looks it up by position. The
            // figure below it shows whether a message travels down past the ride.
            eng::Object& ride = eng::Object::create("ride", &props);
            figureProbe = &eng::Object::create("figure", &ride).addComponent<CarouselPropProbe>();
            b->special_carrousel = &props;
        }
        // Two frames are enough for the start, but not for the delayed load that hides the ride.
        // Tests that need the ride hidden advance another 0.6 s.
        advance(0.02f); // start()
    }

    eng::Object& icon(std::size_t i) const { return *b->photobackground[i]; }
    eng::Object& frameIcon(std::size_t i) const { return *b->photoboothicon[i]; }
    // Gives null when the scene was built without the carousel props.
    eng::Object* ride() const { return b->special_carrousel ? b->special_carrousel->child(0) : nullptr; }
    eng::Ref<eng::Texture> backdrop() const {
        return b->background->getComponent<eng::Renderer>()->sharedMaterial()->mainTexture();
    }
    // Takes the background number, which starts at 1, while the array starts at 0: background 4 is
    // entry 3. Passing 0 would wrap round to a huge index.
    eng::Ref<eng::Texture> picture(int n) const {
        return eng::Resources::load<eng::Texture>(booth::kBackgroundPictures[static_cast<std::size_t>(n - 1)]);
    }
    // Returns the index of the active icon if exactly one is active, and -2 otherwise. With icons
    // 1 and 3 both on, shown ends as 3 but count is 2, so the result is -2. A selector that shows
    // nothing or two icons therefore can't match an expected number.
    int shownIcon(const std::vector<eng::Object*>& icons) const {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < icons.size(); ++i)
            if (icons[i]->activeSelf()) {
                shown = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? shown : -2;
    }
    // Turns the booth's handles into plain pointers, so that the background and the frame icons
    // can share one counting function.
    int shownBackgroundIcon() const {
        std::vector<eng::Object*> v;
        for (auto& h : b->photobackground)
            v.push_back(h.get());
        return shownIcon(v);
    }
    int shownFrameIcon() const {
        std::vector<eng::Object*> v;
        for (auto& h : b->photoboothicon)
            v.push_back(h.get());
        return shownIcon(v);
    }
    // Entry i is the area of background i + 1.
    std::vector<bool> areas() const {
        std::vector<bool> v;
        for (auto& h : b->special_collider)
            v.push_back(h->activeSelf());
        return v;
    }
    // The order grayscale, glow, sepia is the one the expected lists in the filter tests are
    // written in.
    std::vector<bool> effects() const {
        return {b->filter_cam->getComponent<eng::GrayscaleEffect>()->enabled(),
                b->filter_cam->getComponent<eng::GlowEffect>()->enabled(),
                b->filter_cam->getComponent<eng::SepiaEffect>()->enabled()};
    }
    // True when no piece differs from the shared tint material. False doesn't mean that the pieces
    // are back to normal, as one of two could still be tinted, which is why the tests also ask
    // piecesOwn().
    bool piecesTinted() const {
        for (auto& p : b->frame_small)
            if (p->getComponent<eng::Renderer>()->sharedMaterial() != b->filter1_mat)
                return false;
        return true;
    }
    bool piecesOwn() const {
        for (std::size_t i = 0; i < b->frame_small.size(); ++i)
            if (b->frame_small[i]->getComponent<eng::Renderer>()->sharedMaterial() != pieceMats[i])
                return false;
        return true;
    }

    static constexpr std::string_view names_ToolbarPhoto = "ToolbarPhoto";
    // Collects log entries while the fixture lives, for the test that counts the lines about
    // missing carousel props.
    eng::LogCapture log;
    // Points at the booth of the latest build(). Once that booth is destroyed the pointer must not
    // be used until build() has run again.
    PhotoTools* b = nullptr;
    eng::Ref<eng::Texture> firstPicture;
    std::vector<eng::Ref<eng::Material>> pieceMats;
    CarouselPropProbe* rootProbe = nullptr;
    CarouselPropProbe* figureProbe = nullptr;
};

// One move round the background ring and the selector state expected right after it.
struct BackgroundStep {
    int n;
    int icon;                // selector icon shown afterwards
    std::vector<bool> areas; // tap areas shown afterwards
};

} // namespace

TEST_F(PhotoToolsTest, BackgroundRingMovesTheSelectorAndTheTapAreaOnEachStep) {
    build(1);
    // The rows run 1 to 5, then 0, then 1 again, so the step that closes the ring and the first
    // step after it are covered too.
    const BackgroundStep ring[] = {
        {1, 1, {true, false, false, false, false}}, {2, 2, {false, true, false, false, false}},
        {3, 3, {false, false, true, false, false}}, {4, 4, {false, false, false, true, false}},
        {5, 5, {false, false, false, false, true}}, {0, 0, {false, false, false, false, false}},
        {1, 1, {true, false, false, false, false}},
    };
    for (const BackgroundStep& s : ring) {
        SCOPED_TRACE(s.n);
        b->HitBackground(s.n);
        EXPECT_EQ(Pub_FindName::specialbg, s.n);
        EXPECT_EQ(shownBackgroundIcon(), s.icon);
        EXPECT_EQ(areas(), s.areas);
        // Only backgrounds 1 to 4 are compared with a registered picture. Background 5 keeps the
        // picture of background 4 and background 0 brings back the scene's own, and both have
        // tests of their own.
        if (s.n >= 1 && s.n <= 4) {
            EXPECT_EQ(backdrop(), picture(s.n));
        }
    }
}

TEST_F(PhotoToolsTest, EachBackgroundStartsItsOwnMusicAndZeroEndsIt) {
    build(1);
    auto* audio = b->audiogm->getComponent<Audiobackground>();
    // Pointers to members let one loop reach a different music object of the same audio component
    // in each row.
    const std::pair<int, eng::Handle<eng::Object> Audiobackground::*> steps[] = {{1, &Audiobackground::circusaudio},
                                                                                 {2, &Audiobackground::steppesaudio},
                                                                                 {3, &Audiobackground::desertaudio},
                                                                                 {4, &Audiobackground::sportaudio},
                                                                                 {5, &Audiobackground::carouselaudio}};
    for (const auto& [n, music] : steps) {
        SCOPED_TRACE(n);
        b->HitBackground(n);
        // Checked straight after the call, so the music has to start at once and not some frames
        // later.
        EXPECT_TRUE(playing(audio->*music));
        advance(0.6f);
    }
    b->HitBackground(0);
    // The end is looked at 1.2 s after the call. Background 5 was the last one chosen, so its
    // music is the one that has to be silent.
    advance(1.2f);
    EXPECT_FALSE(playing(audio->carouselaudio));
}

// One move round the frame ring and the heights expected once the boards have settled: 7.68 for
// the board in view and -8 for a hidden one.
struct FrameStep {
    int n;
    std::vector<float> boardY; // boards 0 … 3 after the move
};

TEST_F(PhotoToolsTest, FrameRingShowsOneBoardAtATimeAndLoadsThePicturesOnce) {
    build(1);
    // The boards have no picture before the first choice, so the pictures found at the end of the
    // test were put there by the booth.
    EXPECT_FALSE(b->photobooth[0]->getComponent<eng::Renderer>()->sharedMaterial()->mainTexture());
    // Frame n raises board n modulo 4: frames 1 to 3 use boards 1 to 3 and frame 4 uses board 0.
    // Frame 0 lowers them all.
    const FrameStep ring[] = {{1, {-8, 7.68f, -8, -8}}, {2, {-8, -8, 7.68f, -8}}, {3, {-8, -8, -8, 7.68f}},
                              {4, {7.68f, -8, -8, -8}}, {0, {-8, -8, -8, -8}},    {1, {-8, 7.68f, -8, -8}}};
    for (const FrameStep& s : ring) {
        SCOPED_TRACE(s.n);
        b->HitPhotoBooth(s.n);
        // The boards take time to move, so their heights are compared only after 0.3 s.
        advance(0.3f);
        EXPECT_EQ(Pub_FindName::specialpb, s.n);
        EXPECT_EQ(shownFrameIcon(), s.n);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(b->photobooth[i]->position().y, s.boardY[i], 1e-4f) << "board " << i;
    }
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(b->photobooth[i]->getComponent<eng::Renderer>()->sharedMaterial()->mainTexture(),
                  eng::Resources::load<eng::Texture>(booth::kBoardPictures[i]));
}

// One press of the filter button and the filter expected after it. State 4 is the tint of the
// frame pieces, which uses none of the three camera effects.
struct FilterStep {
    int state;
    std::vector<bool> effects; // grayscale, glow, sepia
    bool tinted;
};

TEST_F(PhotoToolsTest, FilterRingTakesTheFrameTintOnlyWithAFrame) {
    build(1);
    // With no frame chosen the ring has four states and goes from 3 back to 0, skipping the tint.
    const FilterStep withoutFrame[] = {{1, {true, false, false}, false},
                                       {2, {false, true, false}, false},
                                       {3, {false, false, true}, false},
                                       {0, {false, false, false}, false}};
    for (const FilterStep& s : withoutFrame) {
        SCOPED_TRACE("no frame, to " + std::to_string(s.state));
        b->ChangeFilter();
        EXPECT_EQ(b->filter_state, s.state);
        EXPECT_EQ(Pub_FindName::specialfilter, s.state);
        EXPECT_EQ(effects(), s.effects);
        EXPECT_TRUE(piecesOwn());
    }
    // Goes to frame 2 by way of frame 1, following the ring. The filter is back at 0 here, so the
    // second table starts from the same state as the first.
    b->HitPhotoBooth(1);
    b->HitPhotoBooth(2);
    const FilterStep withFrame[] = {{1, {true, false, false}, false},
                                    {2, {false, true, false}, false},
                                    {3, {false, false, true}, false},
                                    {4, {false, false, false}, true},
                                    {0, {false, false, false}, false}};
    for (const FilterStep& s : withFrame) {
        SCOPED_TRACE("frame 2, to " + std::to_string(s.state));
        b->ChangeFilter();
        EXPECT_EQ(b->filter_state, s.state);
        EXPECT_EQ(Pub_FindName::specialfilter, s.state);
        EXPECT_EQ(effects(), s.effects);
        EXPECT_EQ(piecesTinted(), s.tinted);
        // Not tinted is weaker than restored, so outside state 4 the pieces must also wear the
        // materials they were built with.
        if (!s.tinted) {
            EXPECT_TRUE(piecesOwn());
        }
    }
}

// Taking the frame away while its tint is on drops the tint as well, so a look is never stored with
// a tint that nothing shows (it would come back as no filter).
TEST_F(PhotoToolsTest, FrameTintEndsWithTheFrame) {
    build(1);
    b->HitPhotoBooth(1);
    // Four presses go 1, 2, 3, 4. The last one is reached because a frame is already in place.
    for (int i = 0; i < 4; ++i)
        b->ChangeFilter();
    ASSERT_EQ(Pub_FindName::specialfilter, 4);
    for (int n : {2, 3, 4})
        b->HitPhotoBooth(n);
    EXPECT_EQ(Pub_FindName::specialfilter, 4) << "the tint stays from frame to frame";
    // Both the booth's own state and the saved number have to drop to 0, otherwise a later replay
    // would start from a tint without a frame.
    b->HitPhotoBooth(0);
    EXPECT_EQ(b->filter_state, 0);
    EXPECT_EQ(Pub_FindName::specialfilter, 0);
    EXPECT_TRUE(piecesOwn());
}

TEST_F(PhotoToolsTest, CarouselIsReachedFromSportAndKeepsTheSportPicture) {
    build(1);
    for (int n = 1; n <= 5; ++n)
        b->HitBackground(n);
    // Background 5 was chosen last, yet the picture is still that of background 4.
    EXPECT_EQ(backdrop(), picture(4));
    ASSERT_TRUE(ride());
    EXPECT_TRUE(ride()->activeSelf());
    EXPECT_TRUE(b->ponyanim->isInState("carrousel"));
    // The list was not cleared before, so it also proves that neither the start nor backgrounds 1
    // to 4 sent the figure a carousel message.
    EXPECT_EQ(figureProbe->got, (std::vector<std::string>{"SwitchShow", "ResetAgain"}));
}

TEST_F(PhotoToolsTest, BackgroundZeroStopsARunningRideAndPutsTheScenesOwnPictureBack) {
    build(1);
    advance(0.6f); // the delayed load hides the ride
    EXPECT_FALSE(ride()->activeSelf());
    for (int n = 1; n <= 5; ++n)
        b->HitBackground(n);
    b->pony->setPosition({0, 2, -40}); // the ride lifts the pony
    // Drops the messages from entering the carousel, so that what remains comes from background 0
    // alone.
    figureProbe->got.clear();
    b->HitBackground(0);
    EXPECT_EQ(figureProbe->got, std::vector<std::string>{"Reset"});
    EXPECT_EQ(backdrop(), firstPicture);
    // x and y go to zero while z is kept, so the pony comes down without changing its depth.
    EXPECT_EQ(b->pony->position(), (eng::Vec3{0, 0, -40}));
    // With the ride hidden, background 0 sends nothing into the props.
    ride()->setActive(false);
    rootProbe->got.clear();
    // The booth is already at background 0, so this repeats the choice with nothing left to stop.
    b->HitBackground(0);
    EXPECT_TRUE(rootProbe->got.empty());
}

TEST_F(PhotoToolsTest, CarouselWithoutItsPropsLogsOnceAndGoesOn) {
    // Built without the props, then given time for the delayed load, which also has to cope with
    // the missing ride.
    build(1, false);
    advance(0.6f);
    for (int n = 1; n <= 5; ++n)
        b->HitBackground(n);
    b->HitBackground(0);
    // A second trip to the carousel meets the missing props again, and must not add a second line
    // to the log.
    for (int n = 1; n <= 5; ++n)
        b->HitBackground(n);
    int carouselLines = 0;
    for (const auto& e : log.entries())
        carouselLines += e.text.find("carousel") != std::string::npos ? 1 : 0;
    // Exactly one: the missing props are reported, but not each time they are needed.
    EXPECT_EQ(carouselLines, 1);
    EXPECT_EQ(Pub_FindName::specialbg, 5);
    EXPECT_TRUE(b->ponyanim->isInState("carrousel"));
}

// What one pony's scene looks like on one background. The row for pony 3 on background 1, for
// example, shows addlittle, hides addlittle02 and addlittle03, leaves the rope as it was, puts the
// pony in "zirkus" and triggers the plain idle. It stops neither prop animation.
struct PonyColumn {
    int pony;
    int n;
    int addlittle, addlittle02, addlittle03, rope; // 1 shown, 0 hidden, -1 left as it was
    const char* state;                             // the pony's state afterwards
    bool idle, specialIdle;                        // Play_Idle, Special_Idle triggered
    bool stopsAddlittle, stopsAddlittle02;
};

// The per-pony column of each background.
const PonyColumn kPonyColumns[] = {
    {1, 0, -1, -1, -1, -1, "idle", true, false, false, false},
    {1, 1, -1, -1, -1, -1, "idle", true, false, false, false},
    {1, 2, -1, -1, -1, -1, "idle", true, false, false, false},
    {1, 3, -1, -1, -1, -1, "idle", true, false, false, false},
    {1, 4, -1, -1, -1, -1, "idle", true, false, false, false},
    {1, 5, -1, -1, -1, -1, "carrousel", true, false, false, false},
    {2, 0, 0, -1, -1, -1, "idle", true, false, true, false},
    {2, 1, 0, -1, -1, -1, "idle", false, false, true, false},
    {2, 2, 1, -1, -1, -1, "idle", true, false, false, false},
    {2, 3, 0, -1, -1, -1, "idle", true, false, true, false},
    {2, 4, 0, -1, -1, -1, "idle", true, false, true, false},
    {2, 5, 0, -1, -1, -1, "carrousel", true, false, true, false},
    {3, 0, 0, 0, 0, -1, "idle", true, false, false, true},
    {3, 1, 1, 0, 0, -1, "zirkus", true, false, false, false},
    {3, 2, 0, 0, 1, -1, "steppe", true, false, false, true},
    {3, 3, 0, 1, 0, -1, "us", true, false, false, false},
    {3, 4, 0, 0, 0, -1, "idle", true, false, false, true},
    {3, 5, 0, 0, 0, -1, "carrousel", true, false, false, true},
    {4, 0, 1, -1, -1, -1, "idle", true, false, false, false},
    {4, 1, 1, -1, -1, -1, "idle", true, false, false, false},
    {4, 2, 0, -1, -1, -1, "idle", true, false, false, false},
    {4, 3, 1, -1, -1, -1, "idle", true, false, false, false},
    {4, 4, 1, -1, -1, -1, "idle", true, false, false, false},
    {4, 5, 1, -1, -1, -1, "carrousel", true, false, false, false},
    {5, 0, 1, -1, -1, 0, "idle", false, true, false, false},
    {5, 1, 0, -1, -1, 1, "idle", false, true, false, false},
    {5, 2, -1, -1, -1, 0, "steppe", false, false, false, false},
    {5, 3, -1, -1, -1, 0, "idle", false, true, false, false},
    {5, 4, -1, -1, -1, 0, "idle", false, true, false, false},
    {5, 5, -1, -1, -1, 0, "carrousel", true, false, false, false},
};

TEST_F(PhotoToolsTest, EachPonyDressesItsBackgroundsAsItsColumnSays) {
    for (const PonyColumn& c : kPonyColumns) {
        // Each row runs with the props hidden and with them shown. One run could not tell "hidden
        // by the booth" from "left as it was", as both look the same when the prop starts hidden.
        for (bool startShown : {false, true}) {
            SCOPED_TRACE("pony " + std::to_string(c.pony) + ", background " + std::to_string(c.n) +
                         (startShown ? ", props shown" : ", props hidden"));
            build(c.pony);
            for (auto* o : {b->addlittle.get(), b->addlittle02.get(), b->addlittle03.get(), &b->kidrope->object()})
                o->setActive(startShown);
            // Both clips are started by hand, so that a stop made by the background shows up and a
            // clip the row doesn't stop is still seen playing.
            b->addlittle->getComponent<eng::Animation>()->play();
            b->addlittle02->getComponent<eng::Animation>()->play();
            // Gives every row the same starting state, so "idle" in the table means that the
            // background didn't move the pony out of it.
            b->ponyanim->play("idle");
            b->HitBackground(c.n);
            auto check = [startShown](int expected, eng::Object& o) {
                // A negative value expects the starting visibility. Otherwise 1 expects shown and
                // 0 hidden.
                EXPECT_EQ(o.activeSelf(), expected < 0 ? startShown : expected == 1) << o.name();
            };
            check(c.addlittle, *b->addlittle);
            check(c.addlittle02, *b->addlittle02);
            check(c.addlittle03, *b->addlittle03);
            check(c.rope, b->kidrope->object());
            EXPECT_EQ(b->ponyanim->currentStateName(), c.state);
            // Read before any time passes, because the idle triggers are cleared again shortly
            // afterwards.
            EXPECT_EQ(b->ponyanim->getBool("special_to_idle"), c.idle);
            EXPECT_EQ(b->ponyanim->getBool("special_to_specialidle"), c.specialIdle);
            EXPECT_EQ(b->addlittle->getComponent<eng::Animation>()->isPlaying(), !c.stopsAddlittle);
            EXPECT_EQ(b->addlittle02->getComponent<eng::Animation>()->isPlaying(), !c.stopsAddlittle02);
            if (c.pony == 3 && c.n == 1) {
                EXPECT_TRUE(b->addlittleani->isInState("D01_BlowingBubbles"));
            }
            advance(0.12f);
            EXPECT_FALSE(b->ponyanim->getBool("special_to_idle")) << "the idle triggers clear again";
            EXPECT_FALSE(b->ponyanim->getBool("special_to_specialidle"));
            // The booths of this test share one world, so the old scene is destroyed and given two
            // frames to go before the next one is built.
            for (eng::Object* o : world.activeScene().roots())
                eng::Object::destroy(o);
            advance(0.02f);
        }
    }
}

TEST_F(PhotoToolsTest, ReplayStepsTheBackgroundsAtTheirIntervalsAndRunsOncePerScene) {
    build(1);
    Pub_FindName::specialbg = 3;
    b->ChangeSpecial();
    // The saved number was read by ChangeSpecial(), so it can be set to 0 here. The loop below can
    // then notice each background the replay writes, starting with 1.
    Pub_FindName::specialbg = 0;
    std::vector<std::pair<float, int>> changes;
    float t = 0;
    int last = 0;
    while (t < 0.5f) {
        // Steps of 5 ms, half of what advance() uses, place each change more exactly in time.
        world.step(0.005f);
        t += 0.005f;
        if (Pub_FindName::specialbg != last) {
            last = Pub_FindName::specialbg;
            changes.emplace_back(t, last);
        }
    }
    ASSERT_EQ(changes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(changes[static_cast<std::size_t>(i)].second, i + 1);
        // Expects the changes at about 0.01, 0.12 and 0.23 s. The tolerance covers roughly two of
        // the 5 ms steps.
        EXPECT_NEAR(changes[static_cast<std::size_t>(i)].first, 0.01f + 0.11f * static_cast<float>(i), 0.011f);
    }
    EXPECT_FALSE(b->isInvoking(msg::DoChangeBg));
    // The counter holds the next background to show, so after a replay up to 3 it stands at 4.
    EXPECT_EQ(b->tempbg, 4);
    // The counters are never reset: a second replay of a later background starts past them.
    Pub_FindName::specialbg = 5;
    b->ChangeSpecial();
    advance(0.5f);
    // The second replay carries on at 4, shows 4 and 5, and leaves the counter at 6.
    EXPECT_EQ(b->tempbg, 6);
    EXPECT_EQ(shownBackgroundIcon(), 5);
}

TEST_F(PhotoToolsTest, SavedZerosStartNoReplay) {
    build(1);
    b->ChangeSpecial();
    // Three repeating calls replay the background, the frame and the filter. A saved 0 is the
    // state the booth opens in, so none of them has anything to do.
    EXPECT_FALSE(b->isInvoking(msg::DoChangeBg));
    EXPECT_FALSE(b->isInvoking(msg::DoChangePb));
    EXPECT_FALSE(b->isInvoking(msg::DoChangeFilter));
    advance(0.5f);
    EXPECT_EQ(shownBackgroundIcon(), 0);
    EXPECT_EQ(shownFrameIcon(), 0);
    EXPECT_EQ(b->filter_state, 0);
}

TEST_F(PhotoToolsTest, ReplayBringsBackAFrameWithItsTint) {
    build(1);
    Pub_FindName::specialpb = 2;
    // Filter 4 can be reached only with a frame in place, so the frame has to be back before the
    // filter's fourth step. Without it the filter would go from 3 to 0.
    Pub_FindName::specialfilter = 4;
    b->ChangeSpecial();
    advance(0.5f);
    EXPECT_EQ(shownFrameIcon(), 2);
    EXPECT_EQ(b->filter_state, 4);
    EXPECT_TRUE(piecesTinted());
}

TEST_F(PhotoToolsTest, ClosingTheBoothStopsAReplayStillRunning) {
    build(1);
    Pub_FindName::specialbg = 5;
    b->ChangeSpecial();
    // Backgrounds arrive at about 0.01, 0.12 and 0.23 s, so 0.16 s falls between the second and
    // the third.
    advance(0.16f); // backgrounds 1 and 2 are in
    ASSERT_EQ(Pub_FindName::specialbg, 2);
    ui_events::BackBtn.raise("back");
    advance(1.0f);
    // The saved number stays where the replay was cut off, while the selector icon goes back to 0.
    EXPECT_EQ(Pub_FindName::specialbg, 2);
    EXPECT_EQ(shownBackgroundIcon(), 0);
    EXPECT_FALSE(ride()->activeSelf());
}

TEST_F(PhotoToolsTest, ClosingPutsTheSelectorsBackAndRestoresTheTintedPieces) {
    // Pony 3 shows addlittle on background 1, which gives the closing a prop to hide.
    build(3);
    b->HitBackground(1);
    b->HitPhotoBooth(1);
    for (int i = 0; i < 4; ++i)
        b->ChangeFilter();
    ASSERT_TRUE(piecesTinted());
    // Lets the board rise and the idle trigger of background 1 run out, so the trigger seen after
    // closing comes from the closing itself.
    advance(0.3f);
    b->pony->setPosition({1, 1, -40});
    ui_events::BackBtn.raise("back");
    EXPECT_TRUE(piecesOwn());
    EXPECT_EQ(b->filter_state, 0);
    // The saved filter is cleared along with the tint, unlike the background and frame numbers
    // checked further down.
    EXPECT_EQ(Pub_FindName::specialfilter, 0);
    EXPECT_EQ(effects(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(shownBackgroundIcon(), 0);
    EXPECT_EQ(shownFrameIcon(), 0);
    EXPECT_EQ(areas(), std::vector<bool>(5, false));
    EXPECT_FALSE(b->addlittle->activeSelf());
    EXPECT_TRUE(b->ponyanim->getBool("special_to_idle"));
    EXPECT_EQ(b->pony->position(), (eng::Vec3{0, 0, -40}));
    // The choices themselves stay for the look document.
    EXPECT_EQ(Pub_FindName::specialbg, 1);
    EXPECT_EQ(Pub_FindName::specialpb, 1);
    // The boards need time to go down and the idle trigger needs time to clear, so both are
    // checked only now.
    advance(0.3f);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(b->photobooth[i]->position().y, -8.0f, 1e-4f);
    EXPECT_FALSE(b->ponyanim->getBool("special_to_idle"));
}

TEST_F(PhotoToolsTest, OpeningShowsTheCircusPropsWhenThereAreAny) {
    build(4);
    b->addlittle->setActive(false);
    eng::Object& circus = eng::Object::create("circus");
    circus.setActive(false);
    // build() leaves this reference empty, so the other tests run without circus props.
    b->special_zirkus = &circus;
    // One event serves several buttons and carries the button's name: "camera" opens the booth and
    // "back" closes it.
    ui_events::BackBtn.raise("camera");
    EXPECT_TRUE(circus.activeSelf());
    EXPECT_TRUE(b->addlittle->activeSelf()) << "HAFLINGER's prop comes with the booth";
    ui_events::BackBtn.raise("back");
    EXPECT_FALSE(circus.activeSelf());
    // A button that doesn't open the booth must leave the props hidden.
    ui_events::BackBtn.raise("home");
    EXPECT_FALSE(circus.activeSelf());
}

TEST_F(PhotoToolsTest, StartNamesThePhotographsAfterThePony) {
    for (int p : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(p);
        Pub_FindName::ponyscene = p;
        // The component is added to a bare object without references, so its start has to manage
        // without them.
        auto& t = eng::Object::create("booth").addComponent<PhotoTools>();
        advance(0.02f);
        // Pony 0 has no entry in the word list and gets the plain "pony". The others use the entry
        // one below their number, so pony 1 takes entry 0.
        EXPECT_EQ(t.photonameadd, p == 0 ? "pony" : std::string(booth::kPonyWords[static_cast<std::size_t>(p - 1)]));
    }
}
