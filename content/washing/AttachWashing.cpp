// Adds the washing subsystem to a freshly built play scene: the shower hose with its nozzle, grab
// collider and spawn points, the dirt patches' and the eye's components, and the scene's shampoo and
// sparkle components, wired to the pony's parts by name.
#include <string>

#include "content/AttachKit.h"
#include "content/animation/PonyRig.h"
#include "content/play/PlayHooks2.h"
#include "content/play/PlayLayout.h"
#include "content/washing/PictureQuad.h"
#include "content/washing/WashingTemplates.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"
#include "game/washing/Dirt_Body.h"
#include "game/washing/DirtyHide.h"
#include "game/washing/RedEye.h"
#include "game/washing/Shampoo_Body.h"
#include "game/washing/Waterpipe.h"
#include "game/washing/WaterpipeControl.h"
#include "game/washing/Waterpipe_LookA.h"

namespace ms::content {

namespace {

// The camera looks from negative z, so this distance is subtracted from the pony's z: a pony at 0
// puts the hose at -2.
constexpr float kHoseInFront = 2.0f; // nearer the camera than the pony
constexpr float kNozzleWidth = 1.1f;
constexpr float kNozzleHeight = 1.65f;
// Passed as a negative lift, so the 1.65 high picture spans y -1.525 to 0.125 around the pivot.
// The spouts at -1.45 then sit just above its lower edge; change these three values together.
constexpr float kNozzleHang = 0.7f; // the nozzle's picture hangs below its pivot on the hose
const eng::Vec3 kGrabCentre{0.0f, -0.6f, 0.0f};
const eng::Vec3 kGrabSize{2.6f, 3.2f, 1.0f}; // generous, for small fingers
constexpr float kSpoutY = -1.45f;
constexpr float kSpoutSpread = 0.09f;
const eng::Vec3 kPatchSize{2.4f, 1.7f, 0.2f};

const char* const kAudioLoop = "AudioLoop";
const char* const kControl = "WashingControl";

eng::Handle<const eng::Object> templateAt(const char* path) { return eng::Resources::loadTemplate(path, true); }

void buildHose(float z) {
    // A hose already in the scene, even an inactive one, is kept as it is, so a repeated call
    // neither doubles it nor moves it to a new z.
    if (eng::Object::findIncludingInactive("Waterpipe"))
        return;
    eng::Object& hose = eng::Object::create("Waterpipe");
    // Raised above the view until the cleaning page lowers it, beside the camera button.
    hose.setPosition({layout::hoseX(layout::fitScreen()), layout::kHoseRaisedY, z});

    auto material = eng::Ref<eng::Material>::make("Unlit/Transparent");
    material->setName("washing/hose_strip");
    material->setMainTexture(eng::Resources::load<eng::Texture>("washing/hose_strip"));
    hose.addComponent<eng::LineRenderer>();
    auto& pipe = hose.addComponent<Waterpipe>();
    pipe.material = material;

    // Both cubes hang from the hose itself, the second 0.7 below the first. The nozzle is a child
    // of the lower cube and takes the upper one as its target, so it follows one and turns by the
    // other.
    eng::Object& c0 = eng::Object::create("cube0", &hose);
    eng::Object& c1 = eng::Object::create("cube1", &hose);
    pipe.cubes = {&c0, &c1};
    c0.setLocalPosition({0, -3.6f, 0});
    c1.setLocalPosition({0, -4.3f, 0});

    eng::Object& nozzle = eng::Object::create("WaterpipeNozzle", &c1);
    nozzle.setLocalPosition({0, 0, -0.05f});
    addPictureQuad(nozzle, kNozzleWidth, kNozzleHeight, "washing/hose_nozzle", -kNozzleHang);
    nozzle.addComponent<Waterpipe_LookA>().tar = &c0;

    // The collider sits on a child of the nozzle and so moves with it. Its layer has to be the one
    // in the control's waterlayer mask set below.
    eng::Object& grab = eng::Object::create("waterpipe", &nozzle);
    grab.setLayer(layers::Water);
    grab.addComponent<eng::BoxCollider>(kGrabCentre, kGrabSize);

    auto& control = hose.addComponent<WaterpipeControl>();
    // The shown and hidden heights come from the layout; the hidden one equals the height the hose
    // was created at, so it starts in its hidden place.
    control.showny = layout::kHoseShownY;
    control.hiddeny = layout::kHoseRaisedY;
    control.waterlayer = layers::mask(layers::Water);
    control.target = &nozzle;
    // Seven spouts in a row centred on the nozzle: s = 0 lands at x -0.27, s = 3 at 0 and s = 6 at
    // 0.27.
    for (int s = 0; s < 7; ++s) {
        eng::Object& spout = eng::Object::create("waterposition" + std::to_string(s), &nozzle);
        spout.setLocalPosition({kSpoutSpread * static_cast<float>(s - 3), kSpoutY, 0});
        control.waterposition[static_cast<std::size_t>(s)] = &spout;
    }
    for (std::size_t k = 0; k < 4; ++k)
        control.waterprefab[k] = templateAt(kDropTemplates[k]);
    // Both are looked up by name just once, so these objects must already be in the scene when the
    // hose is built.
    control.audiogm = eng::Object::findIncludingInactive(kAudioLoop);
    control.toolbar = eng::Object::findIncludingInactive(names::Toolbar);
}

// Prepares each patch under the pony's ":Dirt" node for washing. A pony without that node gets a
// warning and the rest of the set-up goes on.
void attachDirt(eng::Object& root, const PonyId& id) {
    eng::Object* dirt = root.findDeep(std::string(id.ns) + ":Dirt");
    if (!dirt) {
        eng::logWarning(std::string("attachPlayWashing: ") + id.ns + " has no dirt patches");
        return;
    }
    for (eng::Object* patch : dirt->children()) {
        patch->setLayer(layers::Dirt);
        // An existing collider keeps its own size; only a patch without one gets the default box.
        if (!patch->getComponent<eng::BoxCollider>())
            patch->addComponent<eng::BoxCollider>(eng::Vec3{}, kPatchSize);
        auto& d = ensureComponent<Dirt_Body>(*patch);
        // Emptied first so that attaching again doesn't list the stages twice. The children are
        // added in their order under the patch, which makes that order part of the data.
        d.dirtgm.clear();
        for (eng::Object* stage : patch->children())
            d.dirtgm.emplace_back(stage);
    }
}

void attachEye(eng::Object& eyeloc, const PonyId& id) {
    eyeParts(eyeloc);
    auto& red = ensureComponent<RedEye>(eyeloc);
    // The red picture's name is the white one's plus "Red". Both are searched for in the whole
    // scene, not only below eyeloc, so the pony's prefix has to keep them unique.
    const std::string white = std::string(id.ns) + ":" + id.prefix + "eyeWhite";
    red.whiteeye = {eng::Object::findIncludingInactive(white)};
    red.redeye = {eng::Object::findIncludingInactive(white + "Red")};
    if (!red.whiteeye[0] || !red.redeye[0])
        eng::logWarning("attachPlayWashing: the eye of " + std::string(id.ns) + " lacks its red picture");
}

} // namespace

// Safe order matters here: templates are registered first because buildHose already loads the drop
// templates. The hose comes before the pony checks, so a scene without a pony root still gets one,
// at z -2.
void attachPlayWashing(int ponyscene) {
    registerWashingTemplates();
    const PonyId* id = ponyId(ponyscene);
    eng::Object* root = findPonyRoot(ponyscene);
    buildHose((root ? root->position().z : 0.0f) - kHoseInFront);
    if (!id || !root) {
        eng::logWarning("attachPlayWashing: no pony root for pony " + std::to_string(ponyscene) +
                        "; only the hose is set up");
        return;
    }

    attachDirt(*root, *id);
    eng::Object* eyeloc = root->findDeep("eyeloc");
    if (eyeloc)
        attachEye(*eyeloc, *id);

    // The control object and its components are reused when present, so a second call refreshes
    // their links instead of adding duplicates.
    eng::Object& control = findOrCreateObject(kControl);
    auto& shampoo = ensureComponent<Shampoo_Body>(control);
    for (std::size_t k = 0; k < 4; ++k)
        shampoo.shampooprefabs[k] = templateAt(kFoamTemplates[k]);
    shampoo.bodyLocators = root->findDeep(std::string(id->ns) + ":BodyLocators");
    // Stays null when the pony has no eyeloc; attachEye was skipped in that case too.
    shampoo.eye = eyeloc;
    auto& sparkle = ensureComponent<DirtyHide>(control);
    sparkle.sparkel = templateAt(kSparkleTemplate);
    sparkle.sparkelaudio = templateAt(kSparkleSoundTemplate);
}

} // namespace ms::content
