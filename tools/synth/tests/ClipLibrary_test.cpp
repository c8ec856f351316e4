/*
 * Pins the name table of the standard clip library without rendering any sound. Each binding links
 * a section, a component and a name to a clip id, and the helpers below search that table by
 * section and component. Resource paths have an empty component, while fields and keys are grouped
 * by the player that owns them. The central check looks up a key and its field separately and
 * demands the same clip id from both. The last test turns to the clip specs and compares their
 * loop flags and length limits with what playback needs.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/synth/ClipLibrary.h"

namespace {

using synth::Binding;
using synth::ClipLibrary;

// Built on the first call and shared by the tests in this program. It is const, so no test can
// change what a later one sees, and references into it stay valid until the program ends.
const ClipLibrary& library() {
    static const ClipLibrary lib = ClipLibrary::standard();
    return lib;
}

// Clip id bound to a name, or "" when the name is not bound.
std::string clipOf(const std::string& section, const std::string& component, const std::string& name) {
    // A linear search in which the first match wins. Since an unbound name gives "", two unbound
    // names compare equal, so a caller that compares two lookups must also check that one of them
    // is not empty.
    for (const Binding& b : library().bindings()) {
        if (b.section == section && b.component == component && b.name == name) {
            return b.clipId;
        }
    }
    return "";
}

// Returns the names in binding order and keeps repeats. Comparing the result with a list therefore
// pins the order and the number of bindings as well as their spelling.
std::vector<std::string> namesOf(const std::string& section, const std::string& component) {
    std::vector<std::string> out;
    for (const Binding& b : library().bindings()) {
        if (b.section == section && b.component == component) {
            out.push_back(b.name);
        }
    }
    return out;
}

// Both ends are included: stem "m_acScissorSnip" with 2 and 5 gives four names, ending in 2, 3, 4
// and 5. If first is greater than last the result is empty.
std::vector<std::string> numbered(const std::string& stem, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) {
        out.push_back(stem + std::to_string(i));
    }
    return out;
}

// Appends the parts in the order given, so literal lists and numbered() runs can be mixed while
// the result still follows the binding order.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// Comparing with an empty vector, rather than asking whether the result is empty, makes a failure
// print the problems themselves.
TEST(ClipLibrary, HasNoDuplicateIdsOrDanglingBindings) { EXPECT_EQ(library().problems(), std::vector<std::string>{}); }

TEST(ClipLibrary, EveryClipIsUsedByTheGame) {
    // Ids are gathered into a set first, because several names may share one clip and a single use
    // is enough. The loop over the clips then looks for ids that no binding mentioned.
    std::set<std::string> used;
    for (const Binding& b : library().bindings()) {
        used.insert(b.clipId);
    }
    for (const auto& c : library().clips()) {
        EXPECT_TRUE(used.count(c.id)) << c.id << " is rendered but nothing refers to it";
    }
}

TEST(ClipLibrary, BindsEverySoundResourcePath) {
    // The order counts here, since the whole vector is compared. A new resource path has to be
    // added at the position where the library binds it.
    const std::vector<std::string> paths = {"audiousingtools/6e_SCISSORsnip5",
                                            "audiousingtools/7a_SHAVERloopRUNNING",
                                            "audiousingtools/7b_SHAVERloopCUTTING",
                                            "audiousingtools/8_HAIRgrow",
                                            "audiousingtools/9_CURLINGhair",
                                            "audiousingtools/10_STRAIGHTENINGhair",
                                            "audiousingtools/11_Braiding",
                                            "audiousingtools/12_RUBBERcaps",
                                            "audiousingtools/13_BODYcolourSpray",
                                            "audiousingtools/14_HAIRcolourSpray",
                                            "audiousingtools/16_HOOFpaint",
                                            "audioloop/00_SHOWERING-intro",
                                            "audioloop/00_SHOWERINGloop_5secs",
                                            "audioloop/00_SHOWERING-outro",
                                            "audioloop/4b_HAIRDRYER_LOOPin-yes",
                                            "audioloop/4b_HAIRDRYER_5secLOOPED",
                                            "audioloop/4b_HAIRDRYER_LOOPout-yes",
                                            "audiobackground/CIRCUS_SniffinCarouselGlue_55seconds",
                                            "audiobackground/STEPPES_NaughtySteppe_34seconds",
                                            "audiobackground/DESERT_PonySaloonBrawl_59seconds",
                                            "audiobackground/SPORT_PonyLegWaxing_58seconds",
                                            "audiobackground/CAROUSEL_CarouselGlueORGAN_55seconds",
                                            "audiobackground/MENU_MeadowWaltz",
                                            "audiofilm/ManeStreet_logo_jingle",
                                            "gallery/Gallery_Delete",
                                            "gallery/Gallery_Open"};
    EXPECT_EQ(namesOf("resources", ""), paths);
}

TEST(ClipLibrary, BindsEveryClipFieldOfTheToolPlayers) {
    // These 27 names must appear in binding order. The number matches the 27 TapSound keys counted
    // in the next test.
    const std::vector<std::string> tap = {"m_acToolSponge",
                                          "m_acToolSoapDispenser",
                                          "m_acToolHandBrush",
                                          "m_acToolHairDryer",
                                          "m_acToolComb",
                                          "m_acToolScissor",
                                          "m_acToolShaver",
                                          "m_acToolHairGrow",
                                          "m_acToolHairCurlers",
                                          "m_acToolStraighteners",
                                          "m_acToolBraids",
                                          "m_acToolKnot",
                                          "m_acToolBodyColour",
                                          "m_acToolHairSprayColour",
                                          "m_acToolRoundSticker",
                                          "m_acToolDismondsSticker",
                                          "m_acToolTrianglesSticker",
                                          "m_acToolStarSticker",
                                          "m_acToolDropSticker",
                                          "m_acToolHeartSticker",
                                          "m_acToolSparklySticker",
                                          "m_acToolSaddle",
                                          "m_acToolBlanket",
                                          "m_acToolBridle",
                                          "m_acToolRosette",
                                          "m_acToolLegTape",
                                          "m_acTapCommon"};
    EXPECT_EQ(namesOf("fields", "TapSound"), tap);

    // The parts add up to 43 names: 6 + 4 + 3 + 4 + 4 + 5 + 4 + 8 + 5. That is three more than the
    // 40 ToolAudio keys, so the two sections are not meant to be the same size. The scissor
    // numbers start at 2, not 1.
    const std::vector<std::string> tool =
        join({{"m_acBlowHigh", "m_acBlowLow", "m_acShower", "m_acSprayHair", "m_acSponge", "m_acSoapLoop"},
              numbered("m_acBrushStroke", 1, 4),
              numbered("m_acComb", 1, 3),
              numbered("m_acScissorSnip", 2, 5),
              {"m_acBodySpray", "m_acHairSpray", "m_acSpotSpray", "m_acHoofPaint"},
              numbered("m_acSaddle", 1, 5),
              numbered("m_acBlanket", 1, 4),
              numbered("m_acBridle", 1, 8),
              numbered("m_acRosette", 1, 5)});
    EXPECT_EQ(namesOf("fields", "ToolAudio"), tool);
    // Both players must offer the same three field names in the same order. The component is added
    // to the message because the loop would otherwise hide which of the two failed.
    for (const char* c : {"ShowerAudio", "WindyAudioPlay"}) {
        EXPECT_EQ(namesOf("fields", c), (std::vector<std::string>{"Intro", "Loop", "Outro"})) << c;
    }
    EXPECT_EQ(namesOf("fields", "Audiobackground"),
              (std::vector<std::string>{"sportaudio", "circusaudio", "desertaudio", "steppesaudio", "carouselaudio"}));
    // Asks just that the field is bound to something; the clip id itself is not pinned here.
    EXPECT_NE(clipOf("fields", "DirtyHide", "sparkelaudio"), "");
}

TEST(ClipLibrary, ToolKeysReachTheirClipFields) {
    // One row names a key and the field that must lead to the same clip. The id is left out on
    // purpose, so a clip can be renamed without touching the table.
    struct Case {
        const char* component;
        const char* key;
        const char* field;
    };
    // Names are compared character by character, so the spellings must stay exactly as the library
    // has them. In the three-digit keys the last digit is a variant counted from 0: 130 is brush
    // stroke 1 and 637 is bridle 8. The scissors are the exception, because their fields start at
    // 2: 220 is snip 2 and 223 is snip 5.
    const Case cases[] = {
        {"TapSound", "A_CLEAN_SpongeIcon", "m_acToolSponge"},
        {"TapSound", "C_HAIRSTYLE_StaraightIronIcon", "m_acToolStraighteners"},
        {"TapSound", "D3_COLOURLAB_SprayBodyIcon", "m_acToolBodyColour"},
        {"TapSound", "D1_COLOURLAB_SprayBodyIconhair", "m_acToolHairSprayColour"},
        {"TapSound", "E_STICKERSGLITTERS_Flat1pIcon", "m_acToolRoundSticker"},
        {"TapSound", "E_STICKERSGLITTERS_Flat6pIcon", "m_acToolHeartSticker"},
        {"TapSound", "E_STICKERSGLITTERS_Flat7pIcon", "m_acToolSparklySticker"},
        {"TapSound", "group5", "m_acToolLegTape"},
        {"TapSound", "Headstall", "m_acToolBridle"},
        {"TapSound", "group4", "m_acToolRosette"},
        {"TapSound", "photobooth", "m_acTapCommon"},
        {"ToolAudio", "100", "m_acShower"},
        {"ToolAudio", "11", "m_acSponge"},
        {"ToolAudio", "12", "m_acSoapLoop"},
        {"ToolAudio", "130", "m_acBrushStroke1"},
        {"ToolAudio", "133", "m_acBrushStroke4"},
        {"ToolAudio", "212", "m_acComb3"},
        {"ToolAudio", "220", "m_acScissorSnip2"},
        {"ToolAudio", "223", "m_acScissorSnip5"},
        {"ToolAudio", "41", "m_acHairSpray"},
        {"ToolAudio", "42", "m_acSpotSpray"},
        {"ToolAudio", "43", "m_acBodySpray"},
        {"ToolAudio", "44", "m_acHoofPaint"},
        {"ToolAudio", "614", "m_acSaddle5"},
        {"ToolAudio", "623", "m_acBlanket4"},
        {"ToolAudio", "637", "m_acBridle8"},
        {"ToolAudio", "644", "m_acRosette5"},
    };
    for (const Case& c : cases) {
        const std::string viaKey = clipOf("keys", c.component, c.key);
        // Needed before the comparison below: if key and field were both unbound, both lookups
        // would give "" and the row would pass. Neither check stops the loop, so one run reports
        // all the rows that are wrong.
        EXPECT_NE(viaKey, "") << c.component << " " << c.key;
        EXPECT_EQ(viaKey, clipOf("fields", c.component, c.field)) << c.component << " " << c.key;
    }
    // The rows above are samples. The two totals catch a key that was added or dropped without
    // being named there.
    EXPECT_EQ(namesOf("keys", "TapSound").size(), 27u);
    // 100, 11, 12, four brush, three comb, four snip, 41 to 44, and 5 + 4 + 8 + 5 accessory variants.
    EXPECT_EQ(namesOf("keys", "ToolAudio").size(), 40u);
    EXPECT_EQ(clipOf("keys", "ToolAudio", "51"), "") << "sticker numbers play nothing";
    // Lookups compare whole names, so "13" must not be found through "130" to "133".
    EXPECT_EQ(clipOf("keys", "ToolAudio", "13"), "") << "the brush key is always completed by its variant digit";
}

TEST(ClipLibrary, VoiceTablesHaveEveryKey) {
    // Number of keys for each voice. The tables differ in size, so a key present for one pony
    // cannot be assumed for another.
    const std::map<std::string, std::size_t> counts = {
        {"GirlyAudio", 25}, {"SportyAudio", 23}, {"NerdAudio", 23}, {"KidAudio", 25}, {"HaflingerAudio", 20}};
    for (const auto& [component, count] : counts) {
        EXPECT_EQ(namesOf("keys", component).size(), count) << component;
    }
    struct Case {
        const char* component;
        const char* key;
        const char* field;
    };
    // Mostly rows where the field cannot be guessed from the key. C03 leads to m_acGeneric0 in one
    // table and to m_acGeneric1 in another, and TransitionDefaultToDryer reaches a differently
    // spelled field for HaflingerAudio than for NerdAudio and KidAudio.
    const Case cases[] = {
        {"GirlyAudio", "C03", "m_acGeneric0"},
        {"GirlyAudio", "C04", "m_acGeneric00"},
        {"GirlyAudio", "C16", "m_acTransitionDefaultDryer"},
        {"GirlyAudio", "C21", "m_acSpecific5"},
        {"GirlyAudio", "D01", "m_actapDance"},
        {"GirlyAudio", "E02", "m_acBackToDefault"},
        {"SportyAudio", "C03", "m_acGeneric1"},
        {"SportyAudio", "C04", "m_acSighAndsSmile"},
        {"SportyAudio", "C09", "m_acLaugh"},
        {"SportyAudio", "C16", "m_acTransitionDefauleleToDryer"},
        {"SportyAudio", "D01", "m_acRodeo"},
        {"SportyAudio", "B01", "m_acScratching"},
        {"NerdAudio", "HummingSmiling", "m_acHumming"},
        {"NerdAudio", "LookAndListen", "m_acLookListen"},
        {"NerdAudio", "TransitionDefaultToDryer", "m_acTransitionDefaultToHairDryer"},
        {"NerdAudio", "C1", "m_acC1"},
        {"NerdAudio", "Knock", "m_acKnock"},
        {"KidAudio", "Rope1", "m_acSkippingRope1"},
        {"KidAudio", "Rope2", "m_acSkippingRope2"},
        {"KidAudio", "TransitionDefaultToDryer", "m_acTransitionDefaultToHairDryer"},
        {"KidAudio", "TrotAndBreatheHard", "m_acTrotAndBreatheHard"},
        {"HaflingerAudio", "TransitionDefaultToDryer", "m_acTransitionToDefaultToHairDryer"},
        {"HaflingerAudio", "LookingForTheMoth", "m_acLookingForTheMoth"},
        {"HaflingerAudio", "Sit", "m_acSit"},
    };
    for (const Case& c : cases) {
        const std::string viaKey = clipOf("keys", c.component, c.key);
        // As with the tool keys, an unbound key must fail here, or it would match an unbound
        // field.
        EXPECT_NE(viaKey, "") << c.component << " " << c.key;
        EXPECT_EQ(viaKey, clipOf("fields", c.component, c.field)) << c.component << " " << c.key;
    }
    EXPECT_EQ(clipOf("keys", "KidAudio", "StartAnim"), "") << "the start clip has no key";
    // An empty result is the expected one: this field must stay without a clip.
    EXPECT_EQ(clipOf("fields", "GirlyAudio", "m_acTemp"), "");
}

TEST(ClipLibrary, EachPonyHasItsOwnClips) {
    // The same key in two tables must not share one clip: every pony speaks with its own voice.
    EXPECT_NE(clipOf("keys", "GirlyAudio", "C09"), clipOf("keys", "SportyAudio", "C09"));
    // Giggle is a key in all three of these tables, which makes it a good probe for tables that
    // were copied from one another. Two unbound names would also fail, since both would give "".
    EXPECT_NE(clipOf("keys", "NerdAudio", "Giggle"), clipOf("keys", "KidAudio", "Giggle"));
    EXPECT_NE(clipOf("keys", "KidAudio", "Giggle"), clipOf("keys", "HaflingerAudio", "Giggle"));
}

TEST(ClipLibrary, LoopsAndBackgroundsHaveTheirLengths) {
    for (const auto& c : library().clips()) {
        // Calling rfind with position 0 can match just at the start of the string, so this is a
        // test for the prefix.
        if (c.id.rfind("audiobackground/", 0) == 0) {
            EXPECT_TRUE(c.loop) << c.id;
            // The allowed range is 30 to 60 seconds with a tenth of a second of slack at either
            // end. These are limits from the spec; the length of the rendered audio is measured
            // elsewhere.
            EXPECT_GE(c.minSeconds, 29.9f) << c.id;
            EXPECT_LE(c.maxSeconds, 60.1f) << c.id;
        }
    }
    for (const char* id : {"audioloop/00_SHOWERINGloop_5secs", "audioloop/4b_HAIRDRYER_5secLOOPED"}) {
        const auto* c = library().find(id);
        // find() gives a pointer, and a null one must end the test here because the next lines
        // read through it.
        ASSERT_NE(c, nullptr) << id;
        EXPECT_TRUE(c->loop);
        // The clip names promise 5 seconds, and the lower limit may stray from that by no more
        // than 0.02 s.
        EXPECT_NEAR(c->minSeconds, 5.0f, 0.02f);
    }
    // The players destroy these objects after fixed times; the sounds must be done by then.
    const std::map<std::string, float> lifetimes = {
        {"audioloop/00_SHOWERING-intro", 3.0f},       {"audioloop/4b_HAIRDRYER_LOOPin-yes", 3.0f},
        {"audioloop/00_SHOWERING-outro", 5.0f},       {"audioloop/4b_HAIRDRYER_LOOPout-yes", 5.0f},
        {"audiousingtools/8_HAIRgrow", 2.0f},         {"audiousingtools/6e_SCISSORsnip5", 2.0f},
        {"audiousingtools/13_BODYcolourSpray", 2.0f}, {"sparkle/Sparkle", 3.1f}};
    for (const auto& [id, life] : lifetimes) {
        // The table mixes resource paths with plain clip ids. A path that is bound is translated
        // to its clip id; "sparkle/Sparkle" is not among the resource paths, so its lookup gives
        // "" and the text is used as the id itself.
        const auto* c = library().find(clipOf("resources", "", id).empty() ? id : clipOf("resources", "", id));
        ASSERT_NE(c, nullptr) << id;
        // Compares the longest length the spec allows, so any render that keeps to its spec ends
        // before the object is destroyed.
        EXPECT_LE(c->maxSeconds, life) << id;
    }
}

} // namespace
