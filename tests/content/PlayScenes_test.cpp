// Scene-structure tests of the five play scenes: every object the game components find by name is
// there, where and how they expect it.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolbarLayout.h"

namespace {

using eng::Object;

// One index means the same field in kFieldNames, kDefaults and the names of a PonyCase, so a new
// field has to be added at the same place in all of them. An array given too few entries still
// compiles and ends in null pointers.
constexpr std::size_t kFields = 39;
using Column = std::array<const char*, kFields>; // nullptr: the scene does not write the field

// An entry in names has three states: a null pointer for a field the scene leaves alone, an empty
// string for one it sets to nothing, and otherwise the name of an object that must exist. The word
// is the prefix before the colon in the model's object names; it can differ from the scene name,
// as with s_halfinger and HAFLINGER.
struct PonyCase {
    const char* scene;
    const char* word;
    Column names;
};

// The part-name fields in declaration order, with their defaults.
constexpr std::array<const char*, kFields> kFieldNames = {"body_neck",
                                                          "body_body",
                                                          "body_tail",
                                                          "body_bodyWhite",
                                                          "body_thighWhite",
                                                          "body_thighWhiteBack",
                                                          "body_Geo",
                                                          "body_earback",
                                                          "body_ear",
                                                          "spot1",
                                                          "spot2",
                                                          "spot3",
                                                          "spot4",
                                                          "spot5",
                                                          "spot6",
                                                          "spot7",
                                                          "spot8",
                                                          "spot9",
                                                          "backHoof",
                                                          "backHoofback",
                                                          "frontHoof",
                                                          "frontHoofback",
                                                          "frontleg",
                                                          "frontlegback",
                                                          "backfoot",
                                                          "backfootfback",
                                                          "thigh",
                                                          "thighback",
                                                          "head",
                                                          "bodylocator",
                                                          "blanket",
                                                          "headstall",
                                                          "saddle",
                                                          "ponyname",
                                                          "ponyeye",
                                                          "legff",
                                                          "legfb",
                                                          "legbf",
                                                          "legbb"};
// In the order of kFieldNames. Empty entries have no object to look for and are passed over by the
// check for stale names.
constexpr Column kDefaults = {"_neck",
                              "_body",
                              "_tail",
                              "_bodyWhite",
                              "_thighWhite",
                              "_thighWhiteBack",
                              "Geo",
                              "",
                              "",
                              "_neckSpotsWhite",
                              "_spotsMiddleNeck",
                              "_spotsWhitecopy2",
                              "_spotsMiddleBodyA",
                              "_spotsDarkcopy",
                              "_spotsMiddleBodyB",
                              "_thighSpotsDark",
                              "_thighSpotsMiddle",
                              "_thighSpotsWhite",
                              "_backHoof",
                              "_backHoofBack",
                              "_frontHoof",
                              "_frontHoofBack",
                              "_frontLeg",
                              "_frontLegBack",
                              "_backFoot",
                              "_backFootBack",
                              "_thigh",
                              "_thighBack",
                              "_JawA",
                              "BodyLocators",
                              "Blanket",
                              "Headstall",
                              "Saddle",
                              "",
                              "eyeloc",
                              "",
                              "",
                              "",
                              ""};
// Index of "ponyeye" in kFieldNames, right after "ponyname" at 33. It must follow if the fields
// are reordered, or the stale name check would skip the wrong field and fail on "eyeloc".
constexpr std::size_t kPonyeye = 34;

// clang-format off
const std::array<PonyCase, 5> kPonies = {{
    {"s_sporty", "SPORTY", {
        "SPORTY:SPORTY_neck", "SPORTY:SPORTY_body", "SPORTY:SPORTY_tail", "SPORTY:SPORTY_bodyWhite",
        "SPORTY:SPORTY_thighWhite", "SPORTY:SPORTY_thighWhiteBack", "SPORTY:Geo", "SPORTY:SPORTY_earBack",
        "SPORTY:SPORTY_ear", "SPORTY:SPORTY_neckSpotsWhite", "SPORTY:SPORTY_spotsMiddleNeck",
        "SPORTY:SPORTY_spotsWhitecopy2", "SPORTY:SPORTY_spotsMiddleBodyA", "SPORTY:SPORTY_spotsDarkcopy",
        "SPORTY:SPORTY_spotsMiddleBodyB", "SPORTY:SPORTY_thighSpotsDark", "SPORTY:SPORTY_thighSpotsMiddle",
        "SPORTY:SPORTY_thighSpotsWhite", "SPORTY:SPORTY_backHoof", "SPORTY:SPORTY_backHoofBack",
        "SPORTY:SPORTY_frontHoof", "SPORTY:SPORTY_frontHoofBack", "SPORTY:SPORTY_frontLeg",
        "SPORTY:SPORTY_frontLegBack", "SPORTY:SPORTY_backFoot", "SPORTY:SPORTY_backFootBack", "SPORTY:SPORTY_thigh",
        "SPORTY:SPORTY_thighBack", "SPORTY:SPORTY_JawA", "SPORTY:BodyLocators", "SPORTY:Blanket", "SPORTY:Headstall",
        "SPORTY:Saddle", "SPORTY_11", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"s_girly", "GIRLY", {
        nullptr, "GIRLY:GIRLY_body", nullptr, nullptr, nullptr, nullptr, "GIRLY:Geo", "GIRLY:GIRLY_EarBack",
        "GIRLY:GIRLY_ear", "GIRLY:GIRLY_beautySpots", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, "GIRLY:GIRLY_backhoof", "GIRLY:GIRLY_backhoofBack", "GIRLY:GIRLY_frontHoof",
        "GIRLY:GIRLY_frontHoofBack", nullptr, "GIRLY:GIRLY_frontLegBack", nullptr, "GIRLY:GIRLY_backFootBack",
        nullptr, "GIRLY:GIRLY_ThighBackBack", nullptr, "GIRLY:BodyLocators", "GIRLY:Blanket", "GIRLY:Headstall",
        "GIRLY:Saddle", "04_GIRLY_02_noAreaLoc", nullptr, "GIRLY:GIRLY_frontLegColour",
        "GIRLY:GIRLY_frontLegColourBack", "GIRLY:GIRLY_backfootcolour", "GIRLY:GIRLY_backfootcolourBack"}},
    {"s_nerd", "NERD", {
        nullptr, "NERD:NERD_body", nullptr, nullptr, nullptr, nullptr, "NERD:Geo", "NERD:NERD_earBack1", nullptr,
        "NERD:NERD_spot", "NERD:NERD_spotsDarkBody", "NERD:NERD_spotsDarkNeck", "NERD:NERD_spotsDarkThigh",
        "NERD:NERD_spotsWhiteBody", "NERD:NERD_spotsWhiteThigh", "NERD:NERD_facespot", nullptr, nullptr,
        "NERD:NERD_backHoof", "NERD:NERD_backHoof1", "NERD:NERD_frontHoof", "NERD:NERD_frontHoofBack", nullptr,
        "NERD:NERD_frontLegBack", nullptr, "NERD:NERD_backFoot1", nullptr, "NERD:NERD_thigh1", nullptr,
        "NERD:BodyLocators", "NERD:Blanket", "NERD:Headstall", "NERD:Saddle", "05_NERD_01_noAreaLoc", nullptr,
        "NERD:NERD_frontLegColour", "NERD:NERD_frontLegColourBack", "NERD:NERD_backfootColour",
        "NERD:NERD_backfootColour1"}},
    {"s_halfinger", "HAFLINGER", {
        nullptr, "HAFLINGER:Haflinger_body", nullptr, nullptr, nullptr, nullptr, "HAFLINGER:Geo",
        "HAFLINGER:Haflinger_ear1", "HAFLINGER:Haflinger_ear", "", nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, "HAFLINGER:Haflinger_backHoof", "HAFLINGER:Haflinger_backHoofBack",
        "HAFLINGER:Haflinger_frontHoof", "HAFLINGER:Haflinger_frontHoofBack", nullptr,
        "HAFLINGER:Haflinger_frontLegBack", nullptr, "HAFLINGER:Haflinger_backFootBack", nullptr,
        "HAFLINGER:Haflinger_BackThighBack", nullptr, "HAFLINGER:BodyLocators", "HAFLINGER:Blanket",
        "HAFLINGER:Headstall", "HAFLINGER:Saddle", "Haflinger_idle01_noArea", nullptr,
        "HAFLINGER:Haflinger_frontLegColour", "HAFLINGER:Haflinger_frontLegColourBack",
        "HAFLINGER:Haflinger_backFootcolour", "HAFLINGER:Haflinger_backFootcolourBack"}},
    {"s_kid", "KID", {
        nullptr, "KID:KID_bodymerged", nullptr, nullptr, nullptr, nullptr, "KID:Geo", "KID:KID_earBack", "KID:KID_ear",
        "KID:KID_marker_A", "KID:KID_marker_B", "KID:KID_marker_C", "KID:KID_marker_D", "KID:KID_marker_E",
        "KID:KID_marker_F", "KID:KID_marker_G", nullptr, nullptr, "KID:KID_backHooves", "KID:KID_backHoovesBack",
        "KID:KID_frontHooves", "KID:KID_frontHoovescopy", nullptr, "KID:KID_frontlegcopy", nullptr,
        "KID:KID_backFootBack", nullptr, "KID:KID_backThighBack", nullptr, "KID:BodyLocators", "KID:Blanket",
        "KID:Headstall", "KID:Saddle", "KID_idle01_noArea", nullptr, nullptr, nullptr, nullptr, nullptr}},
}};
// clang-format on

// The toolbar icons the game finds by name, each with a collider on the tool layer.
const std::vector<std::string> kToolbarIcons = {"A_CLEAN_SpongeIcon",
                                                "A_CLEAN_ShampooIcon",
                                                "A_CLEAN_BrushIcon",
                                                "A_CLEAN_HairDryerIcon",
                                                "B_HAIRCUT_CombIcon",
                                                "B_HAIRCUT_ScissorsIcon",
                                                "B_HAIRCUT_RazorIcon",
                                                "B_HAIRCUT_GGIcon",
                                                "C_HAIRSTYLE_WaveIronIcon",
                                                "C_HAIRSTYLE_StaraightIronIcon",
                                                "C_HAIRSTYLE_PlaitIcon",
                                                "C_HAIRSTYLE_KnotIcon",
                                                "D1_COLOURLAB_SprayBodyIconhair",
                                                "D3_COLOURLAB_SprayBodyIcon",
                                                "E_STICKERSGLITTERS_Flat1pIcon",
                                                "E_STICKERSGLITTERS_Flat2pIcon",
                                                "E_STICKERSGLITTERS_Flat3pIcon",
                                                "E_STICKERSGLITTERS_Flat4pIcon",
                                                "E_STICKERSGLITTERS_Flat5pIcon",
                                                "E_STICKERSGLITTERS_Flat6pIcon",
                                                "aussieSaddle",
                                                "englishSaddle",
                                                "mongolSaddle",
                                                "raceSaddle",
                                                "westernSaddle",
                                                "aussieBlanket_blanket",
                                                "englishBlanket_darkred",
                                                "englishBlanket_green",
                                                "englishBlanket_pink",
                                                "mongolBlankets_dots",
                                                "mongolBlankets_wine",
                                                "raceBlanket_green",
                                                "raceBlanket_purple",
                                                "raceBlanket_yellow",
                                                "westernBlanket_blue",
                                                "westernBlanket_pink",
                                                "westernBlanket_sheepskin",
                                                "aussieHeadstall",
                                                "englishHeadstall",
                                                "mongolHeadstall",
                                                "raceHeadstall",
                                                "westernHeadstallBlue",
                                                "westernHeadstallPink",
                                                "F1_BigRibbonIcon",
                                                "F2_PaqueretteIcon",
                                                "F3_TournesolIcon",
                                                "F4_ViolettesIcon",
                                                "F5_SmallRibbonIcon",
                                                "F7_AwardGreenIcon",
                                                "F8_AwardBlueIcon",
                                                "F9_AwardRedIcon",
                                                "group5",
                                                "G_PHOTOBOOTH_illuIcon1p",
                                                "G_PHOTOBOOTH_illuIcon2p",
                                                "G_PHOTOBOOTH_illuIcon3p",
                                                "G_PHOTOBOOTH_illuIcon4p",
                                                "G_PHOTOBOOTH_illuIcon5p",
                                                "G_PHOTOBOOTH_illuIcon6p",
                                                "G_PHOTOBOOTH_FrameIcon1p",
                                                "G_PHOTOBOOTH_FrameIcon2p",
                                                "G_PHOTOBOOTH_FrameIcon3p",
                                                "G_PHOTOBOOTH_FrameIcon4p",
                                                "G_PHOTOBOOTH_FrameIcon5p",
                                                "G_PHOTOBOOTH_filterIcon",
                                                "G_PHOTOBOOTH_cameraIcon"};

// The representative icon of each toolbar group: the group whose icon is nearest the camera is on screen.
constexpr std::array<const char*, 7> kGroupIcons = {"A_CLEAN_ShampooIcon",           "B_HAIRCUT_ScissorsIcon",
                                                    "C_HAIRSTYLE_StaraightIronIcon", "BUCKET_BucketColour",
                                                    "E_STICKERSGLITTERS_Flat4pIcon", "group5",
                                                    "G_PHOTOBOOTH_filterIcon"};

// Opens the game's scenes in a world of its own. The screen size and the fields of NewPub and
// Pub_FindName are static and outlive that world, so they are set on the way in and put back on
// the way out; otherwise the result of a test could depend on which one ran before it.
class PlayScenes : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before a scene is opened, because the camera framing depends on the shape of the
        // screen.
        eng::Screen::setSize(1920, 1080);
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        // This only makes the scenes known to the world; a test still has to call open() before it
        // can find objects.
        registerGameScenes(world);
    }
    void TearDown() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        eng::Screen::setSize(1280, 720);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The test then runs on,
    // and the first need() for an object that is not there stops it.
    void open(const std::string& scene) { ASSERT_TRUE(world.loadScene(scene)) << scene; }

    // Hidden objects have to be found too: the worn accessories, the lower icons of a stack and
    // the back button are inactive when a scene opens.
    static Object* find(std::string_view name) { return Object::findIncludingInactive(name); }
    // Throws instead of returning null, so callers can use the reference at once. GoogleTest
    // reports the exception as a failure of the running test and goes on with the next, where a
    // null pointer would have crashed the whole run.
    static Object& need(std::string_view name) {
        Object* o = find(name);
        if (!o)
            throw std::runtime_error("no scene object " + std::string(name));
        return *o;
    }
    static eng::Camera& mainCamera() { return *need(names::MainCamera).getComponent<eng::Camera>(); }

    eng::LogCapture log;
    eng::World world;
};

// Checks both directions. A name the scene writes must lead to an object, and for a field it does
// not write, neither the default nor another pony's name may lead to one, since a leftover value
// would then pick up a wrong part.
TEST_F(PlayScenes, EachSceneHoldsItsPonysPartNamesAndNoneOfTheUnwrittenOnes) {
    // Goes by index because p is needed below to leave the pony's own column out of the stale
    // names.
    for (std::size_t p = 0; p < kPonies.size(); ++p) {
        const PonyCase& pony = kPonies[p];
        SCOPED_TRACE(pony.scene);
        open(pony.scene);
        for (std::size_t f = 0; f < kFields; ++f) {
            SCOPED_TRACE(kFieldNames[f]);
            if (const char* name = pony.names[f]) {
                // The Haflinger writes an empty string for spot1: the field is set, but there is
                // no object to look for.
                if (*name) {
                    EXPECT_NE(find(name), nullptr) << name;
                }
                continue;
            }
            // A field the scene leaves alone keeps the default or another pony's name: neither is here
            // (except the eye locator, which every model calls "eyeloc").
            std::vector<const char*> stale{kDefaults[f]};
            // For spot2 in s_girly this gives four names: the default "_spotsMiddleNeck" and those
            // of SPORTY, NERD and KID. The Haflinger leaves the field alone as well and adds
            // nothing.
            for (std::size_t q = 0; q < kPonies.size(); ++q)
                if (q != p && kPonies[q].names[f])
                    stale.push_back(kPonies[q].names[f]);
            for (const char* n : stale) {
                // Searching for an empty name would prove nothing, so defaults such as that of
                // body_ear are left out.
                if (*n && f != kPonyeye) {
                    EXPECT_EQ(find(n), nullptr) << n;
                }
            }
        }
        // Makes up for the exception above: the eye locator is skipped as a stale name, but it has
        // to be present in each scene.
        EXPECT_NE(find("eyeloc"), nullptr);
        // Index 33 is "ponyname", the model's root object, which all five columns fill in.
        Object& root = need(pony.names[33]);
        EXPECT_EQ(root.position(), (eng::Vec3{0, 0, -40}));
        EXPECT_EQ(root.parent(), nullptr);
        // Foam put at world z -39 and stickers nearer than that lie in front of every part of the model.
        for (eng::Renderer* r : root.getComponentsInChildren<eng::Renderer>(true)) {
            // Hair is left out of the depth rule. The others are compared by world position, so
            // offsets from their parents count as well.
            if (r->object().isChildOf(root) && r->object().layer() != layers::Hair) {
                // Smaller z is nearer to the camera. The root stands at -40, so the depths inside
                // the model must push its drawn parts back by more than 1, leaving room in front
                // for what is put on the pony.
                EXPECT_GT(r->object().position().z, -39.0f) << r->object().name();
            }
        }
    }
}

TEST_F(PlayScenes, EveryToolbarIconHasAColliderOnTheToolLayer) {
    for (const PonyCase& pony : kPonies) {
        SCOPED_TRACE(pony.scene);
        open(pony.scene);
        for (const std::string& name : kToolbarIcons) {
            Object* o = find(name);
            // An ASSERT, because the lines below use the pointer; the first missing icon therefore
            // ends the test.
            ASSERT_NE(o, nullptr) << name;
            EXPECT_EQ(o->layer(), layers::Tool) << name;
            EXPECT_NE(o->getComponent<eng::BoxCollider>(), nullptr) << name;
            EXPECT_TRUE(o->isChildOf(need(names::Toolbar))) << name << " moves with the pages";
        }
        // The accessories page is a child of "Toolbar"'s page: the leg tape's grandparent is the tool handler.
        EXPECT_EQ(need("group5").parent()->parent(), &need(names::Toolbar));
    }
}

// Icons that share one place on a page are siblings under a common parent, with only the first one
// active. The selection markers are hidden in another way, by switching off their renderers.
TEST_F(PlayScenes, StacksShowOneIconAndMarkersStartHidden) {
    open("s_nerd");
    // A stack is named by its first icon, and its holder is reached as that icon's parent.
    struct Stack {
        const char* first;
        int size;
    };
    for (const Stack& s :
         {Stack{"aussieSaddle", 5}, Stack{"aussieBlanket_blanket", 12}, Stack{"aussieHeadstall", 6},
          Stack{"F1_BigRibbonIcon", 8}, Stack{"G_PHOTOBOOTH_illuIcon1p", 6}, Stack{"G_PHOTOBOOTH_FrameIcon1p", 5}}) {
        Object* parent = need(s.first).parent();
        // Has to stop the test on a mismatch, because the loop below asks for children by index up
        // to the expected size.
        ASSERT_EQ(parent->childCount(), s.size) << s.first;
        // Tests both halves at once: child 0 must be active and the others inactive. For the
        // blankets that is one shown and eleven hidden.
        for (int i = 0; i < s.size; ++i)
            EXPECT_EQ(parent->child(i)->activeSelf(), i == 0) << parent->child(i)->name();
    }
    // Markers are numbered from 0 to 13. They stay in the scene at local y -1 with only the
    // renderer off, so showing one takes no activation.
    for (int i = 0; i < 14; ++i) {
        Object& m = need("SelectionMarker" + std::to_string(i));
        EXPECT_FLOAT_EQ(m.localPosition().y, -1.0f);
        EXPECT_FALSE(m.getComponent<eng::Renderer>()->enabled());
    }
    // These six icons lie side by side instead of in a stack, and their order counts: the child
    // index starts at 0 and the number in the name at 1, so child 3 is Flat4p, the icon that
    // stands for this group in kGroupIcons.
    Object& glitters = *need("E_STICKERSGLITTERS_Flat1pIcon").parent();
    ASSERT_EQ(glitters.childCount(), 6);
    EXPECT_EQ(glitters.child(3)->name(), "E_STICKERSGLITTERS_Flat4pIcon");
}

TEST_F(PlayScenes, TheNamedHoldersButtonsCamerasAndFadeObjectExist) {
    open("s_girly");
    // These objects need only exist, and an inactive one passes; the buttons, cameras and fade
    // object get closer checks below.
    const std::string_view held[] = {names::A_StaticObj, names::Toolbar,     names::ToolbarPhoto,  names::ActionScripts,
                                     names::goTabSound,  names::goToolAudio, names::AudioWithFade, names::PageRoot,
                                     "LeftBorder",       "RightBorder",      "WhiteDot",           names::SwatchStrip,
                                     "Background",       names::homecollider};
    for (std::string_view name : held)
        EXPECT_NE(find(name), nullptr) << name;
    // A button needs both the UI layer and a collider, since a ray limited to that layer can only
    // meet colliders.
    for (std::string_view name : {names::HoneButton, names::CameraButton, names::BackButton}) {
        Object& b = need(name);
        EXPECT_EQ(b.layer(), layers::UI) << name;
        EXPECT_NE(b.getComponent<eng::BoxCollider>(), nullptr) << name;
        EXPECT_TRUE(b.isChildOf(need(names::A_StaticObj))) << name;
    }
    // Looks at the whole chain of parents, so the button may be hidden by itself or by an object
    // above it. need() still finds it in either case.
    EXPECT_FALSE(need(names::BackButton).activeInHierarchy()) << "the back button waits for the photo booth";

    Object& cam = need(names::MainCamera);
    // The tag tells the two cameras apart. They stand at the same place, so the filter camera must
    // stay untagged or a search for the main camera could return the wrong one.
    EXPECT_EQ(cam.tag(), eng::Camera::kMainTag);
    EXPECT_TRUE(cam.getComponent<eng::Camera>()->orthographic());
    Object& filter = need(names::Camera_Filter);
    EXPECT_EQ(filter.tag(), eng::Object::kUntagged);
    EXPECT_EQ(filter.position(), cam.position()) << "the filter camera stands in for the main camera";

    // The fade object starts black and lies in front of everything drawn.
    Object& dark = need(names::DarkObj);
    EXPECT_EQ(dark.getComponent<eng::Renderer>()->sharedMaterial()->color(), eng::Color::black());
    // The colour starts as full black, but the material must be of the blending kind already, or
    // lowering its alpha would not let the scene show through.
    EXPECT_TRUE(dark.getComponent<eng::Renderer>()->sharedMaterial()->isTransparent());
    // The fade object is left out because it cannot be nearer than itself. The comparison is
    // strict: an object at the same depth could be drawn over the black.
    world.forEachObject([&](Object& o) {
        if (&o != &dark && o.getComponent<eng::Renderer>()) {
            EXPECT_GT(o.position().z, dark.position().z) << o.name();
        }
    });
}

// Walks the page parent through its seven resting places. At each one the group nearest the
// camera, the page in front of the backdrop and the dot below must all agree on which page is
// shown.
TEST_F(PlayScenes, EachSnapPositionShowsItsGroupAndTheWhiteDotSitsOnItsPageDot) {
    open("s_sporty");
    // The argument is a path through the hierarchy, so this also fixes how the toolbar's holders
    // are nested.
    Object& pageParent = need("ToolBarRoot/PagePOSRoot/PosParent/PageRoot/PageParent");
    // The page parent is turned half round, so its own x axis points along world -x. A local move
    // of -dx is then a world move of +dx.
    EXPECT_LT(pageParent.right().x, -0.99f) << "moving by -dx along its own x follows the finger";
    EXPECT_NEAR(need("ToolBarRoot/PagePOSRoot/PosParent/Pos0").position().x, toolbarlayout::kPhotoPageX, 1e-3f);
    const eng::Vec3 eye = need(names::MainCamera).position();
    for (int i = 0; i < 7; ++i) {
        // Positions and groups run in opposite order: Pos0 shows group 6, the photo booth, and
        // Pos6 shows group 0, the cleaning tools.
        const int group = 6 - i;
        SCOPED_TRACE("Pos" + std::to_string(i));
        Object& pos = need("ToolBarRoot/PagePOSRoot/PosParent/Pos" + std::to_string(i));
        // Jumps straight to the resting place, with no finger movement involved. The step that
        // follows is needed because the pages change depth there, not when their parent moves.
        pageParent.setPosition(pos.position());
        world.step(0.02f); // pages out of the window step back; the one on screen comes forward
        // Finds the group whose icon has the smallest distance to the camera. The distance is
        // taken in all three axes, so a page that steps back loses by its depth as well as by its
        // sideways offset.
        int nearest = 0;
        for (int g = 1; g < 7; ++g)
            if (eng::Vec3::distance(eye, need(kGroupIcons[g]).position()) <
                eng::Vec3::distance(eye, need(kGroupIcons[nearest]).position()))
                nearest = g;
        EXPECT_EQ(nearest, group);
        // Only the page on screen is drawn in front of the backdrop.
        const std::string_view pages[] = {"Page0", "Page1", "Page2", "Page3", "Page4", "Page5", names::ToolbarPhoto};
        // Compares two truth values, so it fails both when the shown page is behind the backdrop
        // and when another page is in front of it.
        for (int g = 0; g < 7; ++g)
            EXPECT_EQ(need(pages[g]).position().z < need("Background").position().z, g == group) << pages[g];
        // The page root lies strictly between the borders at every snap position.
        const float lo = std::min(need("LeftBorder").position().x, need("RightBorder").position().x);
        // Taking the smaller and the larger x means the check does not depend on which border has
        // which sign.
        const float hi = std::max(need("LeftBorder").position().x, need("RightBorder").position().x);
        // Strictly inside, because a page root resting on a border would already count as having
        // reached it.
        EXPECT_GT(pageParent.position().x, lo);
        EXPECT_LT(pageParent.position().x, hi);
        // The paging rule for the white dot puts it on the page's dot.
        Object& dot = need("WhiteDot");
        // Only x is replaced; the dot keeps its own height and depth. The page parent's local x is
        // mapped to the dot's local x by a slope and an offset.
        eng::Vec3 local = dot.localPosition();
        local.x = pageParent.localPosition().x * toolbarlayout::kDotSlope + toolbarlayout::kDotOffset;
        dot.setLocalPosition(local);
        // Page dots are numbered by group, not by position, so at Pos0 the white dot must lie on
        // PageDot6. The comparison is made in world space because the two may have different
        // parents.
        EXPECT_NEAR(dot.position().x, need("PageDot" + std::to_string(group)).position().x, 1e-3f);
    }
}

// The name serves only as a label in failure messages; width and height are in pixels.
struct Shape {
    const char* name;
    int width, height;
};

// The pony, the toolbar window and the swatch strip fit the screen and keep out of each other's way.
TEST_F(PlayScenes, EveryScreenShapeShowsThePonyAndTheToolbarWhole) {
    // The ratios run from 1.78 through 1.5 down to 1.33, so the view gets narrower relative to its
    // height from one shape to the next.
    for (const Shape& shape : {Shape{"16:9", 1920, 1080}, Shape{"3:2", 1800, 1200}, Shape{"4:3", 1600, 1200}}) {
        // Comes before the scene is opened, so that the scene is framed for this shape from the
        // start without needing a step.
        eng::Screen::setSize(shape.width, shape.height);
        for (const PonyCase& pony : kPonies) {
            SCOPED_TRACE(std::string(shape.name) + " " + pony.scene);
            open(pony.scene);
            eng::Camera& cam = mainCamera();
            // The viewport runs from 0 to 1 on both axes whatever the resolution, so one test
            // serves all three shapes. The edges themselves count as inside, and depth is ignored.
            auto inView = [&](eng::Vec3 p, const char* what) {
                const eng::Vec3 v = cam.worldToViewportPoint(p);
                EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) << what << " at " << p.x << ", " << p.y;
            };
            // Starts far to the right so that the first part measured replaces it.
            float ponyLeft = 1e9f;
            for (eng::Renderer* r : need(pony.names[33]).getComponentsInChildren<eng::Renderer>()) {
                // Parts that are active with the renderer off, such as a hidden leg tape, take up
                // no room on screen. The dirt areas are left out by name.
                if (!r->enabled() || r->object().name().find(":dirt") != std::string::npos)
                    continue;
                const eng::Bounds b = r->worldBounds();
                // Two opposite corners stand for the whole box, which is enough in an upright
                // orthographic view.
                inView(b.center - b.extents, r->object().name().c_str());
                inView(b.center + b.extents, r->object().name().c_str());
                // World y 2.5 is the lowest point a shown part of the pony may reach before it
                // counts as touching the toolbar.
                EXPECT_GT(b.center.y - b.extents.y, 2.5f) << r->object().name() << " reaches into the toolbar";
                ponyLeft = std::min(ponyLeft, b.center.x - b.extents.x);
            }
            // The caps close the toolbar window at its two ends, so if both are in view the whole
            // width between them is.
            for (const char* piece : {"ToolbarCapLeft", "ToolbarCapRight"}) {
                const eng::Bounds b = need(piece).getComponent<eng::Renderer>()->worldBounds();
                inView(b.center - b.extents, piece);
                inView(b.center + b.extents, piece);
            }
            // The first and the last cleaning icon in kToolbarIcons stand for the page that is on
            // screen when the scene opens.
            for (const char* icon : {"A_CLEAN_SpongeIcon", "A_CLEAN_HairDryerIcon"}) {
                const eng::Bounds b = need(icon).getComponent<eng::Renderer>()->worldBounds();
                inView(b.center - b.extents, icon);
                inView(b.center + b.extents, icon);
            }
            // Where the strip stands once shown: 0.03 screen heights in from the left edge.
            const float stripX = cam.viewportToWorldPoint({0.03f * cam.pixelHeight() / cam.pixelWidth(), 0, 0}).x;
            // The viewport's x is a share of the width, hence the factor height / width above. At
            // 1920x1080 the strip stands 0.03 * 1080 = 32.4 pixels from the left edge, and at
            // 1600x1200 it is 36. The right edge is worked out for that place, not for where the
            // strip is now.
            float stripRight = -1e9f;
            // Adds each swatch collider's centre and half its width to the strip's x, and keeps
            // the largest sum. Children without a collider are passed over.
            for (Object* s : need(names::SwatchStrip).children())
                if (auto* c = s->getComponent<eng::BoxCollider>())
                    stripRight = std::max(stripRight, stripX + c->center().x + 0.5f * c->size().x);
            // ponyLeft is the leftmost edge over the shown parts, so one comparison covers the
            // whole model.
            EXPECT_LT(stripRight, ponyLeft) << "the swatch strip overlaps the pony";
            // Tests a point 0.2 to the right of the strip's line, at height 8.
            inView({stripX + 0.2f, 8, 0}, "a chosen swatch");
        }
    }
}

// Changes the screen while a scene is open, where the test before this one loads the scene anew
// for each shape.
TEST_F(PlayScenes, AScreenThatChangesShapeIsFramedAnew) {
    open("s_kid");
    // Lets the scene frame itself for 1920x1080 first, so that the size noted below is a settled
    // one to compare with.
    world.step(0.02f);
    eng::Camera& cam = mainCamera();
    const float wide = cam.orthographicSize();
    eng::Screen::setSize(1024, 768);
    // The new shape is taken up during a step; setting the screen size alone is not expected to
    // move the camera.
    world.step(0.02f);
    // The orthographic size is half the height of the view. Going from 16:9 to 4:3, keeping the
    // full width in view would take a height 1.78 / 1.33 times as large, about a third more.
    EXPECT_GT(cam.orthographicSize(), wide) << "a narrower screen sees more toolbar, not less pony";
    // Both cameras have to move together, or switching to the filter camera would make the picture
    // jump.
    EXPECT_EQ(need(names::Camera_Filter).position(), need(names::MainCamera).position());
    // The shown page and the toolbar frame follow the camera sideways.
    const float camX = need(names::MainCamera).position().x;
    EXPECT_NEAR(need("Page0").position().x, camX, 1e-3f);
    EXPECT_NEAR(need("ToolbarFrame").position().x, camX, 1e-3f);
    // Read after the second step, so the fade object must have grown with the view. The view is
    // twice the orthographic size high, and that height times the aspect ratio wide; anything
    // smaller would leave an uncovered rim.
    const eng::Vec3 dark = need(names::DarkObj).localScale();
    EXPECT_GE(dark.x, 2.0f * cam.orthographicSize() * cam.aspect());
    EXPECT_GE(dark.y, 2.0f * cam.orthographicSize());
}

// Works in two stages. First each listed collider must be on the colour layer with a box; then,
// for the spots that pass the name test, a ray through the middle of each box shows who would
// receive a tap there.
TEST_F(PlayScenes, ColourCollidersShareTheColourLayerAndSpotsAreHitBeforeTheBody) {
    struct Colliders {
        const char* scene;
        std::vector<std::string> names;
    };
    // The names differ from pony to pony in prefix and in spelling, so they are written out in
    // full instead of being built from the scene's word.
    const std::vector<Colliders> cases = {
        {"s_sporty",
         {"SPORTY:SPORTY_Body_Collider", "SPORTY:SPORTY_BodyWhite_Collider", "frontHoof_Collider", "backHoof_Collider",
          "SPORTY:SPORTY_neckSpotsWhite_Collider", "SPORTY:SPORTY_spotsMiddleNeck_Collider",
          "SPORTY:SPORTY_spotsWhitecopy2_Collider", "SPORTY:SPORTY_spotsMiddleBodyA_Collider",
          "SPORTY:SPORTY_spotsDarkcopy_Collider", "SPORTY:SPORTY_spotsMiddleBodyB_Collider",
          "SPORTY:SPORTY_thighSpotsDark_Collider", "SPORTY:SPORTY_thighSpotsMiddle_Collider",
          "SPORTY:SPORTY_thighSpotsWhite_Collider"}},
        {"s_girly",
         {"GIRLY_Body_Collider", "frontHoof_Collider", "backHoof_Collider", "legf_Collider", "legb_Collider",
          "GIRLY:GIRLY_beautySpots_Collider"}},
        {"s_nerd",
         {"Nerd_Body_Collider", "frontHoof_Collider", "backHoof_Collider", "legf_Collider", "legb_Collider",
          "NERD:NERD_spot_Collider", "NERD:NERD_spotsDarkBody_Collider", "NERD:NERD_spotsDarkNeck_Collider",
          "NERD:NERD_spotsDarkThigh_Collider", "NERD:NERD_spotsWhiteBody_Collider",
          "NERD:NERD_spotsWhiteThigh_Collider", "NERD:NERD_facespot_Collider"}},
        {"s_halfinger",
         {"HAFLINGER_Body_Collider", "frontHoof_Collider", "backHoof_Collider", "legf_Collider", "legb_Collider"}},
        {"s_kid",
         {"KID_Body_Collider", "frontHoof_Collider", "backHoof_Collider", "KID:KID_marker_A_Collider",
          "KID:KID_marker_B_Collider", "KID:KID_marker_C_Collider", "KID:KID_marker_D_Collider",
          "KID:KID_marker_E_Collider", "KID:KID_marker_F_Collider", "KID:KID_marker_G_Collider"}},
    };
    for (const Colliders& c : cases) {
        SCOPED_TRACE(c.scene);
        open(c.scene);
        eng::Camera& cam = mainCamera();
        for (const std::string& name : c.names) {
            // Gathers all objects with this name, because need() would return just one. Short
            // names such as frontHoof_Collider carry no model prefix and may be on more than one
            // object.
            std::vector<Object*> holders;
            world.forEachObject([&](Object& o) {
                if (o.name() == name)
                    holders.push_back(&o);
            });
            // Stops here when nothing was found, since the tap check takes the first holder
            // without asking again.
            ASSERT_FALSE(holders.empty()) << name;
            for (Object* h : holders) {
                EXPECT_EQ(h->layer(), layers::Colour) << name;
                ASSERT_NE(h->getComponent<eng::BoxCollider>(), nullptr) << name;
            }
            if (!name.ends_with("_Collider") || name.find("Body") != std::string::npos ||
                name.find("Hoof") != std::string::npos || name.starts_with("leg"))
                continue;
            // A tap on the middle of each spot box paints that spot, unless a part drawn in front of the
            // spot covers it there; a body part drawn behind it never takes the tap.
            const float spotZ = holders.front()->parent()->position().z;
            for (eng::BoxCollider* box : holders.front()->getComponents<eng::BoxCollider>()) {
                // The box's centre in world space. A spot with several boxes gets one tap for each
                // of them.
                const eng::Vec3 at = box->bounds().center;
                eng::RaycastHit hit;
                // Goes from world to screen and back to a ray, so it takes the same way as a
                // finger on the glass. The mask limits it to the colour layer, which keeps tools
                // and other colliders from answering, and the ray ends after 100 units.
                ASSERT_TRUE(eng::Physics::raycast(cam.screenPointToRay(cam.worldToScreenPoint(at)), hit, 100.0f,
                                                  layers::mask(layers::Colour)))
                    << name;
                // Compared by name and not by object, so a hit on another box or holder of the
                // same spot also counts.
                if (hit.object()->name() == name)
                    continue;
                // A collider can sit on the part or on a child made for it. An object with a
                // renderer is taken as the part itself; otherwise its parent is.
                Object* part = hit.object()->getComponent<eng::Renderer>() ? hit.object() : hit.object()->parent();
                // Losing the tap is allowed only to a part with smaller z, one drawn over the
                // spot. A part at the same depth or behind fails the check.
                EXPECT_LT(part->position().z, spotZ) << name << " lost a tap to " << hit.object()->name();
            }
        }
    }
}

// The three families must be complete on all five models, with no variant worn at the start.
TEST_F(PlayScenes, AccessoryFamiliesHoldEveryVariantHidden) {
    // The names are written without the model's prefix, which is put in front when the family is
    // looked up.
    struct Family {
        const char* name;
        std::vector<std::string> variants;
    };
    const std::vector<Family> families = {
        {"Saddle", {"aussieSaddle", "englishSaddle", "mongolSaddle", "raceSaddle", "westernSaddle"}},
        {"Blanket",
         {"aussieBlanket_blanket", "englishBlanket_darkred", "englishBlanket_green", "englishBlanket_pink",
          "mongolBlankets_dots", "mongolBlankets_wine", "raceBlanket_green", "raceBlanket_purple", "raceBlanket_yellow",
          "westernBlanket_blue", "westernBlanket_pink", "westernBlanket_sheepskin"}},
        {"Headstall",
         {"aussieHeadstall", "englishHeadstall", "mongolHeadstall", "raceHeadstall", "westernHeadstallBlue",
          "westernHeadstallPink"}},
    };
    for (const PonyCase& pony : kPonies) {
        SCOPED_TRACE(pony.scene);
        open(pony.scene);
        // The prefix keeps worn pieces and toolbar icons apart, since both use the same base
        // names: "raceSaddle" is the icon and "KID:raceSaddle" the one on the pony.
        const std::string ns = std::string(pony.word) + ":";
        for (const Family& f : families) {
            Object& family = need(ns + f.name);
            // The exact count also catches an extra child, which the search by name below would
            // not notice.
            ASSERT_EQ(family.childCount(), static_cast<int>(f.variants.size())) << f.name;
            for (const std::string& v : f.variants) {
                // Searched for under its own family, so a variant attached to another part of the
                // model does not pass.
                Object* worn = family.findChild(ns + v);
                ASSERT_NE(worn, nullptr) << ns + v;
                // An inactive piece still holds its components, so its renderer and collider can
                // be checked while it is hidden.
                EXPECT_FALSE(worn->activeSelf()) << ns + v;
                EXPECT_NE(worn->getComponent<eng::Renderer>(), nullptr) << ns + v << " has its own picture";
                EXPECT_NE(worn->getComponent<eng::BoxCollider>(), nullptr) << ns + v << " can be taken off";
            }
        }
        // This object has no prefix in any of the scenes, so one name serves for all five ponies.
        EXPECT_EQ(need("Collider_F_ACCESSOIRES").layer(), layers::AccessoryArea);
    }
}

} // namespace
