/*
 * Sets up the sound objects of a play scene. Each object is found or created by name and given its
 * sound components, and the two that play tap and tool clips also get a quiet, non-looping audio
 * source. Their clip members are filled from the constexpr tables, which tie the game classes to
 * the sound library. The fill calls return how many clips were not found, and the sum ends in a
 * single warning instead of stopping the scene.
 */
#include <string_view>
#include <utility>

#include "content/AttachKit.h"
#include "content/ClipFields.h"
#include "content/SoundAssets.h"
#include "content/play/PlayHooks.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/animation_audio/Audiobackground.h"
#include "game/animation_audio/ShowerAudio.h"
#include "game/animation_audio/TapSound.h"
#include "game/animation_audio/ToolAudio.h"
#include "game/animation_audio/WindyAudioPlay.h"
#include "game/animation_audio/usingtool.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"

namespace ms::content {

namespace {

// attachPlayAudio() fills TapSound through this table alone, so a clip member added to that class
// stays unfilled here until it has an entry. ToolAudio's table below works the same way.
constexpr ClipField<TapSound> kTapFields[] = {
    MS_CLIP_FIELD(TapSound, m_acToolSponge),
    MS_CLIP_FIELD(TapSound, m_acToolSoapDispenser),
    MS_CLIP_FIELD(TapSound, m_acToolHandBrush),
    MS_CLIP_FIELD(TapSound, m_acToolHairDryer),
    MS_CLIP_FIELD(TapSound, m_acToolComb),
    MS_CLIP_FIELD(TapSound, m_acToolScissor),
    MS_CLIP_FIELD(TapSound, m_acToolShaver),
    MS_CLIP_FIELD(TapSound, m_acToolHairGrow),
    MS_CLIP_FIELD(TapSound, m_acToolHairCurlers),
    MS_CLIP_FIELD(TapSound, m_acToolStraighteners),
    MS_CLIP_FIELD(TapSound, m_acToolBraids),
    MS_CLIP_FIELD(TapSound, m_acToolKnot),
    MS_CLIP_FIELD(TapSound, m_acToolBodyColour),
    MS_CLIP_FIELD(TapSound, m_acToolHairSprayColour),
    MS_CLIP_FIELD(TapSound, m_acToolRoundSticker),
    MS_CLIP_FIELD(TapSound, m_acToolDismondsSticker),
    MS_CLIP_FIELD(TapSound, m_acToolTrianglesSticker),
    MS_CLIP_FIELD(TapSound, m_acToolStarSticker),
    MS_CLIP_FIELD(TapSound, m_acToolDropSticker),
    MS_CLIP_FIELD(TapSound, m_acToolHeartSticker),
    MS_CLIP_FIELD(TapSound, m_acToolSparklySticker),
    MS_CLIP_FIELD(TapSound, m_acToolSaddle),
    MS_CLIP_FIELD(TapSound, m_acToolBlanket),
    MS_CLIP_FIELD(TapSound, m_acToolBridle),
    MS_CLIP_FIELD(TapSound, m_acToolRosette),
    MS_CLIP_FIELD(TapSound, m_acToolLegTape),
    MS_CLIP_FIELD(TapSound, m_acTapCommon),
};

// m_acTemp is a spare field that nothing plays; it is filled only if the library ever names it.
constexpr ClipField<ToolAudio> kToolFields[] = {
    MS_CLIP_FIELD(ToolAudio, m_acTemp),         MS_CLIP_FIELD(ToolAudio, m_acBlowHigh),
    MS_CLIP_FIELD(ToolAudio, m_acBlowLow),      MS_CLIP_FIELD(ToolAudio, m_acShower),
    MS_CLIP_FIELD(ToolAudio, m_acSprayHair),    MS_CLIP_FIELD(ToolAudio, m_acSponge),
    MS_CLIP_FIELD(ToolAudio, m_acSoapLoop),     MS_CLIP_FIELD(ToolAudio, m_acBrushStroke1),
    MS_CLIP_FIELD(ToolAudio, m_acBrushStroke2), MS_CLIP_FIELD(ToolAudio, m_acBrushStroke3),
    MS_CLIP_FIELD(ToolAudio, m_acBrushStroke4), MS_CLIP_FIELD(ToolAudio, m_acComb1),
    MS_CLIP_FIELD(ToolAudio, m_acComb2),        MS_CLIP_FIELD(ToolAudio, m_acComb3),
    MS_CLIP_FIELD(ToolAudio, m_acScissorSnip2), MS_CLIP_FIELD(ToolAudio, m_acScissorSnip3),
    MS_CLIP_FIELD(ToolAudio, m_acScissorSnip4), MS_CLIP_FIELD(ToolAudio, m_acScissorSnip5),
    MS_CLIP_FIELD(ToolAudio, m_acBodySpray),    MS_CLIP_FIELD(ToolAudio, m_acHairSpray),
    MS_CLIP_FIELD(ToolAudio, m_acSpotSpray),    MS_CLIP_FIELD(ToolAudio, m_acHoofPaint),
    MS_CLIP_FIELD(ToolAudio, m_acSaddle1),      MS_CLIP_FIELD(ToolAudio, m_acSaddle2),
    MS_CLIP_FIELD(ToolAudio, m_acSaddle3),      MS_CLIP_FIELD(ToolAudio, m_acSaddle4),
    MS_CLIP_FIELD(ToolAudio, m_acSaddle5),      MS_CLIP_FIELD(ToolAudio, m_acBlanket1),
    MS_CLIP_FIELD(ToolAudio, m_acBlanket2),     MS_CLIP_FIELD(ToolAudio, m_acBlanket3),
    MS_CLIP_FIELD(ToolAudio, m_acBlanket4),     MS_CLIP_FIELD(ToolAudio, m_acBridle1),
    MS_CLIP_FIELD(ToolAudio, m_acBridle2),      MS_CLIP_FIELD(ToolAudio, m_acBridle3),
    MS_CLIP_FIELD(ToolAudio, m_acBridle4),      MS_CLIP_FIELD(ToolAudio, m_acBridle5),
    MS_CLIP_FIELD(ToolAudio, m_acBridle6),      MS_CLIP_FIELD(ToolAudio, m_acBridle7),
    MS_CLIP_FIELD(ToolAudio, m_acBridle8),      MS_CLIP_FIELD(ToolAudio, m_acRosette1),
    MS_CLIP_FIELD(ToolAudio, m_acRosette2),     MS_CLIP_FIELD(ToolAudio, m_acRosette3),
    MS_CLIP_FIELD(ToolAudio, m_acRosette4),     MS_CLIP_FIELD(ToolAudio, m_acRosette5),
};

// The players' own source: it plays only when told to.
void playerSource(eng::Object& o) {
    auto& s = ensureComponent<eng::AudioSource>(o);
    // Both flags are set explicitly, so a source that was already on the object loses any other
    // setting. Left on, the first would let the source sound as soon as the scene starts, before a
    // tap or tool asks for it.
    s.setPlayOnAwake(false);
    s.setLoop(false);
}

} // namespace

// The argument is ignored, so the same objects and clips are set up whichever number is passed in.
void attachPlayAudio(int) {
    eng::Object& tab = findOrCreateObject(names::goTabSound);
    // The source is configured before TapSound is put on the same object; the tool object below
    // follows the same order.
    playerSource(tab);
    auto& tap = ensureComponent<TapSound>(tab);
    // The field takes a mask built from the layer, not the plain layer number; the two are not
    // interchangeable.
    tap.toollayer = layers::mask(layers::Tool);
    // Starts the count that the ToolAudio fill adds to: two clips missing here and three there are
    // reported together as five. The string beside each table names the class being filled.
    int missing = fillClipFields(tap, "TapSound", kTapFields);

    eng::Object& tool = findOrCreateObject(names::goToolAudio);
    playerSource(tool);
    missing += fillClipFields(ensureComponent<ToolAudio>(tool), "ToolAudio", kToolFields);

    ensureComponent<usingtool>(findOrCreateObject(names::AudioWithFade));

    // The two loop players share this one object, so deactivating or destroying it affects both.
    // Unlike the tap and tool objects, it is given no source here.
    eng::Object& loops = findOrCreateObject("AudioLoop");
    ensureComponent<ShowerAudio>(loops);
    ensureComponent<WindyAudioPlay>(loops);

    ensureComponent<Audiobackground>(findOrCreateObject("AudioBackground"));

    // By now every object is wired, so missing clips cost only their own sounds. The warning gives
    // the total; it does not say which table fell short.
    if (missing > 0)
        eng::logWarning("attachPlayAudio: " + std::to_string(missing) +
                        " tool sound clips are missing; they play nothing");
}

} // namespace ms::content
