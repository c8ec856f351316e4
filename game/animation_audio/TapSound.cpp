/*
 * Voices toolbar icons from one map of names to clips, reached by two routes. Callers that know
 * the icon name use playTapAudio, which looks it up as given. The press check instead casts a ray,
 * shortens the hit object's name with reduceName, and drops it if voicedElsewhere claims it, so a
 * tool's icon is not voiced twice. Both routes end in play, which restarts the single audio
 * source.
 */
#include "game/animation_audio/TapSound.h"

#include <array>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Object.h"
#include "game/core/Layers.h"
#include "game/core/PlayPointer.h"

namespace {

bool contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

} // namespace

TapSound::TapSound() : toollayer(layers::mask(layers::Tool)) {}

void TapSound::awake() {
    // The map takes copies of the clip references here, so a clip field changed after awake has no
    // effect on lookups. Keys are matched exactly, including their odd spellings.
    m_mapToolSelect = {
        {"A_CLEAN_SpongeIcon", m_acToolSponge},
        {"A_CLEAN_ShampooIcon", m_acToolSoapDispenser},
        {"A_CLEAN_BrushIcon", m_acToolHandBrush},
        {"A_CLEAN_HairDryerIcon", m_acToolHairDryer},
        {"B_HAIRCUT_CombIcon", m_acToolComb},
        {"B_HAIRCUT_ScissorsIcon", m_acToolScissor},
        {"B_HAIRCUT_RazorIcon", m_acToolShaver},
        {"B_HAIRCUT_GGIcon", m_acToolHairGrow},
        {"C_HAIRSTYLE_WaveIronIcon", m_acToolHairCurlers},
        {"C_HAIRSTYLE_StaraightIronIcon", m_acToolStraighteners},
        {"C_HAIRSTYLE_PlaitIcon", m_acToolBraids},
        {"C_HAIRSTYLE_KnotIcon", m_acToolKnot},
        {"D3_COLOURLAB_SprayBodyIcon", m_acToolBodyColour},
        {"D1_COLOURLAB_SprayBodyIconhair", m_acToolHairSprayColour},
        {"E_STICKERSGLITTERS_Flat1pIcon", m_acToolRoundSticker},
        {"E_STICKERSGLITTERS_Flat2pIcon", m_acToolDismondsSticker},
        {"E_STICKERSGLITTERS_Flat3pIcon", m_acToolTrianglesSticker},
        {"E_STICKERSGLITTERS_Flat4pIcon", m_acToolStarSticker},
        {"E_STICKERSGLITTERS_Flat5pIcon", m_acToolDropSticker},
        {"E_STICKERSGLITTERS_Flat6pIcon", m_acToolHeartSticker},
        {"E_STICKERSGLITTERS_Flat7pIcon", m_acToolSparklySticker},
        {"group5", m_acToolLegTape},
        {"Blanket", m_acToolBlanket},
        {"Saddle", m_acToolSaddle},
        {"Headstall", m_acToolBridle},
        {"group4", m_acToolRosette},
        {"photobooth", m_acTapCommon},
    };
}

// The tests are case-sensitive and run in order, with the name before the parent: an object called
// "Saddle_2" under "group4" becomes "Saddle", while "Icon3" under the same parent becomes
// "group4".
std::string TapSound::reduceName(const std::string& name, const std::string& parentName) {
    if (contains(name, "Blanket"))
        return "Blanket";
    if (contains(name, "Saddle"))
        return "Saddle";
    if (contains(name, "Headstall"))
        return "Headstall";
    if (contains(name, "PHOTOBOOTH"))
        return "photobooth";
    if (parentName == "group4")
        return "group4";
    return name;
}

// Matches parts of names, so "A_CLEAN" covers all four cleaning icons. Of the keys in the map,
// "photobooth" alone gets past this list; a new key that should sound on a press must contain none
// of these parts.
bool TapSound::voicedElsewhere(const std::string& reduced) {
    static constexpr std::array<std::string_view, 10> kLeftToTools = {
        "E_STICKERSGLITTERS", "Blanket",   "Saddle",   "Headstall", "group4", "group5", "A_CLEAN",
        "B_HAIRCUT",          "COLOURLAB", "HAIRSTYLE"};
    for (std::string_view part : kLeftToTools)
        if (contains(reduced, part))
            return true;
    return false;
}

void TapSound::update() {
    if (!eng::Input::getMouseButtonDown(0))
        return;
    eng::RaycastHit hit;
    if (!play::raycastPointer(hit, play::kToolRayLength, toollayer))
        return;
    eng::Object* o = hit.object();
    if (!o)
        return;
    const std::string reduced = reduceName(o->name(), o->parent() ? o->parent()->name() : std::string());
    if (voicedElsewhere(reduced))
        return;
    auto it = m_mapToolSelect.find(reduced);
    if (it != m_mapToolSelect.end())
        play(it->second);
}

void TapSound::playTapAudio(const std::string& name) {
    auto it = m_mapToolSelect.find(name);
    if (it != m_mapToolSelect.end())
        play(it->second);
}

void TapSound::PlayNoAudio(const std::string& name) { playTapAudio(name); }

void TapSound::playTap() { play(m_acTapCommon); }

eng::AudioSource* TapSound::source() const { return object().getComponent<eng::AudioSource>(); }

void TapSound::play(const eng::Ref<eng::AudioClip>& clip) {
    eng::AudioSource* s = source();
    // An unset clip returns before the source is touched, so whatever was sounding carries on.
    if (!s || !clip)
        return;
    s->setClip(clip);
    s->play();
}
