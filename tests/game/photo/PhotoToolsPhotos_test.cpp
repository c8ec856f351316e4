#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "content/SceneKit.h"
#include "content/gallery/GalleryScene.h"
#include "content/menu/MenuTemplates.h"
#include "engine/backends/gles/GlesBackend.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/platform/PictureGallery.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureImage.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/gallery/GalleryNames.h"
#include "game/gallery/GetPhoto_AutoSave.h"
#include "game/gallery/Z_Gallery.h"
#include "game/gallery/Z_Gallery_Flame.h"
#include "game/persistence/AutoSave.h"
#include "game/persistence/LookText.h"
#include "game/photo/BoothNames.h"
#include "game/photo/ImageSaver.h"
#include "game/photo/PhotoTools.h"
#include "game/photo/PicturePreview.h"
#include "support/PlayScenes.h"

namespace {

namespace fs = std::filesystem;

constexpr int kShotWidth = 320;
constexpr int kShotHeight = 180;
constexpr std::string_view kShotPreviewCopy = "PicturePreview(Clone)";

std::vector<std::uint8_t> shotFileBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The first quantisation table of a JPEG, in the file's (zigzag) order; empty when there is none.
std::vector<int> shotLumaTable(const std::vector<std::uint8_t>& jpeg) {
    for (std::size_t i = 2; i + 4 + 64 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDB) {
            const std::size_t at = i + 5; // marker, two length bytes, precision and table id
            return {jpeg.begin() + static_cast<std::ptrdiff_t>(at),
                    jpeg.begin() + static_cast<std::ptrdiff_t>(at + 64)};
        }
    return {};
}

struct ShotRgb {
    int r, g, b;
};

ShotRgb shotPixel(const eng::Image& img, int x, int yFromTop) {
    const std::uint8_t* p = img.pixel(x, yFromTop);
    return {p[0], p[1], p[2]};
}

int shotDistance(ShotRgb a, ShotRgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The real play scenes drawn by the GLES renderer into an off-screen context of 320 x 180, a fresh
// data folder per test and a Pictures folder inside it for the booth's copies.
class PhotoShots : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        eng::WindowOptions o;
        o.headless = true;
        o.width = kShotWidth;
        o.height = kShotHeight;
        window() = eng::SdlWindow::create(o);
    }
    static void TearDownTestSuite() { window().reset(); }

    void SetUp() override {
        if (!window())
            GTEST_SKIP() << "no off-screen GLES context on this machine";
        ms::test::resetSession();
        eng::Screen::setSize(kShotWidth, kShotHeight);
        const fs::path assets(MS_ASSETS_DIR);
        if (std::ranges::find(eng::Resources::assetRoots(), assets) == eng::Resources::assetRoots().end())
            eng::Resources::addAssetRoot(assets);
        auto backend = eng::GlesBackend::create();
        ASSERT_TRUE(backend);
        backend->setPresentEnabled(false);
        renderer = &world.addSystem<eng::RenderSystem>(std::move(backend));
        ms::test::registerPlayScenes(world);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::path(MS_BINARY_DIR) / "test-output" / "photos" / info->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        eng::Files::setDataFolder(folder);
        pictures = folder / "pictures";
        eng::PictureGallery::install(std::make_unique<eng::DesktopPictureFolder>(pictures));
        eng::PictureGallery::setSwitchedOff(false);
    }
    void TearDown() override {
        eng::PictureGallery::install(nullptr);
        eng::PictureGallery::setSwitchedOff(false);
        eng::Files::setDataFolder({});
        ms::test::resetSession();
    }

    void open(const std::string& scene) {
        drive.open(scene);
        drive.frames(5);
    }
    static PhotoTools& tools() {
        auto* t = ms::test::PlayDriver::object(names::ToolbarPhoto).getComponent<PhotoTools>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    // What the exit dialog's OK asks for; the photograph is written at the end of the next frame.
    void keepPony() {
        tools().TakePhotoAutoSave();
        drive.frames(2);
    }
    static int photonumber() { return eng::Settings::getInt(booth::kPhotoNumberKey, -1); }
    std::vector<std::string> files() const { return eng::Files::listFiles("*"); }

    // The photograph's file decodes completely and its look document parses.
    void expectKeptPair(const std::string& name) {
        const auto jpeg = shotFileBytes(folder / name);
        const auto img = eng::decodeJpeg(jpeg);
        ASSERT_TRUE(img) << name;
        EXPECT_EQ(img->width, kShotWidth);
        EXPECT_EQ(img->height, kShotHeight);
        const std::string txt = name.substr(0, name.size() - 4) + ".txt";
        const auto text = eng::Files::readAllText(txt);
        ASSERT_TRUE(text) << txt;
        EXPECT_TRUE(look::readLook(*text, "test")) << txt;
    }

    static std::unique_ptr<eng::SdlWindow>& window() {
        static std::unique_ptr<eng::SdlWindow> w;
        return w;
    }

    eng::World world;
    eng::RenderSystem* renderer = nullptr;
    ms::test::PlayDriver drive{world};
    fs::path folder;
    fs::path pictures;
};

TEST_F(PhotoShots, AutomaticPhotographsAreNumberedFrom10001AcrossPonies) {
    struct Step {
        const char* scene;
        const char* file;
    };
    const Step steps[] = {{"s_girly", "10001girly.jpg"},
                          {"s_kid", "10002kid.jpg"},
                          {"s_halfinger", "10003halfinger.jpg"},
                          {"s_girly", "10004girly.jpg"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.scene);
        open(s.scene);
        keepPony();
        expectKeptPair(s.file);
    }
    EXPECT_EQ(photonumber(), 10004);
    // The number is on disk before the photograph: a fresh read of the settings file has it.
    eng::Settings::reload();
    EXPECT_EQ(photonumber(), 10004);
}

TEST_F(PhotoShots, PonyFromTheGalleryOverwritesItsPhotographAndLook) {
    open("s_girly");
    keepPony();
    ASSERT_EQ(photonumber(), 10001);
    const auto firstJpeg = shotFileBytes(folder / "10001girly.jpg");
    const auto firstLook = eng::Files::readAllText("10001girly.txt");

    Pub_FindName::autoloadname = "10001girly.jpg";
    open("s_girly");
    drive.seconds(0.4f); // the look is applied 0.25 s after the start
    ASSERT_EQ(Pub_FindName::loadgalleryneme, "10001girly.jpg");
    // The child paints the pony green before leaving again.
    eng::Object* body = eng::Object::findIncludingInactive(Pub_FindName::body_body);
    ASSERT_NE(body, nullptr);
    auto* bodyRenderer = body->getComponent<eng::Renderer>();
    ASSERT_TRUE(bodyRenderer && bodyRenderer->sharedMaterial());
    bodyRenderer->sharedMaterial()->setColor({0.1f, 0.8f, 0.2f, 1});
    keepPony();

    EXPECT_EQ(photonumber(), 10001);
    EXPECT_EQ(files(), (std::vector<std::string>{"10001girly.jpg", "10001girly.txt", "settings.json"}));
    expectKeptPair("10001girly.jpg");
    EXPECT_NE(eng::Files::readAllText("10001girly.txt"), firstLook);
    EXPECT_FALSE(firstJpeg.empty());
}

TEST_F(PhotoShots, GalleryNamesThatAreNoPhotographInTheDataFolderGetANewNumber) {
    const char* names[] = {"../10001girly.jpg", "sub/10001girly.jpg", "10001girly.txt", ".jpg", "settings.json"};
    int expected = 10000;
    open("s_girly");
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Pub_FindName::loadgalleryneme = name;
        eng::LogCapture log;
        keepPony();
        ++expected;
        EXPECT_EQ(photonumber(), expected);
        EXPECT_TRUE(eng::Files::exists(std::to_string(expected) + "girly.jpg"));
        EXPECT_GE(log.count(eng::LogLevel::Warning) + log.count(eng::LogLevel::Error), 1);
    }
    EXPECT_FALSE(fs::exists(folder.parent_path() / "10001girly.jpg"));
}

TEST_F(PhotoShots, BoothPhotographKeepsNoNumberAndNoLookAndShowsItsPreview) {
    open("s_sporty");
    NewPub::toolnum = tools::PhotoBooth;
    NewPub::screenvalue = 169;
    tools().CameraIconTapped();
    EXPECT_TRUE(tools().isphoto);
    drive.frames(5);

    EXPECT_EQ(photonumber(), 10000);
    EXPECT_EQ(eng::Files::listFiles("*.jpg"), std::vector<std::string>{"aaaaa.jpg"});
    EXPECT_TRUE(eng::Files::listFiles("*.txt").empty());
    const auto jpeg = shotFileBytes(folder / "aaaaa.jpg");
    ASSERT_TRUE(eng::decodeJpeg(jpeg));
    eng::Object* preview = eng::Object::find(kShotPreviewCopy);
    ASSERT_NE(preview, nullptr);
    auto* pp = preview->getComponent<PicturePreview>();
    ASSERT_NE(pp, nullptr);
    ASSERT_TRUE(pp->iphone5Frame);
    EXPECT_TRUE(pp->iphone5Frame->isActiveAndEnabled());

    // Half a second later the photograph is on the frames' material and the booth takes taps again.
    drive.seconds(0.6f);
    EXPECT_FALSE(tools().isphoto);
    ASSERT_TRUE(tools().picimg);
    ASSERT_TRUE(tools().picimg->mainTexture());
    EXPECT_EQ(tools().picimg->mainTexture()->width(), kShotWidth);

    // A tap on the dark backdrop beside the frame closes the preview.
    NewPub::toolnum = 0;
    drive.tap(eng::Vec2{0.04f * kShotWidth, 0.5f * kShotHeight});
    EXPECT_EQ(NewPub::toolnum, tools::PhotoBooth);
    drive.seconds(0.7f);
    EXPECT_EQ(eng::Object::find(kShotPreviewCopy), nullptr);

    // The booth's photograph went to the Pictures folder too, byte for byte.
    EXPECT_EQ(shotFileBytes(pictures / "Mane Street 1.jpg"), jpeg);
}

TEST_F(PhotoShots, PicturesFolderCopyFollowsTheSettingAndTheRunSwitch) {
    struct Case {
        const char* what;
        std::optional<int> setting;
        bool switchedOff;
        bool copied;
    };
    const Case cases[] = {{"default", std::nullopt, false, true},
                          {"setting on", 1, false, true},
                          {"setting off", 0, false, false},
                          {"switched off for the run", 1, true, false}};
    open("s_nerd");
    int copies = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.setting)
            eng::Settings::setInt(ImageSaver::kPictureCopyKey, *c.setting);
        else
            eng::Settings::deleteKey(ImageSaver::kPictureCopyKey);
        eng::PictureGallery::setSwitchedOff(c.switchedOff);
        NewPub::toolnum = tools::PhotoBooth;
        tools().CameraIconTapped();
        drive.seconds(0.7f);
        EXPECT_TRUE(eng::Files::exists(std::string(booth::kBoothPhotoFile)));
        if (c.copied)
            ++copies;
        const auto made = eng::Files::listFiles(eng::FileLocation::absolute(pictures), "*.jpg");
        EXPECT_EQ(static_cast<int>(made.size()), copies);
    }
}

TEST_F(PhotoShots, CaptureIsTheScreenUprightWithoutTheInterfaceAtQuality75) {
    open("s_girly");
    drive.seconds(1.7f); // the scene has faded in
    eng::Texture screen;
    ASSERT_TRUE(renderer->readScreen(screen));
    const eng::Image shown = eng::textureToImage(screen).withChannels(3);
    keepPony();
    const auto jpeg = shotFileBytes(folder / "10001girly.jpg");
    const auto photo = eng::decodeJpeg(jpeg);
    ASSERT_TRUE(photo);
    ASSERT_EQ(photo->width, shown.width);
    ASSERT_EQ(photo->height, shown.height);

    // The same scene where no interface lies: the roof at the top and the pony's middle.
    for (auto [x, y] : {std::pair{kShotWidth / 2, 3}, std::pair{kShotWidth / 2, kShotHeight * 45 / 100}})
        EXPECT_LT(shotDistance(shotPixel(*photo, x, y), shotPixel(shown, x, y)), 40) << x << "," << y;
    // The home button is on the screen but not in the photograph.
    const eng::Vec2 home = ms::test::PlayDriver::screenOf(names::HoneButton);
    const int hx = static_cast<int>(home.x), hy = kShotHeight - 1 - static_cast<int>(home.y);
    EXPECT_GT(shotDistance(shotPixel(*photo, hx, hy), shotPixel(shown, hx, hy)), 60);

    // Quality 75 scales the standard luminance table by a half: 16, 11, 12 ... 99 become 8, 6, 6 ... 50.
    const std::vector<int> table = shotLumaTable(jpeg);
    ASSERT_EQ(table.size(), 64u);
    EXPECT_EQ(table[0], 8);
    EXPECT_EQ(table[1], 6);
    EXPECT_EQ(table[2], 6);
    EXPECT_EQ(table[63], 50);
}

} // namespace

namespace {

TEST_F(PhotoShots, StickersOnThePonyAreInThePhotograph) {
    open("s_girly");
    drive.seconds(1.7f);
    // A sticker shares the toolbar icons' layer; a bright green one over the middle of the view.
    eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    const eng::Vec3 at = cam->object().position();
    eng::Object& sticker = ms::content::makeEmpty("E_STICKERSGLITTERS1(Clone)", nullptr, {at.x, at.y, -60});
    ms::content::addQuad(sticker, {4, 4}, ms::content::pictureMaterial("", eng::Color{0, 1, 0, 1}));
    sticker.setLayer(layers::Tool);
    sticker.setTag(tags::sticker);
    drive.frames(1);
    keepPony();
    const auto photo = eng::decodeJpeg(shotFileBytes(folder / "10001girly.jpg"));
    ASSERT_TRUE(photo);
    EXPECT_LT(shotDistance(shotPixel(*photo, kShotWidth / 2, kShotHeight / 2), {0, 255, 0}), 40);
}

} // namespace

// ---- crash safety and a full disk ----
//
// The file work of the game (automatic photographs with their looks and stored number, deletions
// through the gallery wall, saves of the stored settings) runs in a child process that is this test
// program started again on one of the child tests below; the parent kills it at random moments or gives
// it too little room, then checks what is on disk, that the gallery opens on it and that the game starts.

namespace {

constexpr const char* kShotChildDirEnv = "MS_PHOTO_CHILD_DIR";
constexpr const char* kShotChildPipeEnv = "MS_PHOTO_CHILD_PIPE";
constexpr const char* kShotKillRunsEnv = "MS_PHOTO_KILL_RUNS";
constexpr int kShotDefaultKillRuns = 20;
constexpr int kShotChildWidth = 160;
constexpr int kShotChildHeight = 90;
constexpr std::string_view kShotSavesKey = "saves";
constexpr std::string_view kShotSavesTextKey = "savesText";
constexpr std::string_view kShotFilesScene = "photo-files";
// Photographs the gallery child adds, then deletes, on every visit of the wall.
constexpr int kShotGalleryRound = 3;

// A scene holding just the booth's page with the photograph and look components.
void shotRegisterChildScene(eng::World& world) {
    world.registerScene(std::string(kShotFilesScene), [] {
        eng::Object& page = eng::World::current().createObject(std::string(names::ToolbarPhoto));
        page.addComponent<PhotoTools>();
        page.addComponent<AutoSave>();
    });
}

void shotChildScene(eng::World& world) {
    shotRegisterChildScene(world);
    world.loadScene(std::string(kShotFilesScene));
    world.runFrames(1, 0.02f);
}

PhotoTools& shotChildTools() {
    return *eng::Object::findIncludingInactive(names::ToolbarPhoto)->getComponent<PhotoTools>();
}

// A picture with a little of everything, so every photograph's JPEG differs and is a few kB long.
eng::Image shotChildPicture(int seed) {
    eng::Image img = eng::Image::filled(kShotChildWidth, kShotChildHeight, 4, 255);
    std::uint32_t x = 2463534242u + static_cast<std::uint32_t>(seed) * 7919u;
    for (std::size_t i = 0; i < img.pixels.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        if (i % 4 != 3)
            img.pixels[i] = static_cast<std::uint8_t>(x);
    }
    return img;
}

// The text stored beside save number n: its length changes with n, so a file mixed from two saves,
// or cut short, shows.
std::string shotSavesText(int n) {
    return std::string(static_cast<std::size_t>(100 + n % 700), static_cast<char>('a' + n % 26)) + std::to_string(n);
}

// Starts this program again on one child test, with its data folder (and the write end of a pipe
// the child writes one byte into once it is about to write files). Everything the child needs is made
// before the fork: until it runs the program again the child may only make system calls, because
// another thread of this process (a worker of the gallery's decoder, the rasteriser) may have held the
// allocator's lock at the moment of the fork.
pid_t shotStartChild(const char* test, const fs::path& dir, int readyFd, std::function<void()> beforeExec = {}) {
    const std::string filter = std::string("--gtest_filter=") + test;
    std::string dirVar = kShotChildDirEnv;
    dirVar += '=';
    dirVar += dir.string();
    std::string pipeVar = kShotChildPipeEnv;
    pipeVar += '=';
    pipeVar += std::to_string(readyFd);
    const auto isChildVar = [](std::string_view var, std::string_view name) {
        return var.size() > name.size() && var.substr(0, name.size()) == name && var[name.size()] == '=';
    };
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e)
        if (!isChildVar(*e, kShotChildDirEnv) && !isChildVar(*e, kShotChildPipeEnv))
            envp.push_back(*e);
    envp.push_back(const_cast<char*>(dirVar.c_str()));
    envp.push_back(const_cast<char*>(pipeVar.c_str()));
    envp.push_back(nullptr);
    char* const argv[] = {const_cast<char*>("photo-child"), const_cast<char*>(filter.c_str()), nullptr};
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (beforeExec)
        beforeExec();
    ::execve("/proc/self/exe", argv, envp.data());
    ::_exit(127);
}

// Waits at most a minute for the child's byte on the pipe.
bool shotChildStarted(int fd) {
    pollfd p{fd, POLLIN, 0};
    char byte = 0;
    return ::poll(&p, 1, 60000) == 1 && ::read(fd, &byte, 1) == 1;
}

void shotTellParent() {
    const char* pipe = std::getenv(kShotChildPipeEnv);
    const char byte = 1;
    if (pipe)
        (void)!::write(std::atoi(pipe), &byte, 1);
}

// Every look file parses and belongs to a complete photograph, every photograph decodes completely,
// the settings file parses and no number was given twice.
void shotCheckDataFolder(const fs::path& dir, int& highestSeen) {
    eng::Files::removeLeftoverTemporaries();
    int highest = 0;
    for (const std::string& txt : eng::Files::listFiles("*.txt")) {
        const std::string jpg = txt.substr(0, txt.size() - 4) + ".jpg";
        ASSERT_TRUE(eng::Files::exists(jpg)) << txt << " has no photograph";
        const auto text = eng::Files::readAllText(txt);
        ASSERT_TRUE(text && look::readLook(*text, "crash check")) << txt;
    }
    for (const std::string& jpg : eng::Files::listFiles("*.jpg")) {
        ASSERT_TRUE(eng::decodeJpeg(shotFileBytes(dir / jpg))) << jpg << " is not complete";
        highest = std::max(highest, std::atoi(jpg.c_str()));
    }
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
        EXPECT_EQ(name.find(".corrupt"), std::string::npos) << name;
    }
    eng::Settings::reload();
    const int stored = eng::Settings::getInt(booth::kPhotoNumberKey, 0);
    // The number is stored before its photograph is written, so it never falls behind one on disk.
    EXPECT_GE(stored, highest);
    EXPECT_GE(stored, highestSeen);
    highestSeen = stored;
}

// The stored settings are those of one whole save, never older than the last check's.
void shotCheckSettingsSave(int& lastSave) {
    eng::Settings::reload();
    const int n = eng::Settings::getInt(kShotSavesKey, 0);
    EXPECT_GE(n, lastSave) << "a save was lost";
    if (n > 0) {
        EXPECT_EQ(eng::Settings::getString(kShotSavesTextKey), shotSavesText(n)) << "save " << n << " is mixed";
    }
    lastSave = n;
}

// The gallery wall opens on the folder, quietly, with one frame per photograph.
void shotCheckGalleryOpens() {
    ms::test::resetSession();
    Z_Gallery::trashIsOpen = false;
    Z_Gallery_Flame::isShaking = false;
    const std::size_t photographs = GetPhoto_AutoSave::listPhotographs().size();
    eng::LogCapture log;
    {
        eng::World world;
        ms::content::registerMenuTemplates();
        ms::content::registerGalleryScene(world);
        ms::test::PlayDriver drive(world);
        drive.open(std::string(gallerynames::Gallery));
        drive.frames(2);
        const eng::Object* control = eng::Object::findIncludingInactive("GalleryControl");
        ASSERT_NE(control, nullptr);
        const auto* photos = control->getComponent<GetPhoto_AutoSave>();
        ASSERT_NE(photos, nullptr);
        EXPECT_EQ(photos->photonames.size(), photographs);
        EXPECT_EQ(control->getComponent<Z_Gallery>()->photoFrames.size(), photographs);
    }
    for (const eng::LogEntry& e : log.entries())
        EXPECT_LT(e.level, eng::LogLevel::Warning) << e.text;
    ms::test::resetSession();
}

// The game itself starts on the folder and plays from the start-up film into the menu.
void shotCheckGameStarts(const fs::path& dir) {
    const fs::path game = fs::path(MS_BINARY_DIR) / "app" / "manestreet";
    ASSERT_TRUE(fs::exists(game)) << game << " is built with the tests";
    const std::string command = "'" + game.string() + "' --headless --scene Startup --frames 200 --fixed-dt 0.05" +
                                " --size 160x100 --data-dir '" + dir.string() + "' 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string log;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, out)) > 0;)
        log.append(chunk, n);
    const int status = ::pclose(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    EXPECT_EQ(log.find("Error: "), std::string::npos) << log;
    EXPECT_EQ(log.find("Warning: "), std::string::npos) << log;
    EXPECT_EQ(log.find("corrupt"), std::string::npos) << log;
    EXPECT_NE(log.find("Homescreen visits: "), std::string::npos) << "the menu did not open\n" << log;
}

// One kind of file work the kill test interrupts.
struct ShotKillWork {
    const char* name;
    const char* childTest;
    int maxDelayMicros; // the kill comes this long at most after the child's first write
    bool writesPhotographs;
};

const ShotKillWork kShotKillWorks[] = {
    {"AutomaticPhotographs", "PhotoFilesChild.WritesPhotographsUntilKilled", 40000, true},
    {"GalleryDeletes", "PhotoFilesChild.DeletesThroughTheGalleryUntilKilled", 60000, true},
    {"SettingsSaves", "PhotoFilesChild.SavesSettingsUntilKilled", 20000, false},
};

void PrintTo(const ShotKillWork& work, std::ostream* os) { *os << work.name; }

class PhotoFilesKilled : public ::testing::TestWithParam<ShotKillWork> {};

} // namespace

// Child: writes automatic photographs and their looks (every third one over an earlier photograph, as a
// pony reopened from the gallery) and a stored setting, until it is killed.
TEST(PhotoFilesChild, WritesPhotographsUntilKilled) {
    const char* dir = std::getenv(kShotChildDirEnv);
    if (!dir)
        GTEST_SKIP() << "run by PhotoFilesKilled";
    eng::setLogToStderr(false);
    eng::Files::setDataFolder(dir);
    eng::World world;
    shotChildScene(world);
    PhotoTools& tools = shotChildTools();
    tools.photonameadd = "girly";
    shotTellParent();
    std::string earlier;
    for (int i = 0;; ++i) {
        Pub_FindName::loadgalleryneme = (i % 3 == 2 && !earlier.empty()) ? earlier : "no";
        const std::string name = tools.nextAutoPhotoName();
        tools.writeAutoPhoto(name, PhotoTools::encodePhoto(shotChildPicture(i)));
        if (i % 3 == 0)
            earlier = name;
        eng::Settings::setInt("writes", i);
        eng::Settings::save();
    }
}

// Child: on every round the booth writes a few photographs with their looks, then the gallery wall opens,
// its trash can is tapped and the delete buttons of the oldest photographs, until it is killed.
TEST(PhotoFilesChild, DeletesThroughTheGalleryUntilKilled) {
    const char* dir = std::getenv(kShotChildDirEnv);
    if (!dir)
        GTEST_SKIP() << "run by PhotoFilesKilled";
    eng::setLogToStderr(false);
    ms::test::resetSession();
    Z_Gallery::trashIsOpen = false;
    Z_Gallery_Flame::isShaking = false;
    eng::Files::setDataFolder(dir);
    eng::World world;
    shotRegisterChildScene(world);
    ms::content::registerMenuTemplates();
    ms::content::registerGalleryScene(world);
    // Where the wall goes home to: only the change of scene matters.
    world.registerScene("Menu", [] { eng::Object::create("StandIn"); });
    ms::test::PlayDriver drive(world);
    constexpr const char* ponies[] = {"sporty", "girly", "nerd", "halfinger", "kid"};
    for (int round = 0;; ++round) {
        drive.open(std::string(kShotFilesScene));
        PhotoTools& tools = shotChildTools();
        tools.photonameadd = ponies[round % 5];
        for (int k = 0; k < kShotGalleryRound; ++k)
            tools.writeAutoPhoto(tools.nextAutoPhotoName(),
                                 PhotoTools::encodePhoto(shotChildPicture(round * kShotGalleryRound + k)));
        drive.open(std::string(gallerynames::Gallery));
        drive.frames(2);
        drive.tap(std::string(gallerynames::TrashCan_TtrunOff));
        if (round == 0)
            shotTellParent();
        // The oldest photographs sit in the first wall section, in view.
        for (int p = 0; p < kShotGalleryRound; ++p) {
            eng::Object& frame =
                ms::test::PlayDriver::object(std::string(gallerynames::FlameCollider) + std::to_string(p));
            drive.tap(ms::test::PlayDriver::screenOf(frame.child(0)->child(0)->position()));
        }
    }
}

// Child: saves the stored settings over and over, each save with a new number and a text of another
// length, until it is killed.
TEST(PhotoFilesChild, SavesSettingsUntilKilled) {
    const char* dir = std::getenv(kShotChildDirEnv);
    if (!dir)
        GTEST_SKIP() << "run by PhotoFilesKilled";
    eng::setLogToStderr(false);
    eng::Files::setDataFolder(dir);
    eng::Settings::reload();
    int n = eng::Settings::getInt(kShotSavesKey, 0);
    shotTellParent();
    for (;;) {
        ++n;
        eng::Settings::setInt(kShotSavesKey, n);
        eng::Settings::setString(kShotSavesTextKey, shotSavesText(n));
        eng::Settings::setFloat("volume", static_cast<float>(n % 100) * 0.01f);
        eng::Settings::save();
    }
}

TEST_P(PhotoFilesKilled, LeaveCompleteFilesThatTheGalleryAndTheGameOpen) {
    const ShotKillWork& work = GetParam();
    const fs::path dir = fs::path(MS_BINARY_DIR) / "test-output" / "photos" / "killed" / work.name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::Files::setDataFolder(dir);
    const char* runsText = std::getenv(kShotKillRunsEnv);
    const int runs = runsText ? std::max(1, std::atoi(runsText)) : kShotDefaultKillRuns;
    std::mt19937 random(20261225u);
    std::uniform_int_distribution<int> delayMicros(0, work.maxDelayMicros);
    int highestSeen = 0;
    int lastSave = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = shotStartChild(work.childTest, dir, fds[1]);
        ASSERT_GT(child, 0);
        ::close(fds[1]);
        const bool started = shotChildStarted(fds[0]);
        ::close(fds[0]);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "the child did not start";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
        shotCheckDataFolder(dir, highestSeen);
        shotCheckSettingsSave(lastSave);
        shotCheckGalleryOpens();
        if (::testing::Test::HasFailure())
            break;
    }
    // The runs did the work at all (the kills did not all land before the first write).
    if (work.writesPhotographs)
        EXPECT_GT(highestSeen, 10000);
    else
        EXPECT_GT(lastSave, runs);
    shotCheckGameStarts(dir);
    eng::Files::setDataFolder({});
}

INSTANTIATE_TEST_SUITE_P(Work, PhotoFilesKilled, ::testing::ValuesIn(kShotKillWorks),
                         [](const ::testing::TestParamInfo<ShotKillWork>& info) { return info.param.name; });

// Child: two photographs are kept, then a third finds the disk full.
TEST(PhotoFilesChild, KeepsGoingWhenTheDiskIsFull) {
    const char* dir = std::getenv(kShotChildDirEnv);
    if (!dir)
        GTEST_SKIP() << "run by PhotoFiles.FullDiskKeepsOlderPhotographsAndLogsOneLineAndTheNextSaveSucceeds";
    eng::setLogToStderr(false);
    eng::Files::setDataFolder(dir);
    eng::World world;
    shotChildScene(world);
    PhotoTools& tools = shotChildTools();
    tools.photonameadd = "kid";
    eng::LogCapture log;
    // The photograph the pony came from is the one that cannot be replaced.
    Pub_FindName::loadgalleryneme = "10001kid.jpg";
    const std::string name = tools.nextAutoPhotoName();
    EXPECT_EQ(name, "10001kid.jpg");
    EXPECT_FALSE(tools.writeAutoPhoto(name, PhotoTools::encodePhoto(shotChildPicture(99))));
    EXPECT_EQ(log.count(eng::LogLevel::Error) + log.count(eng::LogLevel::Warning), 1);
    // Play goes on: the scene still leaves for the menu.
    tools.TakePhotoAutoSaveOver();
    world.runFrames(2, 0.02f);
    EXPECT_FALSE(tools.isphoto);

    // Space is freed: the next photograph and its look are kept, without a word in the log.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    world.loadScene(std::string(kShotFilesScene));
    world.runFrames(1, 0.02f);
    PhotoTools& again = shotChildTools();
    again.photonameadd = "kid";
    Pub_FindName::loadgalleryneme = "no";
    log.clear();
    const std::string next = again.nextAutoPhotoName();
    EXPECT_EQ(next, "10003kid.jpg");
    EXPECT_TRUE(again.writeAutoPhoto(next, PhotoTools::encodePhoto(shotChildPicture(100))));
    EXPECT_EQ(log.count(eng::LogLevel::Error) + log.count(eng::LogLevel::Warning), 0);
}

TEST(PhotoFiles, FullDiskKeepsOlderPhotographsAndLogsOneLineAndTheNextSaveSucceeds) {
    const fs::path dir = fs::path(MS_BINARY_DIR) / "test-output" / "photos" / "full";
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::setLogToStderr(false);
    eng::Files::setDataFolder(dir);
    std::map<std::string, std::vector<std::uint8_t>> before;
    {
        eng::World world;
        shotChildScene(world);
        PhotoTools& tools = shotChildTools();
        tools.photonameadd = "kid";
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(tools.writeAutoPhoto(tools.nextAutoPhotoName(), PhotoTools::encodePhoto(shotChildPicture(i))));
        for (const std::string& f : eng::Files::listFiles("1000*"))
            before[f] = shotFileBytes(dir / f);
    }
    eng::setLogToStderr(true);
    ASSERT_EQ(before.size(), 4u);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Files may grow to 2 kB only: the look documents and the settings fit, a photograph does not.
    const pid_t child = shotStartChild("PhotoFilesChild.KeepsGoingWhenTheDiskIsFull", dir, fds[1], [] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 2048; // the hard limit stays, so the child can free the space again
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    ::close(fds[1]);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed";
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(shotFileBytes(dir / name), bytes) << name;
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos);
    // The save after the space came back is whole.
    EXPECT_TRUE(eng::decodeJpeg(shotFileBytes(dir / "10003kid.jpg")));
    const auto look = eng::Files::readAllText("10003kid.txt");
    EXPECT_TRUE(look && look::readLook(*look, "after a full disk"));
    eng::Settings::reload();
    EXPECT_EQ(eng::Settings::getInt(booth::kPhotoNumberKey, 0), 10003);
    eng::Files::setDataFolder({});
}
