/*
 * Tests the sound library against the real files on disk: the clips named by the manifest are
 * registered, loaded and measured for length and level, and the players' fields and maps are
 * compared with the manifest's keys. The Vorbis decoder is registered once for the whole suite,
 * then each test registers the clips and after them the sound objects. Resources is shared state
 * outside the fixture, so it is emptied after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/SoundAssets.h"
#include "content/play/PlayHooks.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/vorbis/VorbisDecoder.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/animation_audio/TapSound.h"
#include "game/animation_audio/ToolAudio.h"
#include "game/core/SceneNames.h"

namespace {

// The macro has to be a string literal, since it is joined with the rest of the path at compile
// time.
const std::filesystem::path kManifest = MS_ASSETS_DIR "/sounds/manifest.json";

// Every sound object the tool, loop and booth players create by path.
const char* const kResourcePaths[] = {
    "audiousingtools/6e_SCISSORsnip5",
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
};

using TapField = eng::Ref<eng::AudioClip> TapSound::*;
using ToolField = eng::Ref<eng::AudioClip> ToolAudio::*;
// Makes the label and the member pointer from one token, so they cannot drift apart: F(TapSound,
// m_acToolComb) becomes the pair "m_acToolComb" and &TapSound::m_acToolComb.
#define F(T, f)                                                                                                        \
    std::pair<const char*, eng::Ref<eng::AudioClip> T::*> { #f, &T::f }
// Written by hand, so a clip field added to TapSound is only checked once it has a row here.
const std::pair<const char*, TapField> kTapFields[] = {
    F(TapSound, m_acToolSponge),
    F(TapSound, m_acToolSoapDispenser),
    F(TapSound, m_acToolHandBrush),
    F(TapSound, m_acToolHairDryer),
    F(TapSound, m_acToolComb),
    F(TapSound, m_acToolScissor),
    F(TapSound, m_acToolShaver),
    F(TapSound, m_acToolHairGrow),
    F(TapSound, m_acToolHairCurlers),
    F(TapSound, m_acToolStraighteners),
    F(TapSound, m_acToolBraids),
    F(TapSound, m_acToolKnot),
    F(TapSound, m_acToolBodyColour),
    F(TapSound, m_acToolHairSprayColour),
    F(TapSound, m_acToolRoundSticker),
    F(TapSound, m_acToolDismondsSticker),
    F(TapSound, m_acToolTrianglesSticker),
    F(TapSound, m_acToolStarSticker),
    F(TapSound, m_acToolDropSticker),
    F(TapSound, m_acToolHeartSticker),
    F(TapSound, m_acToolSparklySticker),
    F(TapSound, m_acToolSaddle),
    F(TapSound, m_acToolBlanket),
    F(TapSound, m_acToolBridle),
    F(TapSound, m_acToolRosette),
    F(TapSound, m_acToolLegTape),
    F(TapSound, m_acTapCommon),
};
// m_acTemp is a spare field that nothing plays, so it has no sound.
const std::pair<const char*, ToolField> kToolFields[] = {
    F(ToolAudio, m_acBlowHigh),     F(ToolAudio, m_acBlowLow),      F(ToolAudio, m_acShower),
    F(ToolAudio, m_acSprayHair),    F(ToolAudio, m_acSponge),       F(ToolAudio, m_acSoapLoop),
    F(ToolAudio, m_acBrushStroke1), F(ToolAudio, m_acBrushStroke2), F(ToolAudio, m_acBrushStroke3),
    F(ToolAudio, m_acBrushStroke4), F(ToolAudio, m_acComb1),        F(ToolAudio, m_acComb2),
    F(ToolAudio, m_acComb3),        F(ToolAudio, m_acScissorSnip2), F(ToolAudio, m_acScissorSnip3),
    F(ToolAudio, m_acScissorSnip4), F(ToolAudio, m_acScissorSnip5), F(ToolAudio, m_acBodySpray),
    F(ToolAudio, m_acHairSpray),    F(ToolAudio, m_acSpotSpray),    F(ToolAudio, m_acHoofPaint),
    F(ToolAudio, m_acSaddle1),      F(ToolAudio, m_acSaddle2),      F(ToolAudio, m_acSaddle3),
    F(ToolAudio, m_acSaddle4),      F(ToolAudio, m_acSaddle5),      F(ToolAudio, m_acBlanket1),
    F(ToolAudio, m_acBlanket2),     F(ToolAudio, m_acBlanket3),     F(ToolAudio, m_acBlanket4),
    F(ToolAudio, m_acBridle1),      F(ToolAudio, m_acBridle2),      F(ToolAudio, m_acBridle3),
    F(ToolAudio, m_acBridle4),      F(ToolAudio, m_acBridle5),      F(ToolAudio, m_acBridle6),
    F(ToolAudio, m_acBridle7),      F(ToolAudio, m_acBridle8),      F(ToolAudio, m_acRosette1),
    F(ToolAudio, m_acRosette2),     F(ToolAudio, m_acRosette3),     F(ToolAudio, m_acRosette4),
    F(ToolAudio, m_acRosette5),
};
#undef F

// Peak of a clip in dB below full scale; -inf for silence.
float peakDb(const eng::AudioClip& c) {
    // Starting from 0 means that an empty clip and an all-zero clip both end at minus infinity,
    // which fails the lower bound in expectAudible without a special case.
    float peak = 0;
    for (float s : c.data())
        peak = std::max(peak, std::fabs(s));
    // The factor is 20 because a peak is an amplitude: a peak of 0.5 gives about -6 dB.
    return 20.0f * std::log10(peak);
}

// Loudest 50 ms window's RMS, in dB: a clip that only clicks once is not a sound.
float loudestWindowDb(const eng::AudioClip& c) {
    // A twentieth of a second in samples, for example 2205 at 44100 Hz.
    const int window = std::max(1, c.sampleRate() / 20);
    double best = 0;
    // Windows overlap by half, so a short burst on the border of one window lies inside the next:
    // at 2205 samples they start at 0, 1102, 2204 and so on. A clip shorter than one window never
    // enters the loop and comes out as minus infinity.
    for (int start = 0; start + window <= c.samples(); start += window / 2) {
        double sum = 0;
        // Only channel 0 is measured. The squares are added up as doubles, so that thousands of
        // small terms do not lose precision.
        for (int i = start; i < start + window; ++i)
            sum += double(c.sample(i, 0)) * c.sample(i, 0);
        best = std::max(best, sum / window);
    }
    // The best value is a mean square and not its root, so the factor is 10 and no square root is
    // needed: a mean square of 0.001 gives -30 dB, exactly the limit in expectAudible.
    return 10.0f * static_cast<float>(std::log10(best));
}

// A clip worth hearing: there, longer than a blip, loud enough, and not clipped to full scale.
void expectAudible(const eng::Ref<eng::AudioClip>& c, const std::string& what) {
    // Protects the dereferences below. A fatal failure leaves only this helper, so the calling
    // test goes on with its next clip.
    ASSERT_TRUE(c) << what << " has no clip";
    EXPECT_GE(c->length(), 0.05f) << what;
    // As amplitudes, the two peak limits are about 0.25 and 0.94 of full scale.
    EXPECT_GT(peakDb(*c), -12.0f) << what;
    EXPECT_LT(peakDb(*c), -0.5f) << what << " is at full scale";
    EXPECT_GT(loudestWindowDb(*c), -30.0f) << what << " is nearly silent";
}

class SoundLibraryTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { eng::registerVorbisDecoder(); }
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing manifest
        // gives this one message instead of a failure for each clip.
        ASSERT_TRUE(std::filesystem::exists(kManifest)) << kManifest << " is missing: build the ms_sounds target first";
        ASSERT_TRUE(ms::content::registerSoundClips(kManifest));
        ms::content::registerSoundObjects();
        // The manifest is parsed a second time here, apart from the library's own reading, so the
        // tests compare the library's result with the raw JSON.
        std::ifstream in(kManifest);
        manifest = nlohmann::json::parse(in);
    }
    void TearDown() override { eng::Resources::clear(); }

    nlohmann::json manifest;
    eng::World world;
};

} // namespace

TEST_F(SoundLibraryTest, EveryResourcePathIsAnAudibleSoundObject) {
    for (const char* path : kResourcePaths) {
        SCOPED_TRACE(path);
        eng::Ref<eng::AudioClip> c = eng::Resources::load<eng::AudioClip>(path);
        expectAudible(c, path);

        // Takes the same path as the load above, which shows that one name serves both the bare
        // clip and the object that plays it.
        eng::Object* o = eng::Resources::instantiate(path);
        ASSERT_TRUE(o);
        auto* s = o->getComponent<eng::AudioSource>();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->clip(), c);
        EXPECT_TRUE(s->isPlaying()) << "a sound object plays when it is made";
        // Checked first because [] on a JSON object that is not const adds a missing key as null,
        // and reading that null as a bool would throw.
        ASSERT_TRUE(manifest["resources"].contains(path));
        EXPECT_EQ(s->loop(), manifest["resources"][path]["loop"].get<bool>()) << "loops repeat by themselves";
        // Removes the object before the next path, so that looping sounds do not pile up in the
        // world.
        eng::Object::destroy(o);
    }
    // Every listed path was found above, so an equal count means that the library has no sound
    // object that this list leaves out.
    EXPECT_EQ(ms::content::soundObjectSettings().size(), std::size(kResourcePaths));
}

TEST_F(SoundLibraryTest, EveryClipFieldOfThePlayersIsFilledWithAnAudibleClip) {
    // The scene's builder only runs on loadScene, so the players and their clips do not exist
    // before the next line.
    world.registerScene("play", [] { ms::content::attachPlayAudio(1); });
    world.loadScene("play");
    auto* tap = eng::Object::find(names::goTabSound)->getComponent<TapSound>();
    auto* tool = eng::Object::find(names::goToolAudio)->getComponent<ToolAudio>();
    ASSERT_TRUE(tap && tool);

    for (const auto& [name, field] : kTapFields)
        expectAudible(tap->*field, std::string("TapSound.") + name);
    for (const auto& [name, field] : kToolFields)
        expectAudible(tool->*field, std::string("ToolAudio.") + name);

    // The players' maps agree with the names the library gives its clips.
    for (const auto& [key, entry] : manifest["keys"]["TapSound"].items()) {
        // Looking with count first keeps the map unchanged; [] would insert a missing key and
        // spoil the size comparison at the end.
        ASSERT_TRUE(tap->m_mapToolSelect.count(key)) << key;
        EXPECT_EQ(tap->m_mapToolSelect[key],
                  eng::Resources::load<eng::AudioClip>(ms::content::soundKeyPath("TapSound", key)))
            << key;
    }
    for (const auto& [key, entry] : manifest["keys"]["ToolAudio"].items()) {
        ASSERT_TRUE(tool->m_mapAnAu.count(key)) << key;
        EXPECT_EQ(tool->m_mapAnAu[key],
                  eng::Resources::load<eng::AudioClip>(ms::content::soundKeyPath("ToolAudio", key)))
            << key;
    }
    // The manifest's keys were all found in the maps, so equal sizes rule out map keys that the
    // manifest does not know.
    EXPECT_EQ(tap->m_mapToolSelect.size(), manifest["keys"]["TapSound"].size());
    EXPECT_EQ(tool->m_mapAnAu.size(), manifest["keys"]["ToolAudio"].size());
}

TEST_F(SoundLibraryTest, RotatingVariantsAreDifferentSounds) {
    // Each row is a set of fields that vary one action, and fields are only compared within their
    // row.
    const std::vector<std::vector<const char*>> families = {
        {"m_acBrushStroke1", "m_acBrushStroke2", "m_acBrushStroke3", "m_acBrushStroke4"},
        {"m_acComb1", "m_acComb2", "m_acComb3"},
        {"m_acSaddle1", "m_acSaddle2", "m_acSaddle3", "m_acSaddle4", "m_acSaddle5"},
        {"m_acBlanket1", "m_acBlanket2", "m_acBlanket3", "m_acBlanket4"},
        {"m_acBridle1", "m_acBridle2", "m_acBridle3", "m_acBridle4", "m_acBridle5", "m_acBridle6", "m_acBridle7",
         "m_acBridle8"},
        {"m_acRosette1", "m_acRosette2", "m_acRosette3", "m_acRosette4", "m_acRosette5"},
    };
    for (const auto& family : families) {
        // Starting j after i takes each pair once: four brush strokes give 6 comparisons and eight
        // bridle sounds give 28.
        for (std::size_t i = 0; i < family.size(); ++i)
            for (std::size_t j = i + 1; j < family.size(); ++j) {
                auto a = ms::content::soundFieldClip("ToolAudio", family[i]);
                auto b = ms::content::soundFieldClip("ToolAudio", family[j]);
                ASSERT_TRUE(a && b);
                // Compares the sample data and not the clip objects, so one recording registered
                // under two names would be caught.
                EXPECT_NE(a->data(), b->data()) << family[i] << " and " << family[j] << " sound the same";
            }
    }
}

TEST_F(SoundLibraryTest, BrokenManifestIsRefusedWithOneLine) {
    const std::filesystem::path bad = std::filesystem::path(MS_BINARY_DIR) / "test-output" / "bad-sound-manifest.json";
    std::filesystem::create_directories(bad.parent_path());
    // The array is never closed, so parsing fails. The temporary stream is destroyed at the end of
    // the statement, which writes and closes the file before it is read below.
    std::ofstream(bad) << "{\"files\": [";
    eng::LogCapture log;
    EXPECT_FALSE(ms::content::registerSoundClips(bad));
    // The second case is a file that does not exist, in a folder that does.
    EXPECT_FALSE(ms::content::registerSoundClips(bad.parent_path() / "none.json"));
    // Two refused manifests and two warnings, so neither failure is silent and neither floods the
    // log.
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 2);
}
