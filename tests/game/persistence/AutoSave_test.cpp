// The look document on the game's real play scenes: a groomed, coloured, dressed, stickered, foamed,
// dirty and taped pony written, reopened from its look file and written again; the scene's start-up
// decision; the members' edge cases; hostile documents.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "LookScene.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "game/colour/ColourMessages.h"
#include "game/colour/LegTape.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/hair/CBezier.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/hair/HairMessages.h"
#include "game/persistence/LookFiles.h"
#include "game/persistence/StickerNames.h"
#include "game/photo/PhotoTools.h"
#include "game/toolbar/DragIconPrefab.h"
#include "game/toolbar/ToolbarMessages.h"
#include "game/washing/Dirt_Body.h"

namespace {

using eng::Object;
using ms::test::PlayDriver;

// Ties a play scene to the photograph name its look is kept under. The look file shares the
// photograph's stem: 10001kid.jpg goes with 10001kid.txt.
struct LookPony {
    const char* scene;
    const char* word;
    const char* photo;
};
const LookPony kLookPonies[] = {{"s_sporty", "SPORTY", "10001sporty.jpg"},
                                {"s_girly", "GIRLY", "10002girly.jpg"},
                                {"s_nerd", "NERD", "10003nerd.jpg"},
                                {"s_halfinger", "HAFLINGER", "10004halfinger.jpg"},
                                {"s_kid", "KID", "10005kid.jpg"}};

// Where two texts part, for a readable failure.
std::string lookDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    // Starts 120 characters before the difference so that it sits mid-window: a difference at 200
    // shows characters 80 to 319. The test for i > 120 keeps the unsigned subtraction from
    // wrapping.
    const std::size_t from = i > 120 ? i - 120 : 0;
    return "first difference at " + std::to_string(i) + ":\n  " + a.substr(from, 240) + "\n  " + b.substr(from, 240);
}

class AutoSaveScene : public LookScene {
  protected:
    // A sticker copied from its template and put on a body locator, as a child leaves one.
    static Object& putSticker(const std::string& templateName, int locator, eng::Vec3 at, float scale,
                              eng::Color colour) {
        const Object* prefab = eng::Resources::loadTemplate(templateName);
        EXPECT_NE(prefab, nullptr) << templateName;
        Object& copy = Object::instantiate(*prefab);
        Object& locators = PlayDriver::object(Pub_FindName::bodylocator);
        copy.setParent(locators.child(locator), true);
        copy.sendMessage(msg::ChangeC, colour);
        copy.sendMessage(msg::ChangeS, scale);
        copy.sendMessage(msg::ChangeP, at);
        return copy;
    }

    // Everything a child can do to the pony, done to the open scene.
    void groom() {
        std::vector<Object*> strands = Object::findGameObjectsWithTag(tags::hairtag);
        // Strands 0 to 5 are indexed below, hence six. A failed ASSERT in this helper leaves only
        // groom(); the calling test goes on.
        ASSERT_GE(strands.size(), 6u);
        // Cut, combed, curled, braided and knotted strands; sprayed points.
        CBezier& cut = *strands[0]->getComponent<CBezier>();
        cut.hairlength = 0.15f;
        cut.setP3({0.4f, 1.1f});
        cut.ChangeHairTexture();
        strands[1]->getComponent<CBezier>()->setP1({-0.3f, 0.6f});
        strands[2]->sendMessage(msg::ChangeHairMat);
        strands[3]->sendMessage(msg::ChangeHairKnot);
        strands[4]->sendMessage(msg::ChangeHairKnotSmall);
        CustomLineRenderer& line = *strands[5]->getComponent<CustomLineRenderer>();
        line.SetColor(2, {0.1f, 0.9f, 0.3f, 1});
        line.SetColor(3, {0.25f, 0.5f, 1, 1});
        // A shaved group.
        std::vector<Object*> groups = Object::findGameObjectsWithTag(tags::hairparent_tag);
        ASSERT_FALSE(groups.empty());
        // Hiding the first child is what the look records as "showhide":"hide".
        groups.back()->child(0)->setActive(false);
        // Body colours through the spray's setters.
        Object& scripts = PlayDriver::object(names::ActionScripts);
        scripts.sendMessage(msg::Set_Body, eng::Color{0.3f, 0.6f, 0.9f, 1});
        scripts.sendMessage(msg::Set_FHoof, eng::Color{0.9f, 0.1f, 0.1f, 1});
        scripts.sendMessage(msg::Set_Spot1, eng::Color{0.2f, 0.8f, 0.2f, 1});
        // Dressed.
        for (const std::string& family : {Pub_FindName::blanket, Pub_FindName::saddle, Pub_FindName::headstall})
            if (Object* o = Object::find(family))
                o->child(1)->setActive(true);
        // Stickers and a rosette.
        putSticker(look::glitterTemplateName(2), 0, {0.1f, 0.2f, -0.3f}, 1.4f, {0.9f, 0.2f, 0.7f, 1});
        putSticker(look::glitterTemplateName(5), 2, {-0.2f, 0.0f, -0.3f}, 0.9f, {0.2f, 0.3f, 0.9f, 1});
        putSticker("F3_TournesolIcon", 1, {0.0f, -0.1f, -0.4f}, 1.7f, eng::Color::white());
        // Foam on a strand's marker.
        const Object* foam = eng::Resources::loadTemplate("washing/shampoo3");
        ASSERT_NE(foam, nullptr);
        // The modulo keeps the index valid with the minimum of six strands: 6 % 6 falls back to
        // strand 0, while seven or more give strand 6.
        Object& blob = Object::instantiate(*foam, strands[6 % strands.size()]->child(1));
        blob.setLocalPosition({0.05f, -0.1f, -0.2f});
        blob.setLocalScale({0.8f, 0.8f, 0.8f});
        // A patch half washed, a grass piece brushed off.
        ASSERT_FALSE(NewPub::finddirt.empty());
        NewPub::finddirt.front().dirt.get()->getComponent<Dirt_Body>()->ShowSaveState(2);
        // Stage 2 is looked for later as "dirtbodynumber":2 in the written text.
        ASSERT_FALSE(NewPub::findgrass.empty());
        Object::destroy(NewPub::findgrass.front().grass.get());
        // The object and its registry entry are removed separately, so that the scene and
        // findgrass agree that the piece is gone.
        NewPub::findgrass.erase(NewPub::findgrass.begin());
        // A leg tape.
        std::vector<Object*> slots = Object::findGameObjectsWithTag(tags::legtape_tag);
        ASSERT_FALSE(slots.empty());
        slots.front()->getComponent<LegTape>()->ChangeLegColor({0.95f, 0.8f, 0.1f, 1});
        drive.frames(30);
    }

    // Reopens the scene the way the gallery does, with the photograph's name, past the restore.
    void reopenFrom(const std::string& scene, const std::string& photo) {
        // Must be set before the scene opens: the start reads the name and puts it back to "no".
        Pub_FindName::autoloadname = photo;
        open(scene);
        drive.seconds(1.0f);
    }
};

// Compares three texts for each pony: the look of the groomed scene, the file saved from it, and
// the look of the scene reopened from that file. Exact equality catches a member that is lost or
// altered on the way out as well as on the way back.
TEST_F(AutoSaveScene, EveryPonyComesBackFromItsLookFileExactlyAsItWasLeft) {
    for (const LookPony& pony : kLookPonies) {
        SCOPED_TRACE(pony.scene);
        open(pony.scene);
        groom();
        const std::string before = written();
        ASSERT_TRUE(save().GetPathSave((folder / pony.photo).string()));
        // The file is read back by the name derived from the photograph, which also proves that
        // GetPathSave put it where a restore will look.
        const std::string kept = *eng::Files::readAllText(look::lookPathFor(pony.photo).value());
        EXPECT_TRUE(kept == before) << lookDifference(kept, before);

        reopenFrom(pony.scene, pony.photo);
        EXPECT_EQ(Pub_FindName::loadgalleryneme, pony.photo);
        EXPECT_FALSE(Pub_FindName::isautoload);
        const std::string after = written();
        // Equality alone would also hold if a groomed member were missing from both texts, so the
        // parts are searched for by name as well.
        EXPECT_TRUE(after == before) << lookDifference(after, before);
        // The groomed members are really in it.
        for (const char* part : {"\"hairtexture_state\":1", "\"hairtexture_state\":2", "\"showhide\":\"hide\"",
                                 "E_STICKERSGLITTERS2", "E_STICKERSGLITTERS5", "F3_TournesolIcon",
                                 "\"shampooname\":\"shampoo3\"", "\"dirtbodynumber\":2", "\"legtapeshow\":1"})
            EXPECT_NE(after.find(part), std::string::npos) << part;
        // 100 stands for no accessory, and groom() put a blanket on.
        EXPECT_EQ(after.find("\"show_blanket\":100"), std::string::npos);
    }
}

} // namespace

namespace {

// Runs the start once for each kind of name. "no" restores nothing; a bare word such as GIRLY
// restores without a gallery name; a photograph name restores and becomes the gallery name, even
// when its look file does not exist; a name with a folder part or with .JPG in capitals is turned
// down and restores nothing. The flag is checked right after the start and again half a second
// later, when the restore must be over.
TEST_F(AutoSaveScene, TheStartDecidesFromTheLookNameWhatToApply) {
    struct Case {
        const char* autoloadname;
        bool restoring;      // isautoload right after the start
        const char* gallery; // loadgalleryneme after the start
        bool fileWritten;    // a look file of that photograph exists
        const char* log;     // part of an expected log line, or empty
    };
    const Case cases[] = {
        {"no", false, "no", false, ""},
        {"GIRLY", true, "no", false, ""},
        {"SPORTY", true, "no", false, ""},
        {"10001sporty.jpg", true, "10001sporty.jpg", true, ""},
        {"10009sporty.jpg", true, "10009sporty.jpg", false, "no doc exist"},
        {"../10001sporty.jpg", false, "no", false, "refused the name"},
        {"sub/10001sporty.jpg", false, "no", false, "refused the name"},
        {"10001sporty.JPG", false, "no", false, "no photograph name"},
    };
    open("s_sporty");
    Object& scripts = PlayDriver::object(names::ActionScripts);
    // Makes the saved look differ from that of an untouched scene. Otherwise the comparison with
    // groomed below would hold even when no file had been applied.
    scripts.sendMessage(msg::Set_Body, eng::Color{0.1f, 0.2f, 0.3f, 1});
    drive.frames(2);
    ASSERT_TRUE(save().GetPathSave((folder / "10001sporty.jpg").string()));
    const std::string groomed = written();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoloadname);
        eng::LogCapture log;
        Pub_FindName::autoloadname = c.autoloadname;
        open("s_sporty", 1);
        // The name is used up by the start whether it was accepted or refused, so it cannot
        // trigger a second restore.
        EXPECT_EQ(Pub_FindName::autoloadname, "no");
        EXPECT_EQ(Pub_FindName::isautoload, c.restoring);
        EXPECT_EQ(Pub_FindName::loadgalleryneme, c.gallery);
        drive.seconds(0.5f);
        EXPECT_FALSE(Pub_FindName::isautoload);
        EXPECT_EQ(written() == groomed, c.fileWritten) << "the kept look is on the pony only when it was opened";
        // An empty string means that the case expects no particular log line; it does not demand
        // an empty log.
        if (*c.log) {
            EXPECT_TRUE(log.contains(c.log));
        }
    }
}

// Covers both directions: collect() turns the shown children into one index, and apply() turns an
// index back into a shown child.
TEST_F(AutoSaveScene, AccessoriesWriteTheLastShownVariantAndOneHundredForNone) {
    open("s_girly");
    Object& blanket = PlayDriver::object(Pub_FindName::blanket);
    ASSERT_GE(blanket.childCount(), 3);
    // Collects a new document on each call, so that every check sees the scene as it is at that
    // moment.
    auto blanketIndex = [] { return save().collect().show_blanket.value(); };
    EXPECT_EQ(blanketIndex(), look::kNoAccessory);
    blanket.child(0)->setActive(true);
    blanket.child(2)->setActive(true);
    EXPECT_EQ(blanketIndex(), 2) << "two shown: the later one";

    look::LookDocument doc;
    doc.show_blanket = look::kNoAccessory;
    doc.show_saddle = 1;
    // Far beyond the children a headstall has: apply() must warn and carry on, not index with it.
    doc.show_headstall = 9999;
    eng::LogCapture log;
    save().apply(doc, false);
    EXPECT_TRUE(blanket.child(0)->activeSelf()) << "100 changes nothing, nothing is taken off";
    EXPECT_TRUE(blanket.child(2)->activeSelf());
    EXPECT_TRUE(PlayDriver::object(Pub_FindName::saddle).child(1)->activeSelf());
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "has no variant 9999"));
}

// The second argument of apply() and applyText() tells whether the document is a pony's own look
// file. Only then may its booth record reach the Pub_FindName values; a default look leaves them
// alone.
TEST_F(AutoSaveScene, BoothNumbersComeFromALookFileOnlyAndTheBoothOpensOnlyForYesyes) {
    for (const char* special : {"nono", "yesyes"}) {
        SCOPED_TRACE(special);
        open("s_kid");
        look::LookDocument doc = save().collect();
        // The numbers after the word are background, photo booth and filter, all different so that
        // a mix-up between them would show.
        doc.specialall = look::BoothRecord{special, 3, 2, 4};
        // Written straight to the look file that belongs to 10001kid.jpg, so the test needs no
        // photograph and can choose the booth record freely.
        ASSERT_TRUE(look::writeText("10001kid.txt", look::writeLook(doc)));

        Pub_FindName::autoloadname = "10001kid.jpg";
        open("s_kid", 1);
        drive.seconds(0.5f);
        EXPECT_EQ(Pub_FindName::gospecial, special);
        EXPECT_EQ(Pub_FindName::specialbg, 3);
        EXPECT_EQ(Pub_FindName::specialpb, 2);
        EXPECT_EQ(Pub_FindName::specialfilter, 4);
        EXPECT_EQ(NewPub::toolnum == tools::PhotoBooth, std::string(special) == "yesyes");
    }
    // The default look never touches them.
    open("s_kid", 1);
    // 5 differs from the 1 in the record below, so finding 5 afterwards proves that the record was
    // not applied.
    Pub_FindName::specialbg = 5;
    look::LookDocument doc = save().collect();
    doc.specialall = look::BoothRecord{"yesyes", 1, 1, 1};
    save().applyText(look::writeLook(doc), false, "default");
    EXPECT_EQ(Pub_FindName::gospecial, "nono");
    EXPECT_EQ(Pub_FindName::specialbg, 5);
}

TEST_F(AutoSaveScene, LooseDirtSavedCleanStaysCleanAndEveryPatchGetsItsStage) {
    open("s_nerd");
    ASSERT_FALSE(NewPub::findgrass.empty());
    ASSERT_GE(NewPub::finddirt.size(), 2u);
    look::LookDocument doc = save().collect();
    // An empty list is not the same as an unset member: it records that no loose dirt was left, so
    // apply() has to remove the pieces the fresh scene came with.
    doc.dirt_hair = std::vector<std::string>{};
    // Every patch washed clean: each restore takes its patch out of the registry while the step runs.
    std::vector<Dirt_Body*> patches;
    // The components are gathered beforehand because finddirt is empty after apply() and could no
    // longer lead to them.
    for (const NewPub::FindDirt& d : NewPub::finddirt)
        patches.push_back(d.dirt.get()->getComponent<Dirt_Body>());
    for (look::BodyDirtRecord& r : *doc.dirt_body)
        for (Dirt_Body* p : patches)
            if (p->object().name() == r.dirtbodyname)
                r.dirtbodynumber = static_cast<int>(p->dirtgm.size());
    // The stage equal to the number of dirtgm entries is the clean one: a patch with three entries
    // gets 3. The flag below is raised first, so that finding it false later shows that apply()
    // cleared it.
    Pub_FindName::needshowsparkel = true;
    save().apply(doc, false);
    drive.frames(1);
    EXPECT_TRUE(NewPub::findgrass.empty());
    // Looks for the objects themselves; the registry could be empty while pieces were still in the
    // scene.
    EXPECT_TRUE(Object::findGameObjectsWithTag(tags::dirt_tag).empty());
    for (Dirt_Body* p : patches)
        EXPECT_EQ(p->num_show, static_cast<int>(p->dirtgm.size())) << p->object().name();
    EXPECT_TRUE(NewPub::finddirt.empty());
    EXPECT_FALSE(Pub_FindName::needshowsparkel) << "a clean pony does not sparkle again";
}

TEST_F(AutoSaveScene, ALooseStickerIsWrittenAndSkippedOnRestoreWhileTheRestApplies) {
    open("s_sporty");
    // One on the body, one falling (no parent).
    putSticker(look::glitterTemplateName(1), 0, {0.1f, 0.1f, -0.3f}, 1.2f, {0.2f, 0.9f, 0.2f, 1});
    // Instantiated without a parent, which is what makes it loose. The assertion after the frames
    // makes sure that nothing has adopted it before the look is collected.
    Object& falling = Object::instantiate(*eng::Resources::loadTemplate("F1_BigRibbonIcon"));
    drive.frames(20);
    ASSERT_EQ(falling.parent(), nullptr);
    const look::LookDocument doc = save().collect();
    // Both stickers are written, the loose one with an empty parent name; it is the restore that
    // leaves it out.
    ASSERT_EQ(doc.show_sticker->size(), 2u);
    const std::string text = look::writeLook(doc);
    EXPECT_NE(text.find("\"stickername\":\"F1_BigRibbonIcon\",\"parentname\":\"\""), std::string::npos);
    ASSERT_TRUE(look::readLook(text, "test"));

    // Opened afresh, so the one sticker counted below can only have come from the text.
    open("s_sporty");
    eng::LogCapture log;
    ASSERT_TRUE(save().applyText(text, true, "test"));
    drive.frames(20);
    EXPECT_EQ(Object::findGameObjectsWithTag(tags::sticker).size(), 1u);
    EXPECT_TRUE(log.contains("1 sticker record(s)"));
    // The booth record is compared as well, to show that the skipped sticker did not cut the
    // restore short.
    EXPECT_EQ(*save().collect().specialall, *doc.specialall);
}

} // namespace

namespace {

// A scene with extra hair groups of 0, 1, 2 and 3 children, laid out before the look component
// looks for its groups.
class HairGroupScene : public LookScene {
  protected:
    void SetUp() override {
        LookScene::SetUp();
        // Registers s_sporty with a callback that adds the groups, so they exist whenever a test
        // opens that scene. TestGroup3, for example, gets TestLock0 to TestLock2.
        ms::test::registerPlayScene(world, "s_sporty", [] {
            for (int n = 0; n <= 3; ++n) {
                Object& g = Object::create("TestGroup" + std::to_string(n));
                g.setTag(tags::hairparent_tag);
                for (int i = 0; i < n; ++i)
                    Object::create("TestLock" + std::to_string(i), &g);
            }
        });
    }
    static const look::HairGroupRecord& record(const look::LookDocument& d, const std::string& name) {
        for (const look::HairGroupRecord& r : *d.Hair_Hide)
            if (r.hairparent == name)
                return r;
        // There is no record to return a reference to; the exception makes the test fail with the
        // group's name.
        throw std::runtime_error("no group " + name);
    }
};

// The first field tells of child 0, and a group without children counts as hidden. The second
// tells of child 1, but TestGroup3 shows its limit: its second child is hidden just like that of
// TestGroup2, yet "no" is written because the group has three children.
TEST_F(HairGroupScene, GroupsWriteTheirFirstTwoChildrenAndAChildlessHiddenGroupBreaksNothing) {
    open("s_sporty");
    PlayDriver::object("TestGroup2").child(1)->setActive(false);
    PlayDriver::object("TestGroup3").child(1)->setActive(false);
    const look::LookDocument d = save().collect();
    struct Case {
        const char* group;
        const char* showhide;
        const char* showhide02;
    };
    const Case cases[] = {{"TestGroup0", "hide", "no"},
                          {"TestGroup1", "show", "no"},
                          {"TestGroup2", "show", "hide"},
                          {"TestGroup3", "show", "no"}};
    for (const Case& c : cases) {
        EXPECT_EQ(record(d, c.group).showhide, c.showhide) << c.group;
        EXPECT_EQ(record(d, c.group).showhide02, c.showhide02) << c.group;
    }

    // Applying hides child 0 and 1 where they exist; the steps after the groups still run.
    look::LookDocument doc = d;
    // Keeps each group's name and asks for both children to be hidden, including in groups that
    // have one child or none.
    for (look::HairGroupRecord& r : *doc.Hair_Hide)
        r = {r.hairparent, "hide", "hide"};
    doc.dirt_hair = std::vector<std::string>{};
    doc.specialall = look::BoothRecord{"nono", 2, 1, 3};
    // With no patches registered and an empty loose dirt list the pony counts as clean, so apply()
    // must clear the sparkle flag. That and the booth numbers show that the steps after the
    // childless group were reached.
    NewPub::finddirt.clear();
    Pub_FindName::needshowsparkel = true;
    save().apply(doc, true);
    EXPECT_FALSE(PlayDriver::object("TestGroup1").child(0)->activeSelf());
    EXPECT_FALSE(PlayDriver::object("TestGroup3").child(0)->activeSelf());
    EXPECT_FALSE(PlayDriver::object("TestGroup3").child(1)->activeSelf());
    // A record speaks of two children only, so the third stays as it was.
    EXPECT_TRUE(PlayDriver::object("TestGroup3").child(2)->activeSelf());
    EXPECT_FALSE(Pub_FindName::needshowsparkel);
    EXPECT_EQ(Pub_FindName::specialbg, 2);
    EXPECT_EQ(Pub_FindName::specialfilter, 3);
}

// Each text is applied to a fresh scene, which must log the problem, keep running and still write
// a look that can be read. A text that is not JSON is refused whole; one that is JSON but has bad
// members is applied as far as possible.
TEST_F(AutoSaveScene, HostileDocumentsNeverStopTheSceneAndApplyWhatTheyCan) {
    open("s_girly");
    const look::LookDocument base = save().collect();
    const eng::Color red{1, 0, 0, 1};

    // Ten thousand stickers, unknown names among them, next to a body colour.
    look::LookDocument many = base;
    many.colours[0] = look::Rgb{red.r, red.g, red.b};
    many.show_sticker.emplace();
    const std::string locator = PlayDriver::object(Pub_FindName::bodylocator).child(0)->name();
    // Every seventh record has an unknown name: indices 0, 7, 14 and so on, 1429 of the 10000. The
    // others cycle through the sticker kinds by i % 14.
    for (int i = 0; i < 10000; ++i)
        many.show_sticker->push_back(
            {i % 7 == 0 ? "NoSuchSticker" : std::string(look::kStickerKinds[static_cast<std::size_t>(i % 14)].name),
             locator,
             1.0f,
             {0, 0, -0.3f},
             {0, 0, 0},
             {0.5f, 0.5f, 0.5f}});
    const std::string manyText = look::writeLook(many);

    // Cutting at a third leaves the JSON unclosed, so nothing of it may be applied.
    std::string truncated = manyText.substr(0, manyText.size() / 3);
    // Puts Unknown_ in front of every name value, so "hairname":"X" becomes
    // "hairname":"Unknown_X". The search resumes one character after the last match, so no key is
    // changed twice.
    std::string unknownNames = look::writeLook(base);
    for (const char* key : {"\"hairname\":\"", "\"hairparent\":\"", "\"dirtbodyname\":\"", "\"legtapename\":\""})
        for (std::size_t at = unknownNames.find(key); at != std::string::npos; at = unknownNames.find(key, at + 1))
            unknownNames.insert(at + std::string_view(key).size(), "Unknown_");

    struct Case {
        const char* what;
        std::string text;
        bool applied;
        const char* log;
    };
    // The text with unknown names appears three times because a case checks one log line, and
    // strands, groups and patches each report their own.
    const Case cases[] = {
        {"ten thousand stickers", manyText, true, "only the first 1000"},
        {"truncated", truncated, false, "not readable JSON"},
        {"unknown names", unknownNames, true, "name no strand"},
        {"unknown groups", unknownNames, true, "hair group record(s) name nothing"},
        {"unknown patches", unknownNames, true, "body dirt record(s) name nothing"},
        {"wrong types", "{\"hair_all\":7,\"body_color\":[\"r\",\"g\",\"b\"],\"show_sticker\":\"many\"}", true,
         "is not a list"},
        {"NaN", "{\"body_color\":[NaN,0,0]}", false, "not readable JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open("s_girly");
        // Capturing starts after the scene is open, so messages from its start cannot satisfy the
        // check.
        eng::LogCapture log;
        EXPECT_EQ(save().applyText(c.text, true, c.what), c.applied);
        drive.frames(15);
        EXPECT_TRUE(log.contains(c.log));
        EXPECT_LE(Object::findGameObjectsWithTag(tags::sticker).size(), AutoSave::kMaxStickers);
        // The scene goes on and still writes a readable document.
        EXPECT_TRUE(look::readLook(written(), "after"));
    }
    open("s_girly");
    save().applyText(manyText, true, "stickers");
    drive.frames(15);
    // The limit must be reached exactly, although some of the records name no sticker.
    EXPECT_EQ(Object::findGameObjectsWithTag(tags::sticker).size(), AutoSave::kMaxStickers);
    EXPECT_EQ(save().collect().colours[0], (look::Rgb{1, 0, 0})) << "the body colour beside them is applied";
}

} // namespace

namespace {

// Takes the booth state through a real save and restore, using the toolbar and the booth's own
// methods instead of a record made by hand.
TEST_F(AutoSaveScene, APonyLeftInThePhotoBoothComesBackInItWithTheSameChoices) {
    open("s_halfinger", 100);
    drive.tap(names::CameraButton);
    drive.seconds(1.5f);
    ASSERT_EQ(NewPub::toolbar_num, groups::PhotoBooth);
    PhotoTools& booth = *PlayDriver::object(names::ToolbarPhoto).getComponent<PhotoTools>();
    booth.HitBackground(3);
    booth.HitPhotoBooth(2);
    booth.ChangeFilter();
    drive.seconds(1.0f);
    // Copied because reopening the scene writes to the same shared values. The filter is only
    // required to differ from 0, so that a restore which skipped it would be noticed.
    const int bg = Pub_FindName::specialbg, pb = Pub_FindName::specialpb, filter = Pub_FindName::specialfilter;
    ASSERT_EQ(bg, 3);
    ASSERT_EQ(pb, 2);
    ASSERT_NE(filter, 0);
    const std::string before = written();
    // Saving while the booth is open is what writes yesyes, the word that makes the restore open
    // it again.
    EXPECT_NE(before.find("\"isspecial\":\"yesyes\""), std::string::npos);
    ASSERT_TRUE(save().GetPathSave((folder / "10004halfinger.jpg").string()));

    Pub_FindName::autoloadname = "10004halfinger.jpg";
    open("s_halfinger", 1);
    // Leaves time for the restore and then for the booth to open before the state is compared.
    drive.seconds(3.0f);
    EXPECT_EQ(NewPub::toolbar_num, groups::PhotoBooth) << "the booth opens again";
    EXPECT_EQ(Pub_FindName::specialbg, bg);
    EXPECT_EQ(Pub_FindName::specialpb, pb);
    EXPECT_EQ(Pub_FindName::specialfilter, filter);
    const std::string after = written();
    EXPECT_TRUE(after == before) << lookDifference(after, before);
}

} // namespace
