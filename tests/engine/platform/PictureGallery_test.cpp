#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PictureGallery.h"

namespace {

namespace fs = std::filesystem;
using eng::DesktopPictureFolder;

// A fresh folder under the build's test output, standing in for a home.
fs::path galleryTestFolder(const std::string& name) {
    const fs::path p = fs::path(MS_BINARY_DIR) / "test-output" / "picture-gallery" / name;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

eng::EnvironmentLookup galleryEnv(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

std::string galleryRead(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(PictureGallery, UserDirsLineNamesThePicturesFolder) {
    struct Case {
        const char* text;
        std::optional<fs::path> want;
    };
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", fs::path("/home/kid/Bilder")},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/data/photos\"\n", fs::path("/data/photos")},
        {"  XDG_PICTURES_DIR=\"$HOME/Pictures\"\r\n", fs::path("/home/kid/Pictures")},
        {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", fs::path("/home/kid/B")},
        {"#XDG_PICTURES_DIR=\"$HOME/Hidden\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt}, // the home itself means "none"
        {"XDG_PICTURES_DIR=\"relative/path\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=$HOME/Unquoted\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DesktopPictureFolder::parseUserDirs(c.text, "/home/kid"), c.want);
    }
}

TEST(PictureGallery, PicturesFolderComesFromTheEnvironmentThenUserDirsThenHome) {
    const fs::path home = galleryTestFolder("home");
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    const fs::path otherConfig = galleryTestFolder("config");
    std::ofstream(otherConfig / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Imagens\"\n";

    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        std::optional<fs::path> want;
    };
    const Case cases[] = {
        {"variable", {{"XDG_PICTURES_DIR", "/srv/pics"}, {"HOME", home.string()}}, fs::path("/srv/pics")},
        {"user-dirs under ~/.config", {{"HOME", home.string()}}, home / "Fotos"},
        {"user-dirs under XDG_CONFIG_HOME",
         {{"HOME", home.string()}, {"XDG_CONFIG_HOME", otherConfig.string()}},
         home / "Imagens"},
        {"no user-dirs", {{"HOME", otherConfig.string()}}, otherConfig / "Pictures"},
        {"relative variable ignored",
         {{"XDG_PICTURES_DIR", "pics"}, {"HOME", otherConfig.string()}},
         otherConfig / "Pictures"},
        {"no home", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DesktopPictureFolder::picturesFolder(galleryEnv(c.env)), c.want);
    }
    DesktopPictureFolder inSub("Mane Street", galleryEnv({{"HOME", home.string()}}));
    EXPECT_EQ(inSub.folder(), home / "Fotos" / "Mane Street");
}

TEST(PictureGallery, CopiesAreNumberedAndNeverOverwrite) {
    const fs::path folder = galleryTestFolder("numbered") / "Mane Street";
    DesktopPictureFolder gallery(folder);
    const std::vector<std::uint8_t> a{0xFF, 0xD8, 'a'}, b{0xFF, 0xD8, 'b'}, c{0xFF, 0xD8, 'c'};

    EXPECT_EQ(gallery.addPicture(a, "Mane Street"), (folder / "Mane Street 1.jpg").string());
    EXPECT_EQ(gallery.addPicture(b, "Mane Street"), (folder / "Mane Street 2.jpg").string());
    // A picture the user put there keeps its bytes; the next copy goes past it.
    std::ofstream(folder / "Mane Street 7.jpg") << "mine";
    std::ofstream(folder / "Mane Street x.jpg") << "mine too";
    EXPECT_EQ(gallery.addPicture(c, "Mane Street"), (folder / "Mane Street 8.jpg").string());
    EXPECT_EQ(galleryRead(folder / "Mane Street 1.jpg"), "\xFF\xD8"
                                                         "a");
    EXPECT_EQ(galleryRead(folder / "Mane Street 2.jpg"), "\xFF\xD8"
                                                         "b");
    EXPECT_EQ(galleryRead(folder / "Mane Street 7.jpg"), "mine");
    EXPECT_EQ(galleryRead(folder / "Mane Street 8.jpg"), "\xFF\xD8"
                                                         "c");
    // No temporary file is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 5);
}

TEST(PictureGallery, UnusableTargetsAreRefusedWithOneLine) {
    const fs::path base = galleryTestFolder("refused");
    std::ofstream(base / "file") << "x"; // a file where the folder should be
    struct Case {
        const char* what;
        fs::path folder;
        const char* title;
    };
    const Case cases[] = {{"folder is a file", base / "file" / "Mane Street", "Mane Street"},
                          {"title with a separator", base / "ok", "../Mane"},
                          {"hidden title", base / "ok", ".Mane"},
                          {"empty title", base / "ok", ""}};
    const std::vector<std::uint8_t> jpeg{0xFF, 0xD8};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesktopPictureFolder gallery(c.folder);
        eng::setLogToStderr(false);
        eng::LogCapture log;
        EXPECT_FALSE(gallery.addPicture(jpeg, c.title));
        eng::setLogToStderr(true);
        EXPECT_EQ(log.entries().size(), 1u);
    }
    EXPECT_FALSE(fs::exists(base / "Mane.jpg"));
    EXPECT_FALSE(fs::exists(base / "ok" / ".Mane 1.jpg"));
}

TEST(PictureGallery, NothingIsInstalledUntilTheAppInstallsIt) {
    EXPECT_EQ(eng::PictureGallery::current(), nullptr);
    const fs::path folder = galleryTestFolder("installed");
    eng::PictureGallery::install(std::make_unique<DesktopPictureFolder>(folder));
    ASSERT_NE(eng::PictureGallery::current(), nullptr);
    eng::PictureGallery::install(nullptr);
    EXPECT_EQ(eng::PictureGallery::current(), nullptr);
}

} // namespace
