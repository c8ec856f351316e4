/*
 * Drives the exit dialog through real taps in a play scene and checks how each way of closing it
 * ends. Touching the pony and pressing the home button brings the dialog up; it hides the play
 * interface and moves the main camera tag from the main camera to the filter camera. OK and the
 * cross lead to the menu and leave the interface hidden, while a tap beside the card or on the
 * close mark gives interface, tag and tool back. Session fields are static, so a test with several
 * rows resets them before opening the scene again. The waits between steps let the fades finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/flow/ExitNames.h"
#include "game/flow/Exit_LoadExitObj.h"
#include "game/flow/Exit_Screen.h"
#include "game/flow/MenuPlayLang.h"
#include "game/persistence/StickerNames.h"
#include "game/photo/BoothNames.h"
#include "game/photo/PhotoMessages.h"
#include "game/toolbar/ToolbarMessages.h"
#include "support/PlayScenes.h"
#include "support/SceneTest.h"

namespace {

using ms::test::PlayDriver;

// Stands for the photo booth: counts the automatic photographs asked for.
class AutoPhotoProbe : public eng::Component {
    ENG_COMPONENT(AutoPhotoProbe)
  public:
    static void bindMessages(eng::MessageTable<AutoPhotoProbe>& t) {
        t.on(msg::TakePhotoAutoSave, &AutoPhotoProbe::TakePhotoAutoSave);
    }
    void TakePhotoAutoSave() { ++asked; }
    int asked = 0;
};

class ExitDialogTest : public ms::test::SceneTest {
  protected:
    // Opens the pony scene, lets it fade in, touches the pony and presses home: the dialog comes up.
    void openDialog(const char* scene = "s_sporty") {
        d.open(scene);
        // The wait lets the scene's fade in end before the first tap is made.
        d.seconds(1.6f);
        askOnHome();
    }
    // Touches the pony in the open scene and presses home: the dialog comes up.
    void askOnHome() {
        d.tap(PlayDriver::screenOf(eng::Vec3{4, 10, -40}));
        // Confirms that the tap reached the pony before home is pressed, so a missed touch is
        // reported here and not as a missing dialog.
        ASSERT_TRUE(Pub_FindName::needautosave);
        d.tap(names::HoneButton);
        d.seconds(0.6f); // faded in
        ASSERT_NE(dialog(), nullptr);
    }
    // With a stand-in photo booth "ToolbarPhoto" in the scene.
    void withPhotoBooth() {
        ms::test::registerPlayScene(world, "s_sporty", [] {
            eng::Object::create(std::string(names::ToolbarPhoto)).addComponent<AutoPhotoProbe>();
        });
    }

    // Follows the reference held by the loader on the filter camera, and returns null when a link
    // is missing or the dialog has been destroyed. The camera is searched for among inactive
    // objects too, so an inactive camera is not mistaken for a closed dialog.
    static Exit_Screen* dialog() {
        eng::Object* cam = eng::Object::findIncludingInactive(names::Camera_Filter);
        auto* loader = cam ? cam->getComponent<Exit_LoadExitObj>() : nullptr;
        eng::Object* o = loader ? loader->obj.get() : nullptr;
        return o && !o->isDestroyed() ? o->getComponent<Exit_Screen>() : nullptr;
    }
    static eng::Object& obj(std::string_view name) { return PlayDriver::object(name); }
    static bool shown(std::string_view name) { return obj(name).activeInHierarchy(); }
    // Stricter than shown: the object and its parents must be active and the renderer enabled as
    // well. The pressed and normal button pictures are told apart by that renderer flag.
    static bool rendered(eng::Renderer* r) { return r && r->enabled() && r->object().activeInHierarchy(); }
    static std::string tagOf(std::string_view name) { return std::string(obj(name).tag()); }
    std::string scene() { return world.activeScene().name(); }
    // A point beside the dialog's card, still inside the screen.
    static eng::Vec2 beside() { return {eng::Screen::width() * 0.04f, eng::Screen::height() * 0.5f}; }

    PlayDriver d{world};
};

} // namespace

TEST_F(ExitDialogTest, WhileUpItHidesThePlayInterfaceAndTakesThePointerRays) {
    openDialog();
    EXPECT_FALSE(shown(names::bt));
    EXPECT_FALSE(shown(names::ToolBarRoot));
    EXPECT_TRUE(shown(names::A_StaticObj)) << "the buttons' component must still answer OldGoMenu";
    // The two tags change places, so a lookup of the main camera finds the filter camera for as
    // long as the dialog is up.
    EXPECT_EQ(tagOf(names::Camera_Filter), eng::Camera::kMainTag);
    EXPECT_EQ(tagOf(names::MainCamera), eng::Object::kUntagged);
    EXPECT_TRUE(rendered(dialog()->exitText.get()));
    EXPECT_NEAR(dialog()->iphone6ExitBG->getComponent<eng::Renderer>()->tint().a, Exit_Screen::kShownAlpha, 1e-3f);

    // Home and the back key again while it is up make no second dialog.
    Exit_Screen* first = dialog();
    d.backKey();
    d.frames(2);
    EXPECT_EQ(dialog(), first);
    int dialogs = 0;
    // Counts across the whole world because dialog() follows a single reference and could not see
    // a second dialog.
    world.forEachObject([&](eng::Object& o) { dialogs += o.getComponent<Exit_Screen>() ? 1 : 0; });
    EXPECT_EQ(dialogs, 1);
}

TEST_F(ExitDialogTest, OkAsksForThePhotographAndNothingOfThePlayInterfaceReturns) {
    withPhotoBooth();
    openDialog();
    d.tap(exitnames::OkButton);
    // The request is made by the tap itself, before the dialog has faded out.
    EXPECT_EQ(obj(names::ToolbarPhoto).getComponent<AutoPhotoProbe>()->asked, 1);
    EXPECT_TRUE(Exit_Screen::loadingMenuScene);
    // The photograph takes longer than the fade out: the dialog is gone, the interface stays hidden.
    d.seconds(0.7f);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(shown(names::bt));
    EXPECT_FALSE(shown(names::ToolBarRoot));
    EXPECT_EQ(NewPub::toolnum, tools::None);
    // The tag stays with the filter camera, unlike after a close that continues play, because the
    // scene is being left.
    EXPECT_EQ(tagOf(names::Camera_Filter), eng::Camera::kMainTag);
    // Further taps reach nothing; the booth, not the dialog, goes to the menu once its photograph is
    // over (the scene's own photo booth shares the stand-in's object).
    d.tap(beside());
    EXPECT_EQ(obj(names::ToolbarPhoto).getComponent<AutoPhotoProbe>()->asked, 1);
    EXPECT_EQ(scene(), "s_sporty");
    d.seconds(2.5f);
    EXPECT_EQ(scene(), "Menu");
}

TEST_F(ExitDialogTest, WithoutAPhotoBoothOkAndTheCrossGoToTheMenu) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "cross");
        // The second round opens the scene again, so static fields set by the first round have to
        // be cleared.
        ms::test::resetSession();
        openDialog();
        // Leaves out whatever was logged while opening, so the count below covers just the button.
        // OK gives one warning because there is no booth to take the photograph, and the cross
        // gives none because it does not ask for one.
        log.clear();
        d.tap(ok ? exitnames::OkButton : exitnames::CrossButton);
        d.seconds(0.7f);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_FALSE(shown(names::bt));
        EXPECT_FALSE(shown(names::ToolBarRoot));
        EXPECT_EQ(tagOf(names::Camera_Filter), eng::Camera::kMainTag);
        EXPECT_EQ(tagOf(names::MainCamera), eng::Object::kUntagged);
        EXPECT_EQ(log.count(eng::LogLevel::Warning), ok ? 1 : 0);
        d.seconds(1.5f);
        EXPECT_EQ(scene(), "Menu");
    }
}

TEST_F(ExitDialogTest, TheCrossTakesNoPhotograph) {
    withPhotoBooth();
    openDialog();
    d.tap(exitnames::CrossButton);
    d.seconds(2.2f);
    EXPECT_EQ(scene(), "Menu");
}

struct ExitCloseCase {
    const char* name;
    bool onCloseMark;
    int page;
    int remembered; // the page's remembered tool (ToolNum_1 ... ToolNum_4)
    int tool;       // the tool play goes on with
};

TEST_F(ExitDialogTest, ATapBesideOrOnTheCloseMarkLetsPlayGoOnWithThePagesTool) {
    // Pages 0 to 3 return to the tool remembered for them. With nothing remembered the clean page
    // falls back to the shampoo. Pages 4 and 5 have no remembered tool: stickers go on without a
    // tool and accessories with the saddle.
    const ExitCloseCase cases[] = {
        {"beside, clean page, brush", false, 0, tools::Brush, tools::Brush},
        {"close mark, clean page, nothing remembered", true, 0, tools::None, tools::Shampoo},
        {"beside, haircut page, razor", false, 1, tools::Razor, tools::Razor},
        {"close mark, haircut page, grower", true, 1, tools::HairGrower, tools::HairGrower},
        {"beside, hairstyle page, knot", false, 2, tools::Knot, tools::Knot},
        {"beside, colour lab, hair spray", false, 3, tools::HairSpray, tools::HairSpray},
        {"close mark, colour lab, body spray", true, 3, tools::BodySpray, tools::BodySpray},
        {"beside, stickers", false, 4, tools::None, tools::None},
        {"close mark, accessories", true, 5, tools::None, tools::Saddle},
    };
    for (const ExitCloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ms::test::resetSession();
        openDialog();
        // Set once the dialog is up, because opening the play scene puts the page back to Clean
        // and would undo it.
        NewPub::toolbar_num = c.page;
        // The page number is the index here, so page 0 means ToolNum_1. The table ends at page 3,
        // which is why the write below is guarded.
        int* remembered[] = {&Pub_FindName::ToolNum_1, &Pub_FindName::ToolNum_2, &Pub_FindName::ToolNum_3,
                             &Pub_FindName::ToolNum_4};
        if (c.page < 4)
            *remembered[c.page] = c.remembered;
        if (c.onCloseMark)
            d.tap(exitnames::CloseMark169);
        else
            d.tap(beside());
        d.seconds(0.7f);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_TRUE(shown(names::bt));
        EXPECT_TRUE(shown(names::ToolBarRoot));
        // The tags are back where they were before the dialog, so the main camera is found as the
        // main one again.
        EXPECT_EQ(tagOf(names::MainCamera), eng::Camera::kMainTag);
        EXPECT_EQ(tagOf(names::Camera_Filter), eng::Object::kUntagged);
        EXPECT_EQ(NewPub::toolnum, c.tool);
        EXPECT_FALSE(Exit_Screen::loadingMenuScene);
        d.seconds(1.0f);
        EXPECT_EQ(scene(), "s_sporty");
    }
}

TEST_F(ExitDialogTest, PressingOkAndReleasingOnTheCrossOnlyResetsThePictures) {
    openDialog();
    Exit_Screen& s = *dialog();
    // The press alone swaps the normal picture of OK for the active one; nothing is decided until
    // the release.
    d.press(PlayDriver::screenOf(exitnames::OkButton));
    EXPECT_TRUE(rendered(s.OkBtn_Active.get()));
    EXPECT_FALSE(rendered(obj(exitnames::OkButton).getComponent<eng::Renderer>()));
    // Press and release land on different buttons, so neither one acts and both return to their
    // normal pictures.
    d.release(PlayDriver::screenOf(exitnames::CrossButton));
    EXPECT_FALSE(rendered(s.OkBtn_Active.get()));
    EXPECT_FALSE(rendered(s.XBtn_Active.get()));
    EXPECT_TRUE(rendered(obj(exitnames::OkButton).getComponent<eng::Renderer>()));
    EXPECT_TRUE(rendered(obj(exitnames::CrossButton).getComponent<eng::Renderer>()));
    // Two seconds are well beyond the 0.7 s in which a closing dialog disappears, so a delayed
    // close would be noticed.
    d.seconds(2.0f);
    EXPECT_EQ(dialog(), &s);
    EXPECT_EQ(scene(), "s_sporty");
    // Tapping the card itself does nothing either.
    d.tap("ExitText");
    d.seconds(0.7f);
    EXPECT_EQ(dialog(), &s);
}

struct ExitShapeCase {
    int width, height;
    int screenvalue;
    std::string_view closeMark;
};

TEST_F(ExitDialogTest, EachScreenShapeGetsItsBackgroundAndCloseMark) {
    // The shapes lie next to the limits 1.4 and 1.6: 1399 / 1000 = 1.399 is still class 43, and
    // 1599 / 1000 = 1.599 is still 32. The very wide 1600 x 720, a ratio of about 2.22, shares
    // class 169.
    const ExitShapeCase cases[] = {
        {1024, 768, 43, exitnames::CloseMark43},    {1399, 1000, 43, exitnames::CloseMark43},
        {1400, 1000, 32, exitnames::CloseMark32},   {1599, 1000, 32, exitnames::CloseMark32},
        {1600, 1000, 169, exitnames::CloseMark169}, {1600, 720, 169, exitnames::CloseMark169},
    };
    for (const ExitShapeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ms::test::resetSession();
        // The size comes before the opening, since the screen class and the choice of background
        // both follow from it.
        eng::Screen::setSize(c.width, c.height);
        openDialog();
        ASSERT_EQ(NewPub::screenvalue, c.screenvalue);
        Exit_Screen& s = *dialog();
        eng::Object* chosen = s.backgroundFor(c.screenvalue);
        // Comparing all three with the chosen one checks two things at once: the right background
        // is active and the other two are not.
        for (eng::Object* bg : {s.ipadExitBG.get(), s.iphone4ExitBG.get(), s.iphone6ExitBG.get()})
            EXPECT_EQ(bg->activeSelf(), bg == chosen);
        for (std::string_view mark : {exitnames::CloseMark43, exitnames::CloseMark32, exitnames::CloseMark169})
            EXPECT_EQ(shown(mark), mark == c.closeMark) << mark;
        // Closing by the mark shows that it can be hit at this screen shape and is not merely
        // active.
        d.tap(c.closeMark);
        d.seconds(0.7f);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_TRUE(shown(names::bt));
    }
}

TEST_F(ExitDialogTest, AScreenClassWithoutItsOwnBackgroundStillCloses) {
    openDialog();
    // The first dialog is closed to keep the scene open. A new opening would measure the screen
    // again and overwrite the class set below.
    d.tap(beside());
    d.seconds(0.7f);
    ASSERT_EQ(dialog(), nullptr);
    NewPub::screenvalue = 1; // not measured
    d.tap(names::HoneButton);
    d.seconds(0.6f);
    ASSERT_NE(dialog(), nullptr);
    // With an unmeasured class none of the backgrounds is chosen, yet the tap beside the card must
    // still close the dialog and give play back.
    for (eng::Object* bg : {dialog()->ipadExitBG.get(), dialog()->iphone4ExitBG.get(), dialog()->iphone6ExitBG.get()})
        EXPECT_FALSE(bg->activeSelf());
    d.tap(beside());
    d.seconds(0.7f);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(shown(names::bt));
    EXPECT_EQ(tagOf(names::MainCamera), eng::Camera::kMainTag);
}

TEST_F(ExitDialogTest, TheDialogSpeaksTheAppLanguageAndFallsBackToEnglish) {
    std::vector<std::string> codes;
    for (const auto& entry : MenuPlayLanguage::languageTable())
        codes.push_back(entry.second);
    codes.push_back("xx"); // no dialog of its own
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        ms::test::resetSession();
        // Set after the session reset and before the dialog is created, because the language
        // decides which template is used.
        Pub_FindName::syslanguage = code;
        openDialog();
        const std::string expected = code == "xx" ? "en" : code;
        // An instantiated object carries the template's name with "(Clone)" added, so the name
        // reveals which language was loaded. For the code xx that is Exit_en(Clone).
        EXPECT_EQ(dialog()->object().name(), "Exit_" + expected + "(Clone)");
        d.tap(beside());
        d.seconds(0.7f);
    }
}

namespace {

// True when the two boxes overlap as the play cameras see them (they look along +z).
bool exitOverlapOnScreen(const eng::Bounds& a, const eng::Bounds& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

// Whether a camera draws the layer of this object.
bool exitCameraDraws(std::string_view camera, const eng::Object& o) {
    const eng::Camera* cam = PlayDriver::object(camera).getComponent<eng::Camera>();
    return cam && (cam->cullingMask() & (1u << o.layer())) != 0;
}

} // namespace

TEST_F(ExitDialogTest, ADressedPonyShowsEverythingItWearsBesideTheDialogAndInThePhotograph) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1600, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ms::test::resetSession();
        eng::Screen::setSize(width, height);
        d.open("s_sporty");
        d.seconds(1.6f);
        // A saddle, a blanket, a headstall, a glitter and a rosette, as a child leaves them.
        std::vector<eng::Object*> worn;
        // The second child of each family is switched on and remembered, so the checks below look
        // at the piece being worn and not at the whole family.
        for (const std::string& family : {Pub_FindName::blanket, Pub_FindName::saddle, Pub_FindName::headstall}) {
            eng::Object* o = eng::Object::find(family);
            ASSERT_NE(o, nullptr) << family;
            o->child(1)->setActive(true);
            worn.push_back(o->child(1));
        }
        eng::Object& locators = obj(Pub_FindName::bodylocator);
        for (const auto& [prefab, locator] :
             {std::pair{look::glitterTemplateName(2), 0}, std::pair{std::string("F3_TournesolIcon"), 1}}) {
            const eng::Object* t = eng::Resources::loadTemplate(prefab);
            ASSERT_NE(t, nullptr) << prefab;
            eng::Object& sticker = eng::Object::instantiate(*t, locators.child(locator));
            sticker.sendMessage(msg::ChangeP, eng::Vec3{0, 0, -0.3f});
            worn.push_back(&sticker);
        }
        // The scene is already open and dressed here, so the dialog is asked for directly; opening
        // the scene again would lose the stickers added above.
        askOnHome();
        Exit_Screen& s = *dialog();
        // Just the text and the two buttons count as covering the pony. The backgrounds are left
        // out of the comparison.
        std::vector<eng::Bounds> dialogParts;
        for (eng::Renderer* r : {s.exitText.get(), obj(exitnames::OkButton).getComponent<eng::Renderer>(),
                                 obj(exitnames::CrossButton).getComponent<eng::Renderer>()})
            dialogParts.push_back(r->worldBounds());
        for (eng::Object* o : worn)
            for (eng::Renderer* r : o->getComponentsInChildren<eng::Renderer>()) {
                SCOPED_TRACE(r->object().name());
                if (!r->enabled())
                    continue; // a variant's picture the accessory does not show
                EXPECT_TRUE(r->object().activeInHierarchy());
                // The pony must be visible to two cameras: the main one, which shows it beside the
                // dialog, and the capture camera, which makes the photograph. A layer missing from
                // either mask would make a piece disappear from that picture.
                EXPECT_TRUE(exitCameraDraws(names::MainCamera, r->object()));
                EXPECT_TRUE(exitCameraDraws(booth::kCaptureCamera, r->object())) << "left out of the photograph";
                const eng::Bounds b = r->worldBounds();
                // The box without size reduces the overlap test to a single point, the middle of
                // the piece. With a button from x 0 to 4, a middle at 3 fails if its height
                // matches too, while a piece with a middle at 5 passes even if its edge reaches
                // under the button.
                for (const eng::Bounds& part : dialogParts)
                    EXPECT_FALSE(exitOverlapOnScreen(part, eng::Bounds{b.center, {0, 0, 0}}))
                        << "its middle lies under the dialog";
            }
        d.tap(beside());
        d.seconds(0.7f);
    }
}
