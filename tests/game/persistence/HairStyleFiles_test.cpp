// The hair style files: the packaged style a scene starts from, and the two authoring aids that write
// and apply the strands of a scene.
#include <gtest/gtest.h>

#include "LookScene.h"
#include "engine/core/Log.h"
#include "game/core/Pub_FindName.h"
#include "game/hair/CBezier.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/persistence/AutoSaveHair.h"
#include "game/persistence/GetInfo_BodyColor.h"
#include "game/persistence/LoadStyle.h"
#include "game/persistence/StrandLook.h"

namespace {

using eng::Object;
using ms::test::PlayDriver;

// Both helpers read the live scene, so open() must have run before either is called.
class HairStyleFiles : public LookScene {
  protected:
    static CBezier& firstStrand() {
        // Neither front() nor the dereference is checked: the open scene must hold an object
        // tagged hairtag, and the first one found must carry a CBezier.
        return *Object::findGameObjectsWithTag(tags::hairtag).front()->getComponent<CBezier>();
    }
    // A style that gives the first strand of the scene the length.
    static eng::Ref<eng::TextAsset> styleWithLength(float length) {
        // The record is taken from the scene so that its name and control points belong to a real
        // strand; only the length is made up. Cutting the list to one record is what lets the test
        // below expect a size of 1.
        std::vector<look::StrandRecord> s = look::collectStrands(look::findStrands(), look::StrandForm::StyleFile);
        s.resize(1);
        s.front().hairlength = length;
        return eng::Ref<eng::TextAsset>::make(look::writeStrands(s, look::StrandForm::StyleFile));
    }
};

// The two test styles differ in length only, so the first strand's length tells which one was
// applied: 0.55 when autoloadname is "no", 0.85 when it is "SPORTY".
TEST_F(HairStyleFiles, TheSceneStartsFromItsStyleOrFromTheAutoloadStyleWhileALookIsPending) {
    struct Case {
        const char* autoloadname;
        float length;
    };
    for (const Case& c : {Case{"no", 0.55f}, Case{"SPORTY", 0.85f}}) {
        SCOPED_TRACE(c.autoloadname);
        Pub_FindName::autoloadname = c.autoloadname;
        open("s_sporty", 1);
        LoadStyle* style = PlayDriver::object(names::ToolbarPhoto).getComponent<LoadStyle>();
        ASSERT_NE(style, nullptr) << "the sporty scene carries a hair style";
        // Both styles are swapped in after a single settle frame, because the scene takes its
        // style during the 0.16 seconds that follow.
        style->styletext = styleWithLength(0.55f);
        style->styletext_autoload = styleWithLength(0.85f);
        drive.seconds(0.16f);
        EXPECT_FLOAT_EQ(firstStrand().hairlength, c.length);
        ASSERT_TRUE(style->jd);
        EXPECT_EQ(style->jd->size(), 1u);
    }
    open("s_girly", 1);
    EXPECT_EQ(PlayDriver::object(names::ToolbarPhoto).getComponent<LoadStyle>(), nullptr);
}

TEST_F(HairStyleFiles, TheStyleAidWritesFloatFormWithOneColourFewerAndAppliesItBack) {
    open("s_sporty");
    eng::LogCapture log;
    auto& aid = Object::create("HairAid").addComponent<AutoSaveHair>();
    drive.frames(1);
    // SetInfo runs before any GetInfo, and the fixture's data folder starts empty, so there is no
    // file to apply and the call has to log that.
    aid.SetInfo();
    EXPECT_TRUE(log.contains("no doc exist"));

    CBezier& strand = firstStrand();
    strand.hairlength = 0.5f;
    strand.p2xsl = 0.25f;
    strand.ChangeHairTexture();
    drive.frames(2);
    // The count is taken after two drawn frames and before GetInfo, because the expected number of
    // written colours is worked out from it.
    const std::size_t drawnColours = strand.line.get()->colors.size();
    ASSERT_TRUE(aid.GetInfo());
    const auto text = eng::Files::readAllText(AutoSaveHair::kFileName);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rfind("{\"hair_all\":[{", 0), 0u);
    EXPECT_NE(text->find("\"hairlength\":0.5,\"hairscalex\":0.6,"), std::string::npos) << "float form";
    const auto strands = look::readStrands(*text, "style");
    ASSERT_TRUE(strands && !strands->empty());
    // Two drawn colours stand for one step along the strand, and the file holds one fewer than the
    // steps: 8 drawn colours give 8 / 2 - 1 = 3 written ones.
    EXPECT_EQ(strands->front().hair_color.size(), drawnColours / 2 - 1);

    // Both values are moved away from the saved ones, so finding 0.5 and 0.25 again proves that
    // SetInfo applied the file.
    strand.hairlength = 0.9f;
    strand.p2xsl = -1.0f;
    aid.SetInfo();
    EXPECT_FLOAT_EQ(strand.hairlength, 0.5f);
    EXPECT_FLOAT_EQ(strand.p2xsl, 0.25f);
}

TEST_F(HairStyleFiles, TheBodyColourListKeepsEachStrandsTextureState) {
    open("s_kid");
    eng::LogCapture log;
    auto& aid = Object::create("ColourAid").addComponent<GetInfo_BodyColor>();
    drive.frames(1);
    aid.SetInfo();
    EXPECT_TRUE(log.contains("not have a doc"));

    CBezier& strand = firstStrand();
    // A green of 0.7 marks the saved colour. It is overwritten with white after GetInfo, so
    // reading 0.7 at the end can only come from the list.
    strand.line.get()->SetColor(0, {0.1f, 0.7f, 0.2f, 1});
    drive.frames(2);
    ASSERT_TRUE(aid.GetInfo());
    const auto text = eng::Files::readAllText(GetInfo_BodyColor::kFileName);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rfind("[{\"hairname\"", 0), 0u);
    EXPECT_EQ(text->find("hairtexture_state"), std::string::npos);

    strand.line.get()->SetColor(0, {1, 1, 1, 1});
    // The state is changed after the list was written; SetInfo must leave this 1 alone while it
    // still brings the colour back.
    strand.hairtexture_state = 1;
    aid.SetInfo();
    drive.frames(2);
    EXPECT_EQ(strand.hairtexture_state, 1) << "the list has no texture state to apply";
    const eng::Color c = strand.line.get()->colors.front();
    EXPECT_FLOAT_EQ(c.g, 0.7f);
}

} // namespace
