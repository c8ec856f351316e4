/*
 * Checks the resource store by loading through its routes: assets added directly, lazy loaders,
 * templates built by a callback, and files found under asset roots. Assets go in under a type and
 * a path, come back as shared Ref handles, and stay loaded while a handle outside the store
 * exists; unloadUnused then drops those it can produce again. The store is static state shared by
 * all tests, so the fixture clears it before and after each one. Counters captured by the
 * callbacks show when work really happens.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextAsset.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A plain struct serves as an asset type, with no base class needed. The source text tells which
// callback or file produced it.
struct Picture {
    std::string source;
};
// A second type, used to ask for a path that holds a Picture.
struct Clip {};

// Counts its hooks, to show which copies are live.
class Hooked : public Component {
    ENG_COMPONENT(Hooked)
  public:
    // The count is static and outlives a test, so SetUp must reset it for the expected numbers to
    // hold.
    static inline int awakes = 0;
    void awake() override { ++awakes; }
};

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Resources::clear();
        Hooked::awakes = 0;
    }
    void TearDown() override { Resources::clear(); }
    World world;
};

// Empties what an earlier run left behind, so a stale file cannot satisfy a lookup. The returned
// folder exists.
fs::path assetFolder(const std::string& name) {
    fs::path p = fs::path(MS_BINARY_DIR) / "test-output" / "resources" / name;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// Binary mode keeps newline bytes as given, which the exact text comparisons rely on. The
// temporary stream closes at the end of the statement, so the file is complete when this returns.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

} // namespace

TEST_F(ResourcesTest, AbsentResourceIsNullAndSilentUnlessAsked) {
    LogCapture log;
    EXPECT_EQ(Resources::load<Picture>("Exit/Exit_de"), nullptr);
    EXPECT_EQ(Resources::loadTemplate("LoadingCollider"), nullptr);
    EXPECT_FALSE(Resources::exists<Picture>("Exit/Exit_de"));
    EXPECT_TRUE(log.entries().empty());

    // Passing true asks for a warning on a miss; the result is still null.
    EXPECT_EQ(Resources::load<Picture>("Exit/Exit_de", true), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Exit/Exit_de"));

    // A path that could leave the asset folders is always refused aloud.
    log.clear();
    EXPECT_EQ(Resources::load<TextAsset>("../secrets"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "refused"));
}

TEST_F(ResourcesTest, AddedAssetsAreSharedPerTypeAndPath) {
    auto pic = Ref<Picture>::make(Picture{"en"});
    Resources::add("Exit/Exit_en", pic);
    EXPECT_EQ(Resources::load<Picture>("Exit/Exit_en"), pic);
    EXPECT_TRUE(Resources::exists<Picture>("Exit/Exit_en"));
    EXPECT_EQ(Resources::load<Clip>("Exit/Exit_en"), nullptr); // same path, other type
    EXPECT_FALSE(Resources::exists<Clip>("Exit/Exit_en"));

    // Now the store holds the last handle. A loader result in this state would be dropped, but an
    // added asset has nothing to rebuild it from.
    pic.reset();
    EXPECT_EQ(Resources::unloadUnused(), 0); // added assets stay
    EXPECT_EQ(Resources::load<Picture>("Exit/Exit_en")->source, "en");
}

TEST_F(ResourcesTest, LoaderRunsOnceAndUnusedResultsAreDropped) {
    int runs = 0;
    // The lambda captures runs by reference, so it may only be called while this test body is
    // running.
    Resources::addLoader<Picture>("Bakcground/ZIRKUS_background", [&] {
        ++runs;
        return Ref<Picture>::make(Picture{"zirkus"});
    });
    EXPECT_TRUE(Resources::exists<Picture>("Bakcground/ZIRKUS_background"));
    EXPECT_EQ(runs, 0); // lazy

    Ref<Picture> a = Resources::load<Picture>("Bakcground/ZIRKUS_background");
    Ref<Picture> b = Resources::load<Picture>("Bakcground/ZIRKUS_background");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->source, "zirkus");

    // Still held outside: kept.
    EXPECT_EQ(Resources::unloadUnused(), 0);
    // The handle in b still keeps the picture in use, so the next call drops nothing; only after
    // both are reset does the count become 1.
    a.reset();
    EXPECT_EQ(Resources::unloadUnused(), 0);
    b.reset();
    EXPECT_EQ(Resources::unloadUnused(), 1);

    // Dropped results load again on next use.
    EXPECT_NE(Resources::load<Picture>("Bakcground/ZIRKUS_background"), nullptr);
    EXPECT_EQ(runs, 2);
}

TEST_F(ResourcesTest, FailingLoaderIsLoggedOnceAndNotRetried) {
    int runs = 0;
    Resources::addLoader<Picture>("broken", [&] {
        ++runs;
        // An empty Ref is how a loader reports failure.
        return Ref<Picture>();
    });
    LogCapture log;
    EXPECT_EQ(Resources::load<Picture>("broken"), nullptr);
    EXPECT_EQ(Resources::load<Picture>("broken"), nullptr);
    EXPECT_EQ(runs, 1);
    // Two loads give one run and one error, so the failure itself is remembered. From then on
    // exists also answers false, although a loader is registered.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_FALSE(Resources::exists<Picture>("broken"));
}

TEST_F(ResourcesTest, TemplateIsBuiltOnceAsDetachedTreeAndCopiesComeAlive) {
    int builds = 0;
    // The callback gets a root that is already made and fills it in. The root takes its name from
    // the last part of the path, here Glitter01.
    Resources::addTemplate("Stickers/Glitter01", [&](Object& root) {
        ++builds;
        root.addComponent<Hooked>();
        Object& child = Object::create("Sparkle", &root);
        child.addComponent<Hooked>();
    });
    EXPECT_TRUE(Resources::templateExists("Stickers/Glitter01"));
    EXPECT_EQ(builds, 0);

    const Object* t = Resources::loadTemplate("Stickers/Glitter01");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Resources::loadTemplate("Stickers/Glitter01"), t);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(t->name(), "Glitter01");
    // The template belongs to no scene, child included. That is why find misses it and why its two
    // Hooked components have not awoken.
    EXPECT_EQ(t->scene(), nullptr);
    EXPECT_EQ(t->child(0)->scene(), nullptr);
    EXPECT_EQ(Object::find("Glitter01"), nullptr);
    EXPECT_EQ(Hooked::awakes, 0);

    Object* copy = Resources::instantiate("Stickers/Glitter01");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Glitter01(Clone)");
    EXPECT_EQ(Object::find("Glitter01(Clone)/Sparkle"), copy->child(0));
    // One awake for the copied root and one for its child. The copy is made from the stored tree,
    // so builds stays at 1.
    EXPECT_EQ(Hooked::awakes, 2);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Resources::instantiate("Stickers/None"), nullptr);
}

TEST_F(ResourcesTest, FilesUnderAssetRootsLoadByExtension) {
    fs::path first = assetFolder("first");
    fs::path second = assetFolder("second");
    // Both roots hold this file with different text, so the loaded text shows which root was
    // searched first.
    writeFile(first / "locale/localization.json", R"([{"id":"hello","en":"Hello"}])");
    writeFile(second / "locale/localization.json", "second root");
    writeFile(second / "Sporty_Hair.txt", "{\"hair_all\":[]}\n");
    writeFile(second / "Bakcground/US_background.pic", "pixels");
    // The order of these two calls sets the search order: first, then second.
    Resources::setAssetRoot(first);
    Resources::addAssetRoot(second);

    // Text assets load from .txt, .json and .bytes; the first root that has the file wins.
    Ref<TextAsset> loc = Resources::load<TextAsset>("locale/localization");
    ASSERT_NE(loc, nullptr);
    EXPECT_EQ(loc->text(), R"([{"id":"hello","en":"Hello"}])");
    EXPECT_EQ(loc->bytes().size(), loc->text().size());
    EXPECT_EQ(Resources::load<TextAsset>("Sporty_Hair")->text(), "{\"hair_all\":[]}\n");

    // Other types need a loader for their extension.
    EXPECT_EQ(Resources::load<Picture>("Bakcground/US_background"), nullptr);
    int decodes = 0;
    // The null just returned does not stick: once this loader is registered, the same path loads.
    // The extension is given without its dot, and the loader receives the full path of the file
    // found.
    Resources::addFileLoader<Picture>("pic", [&](const fs::path& p) {
        ++decodes;
        return Ref<Picture>::make(Picture{p.filename().string()});
    });
    EXPECT_TRUE(Resources::exists<Picture>("Bakcground/US_background"));
    Ref<Picture> pic = Resources::load<Picture>("Bakcground/US_background");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->source, "US_background.pic");
    EXPECT_EQ(Resources::load<Picture>("Bakcground/US_background"), pic);
    EXPECT_EQ(decodes, 1);

    // Unused file assets are dropped and read again.
    pic.reset();
    loc.reset();
    // Three go: the picture, the localization text, and the Sporty_Hair text, whose only outside
    // handle was a temporary.
    EXPECT_EQ(Resources::unloadUnused(), 3);
    EXPECT_NE(Resources::load<Picture>("Bakcground/US_background"), nullptr);
    EXPECT_EQ(decodes, 2);
    // A registered extension is not enough; without a matching file the result is still null.
    EXPECT_EQ(Resources::load<Picture>("Bakcground/STEPPE_background"), nullptr);
}
