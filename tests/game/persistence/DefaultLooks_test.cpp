// The packaged looks: each play scene's default look document and the sporty scene's hair style are
// what our own writer writes for the scene's starting look today, and a default look restores its
// pony exactly. Run with MS_UPDATE_LOOKS=1 to write the packaged files anew from the scenes (then
// re-run cmake so the build's assets folder gets the new copies).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "LookScene.h"
#include "content/play/AttachLook.h"
#include "engine/storage/Resources.h"
#include "game/core/Pub_FindName.h"
#include "game/persistence/StrandLook.h"

namespace {

struct PackagedPony {
    int ponyscene;
    const char* scene;
    const char* word;
};
const PackagedPony kPackagedPonies[] = {{1, "s_sporty", "SPORTY"},
                                        {2, "s_girly", "GIRLY"},
                                        {3, "s_nerd", "NERD"},
                                        {4, "s_halfinger", "HALFINGER"},
                                        {5, "s_kid", "KID"}};

std::filesystem::path packagedFile(const std::string& resourcePath) {
    return std::filesystem::path(MS_SOURCE_DIR) / "assets" / (resourcePath + ".txt");
}

std::string packagedText(const std::string& resourcePath) {
    std::ifstream in(packagedFile(resourcePath), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool updating() {
    const char* v = std::getenv("MS_UPDATE_LOOKS");
    return v && std::string(v) == "1";
}

class DefaultLooks : public LookScene {};

TEST_F(DefaultLooks, PackagedFilesAreWhatTheWriterWritesForEachScenesStartingLook) {
    for (const PackagedPony& pony : kPackagedPonies) {
        SCOPED_TRACE(pony.scene);
        open(pony.scene, 10);
        const std::string look = written();
        const std::string lookPath = ms::content::defaultLookPath(pony.scene);
        std::vector<std::pair<std::string, std::string>> files = {{lookPath, look}};
        for (bool autoload : {false, true})
            if (const std::string style = ms::content::hairStylePath(pony.ponyscene, autoload); !style.empty())
                files.emplace_back(
                    style, look::writeStrands(look::collectStrands(look::findStrands(), look::StrandForm::StyleFile),
                                              look::StrandForm::StyleFile));
        for (const auto& [path, text] : files) {
            if (updating()) {
                std::ofstream(packagedFile(path), std::ios::binary) << text;
                continue;
            }
            EXPECT_TRUE(packagedText(path) == text) << path << " differs from what the writer writes today";
            // The game reads the build's copy.
            const auto asset = eng::Resources::load<eng::TextAsset>(path);
            ASSERT_TRUE(asset) << path;
            EXPECT_TRUE(asset->text() == text) << path << ": re-run cmake to copy the packaged looks";
        }
    }
}

TEST_F(DefaultLooks, ADecorationFrameOpensEachPonyWithExactlyItsDefaultLook) {
    for (const PackagedPony& pony : kPackagedPonies) {
        SCOPED_TRACE(pony.scene);
        Pub_FindName::autoloadname = pony.word;
        open(pony.scene, 1);
        EXPECT_TRUE(Pub_FindName::isautoload);
        drive.seconds(0.5f);
        EXPECT_FALSE(Pub_FindName::isautoload);
        EXPECT_TRUE(written() == packagedText(ms::content::defaultLookPath(pony.scene)));
    }
}

} // namespace
