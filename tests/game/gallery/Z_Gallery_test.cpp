// The gallery wall in its real scene, over a data folder of small generated photographs: the layout
// of frames, sections, tiles and curtain; taps, long presses and the delete mode; deleting; opening a
// pony; home and the back key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/gallery/GalleryScene.h"
#include "content/menu/MenuTemplates.h"
#include "engine/core/Log.h"
#include "engine/media/Image.h"
#include "engine/media/ImageCodec.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/flow/MenuNames.h"
#include "game/gallery/GalleryNames.h"
#include "game/gallery/GetPhoto_AutoSave.h"
#include "game/gallery/Z_Gallery.h"
#include "game/gallery/Z_Gallery_Flame.h"
#include "support/PlayScenes.h"

namespace {

namespace fs = std::filesystem;
namespace gn = gallerynames;
using ms::test::PlayDriver;

// Each test gets its own data folder on disk and a world holding the real gallery scene. A test
// writes its files first and calls open() afterwards, so that the gallery finds them when it lists
// the folder, and then acts through the driver's presses, frames and seconds. The delete mode and
// the chosen pony live in static fields that outlast a scene, so the fixture resets them on both
// sides of a test.
class GalleryWall : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        // The process id keeps test programs running at the same time apart, and the serial keeps
        // the tests within one program apart.
        static std::atomic<int> serial{0};
        folder =
            fs::temp_directory_path() / ("ms-gallery-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        // A process id can come round again, so a folder left by an earlier run is cleared before
        // use.
        fs::remove_all(folder);
        fs::create_directories(folder);
        eng::Files::setDataFolder(folder);
        Z_Gallery::trashIsOpen = false;
        Z_Gallery_Flame::isShaking = false;
        ms::content::registerMenuTemplates();
        ms::content::registerGalleryScene(world);
        // The scenes the gallery opens are stand-ins: only the change of scene matters here.
        for (const char* s : {"Menu", "s_sporty", "s_girly", "s_nerd", "s_halfinger", "s_kid"})
            world.registerScene(s, [] { eng::Object::create("StandIn"); });
    }
    void TearDown() override {
        // The engine lets go of the folder before it is deleted. The world is a member and still
        // exists at this point, since it is destroyed only after TearDown.
        eng::Files::setDataFolder({});
        std::error_code ec;
        // With the error code a failed removal is ignored instead of throwing out of TearDown.
        fs::remove_all(folder, ec);
        Z_Gallery::trashIsOpen = false;
        Z_Gallery_Flame::isShaking = false;
        ms::test::resetSession();
    }

    // An empty vector gives a file of zero bytes, which the test of broken photographs relies on.
    // The stream closes when the function returns, so the bytes are on disk before a scene is
    // opened.
    void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Encoded once and shared by every photograph. It is returned by value, so a test can cut its
    // copy short without spoiling the next one.
    static std::vector<std::uint8_t> smallJpeg() {
        static const std::vector<std::uint8_t> bytes = eng::encodeJpeg(eng::Image::filled(32, 18, 3, 120), 80);
        return bytes;
    }
    // A photograph's look is a second file beside it, such as 10001sporty.txt for 10001sporty.jpg.
    // Passing false leaves the photograph without one.
    void writePhoto(const std::string& name, bool withLook = true) {
        writeBytes(name, smallJpeg());
        if (withLook)
            writeBytes(Z_Gallery::lookFileOf(name), {'{', '}'});
    }
    // Photographs 10001sporty.jpg ... with the five pony words in turn.
    void writePhotos(int n) {
        // The numbers rise with i, so photograph p of the list is number 10001 + p and its word is
        // words[p % 5]: p = 4 is 10005kid.jpg and p = 10 is 10011sporty.jpg.
        const char* words[] = {"sporty", "girly", "nerd", "halfinger", "kid"};
        for (int i = 0; i < n; ++i)
            writePhoto(std::to_string(10001 + i) + words[i % 5] + ".jpg");
    }
    bool has(const std::string& name) const { return fs::exists(folder / name); }

    void open() {
        d.open(std::string(gn::Gallery));
        d.frames(2);
    }
    // Looked up at each call, because every open() builds the scene again and a reference from an
    // earlier visit would no longer belong to it.
    static Z_Gallery& gallery() { return *PlayDriver::object("GalleryControl").getComponent<Z_Gallery>(); }
    // The index p counts photographs only. Among the siblings the frame stands at p + 5, after the
    // five frames that the wall has even without photographs.
    static eng::Object& frame(int p) { return PlayDriver::object(std::string(gn::FlameCollider) + std::to_string(p)); }
    // The frame's first child is the picture, which carries the file's name, and the picture's
    // first child is the delete button. The decoration frames nest in the same way.
    static eng::Object* deleteButton(int p) { return frame(p).child(0)->child(0); }
    std::string activeScene() { return world.activeScene().name(); }
    // The can is drawn by two objects, one open and one closed, so both have to agree before it
    // counts as shown open.
    static bool trashShownOpen() {
        return PlayDriver::object(gn::TrashCan_Open).activeSelf() &&
               !PlayDriver::object(gn::TrashCan_TtrunOff).activeSelf();
    }
    // The hold has to last one second, so 1.1 s passes it with a small margin.
    void longPress(eng::Vec2 at) {
        d.press(at);
        d.seconds(1.1f);
        d.release(at);
    }

    // The driver is built from the world, so the world has to stay declared before it.
    fs::path folder;
    eng::World world;
    PlayDriver d{world};
};

// Counts direct children only; pieces nested deeper inside a section do not add to the number.
int countChildrenNamed(const eng::Object& parent, std::string_view prefix) {
    int n = 0;
    for (const eng::Object* c : parent.children())
        n += c->name().starts_with(prefix) ? 1 : 0;
    return n;
}

} // namespace

// The expected numbers follow from 15 frames to a section, five of them taken before the first
// photograph. With 10 photographs the 15 frames fill one section exactly and the curtain stays.
// With 11 the 16th frame begins another, so the curtain moves back by one. With 100 there are 105
// frames, which is 7 full sections, and the curtain moves back by 6.
TEST_F(GalleryWall, LaysOutFramesSectionsTilesAndTheCurtainForTheNumberOfPhotographs) {
    struct Case {
        int photos;
        int width, height; // the screen
        int sections;
        const char* reference;
        float shift;      // the table's b for the screen class
        int sectionsBack; // sections the curtain moves back
        bool emptyWall;   // the four decoration pieces move
    };
    const Case cases[] = {
        {0, 1280, 720, 0, "iphone5CurtainRPos5", 0.0f, 0, true},
        {10, 1280, 720, 1, "iphone5CurtainRPos15", 1.2f, 0, false},
        {11, 1280, 720, 1, "iphone5CurtainRPos5", 19.0f, 1, false},
        {11, 1024, 768, 1, "iphone5CurtainRPos5", 16.0f, 1, false},
        {100, 1280, 720, 7, "iphone5CurtainRPos15", 1.2f, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.photos) + " photographs at " + std::to_string(c.width));
        // The folder is emptied for each case so that the count is exactly c.photos, whatever
        // order the cases stand in. The path stays the same, so the engine need not be told again.
        fs::remove_all(folder);
        fs::create_directories(folder);
        writePhotos(c.photos);
        // The size is set before the scene opens, because the shift, the platform string and the
        // left curtain expected below all depend on the screen.
        eng::Screen::setSize(c.width, c.height);
        open();
        Z_Gallery& g = gallery();
        EXPECT_EQ(g.frameNumber, c.photos + 5);
        EXPECT_EQ(PlayDriver::object(gn::galleryFlameParent).childCount(), c.photos + 5);
        EXPECT_EQ(g.galleryInt, c.sections);
        EXPECT_EQ(countChildrenNamed(*g.curtainR.get(), gn::SectionPrefix), c.sections);
        EXPECT_EQ(countChildrenNamed(PlayDriver::object(gn::BG_BG1p), gn::GalleryBackGroundClone), 6 * c.sections);
        const eng::Vec3 ref = PlayDriver::object(c.reference).position();
        const eng::Vec3 curtain = g.curtainR.get()->position();
        // One section is 59.9 wide. For 11 photographs at 1280 x 720 the curtain stands at the
        // reference plus 19.0 - 59.9, which is 40.9 below it in x; for 100 it is 1.2 - 359.4.
        EXPECT_NEAR(curtain.x, ref.x + c.shift - 59.9f * static_cast<float>(c.sectionsBack), 1e-3f);
        EXPECT_NEAR(curtain.y, ref.y, 1e-4f);
        EXPECT_NEAR(curtain.z, ref.z, 1e-4f);
        const eng::Vec3 movedE = PlayDriver::object(gn::ipad_FlameEClone).localPosition();
        // Comparing with the flag checks both directions: the piece stands at its empty-wall place
        // without photographs, and must be somewhere else as soon as there is one.
        EXPECT_EQ(eng::Vec3::distance(movedE, Z_Gallery::kEmptyFlameE) < 1e-4f, c.emptyWall);
        EXPECT_EQ(eng::Vec3::distance(PlayDriver::object(gn::Horse2p_2x2_Horse2pA).localPosition(),
                                      Z_Gallery::kEmptyHorse) < 1e-4f,
                  c.emptyWall);
        // Photograph p hangs in frame p + 5, named after it, its picture named after the file.
        const auto& names = PlayDriver::object("GalleryControl").getComponent<GetPhoto_AutoSave>()->photonames;
        for (int p = 0; p < c.photos; ++p) {
            EXPECT_EQ(frame(p).siblingIndex(), p + 5);
            EXPECT_EQ(frame(p).child(0)->name(), names[static_cast<std::size_t>(p)]);
        }
        if (c.photos >= 11) {
            // The 16th frame takes slot 1 of the next section.
            const eng::Vec3 slot1 = PlayDriver::object("flameObj1").position();
            EXPECT_NEAR(eng::Vec3::distance(frame(10).position(), slot1 + eng::Vec3{-59.9f, 0, 0}), 0.0f, 1e-3f);
            EXPECT_EQ(frame(10).child(0)->name(), "10011sporty.jpg");
        }
        // Whole-number test for a 4:3 screen: 1024 * 3 and 768 * 4 are both 3072, while 1280 * 3
        // is 3840 against 2880.
        const bool narrow = c.width * 3 == c.height * 4;
        EXPECT_EQ(g.platformString, narrow ? "Ipad/ipad_" : "Iphone5/ip5_");
        EXPECT_FLOAT_EQ(g.curtainL.get()->localPosition().x, narrow ? -3.431073f : 0.005131721f);
    }
}

TEST_F(GalleryWall, AddedWallSectionsHangAtTheWallsDepthBehindTheCurtainAndTheToyHorse) {
    // The added sections hang under the right curtain, in world axes: their floor and rail must still
    // lie where the first section's do, not in front of the curtain and the toy horse standing on it.
    struct Case {
        int photos;
        int width, height;
    };
    const Case cases[] = {{10, 1280, 720}, {11, 1024, 768}, {40, 1600, 720}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.photos) + " photographs at " + std::to_string(c.width));
        fs::remove_all(folder);
        fs::create_directories(folder);
        writePhotos(c.photos);
        eng::Screen::setSize(c.width, c.height);
        open();
        const eng::Object& cam = PlayDriver::object(names::MainCamera);
        // Distance from the camera along its line of sight, so a larger value lies further back. A
        // shift sideways along the wall does not count, which lets sections far apart be compared
        // with the first.
        const auto depth = [&cam](const eng::Object& o) {
            return eng::Vec3::dot(o.position() - cam.position(), cam.forward());
        };
        const float wallStrip = depth(PlayDriver::object("BG_Floor0"));
        const float curtain = depth(*gallery().curtainR.get()->findChild("Drape"));
        const float horse = depth(PlayDriver::object(gn::Horse2p_2x2_Horse2pA));
        // The first section's floor is the yardstick below. If it did not lie behind the curtain
        // and the horse itself, matching its depth would prove nothing.
        ASSERT_GT(wallStrip, curtain);
        ASSERT_GT(wallStrip, horse);
        int sections = 0;
        for (const eng::Object* s : gallery().curtainR.get()->children()) {
            if (!s->name().starts_with(gn::SectionPrefix))
                continue;
            ++sections;
            for (const char* piece : {"Face/Floor", "Face/Rail"}) {
                SCOPED_TRACE(s->name() + "/" + piece);
                const eng::Object* o = s->findChild(piece);
                ASSERT_NE(o, nullptr);
                EXPECT_NEAR(depth(*o), wallStrip, 1e-3f);
            }
        }
        // Without this count the loop would also pass if no child had matched the section prefix.
        EXPECT_EQ(sections, gallery().galleryInt);
    }
}

// The order is by the number in the name, not by text: 9999 comes before 10001 and 100000 comes
// last, where a text sort would put 100000 first and 9999 after 10002. The name without a number
// leads the list. Seven photographs are written and two are scratch pictures, which leaves five.
TEST_F(GalleryWall, ListsPhotographsInTheOrderTheyWereTakenAndRemovesTheScratchPictures) {
    for (const char* n :
         {"10002kid.jpg", "9999nerd.jpg", "100000girly.jpg", "10001sporty.jpg", "aaaaa.jpg", "image.jpg", "zzz.jpg"})
        writePhoto(n, false);
    writeBytes("10003nerd.txt", {'{', '}'}); // a look file without its photograph is not listed
    writeBytes("notes.png", {1, 2, 3});
    open();
    const auto& photos = *PlayDriver::object("GalleryControl").getComponent<GetPhoto_AutoSave>();
    const std::vector<std::string> expected = {"zzz.jpg", "9999nerd.jpg", "10001sporty.jpg", "10002kid.jpg",
                                               "100000girly.jpg"};
    EXPECT_EQ(photos.photonames, expected);
    EXPECT_EQ(photos.count, 5);
    EXPECT_EQ(photos.photos.size(), 5u);
    EXPECT_FALSE(has("aaaaa.jpg"));
    EXPECT_FALSE(has("image.jpg"));
    EXPECT_TRUE(has("10003nerd.txt"));
    EXPECT_TRUE(has("notes.png"));
}

TEST_F(GalleryWall, AShortTapOpensAPhotographsPonyWithItsLookAndALongPressOpensTheDeleteMode) {
    writePhotos(5);
    open();
    // Held 1 s: the trash opens and every frame wobbles; nothing opens.
    longPress(PlayDriver::screenOf(std::string(gn::FlameCollider) + "4"));
    EXPECT_TRUE(Z_Gallery::trashIsOpen);
    EXPECT_TRUE(trashShownOpen());
    EXPECT_TRUE(Z_Gallery_Flame::isShaking);
    // The session still holds "no" as long as no pony has been chosen, so the tests read it as
    // proof that nothing was opened.
    EXPECT_EQ(Pub_FindName::autoloadname, "no");
    for (int p = 0; p < 5; ++p)
        EXPECT_TRUE(deleteButton(p)->activeSelf()) << p;
    // Decoration frames wobble without a delete button.
    EXPECT_FALSE(PlayDriver::object(gn::ipad_FlameEClone).child(0)->child(0)->activeSelf());
    // While the frames wobble a tap on a frame opens nothing; it ends the delete mode.
    d.tap(std::string(gn::FlameCollider) + "2");
    // Enough frames go by for a scene change to show, had the tap started one by mistake.
    d.frames(120);
    EXPECT_EQ(activeScene(), gn::Gallery);
    EXPECT_FALSE(Z_Gallery::trashIsOpen);
    EXPECT_FALSE(Z_Gallery_Flame::isShaking);
    EXPECT_FALSE(deleteButton(2)->activeSelf());
    // A short tap: the look's name goes to the session and the pony's scene follows the fade.
    d.tap(std::string(gn::FlameCollider) + "4");
    EXPECT_EQ(Pub_FindName::autoloadname, "10005kid.jpg");
    d.seconds(1.0f);
    // The name is handed over at the tap, but the scene changes only between one and two seconds
    // later, once the fade is done.
    EXPECT_EQ(activeScene(), gn::Gallery);
    d.seconds(1.0f);
    EXPECT_EQ(activeScene(), "s_kid");
}

TEST_F(GalleryWall, MovingOffTheFrameOrOntoTheWallCancelsTheLongPress) {
    writePhotos(3);
    open();
    struct Case {
        const char* what;
        eng::Vec3 move; // world offset while held
    };
    // Up and down the wall does not scroll it, so the point under the finger moves with the finger.
    const Case cases[] = {{"a little more than 0.1 up the frame", {0, 0.15f, 0}},
                          {"onto the wall between the rows", {0, 3.6f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::Vec2 at = PlayDriver::screenOf(std::string(gn::FlameCollider) + "1");
        d.press(at);
        // The offset is given in world units and turned into pixels, so it can be held against the
        // 0.1 limit: 0.15 goes past it, and 0.05 at the end of this test stays within.
        d.moveTo(at + PlayDriver::screenDelta(c.move));
        d.seconds(1.2f);
        EXPECT_FALSE(Z_Gallery::trashIsOpen);
        EXPECT_FALSE(Z_Gallery_Flame::isShaking);
        d.release(d.pointer());
        d.frames(5);
        EXPECT_EQ(Pub_FindName::autoloadname, "no");
    }
    // A swipe that carries the wall along opens nothing where it ends, though the finger stayed over
    // the same spot of the wall.
    const float camBefore = PlayDriver::object(names::MainCamera).position().x;
    d.press(PlayDriver::screenOf(std::string(gn::FlameCollider) + "1"));
    d.dragBy({-300, 0}, 10);
    d.release(d.pointer());
    d.frames(5);
    // The camera must really have moved, or the swipe would not have tested a scrolling wall.
    EXPECT_NE(PlayDriver::object(names::MainCamera).position().x, camBefore);
    EXPECT_EQ(Pub_FindName::autoloadname, "no");
    // The wait lets the glide run out as well. The frame's place on screen is worked out anew
    // afterwards, because the camera now stands elsewhere.
    d.seconds(2.0f);
    EXPECT_FALSE(Z_Gallery::trashIsOpen);
    // Staying within 0.1 keeps it.
    const eng::Vec2 at = PlayDriver::screenOf(std::string(gn::FlameCollider) + "1");
    d.press(at);
    d.moveTo(at + PlayDriver::screenDelta({0, 0.05f, 0}));
    d.seconds(1.1f);
    EXPECT_TRUE(Z_Gallery::trashIsOpen);
    d.release(d.pointer());
}

TEST_F(GalleryWall, TheTrashCanOpensAndClosesTheDeleteMode) {
    writePhotos(2);
    open();
    // A press on the closed can released over the open one starts the wobble.
    d.tap(std::string(gn::TrashCan_TtrunOff));
    EXPECT_TRUE(Z_Gallery::trashIsOpen);
    EXPECT_TRUE(Z_Gallery_Flame::isShaking);
    EXPECT_TRUE(deleteButton(1)->activeSelf());
    // A press on the open can released elsewhere leaves it open.
    d.press(PlayDriver::screenOf(std::string(gn::TrashCan_Open)));
    // The press alone already clears the flag, while the wobble goes on. Where the finger is
    // lifted then decides: off the can the flag is set again, and over it the delete mode ends.
    EXPECT_FALSE(Z_Gallery::trashIsOpen);
    d.moveTo({640, 100});
    d.release({640, 100});
    EXPECT_TRUE(Z_Gallery::trashIsOpen);
    EXPECT_TRUE(Z_Gallery_Flame::isShaking);
    // A tap on the open can ends it.
    d.tap(std::string(gn::TrashCan_Open));
    EXPECT_FALSE(Z_Gallery::trashIsOpen);
    EXPECT_FALSE(Z_Gallery_Flame::isShaking);
    EXPECT_FALSE(deleteButton(1)->activeSelf());
    EXPECT_FALSE(trashShownOpen());
}

TEST_F(GalleryWall, DeletingRemovesOnlyThePhotographAndItsLookFile) {
    writePhoto("10001sporty.jpg");
    // Spaces, an apostrophe, brackets and an accented letter check that the name reaches the file
    // system unchanged.
    writePhoto("10002 kid's copy (1) é.jpg");
    writePhoto("10003nerd.jpg", false);       // its look file is gone
    writeBytes("10004girly.txt", {'{', '}'}); // a look file whose photograph is gone
    writeBytes("settings.txt", {'x'});
    open();
    d.tap(std::string(gn::TrashCan_TtrunOff));
    // Photograph 2 has no look file, and that must not keep its picture from being deleted. The
    // indices stay valid through the loop, because a deleted frame shrinks to nothing but keeps
    // its object and its name.
    for (int p : {1, 2}) {
        d.tap(PlayDriver::screenOf(deleteButton(p)->position()));
        d.frames(20);
        EXPECT_NEAR(frame(p).localScale().x, 0.0f, 1e-3f) << p;
    }
    EXPECT_TRUE(has("10001sporty.jpg"));
    EXPECT_TRUE(has("10001sporty.txt"));
    EXPECT_FALSE(has("10002 kid's copy (1) é.jpg"));
    EXPECT_FALSE(has("10002 kid's copy (1) é.txt"));
    EXPECT_FALSE(has("10003nerd.jpg"));
    EXPECT_TRUE(has("10004girly.txt"));
    EXPECT_TRUE(has("settings.txt"));
    // The others keep their frames, names and places.
    EXPECT_NEAR(frame(0).localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(frame(0).child(0)->name(), "10001sporty.jpg");
}

TEST_F(GalleryWall, OpeningChoosesThePonyFromTheFileNameOrTheDecorationPicture) {
    struct Case {
        const char* pictureName;
        const char* textureName;
        const char* scene;
        const char* autoload;
    };
    // A photograph hands on its whole file name, so that its look can be loaded, while a
    // decoration hands on the pony's word in capitals. In the row of 10006kid.jpg the word in the
    // second argument decides, which gives s_girly and not s_kid.
    const Case cases[] = {
        {"10001kid.jpg", "10001kid.jpg", "s_kid", "10001kid.jpg"},
        {"10002halfinger.jpg", "10002halfinger.jpg", "s_halfinger", "10002halfinger.jpg"},
        {"10003sporty.jpg", "10003sporty.jpg", "s_sporty", "10003sporty.jpg"},
        {"10004girly.jpg", "", "s_girly", "10004girly.jpg"},
        {"10005nerd.jpg", "", "s_nerd", "10005nerd.jpg"},
        {"Picture", "nerd", "s_nerd", "NERD"},
        {"Picture", "Halfinger", "s_halfinger", "HALFINGER"},
        {"10006kid.jpg", "girly", "s_girly", "GIRLY"}, // the picture's name wins
        {"10007pony.jpg", "10007pony.jpg", "", ""},
    };
    for (const Case& c : cases) {
        const Z_Gallery::Opening o = Z_Gallery::chooseOpening(c.pictureName, c.textureName);
        EXPECT_EQ(o.scene, c.scene) << c.pictureName << " " << c.textureName;
        EXPECT_EQ(o.autoloadname, c.autoload) << c.pictureName << " " << c.textureName;
    }
}

TEST_F(GalleryWall, ADecorationFrameOpensItsPonyOnceAndTheBlockerStopsASecondTap) {
    writePhotos(1);
    open();
    d.tap(std::string(gn::IPad_FlameAClone)); // the nerd's portrait
    EXPECT_EQ(Pub_FindName::autoloadname, "NERD");
    EXPECT_NE(eng::Object::find(menunames::LoadingColliderClone), nullptr);
    // This frame holds 10001sporty.jpg, so a tap that got through would replace NERD in the
    // session.
    d.tap(std::string(gn::FlameCollider) + "0");
    EXPECT_EQ(Pub_FindName::autoloadname, "NERD");
    d.seconds(2.0f);
    EXPECT_EQ(activeScene(), "s_nerd");
}

TEST_F(GalleryWall, HomeWorksOnceAndTheBackKeyAlwaysLeavesForTheMenu) {
    open();
    d.seconds(1.6f); // the fade has cleared
    d.tap(std::string(gn::HomeButton));
    // Home uses up loadMenu, and the pending load held by asyn shows that the change of scene has
    // begun although the gallery is still active.
    EXPECT_FALSE(gallery().loadMenu);
    EXPECT_FALSE(gallery().asyn.expired());
    d.seconds(2.0f);
    EXPECT_EQ(activeScene(), "Menu");

    // The back key has no guard: it starts the way to the menu even after home.
    open();
    d.seconds(1.6f);
    // Puts the guard in the state that home leaves behind, so the key is tested with the guard
    // already spent.
    gallery().loadMenu = false;
    d.backKey();
    EXPECT_FALSE(gallery().asyn.expired());
    d.seconds(2.0f);
    EXPECT_EQ(activeScene(), "Menu");
}

TEST_F(GalleryWall, ABrokenPhotographShowsAnEmptyFrameWithOneLogLine) {
    writePhoto("10001sporty.jpg");
    writeBytes("10002girly.jpg", {});
    std::vector<std::uint8_t> cut = smallJpeg();
    cut.resize(cut.size() / 2);
    writeBytes("10003nerd.jpg", cut);
    writeBytes("10004kid.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'});
    // The capture starts before the scene opens, so that lines written during the first frames are
    // counted too.
    eng::LogCapture log;
    open();
    auto& photos = PlayDriver::object("GalleryControl").getComponent<GetPhoto_AutoSave>()->thumbnails;
    // Pictures are decoded as jobs, and the frame after each round lets the gallery take up the
    // results and ask for more. The limit of 50 rounds makes a job that never ends fail the checks
    // below instead of hanging the test.
    for (int k = 0; k < 50 && photos.jobCount() > 0; ++k) {
        photos.finishJobs();
        d.frames(1);
    }
    d.frames(3);
    EXPECT_EQ(photos.state(0), GalleryThumbnails::State::Ready);
    for (int p : {1, 2, 3}) {
        EXPECT_EQ(photos.state(p), GalleryThumbnails::State::Failed) << p;
        EXPECT_EQ(photos.pictureSize(p), eng::Vec2{}) << p;
    }
    int lines = 0;
    for (const eng::LogEntry& e : log.entries())
        lines += e.text.find("shows an empty frame") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 3);
    // Counting all warnings and errors as well shows that each broken file is reported once, with
    // no further line from elsewhere.
    EXPECT_EQ(log.count(eng::LogLevel::Warning) + log.count(eng::LogLevel::Error), 3);
    EXPECT_EQ(PlayDriver::object(gn::galleryFlameParent).childCount(), 9);
}

TEST_F(GalleryWall, AVisitThatEndedInTheDeleteModeLeavesTheNextOneBrowsing) {
    writePhotos(2);
    open();
    longPress(PlayDriver::screenOf(std::string(gn::FlameCollider) + "0"));
    ASSERT_TRUE(Z_Gallery_Flame::isShaking);
    d.tap(std::string(gn::HomeButton));
    d.seconds(2.0f);
    ASSERT_EQ(activeScene(), "Menu");
    // No SetUp runs between the two visits, so the static flags are still set from the first one
    // and opening the scene has to clear them. If the wobble had stayed on, the tap below would
    // only end it and open nothing.
    open();
    EXPECT_FALSE(Z_Gallery::trashIsOpen);
    EXPECT_FALSE(trashShownOpen());
    d.tap(std::string(gn::FlameCollider) + "1");
    EXPECT_EQ(Pub_FindName::autoloadname, "10002girly.jpg");
}

TEST_F(GalleryWall, TheCameraRunsFromTheLeftCurtainToTheRightOneOnEveryScreen) {
    writePhotos(40);
    struct Case {
        int width, height;
        const char* markers; // the screen class's marker set
    };
    const Case cases[] = {{1024, 768, "ipad"}, {960, 640, "iphone4"}, {1280, 720, "iphone5"}, {1600, 720, "iphone5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        eng::Screen::setSize(c.width, c.height);
        open();
        eng::Object& cam = PlayDriver::object(names::MainCamera);
        // The visit starts on the left soft border and should come to rest on the right one,
        // RightPosA, not on the hard limit beyond it.
        EXPECT_NEAR(cam.position().x, PlayDriver::object(std::string(c.markers) + "LeftPosB").position().x, 1e-3f);
        // Swipe on towards the end of the wall (the frames follow the finger, so no frame opens).
        for (int k = 0; k < 12; ++k) {
            // Each swipe runs from 0.9 to 0.1 of the width, and twelve of them drag 9.6 screen
            // widths before any glide is added, which is meant to reach the end of a wall of 40
            // photographs.
            d.press({0.9f * static_cast<float>(c.width), 0.5f * static_cast<float>(c.height)});
            d.dragBy({-0.8f * static_cast<float>(c.width), 0}, 8);
            d.release(d.pointer());
            d.seconds(0.6f);
        }
        // The last swipe may end beyond the soft border, so the camera gets time to spring back
        // before its place is read.
        d.seconds(2.0f);
        EXPECT_EQ(activeScene(), gn::Gallery);
        EXPECT_NEAR(cam.position().x, PlayDriver::object(std::string(c.markers) + "RightPosA").position().x, 0.05f);
        // The right curtain's inner edge is on screen, and so is the last photograph's frame.
        const eng::Vec2 curtain = PlayDriver::screenOf(gallery().curtainR.get()->position());
        EXPECT_GT(curtain.x, 0.5f * static_cast<float>(c.width));
        EXPECT_LT(curtain.x, static_cast<float>(c.width));
        // Frame 39 is the last of the 40. It has to lie between the left edge of the screen and
        // the curtain, so that the end of the scroll hides no photograph.
        const eng::Vec2 last = PlayDriver::screenOf(frame(39).position());
        EXPECT_GT(last.x, 0.0f);
        EXPECT_LT(last.x, curtain.x);
    }
}
