// The look document's text: number forms, member order and markers, reading back, and documents the
// reader must survive.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "game/persistence/LookText.h"

namespace {

using look::LookDocument;

// Parsing as JSON also checks the form: text that is not a JSON number throws and fails the test.
// The value is read as a double and then narrowed to float.
float readBackFloat(const std::string& text) { return static_cast<float>(nlohmann::json::parse(text).get<double>()); }

// The writer has two number forms: the double form marks a whole number with ".0" ("1.0"), the
// float form does not ("1"). Both must be long enough to give back the same float.
TEST(LookNumbers, EveryFormReadsBackToTheSameSinglePrecisionValue) {
    struct Case {
        float value;
        const char* doubleText; // empty: only the read-back is checked
        const char* floatText;
    };
    // 0.8f widened to double is about 0.800000012, so "0.8" is only right because the text is the
    // shortest that reads back to the same float. Minus zero loses its sign, which the comparison
    // below accepts because -0.0f == 0.0f. The largest finite and the smallest normal float are
    // checked by reading back alone.
    const Case cases[] = {
        {1.0f, "1.0", "1"},
        {0.0f, "0.0", "0"},
        {-0.0f, "0.0", "0"},
        {0.5f, "0.5", "0.5"},
        {-3.0f, "-3.0", "-3"},
        {0.8f, "0.8", "0.8"},
        {2.5e-06f, "2.5e-06", "2.5e-06"},
        {1e-05f, "", "1e-05"},
        {1e20f, "", "1e+20"},
        {3.4028235e38f, "", ""},
        {1.17549435e-38f, "", ""},
        {0.2634469f, "", "0.2634469"},
    };
    for (const Case& c : cases) {
        std::string d, f;
        EXPECT_TRUE(look::appendDouble(d, c.value));
        EXPECT_TRUE(look::appendFloat(f, c.value));
        if (*c.doubleText) {
            EXPECT_EQ(d, c.doubleText);
        }
        if (*c.floatText) {
            EXPECT_EQ(f, c.floatText);
        }
        // The double form never reads as a whole number; both read back exactly.
        EXPECT_NE(d.find_first_of(".eE"), std::string::npos) << d;
        EXPECT_EQ(readBackFloat(d), c.value) << d;
        EXPECT_EQ(readBackFloat(f), c.value) << f;
    }
}

// JSON has no NaN or infinity, so writing one would make the whole document unreadable. The append
// functions put a zero in its place and report it by returning false.
TEST(LookNumbers, NonFiniteValuesAreWrittenAsZeroAndReported) {
    for (float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
        std::string d, f;
        EXPECT_FALSE(look::appendDouble(d, v));
        EXPECT_FALSE(look::appendFloat(f, v));
        EXPECT_EQ(d, "0.0");
        EXPECT_EQ(f, "0");
    }
    LookDocument doc;
    look::StrandRecord s;
    s.hairname = "strand";
    s.p1x = std::numeric_limits<float>::quiet_NaN();
    s.hair_color = {{std::numeric_limits<float>::infinity(), 0, 0}};
    doc.hair_all = {s};
    eng::LogCapture log;
    const std::string text = look::writeLook(doc);
    // The bad values are counted over the whole document and reported in one warning: the NaN in
    // p1x and the infinity in the strand's colour make 2.
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "2 non-finite"));
    const auto back = look::readLook(text, "test");
    ASSERT_TRUE(back && back->hair_all && back->hair_all->size() == 1u);
    EXPECT_EQ(back->hair_all->front().p1x, 0.0f);
}

// An absent member is still written. Strands and hair groups become empty lists, colours the mark
// [0,0,0], the three show numbers 100, and the five other lists one record named "no". The booth
// record has its own mark, "nono".
TEST(LookWriter, AnEmptyLookWritesEveryMemberInOrderWithTheFiveNoMarkers) {
    const std::string expected =
        "{\"hair_all\":[],\"Hair_Hide\":[],\"body_color\":[0,0,0],\"bodywhite_color\":[0,0,0],"
        "\"fhoof_color\":[0,0,0],\"bhoof_color\":[0,0,0],\"spot1_color\":[0,0,0],\"spot2_color\":[0,0,0],"
        "\"spot3_color\":[0,0,0],\"spot4_color\":[0,0,0],\"spot5_color\":[0,0,0],\"spot6_color\":[0,0,0],"
        "\"spot7_color\":[0,0,0],\"spot8_color\":[0,0,0],\"spot9_color\":[0,0,0],\"leg_front_color\":[0,0,0],"
        "\"leg_back_color\":[0,0,0],\"show_blanket\":100,\"show_headstall\":100,\"show_saddle\":100,"
        "\"show_sticker\":[{\"stickername\":\"no\"}],\"show_shampoo\":[{\"shampooname\":\"no\"}],"
        "\"dirt_hair\":[{\"dirthairname\":\"no\"}],\"dirt_body\":[{\"dirtbodyname\":\"no\"}],"
        "\"Leg_tape\":[{\"legtapename\":\"no\"}],"
        "\"specialall\":[{\"isspecial\":\"nono\",\"specialbg\":0,\"specialphotobooth\":0,\"specialfilter\":0}]}\n";
    LookDocument empty;
    // emplace() makes the list present but empty. It must give the same text as an absent one, so
    // the text cannot tell the two apart.
    empty.show_sticker.emplace();
    EXPECT_EQ(look::writeLook(empty), expected);
    EXPECT_EQ(look::writeLook(LookDocument{}), expected);
}

// A document with a value in every member, the number forms' awkward values among them.
LookDocument fullLook() {
    // Several tests look for exact pieces of this document's text, such as "p1x":0.1 and
    // "show_blanket":3. A changed value here has to be changed there as well, and the awkward
    // golden files are built on it too.
    LookDocument d;
    look::StrandRecord s;
    s.hairname = "SPORTY_Mane_01a";
    s.p1x = 0.1f;
    s.p1y = -1e-05f;
    s.p2x = 2.0f;
    // Minus zero is written as 0.0, yet the document read back still compares equal, because the
    // two zeros are equal.
    s.p2y = -0.0f;
    s.p3x = 1.7f;
    s.p3y = 3.25f;
    s.hairlength = 1.0f;
    s.hairscalex = 0.2f;
    s.hairtexture_num = 3;
    s.hairtexture_state = 1;
    s.hair_color = {{0.8f, 0.2f, 0.2f}, {1, 1, 1}, {0, 0.5f, 0.25f}};
    d.hair_all = {s};
    d.Hair_Hide = std::vector<look::HairGroupRecord>{{"SPORTY_Mane", "hide", "show"}, {"SPORTY_Tail", "show", "no"}};
    // Red runs from 0.0 to 0.9 and starts again at the eleventh colour. The first colour is
    // therefore written as [0.0,0.5,1.0], the text that the hostile cases replace.
    for (std::size_t k = 0; k < look::kColourCount; ++k)
        d.colours[k] = look::Rgb{0.1f * static_cast<float>(k % 10), 0.5f, 1.0f};
    d.show_blanket = 3;
    // 100 is also what the writer puts for a missing number, so this checks that a real 100 comes
    // back as a value.
    d.show_headstall = 100;
    d.show_saddle = 0;
    // The two stickers are of different kinds because the kind decides the number form of
    // sticker_color: double form for the glitter, float form for the award.
    look::StickerRecord glitter{"E_STICKERSGLITTERS4", "locator_3", 1.4f,
                                {0.1f, 0.2f, -0.3f},   {0, 0, 45},  {0.9f, 0.2f, 0.7f}};
    look::StickerRecord rosette{"F9_AwardRedIcon", "locator_1", 2.0f, {0, 0, 0}, {0, 180, 0}, {0.5f, 0.5f, 0.5f}};
    d.show_sticker = std::vector<look::StickerRecord>{glitter, rosette};
    d.show_shampoo =
        std::vector<look::FoamRecord>{{"shampoo2", "SPORTY_Mane_01a", 1, 0.75f, {0.5f, 1, -0.25f}, {0, 0, 90}}};
    d.dirt_hair = std::vector<std::string>{"SPORTY:grass_02"};
    d.dirt_body = std::vector<look::BodyDirtRecord>{{"SPORTY:dirt_01", 2}, {"SPORTY:dirt_03", 0}};
    d.Leg_tape = std::vector<look::LegTapeRecord>{{"front", 1, {1, 0.8f, 0}}, {"back", 0, {0, 0, 0}}};
    d.specialall = look::BoothRecord{"yesyes", 4, 2, 3};
    return d;
}

// Comparing the records shows that nothing was lost, and writing them again shows that the text
// itself is stable.
TEST(LookWriter, EveryMemberReadsBackAsItWasWritten) {
    const LookDocument d = fullLook();
    const std::string text = look::writeLook(d);
    eng::LogCapture log;
    const auto back = look::readLook(text, "test");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, d);
    // A warning here would mean that the reader left out something the writer had produced.
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 0);
    EXPECT_EQ(look::writeLook(*back), text);
    // One line, and the forms of the single-precision members.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    // One strand mixes both forms: its length of 1 is written as 1, while the control point of 2
    // is written as 2.0.
    EXPECT_NE(text.find("\"hairlength\":1,"), std::string::npos);
    EXPECT_NE(text.find("\"p2x\":2.0,"), std::string::npos);
    EXPECT_NE(text.find("\"shampoo_scale\":0.75,\"shampoo_position\":[0.5,1,-0.25]"), std::string::npos);
    EXPECT_NE(text.find("\"sticker_color\":[0.5,0.5,0.5]"), std::string::npos) << "an award's grey in float form";
    EXPECT_NE(text.find("\"sticker_color\":[0.9,0.2,0.7]"), std::string::npos) << "a glitter's in double form";
    EXPECT_NE(text.find("\"show_headstall\":100"), std::string::npos);
}

// The text mixes both forms on purpose: whole numbers stand in fraction fields and values such as
// 2.0 in whole-number fields. Neither may be refused, whichever form our own writer would use.
TEST(LookReader, WholeNumbersAndFractionsAreTakenForEveryNumberField) {
    const std::string text =
        "{\"hair_all\":[{\"hairname\":\"a\",\"p1x\":1,\"p1y\":0,\"p2x\":2.0,\"p2y\":0.5,\"p3x\":-1,\"p3y\":3,"
        "\"hairlength\":1.0,\"hairscalex\":1,\"hairtexture_num\":2.0,\"hairtexture_state\":1,"
        "\"hair_color\":[[1,0,0.5]]}],\"show_blanket\":2.0,\"show_headstall\":100,\"show_saddle\":1,"
        "\"dirt_body\":[{\"dirtbodyname\":\"d\",\"dirtbodynumber\":3.0}],"
        "\"specialall\":[{\"isspecial\":\"nono\",\"specialbg\":5.0,\"specialphotobooth\":1,\"specialfilter\":2}]}";
    const auto d = look::readLook(text, "test");
    ASSERT_TRUE(d && d->hair_all && d->hair_all->size() == 1u);
    const look::StrandRecord& s = d->hair_all->front();
    EXPECT_EQ(s.p1x, 1.0f);
    EXPECT_EQ(s.p2x, 2.0f);
    EXPECT_EQ(s.hairlength, 1.0f);
    // The text holds 2.0 for this whole-number field; a reader that took integers only would drop
    // it.
    EXPECT_EQ(s.hairtexture_num, 2);
    EXPECT_EQ(s.hair_color.front(), (look::Rgb{1, 0, 0.5f}));
    EXPECT_EQ(d->show_blanket, 2);
    ASSERT_TRUE(d->dirt_body);
    EXPECT_EQ(d->dirt_body->front().dirtbodynumber, 3);
    ASSERT_TRUE(d->specialall);
    EXPECT_EQ(d->specialall->specialbg, 5);
}

// The lists come back present but empty, so each one can be dereferenced here. A "no" record must
// not turn into a real sticker or patch of dirt by that name.
TEST(LookReader, NoMarkersAndEmptyListsGiveEmptyLists) {
    const auto d = look::readLook(look::writeLook(LookDocument{}), "test");
    ASSERT_TRUE(d);
    for (bool empty : {d->show_sticker->empty(), d->show_shampoo->empty(), d->dirt_hair->empty(), d->dirt_body->empty(),
                       d->Leg_tape->empty(), d->hair_all->empty(), d->Hair_Hide->empty()})
        EXPECT_TRUE(empty);
    // Only the first record is looked at for the marker.
    const auto later = look::readLook("{\"dirt_hair\":[{\"dirthairname\":\"g1\"},{\"dirthairname\":\"no\"}]}", "t");
    ASSERT_TRUE(later && later->dirt_hair);
    // "no" in second place is an ordinary name and stays in the list.
    EXPECT_EQ(*later->dirt_hair, (std::vector<std::string>{"g1", "no"}));
}

// Documents that a broken, hostile or foreign file can hold.
TEST(LookReader, HostileDocumentsAreReadAsFarAsTheyGoAndWhatIsLeftOutIsLogged) {
    // Two outcomes are kept apart: text that is not JSON or not an object gives no document at
    // all, while a bad member inside a readable object costs only that member or record and a
    // warning.
    const std::string full = look::writeLook(fullLook());
    // Changes the first match in the valid text and nothing else. The piece must occur in it,
    // otherwise find() gives npos and replace() throws.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = full;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // This is valid JSON with 100,000 lists inside one another, so a reader that called itself
    // once per level could run out of stack. The show_saddle after it shows whether reading goes
    // on past the nest.
    std::string deep = "{\"hair_all\":[";
    for (int i = 0; i < 100000; ++i)
        deep += '[';
    for (int i = 0; i < 100000; ++i)
        deep += ']';
    deep += "],\"show_saddle\":2}";
    // 5000 records are far above the limit; the names count up from g0 and the comma is left out
    // before the first.
    std::string manyDirt = "{\"dirt_hair\":[";
    for (int i = 0; i < 5000; ++i)
        manyDirt += std::string(i ? "," : "") + "{\"dirthairname\":\"g" + std::to_string(i) + "\"}";
    manyDirt += "]}";

    struct Case {
        const char* what;
        std::string text;
        bool readable;   // a document comes out at all
        const char* log; // part of the expected log line
    };
    // NaN is no JSON, so it loses the whole document, while 1e300 is valid JSON that does not fit
    // a float and loses only its strand. Likewise 1e12 does not fit a 32-bit index. In the
    // wrong-kind case the old list moves under the key "x", which keeps the text valid while
    // show_sticker becomes 7.
    const Case cases[] = {
        {"truncated", full.substr(0, full.size() / 2), false, "not readable JSON"},
        {"empty", "", false, "not readable JSON"},
        {"not an object", "[1,2,3]", false, "not a look document"},
        {"NaN", replaced("\"p1x\":0.1", "\"p1x\":NaN"), false, "not readable JSON"},
        {"wrong member kind", replaced("\"show_sticker\":[", "\"show_sticker\":7,\"x\":["), true, "is not a list"},
        {"colour as text", replaced("\"body_color\":[0.0,0.5,1.0]", "\"body_color\":\"red\""), true, "body_color"},
        {"huge number", replaced("\"p1x\":0.1", "\"p1x\":1e300"), true, "hair_all"},
        {"huge index", replaced("\"show_blanket\":3", "\"show_blanket\":1e12"), true, "show_blanket"},
        {"string index", replaced("\"show_saddle\":0", "\"show_saddle\":\"0\""), true, "show_saddle"},
        {"deep nesting", deep, true, "hair_all"},
        {"too many records", manyDirt, true, "only the first 1000"},
        {"missing members", "{}", true, "has no \"hair_all\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::LogCapture log;
        const auto d = look::readLook(c.text, "doc");
        EXPECT_EQ(d.has_value(), c.readable);
        if (*c.log) {
            EXPECT_TRUE(log.contains(eng::LogLevel::Warning, c.log));
        }
    }

    // What a broken member leaves out does not take the others with it.
    const auto colour = look::readLook(replaced("\"body_color\":[0.0,0.5,1.0]", "\"body_color\":\"red\""), "doc");
    ASSERT_TRUE(colour);
    // Index 0 is body_color, the member that was broken; index 1 is the next colour in the text
    // and must still be there.
    EXPECT_FALSE(colour->colours[0]);
    EXPECT_TRUE(colour->colours[1]);
    EXPECT_EQ(colour->show_sticker, fullLook().show_sticker);
    EXPECT_EQ(colour->specialall, fullLook().specialall);
    const auto huge = look::readLook(replaced("\"p1x\":0.1", "\"p1x\":1e300"), "doc");
    ASSERT_TRUE(huge && huge->hair_all);
    EXPECT_TRUE(huge->hair_all->empty()) << "the strand with an unreadable control is left out";
    const auto nested = look::readLook(deep, "doc");
    ASSERT_TRUE(nested);
    // The member that follows the deep nest was reached and read.
    EXPECT_EQ(nested->show_saddle, 2);
    const auto many = look::readLook(manyDirt, "doc");
    ASSERT_TRUE(many && many->dirt_hair);
    // The list is cut at the limit and not dropped: 5000 records leave the first 1000, the number
    // named in the warning.
    EXPECT_EQ(many->dirt_hair->size(), look::kMaxRecords);
}

// A style file is an object holding hair_all. The body colour list is a bare array whose records
// have no hairtexture_state. readStrands takes either without being told which it gets.
TEST(LookStyleFiles, StyleFileAndBodyColourListKeepTheirOwnFormsAndReadBack) {
    look::StrandRecord s;
    s.hairname = "SPORTY_Tail_01a";
    s.p1x = 0.8f;
    s.hairlength = 0.5f;
    s.hairscalex = 0.6f;
    s.hairtexture_num = 1;
    s.hairtexture_state = 2;
    s.hair_color = {{0.8f, 0.2f, 0.2f}};
    const std::string style = look::writeStrands({s}, look::StrandForm::StyleFile);
    const std::string list = look::writeStrands({s}, look::StrandForm::BodyColorList);
    EXPECT_EQ(style.rfind("{\"hair_all\":[{\"hairname\":\"SPORTY_Tail_01a\",\"p1x\":0.8,", 0), 0u) << style;
    // The strand's state follows its texture number here; the list, checked below, has to lack it.
    EXPECT_NE(style.find("\"hairscalex\":0.6,\"hairtexture_num\":1,\"hairtexture_state\":2,"), std::string::npos);
    EXPECT_NE(style.find("\"hair_color\":[[0.8,0.2,0.2]]"), std::string::npos);
    EXPECT_EQ(list.rfind("[{\"hairname\"", 0), 0u) << list;
    EXPECT_EQ(list.find("hairtexture_state"), std::string::npos);

    const auto fromStyle = look::readStrands(style, "style");
    ASSERT_TRUE(fromStyle && fromStyle->size() == 1u);
    EXPECT_EQ(fromStyle->front(), s);
    const auto fromList = look::readStrands(list, "list");
    ASSERT_TRUE(fromList && fromList->size() == 1u);
    // hasState tells a missing state from a state of 0, so code that applies the list can leave
    // the strand's own state alone.
    EXPECT_FALSE(fromList->front().hasState);
    EXPECT_EQ(fromList->front().p1x, 0.8f);
    // A whole look document is a style file too: its strands are taken, the rest ignored.
    const auto fromLook = look::readStrands(look::writeLook(fullLook()), "look");
    ASSERT_TRUE(fromLook);
    // The look writes its control points in double form, yet the strands come back equal, so
    // readStrands does not depend on the number form.
    EXPECT_EQ(*fromLook, *fullLook().hair_all);
}

} // namespace

namespace {

// Names are free text, so quotes, backslashes and control characters must be escaped. A raw line
// feed would also break the rule that a document is one line.
TEST(LookWriter, NamesAreEscapedSoTheDocumentStaysReadable) {
    LookDocument d;
    d.dirt_hair = std::vector<std::string>{"plain", "quote\" back\\slash", "line\nbreak\ttab\r", "bell\x01"};
    const std::string text = look::writeLook(d);
    // Seen without the C++ escapes, the text searched for is "quote\" back\\slash".
    EXPECT_NE(text.find("\"quote\\\" back\\\\slash\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"bell\\u0001\""), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
    const auto back = look::readLook(text, "test");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dirt_hair, d.dirt_hair);
    // Text in UTF-8 is kept; a byte outside ASCII that is no UTF-8 is read as its Latin-1 character.
    // Either way a second round writes the same text (a name once came back longer on every round).
    struct NameCase {
        // name is what the record holds before writing; readBack is what every later reading must
        // give.
        std::string name, readBack;
    };
    // The lone byte e9 becomes c3 a9, the UTF-8 form of the same character. "cut" ends in a
    // three-byte character that lacks its last byte, so its two bytes are converted one by one: e3
    // to c3 a3 and 83 to c2 83. The complete three-byte characters in the second case pass
    // unchanged.
    const NameCase names[] = {
        {"caf\xe9", "caf\xc3\xa9"},
        {"caf\xc3\xa9 \xe3\x83\x9d\xe3\x83\x8b\xe3\x83\xbc", "caf\xc3\xa9 \xe3\x83\x9d\xe3\x83\x8b\xe3\x83\xbc"},
        {"\xff\xff:\xc7", "\xc3\xbf\xc3\xbf:\xc3\x87"},
        {"cut \xe3\x83", "cut \xc3\xa3\xc2\x83"},
        {"del\x7f", "del\x7f"}};
    for (const NameCase& c : names) {
        SCOPED_TRACE(c.readBack);
        d.dirt_hair = std::vector<std::string>{c.name};
        // The first round may change the name, since a stray byte is turned into UTF-8. From then
        // on the name is valid, so the second and third texts must match.
        const std::string first = look::writeLook(d);
        const auto once = look::readLook(first, "test");
        ASSERT_TRUE(once && once->dirt_hair);
        EXPECT_EQ(once->dirt_hair->front(), c.readBack);
        const std::string second = look::writeLook(*once);
        const auto twice = look::readLook(second, "test");
        ASSERT_TRUE(twice && twice->dirt_hair);
        EXPECT_EQ(twice->dirt_hair->front(), c.readBack);
        EXPECT_EQ(look::writeLook(*twice), second);
    }
}

} // namespace

namespace {

// A part the scene does not have is written as "[0,0,0]"; it must read back as absent (and so write
// the same mark again), while a black part written in double form stays black.
TEST(LookReader, TheAbsentColourMarkReadsBackAsAbsentAndBlackStaysBlack) {
    // Only the first colour is set, so one document holds a real black part and absent ones.
    LookDocument d;
    d.colours[0] = look::Rgb{0, 0, 0};
    const std::string first = look::writeLook(d);
    // The decimal point is all that separates the two: 0.0 is a black part and 0 is the absent
    // mark. A writer that shortened 0.0 to 0 would make black parts vanish on the next reading.
    EXPECT_NE(first.find("\"body_color\":[0.0,0.0,0.0]"), std::string::npos) << first;
    EXPECT_NE(first.find("\"bodywhite_color\":[0,0,0]"), std::string::npos) << first;
    const auto back = look::readLook(first, "test");
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->colours[0].has_value());
    EXPECT_FALSE(back->colours[1].has_value());
    // Writing the result again must give both forms back, so a look can be loaded and saved
    // repeatedly without its black parts turning absent.
    EXPECT_EQ(look::writeLook(*back), first);
}

} // namespace

namespace {

// The writer's text is the document format: these files were written by the writer before its
// speed-ups, and every later writer must give the same bytes. The busiest look (the benchmark's) is
// read and written again; the awkward one is written from its records. A mismatch leaves the text the
// writer gave in the test output folder.
std::string goldenText(const std::string& name) {
    // Binary mode keeps the line ends as they are stored, which a comparison by bytes needs. A
    // file that cannot be opened gives an empty string and no error, so the test checks for that
    // itself.
    std::ifstream in(std::filesystem::path(MS_SOURCE_DIR) / "tests/game/persistence/golden" / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void keepWrittenText(const std::string& name, const std::string& text) {
    // Without MS_TEST_OUTPUT the folder is made under the current working directory.
    const char* dir = std::getenv("MS_TEST_OUTPUT");
    const std::filesystem::path folder = std::filesystem::path(dir ? dir : ".") / "look-golden";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << text;
}

// fullLook() with names to escape, numbers at the ends of single precision and a non-finite value.
LookDocument awkwardLook() {
    LookDocument d = fullLook();
    // The strand is a copy, so changing it leaves the first strand of fullLook() as it was.
    look::StrandRecord s = d.hair_all->front();
    s.hairname = "caf\xe9 \"quoted\" back\\slash\ttab";
    s.p1x = 3.4028235e38f;
    s.p1y = 1.17549435e-38f;
    // 1e-45f rounds to the smallest float above zero, about 1.4e-45. The 16777216 below is 2 to
    // the power 24, after which a float can no longer hold every whole number.
    s.p2x = 1e-45f;
    s.p2y = -2.5e-06f;
    s.p3x = 1e20f;
    s.p3y = 16777216.0f;
    s.hairlength = 1.0f;
    s.hairscalex = 1.0f;
    // Black stands at the start and again twice in a row at the end, around a colour with tiny
    // values of both signs.
    s.hair_color = {{0, 0, 0}, {1e-05f, -1e-05f, 0.33333334f}, {0, 0, 0}, {0, 0, 0}};
    d.hair_all->push_back(s);
    // A strand left at its default values, to pin down how an untouched record is written.
    d.hair_all->push_back(look::StrandRecord{});
    d.show_sticker->push_back({"E_STICKERSGLITTERS7", "", -0.0f, {1, 2, 3}, {-0.0f, 90, 359.99997f}, {1, 0, 1}});
    d.show_sticker->push_back({"E_STICKERSGLITTERS1", "\xe3\x83\x9d", 1e-30f, {}, {}, {1, 0, 1}});
    // The NaN scale has to come out as a zero, so this record also sets off the non-finite
    // warning.
    d.show_shampoo->push_back({"shampoo1", "bell\x01", -7, std::numeric_limits<float>::quiet_NaN(), {}, {}});
    d.dirt_hair->push_back("del\x7f");
    // An absent colour lies right before a black one, so both zero forms stand side by side in the
    // golden text.
    d.colours[3].reset();
    d.colours[4] = look::Rgb{0, 0, 0};
    d.show_saddle.reset();
    return d;
}

// The busiest texts are read and then written, so a difference can come from the reader as well as
// the writer. The awkward ones are built in code and test the writer alone.
TEST(LookWriter, WritesTheSameBytesAsTheWriterBeforeItsSpeedUps) {
    const std::string busiest = goldenText("busiest_look.txt");
    const std::string busiestStyle = goldenText("busiest_style.txt");
    const std::string busiestList = goldenText("busiest_body_colours.txt");
    ASSERT_GT(busiest.size(), 80000u) << "the golden files are missing";
    // The three files are read by two functions: readLook for the whole look, readStrands for the
    // style and the list, whose outer forms differ.
    const auto busiestLook = look::readLook(busiest, "busiest");
    ASSERT_TRUE(busiestLook && busiestLook->hair_all);
    const auto busiestStrands = look::readStrands(busiestStyle, "busiest style");
    const auto busiestListStrands = look::readStrands(busiestList, "busiest body colours");
    ASSERT_TRUE(busiestStrands && busiestListStrands);
    const LookDocument awkward = awkwardLook();
    const eng::LogCapture log; // the awkward look's NaN is reported
    struct Case {
        const char* golden;
        std::string written;
    };
    const Case cases[] = {
        {"busiest_look.txt", look::writeLook(*busiestLook)},
        {"busiest_style.txt", look::writeStrands(*busiestStrands, look::StrandForm::StyleFile)},
        {"busiest_body_colours.txt", look::writeStrands(*busiestListStrands, look::StrandForm::BodyColorList)},
        {"awkward_look.txt", look::writeLook(awkward)},
        {"awkward_style.txt", look::writeStrands(*awkward.hair_all, look::StrandForm::StyleFile)},
        {"awkward_body_colours.txt", look::writeStrands(*awkward.hair_all, look::StrandForm::BodyColorList)},
    };
    for (const Case& c : cases) {
        // Golden files are read by name for each case, and an empty one fails here, which also
        // covers the awkward files that the size check above does not.
        const std::string expected = goldenText(c.golden);
        EXPECT_FALSE(expected.empty()) << c.golden;
        // A plain comparison keeps a text of more than 80,000 bytes out of the failure message;
        // the written text goes to a file of the same name, ready to be compared with the golden
        // one.
        if (c.written != expected) {
            keepWrittenText(c.golden, c.written);
            ADD_FAILURE() << c.golden << " differs; the writer's text is in the test output's look-golden folder";
        }
    }
    // The look document's strands are a style file in the look's own number forms.
    EXPECT_EQ(look::writeStrands(*busiestLook->hair_all, look::StrandForm::Look),
              busiest.substr(0, busiest.find(",\"Hair_Hide\"")) + "}\n");
}

} // namespace
