// The look document on the game's real play scenes: a groomed, coloured, dressed, stickered, foamed,
// dirty and taped pony written, reopened from its look file and written again; the scene's start-up
// decision; the members' edge cases; hostile documents.
#include <gtest/gtest.h>

#include <cmath>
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
#include "game/toolbar/DragIconPrefab.h"
#include "game/toolbar/ToolbarMessages.h"
#include "game/washing/Dirt_Body.h"

namespace {

using eng::Object;
using ms::test::PlayDriver;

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
        Object& blob = Object::instantiate(*foam, strands[6 % strands.size()]->child(1));
        blob.setLocalPosition({0.05f, -0.1f, -0.2f});
        blob.setLocalScale({0.8f, 0.8f, 0.8f});
        // A patch half washed, a grass piece brushed off.
        ASSERT_FALSE(NewPub::finddirt.empty());
        NewPub::finddirt.front().dirt.get()->getComponent<Dirt_Body>()->ShowSaveState(2);
        ASSERT_FALSE(NewPub::findgrass.empty());
        Object::destroy(NewPub::findgrass.front().grass.get());
        NewPub::findgrass.erase(NewPub::findgrass.begin());
        // A leg tape.
        std::vector<Object*> slots = Object::findGameObjectsWithTag(tags::legtape_tag);
        ASSERT_FALSE(slots.empty());
        slots.front()->getComponent<LegTape>()->ChangeLegColor({0.95f, 0.8f, 0.1f, 1});
        drive.frames(30);
    }

    // Reopens the scene the way the gallery does, with the photograph's name, past the restore.
    void reopenFrom(const std::string& scene, const std::string& photo) {
        Pub_FindName::autoloadname = photo;
        open(scene);
        drive.seconds(1.0f);
    }
};

TEST_F(AutoSaveScene, EveryPonyComesBackFromItsLookFileExactlyAsItWasLeft) {
    for (const LookPony& pony : kLookPonies) {
        SCOPED_TRACE(pony.scene);
        open(pony.scene);
        groom();
        const std::string before = written();
        ASSERT_TRUE(save().GetPathSave((folder / pony.photo).string()));
        const std::string kept = *eng::Files::readAllText(look::lookPathFor(pony.photo).value());
        EXPECT_TRUE(kept == before) << lookDifference(kept, before);

        reopenFrom(pony.scene, pony.photo);
        EXPECT_EQ(Pub_FindName::loadgalleryneme, pony.photo);
        EXPECT_FALSE(Pub_FindName::isautoload);
        const std::string after = written();
        EXPECT_TRUE(after == before) << lookDifference(after, before);
        // The groomed members are really in it.
        for (const char* part : {"\"hairtexture_state\":1", "\"hairtexture_state\":2", "\"showhide\":\"hide\"",
                                 "E_STICKERSGLITTERS2", "E_STICKERSGLITTERS5", "F3_TournesolIcon",
                                 "\"shampooname\":\"shampoo3\"", "\"dirtbodynumber\":2", "\"legtapeshow\":1"})
            EXPECT_NE(after.find(part), std::string::npos) << part;
        EXPECT_EQ(after.find("\"show_blanket\":100"), std::string::npos);
    }
}

} // namespace
