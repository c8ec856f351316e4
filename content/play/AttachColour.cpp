// Wires the colour swatch strip, the body spray and the pony's collider switch into a play scene by
// object name.
#include "content/play/AttachColour.h"

#include <string>
#include <string_view>

#include "content/SceneKit.h"
#include "content/play/PlaySceneParts.h"
#include "content/play/ToolbarIcons.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/colour/ChangeBodyColor.h"
#include "game/colour/Change_HeadColor.h"
#include "game/colour/PonyPartInfo.h"
#include "game/core/ColourSlots.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"
#include "game/toolbar/CheckIconShow.h"
#include "game/toolbar/Collider_ShowHide.h"
#include "game/toolbar/Select_Color.h"
#include "game/toolbar/Select_Color_Loop.h"

namespace ms::content {

namespace {

// The paint cloud on each spray icon that shows the spray's colour: the swatch dab, small, over the
// nozzle's corner of the picture (icon-local units; the icons are 2.4 across).
constexpr eng::Vec3 kSprayPaintAt{0.7f, 0.7f, -0.05f};
// Centred at 0.7, a dab this wide covers 0.25 to 1.15 on each axis, which stays inside the icon's
// edge at 1.2.
constexpr eng::Vec2 kSprayPaintSize{0.9f, 0.9f};
constexpr std::string_view kSprayPaintSuffix = "_Paint";
// Both words are matched as case-sensitive substrings of object names in attachColliderSwitch(),
// so renaming the leg tape colliders without them drops those colliders from the switch.
constexpr std::string_view kFrontTapeWord = "frontLegTape";
constexpr std::string_view kBackTapeWord = "backLegTape";

// Hangs a tinted dab on the named icon and returns it, or null when the scene lacks that icon, in
// which case the caller leaves its list unchanged.
eng::Object* sprayPaint(std::string_view iconName, int startSwatch) {
    eng::Object* icon = eng::Object::findIncludingInactive(iconName);
    if (!icon)
        return nullptr;
    eng::Object& paint = makePicture(std::string(iconName) + std::string(kSprayPaintSuffix), icon, kSprayPaintAt,
                                     kSprayPaintSize, "ui/D_COLOURLAB_Swatch");
    paint.setLayer(layers::Toolbar);
    paint.getComponent<eng::Renderer>()->setTint(startSwatchColour(startSwatch));
    return &paint;
}

void attachSwatchStrip() {
    eng::Object* strip = eng::Object::findIncludingInactive(names::SwatchStrip);
    if (!strip) {
        eng::logWarning("attachPlayColour: scene has no " + std::string(names::SwatchStrip));
        return;
    }
    auto& s = strip->addComponent<Select_Color>();
    s.colorlayer = layers::mask(layers::Swatch);
    s.spotlayer = layers::mask(layers::Colour);
    s.movegm = strip;
    // Slot k is paired with glitter icon k, so kGlitters needs at least as many names as paintgm
    // has slots. An icon that is not found leaves null in its slot.
    for (std::size_t k = 0; k < s.paintgm.size(); ++k)
        s.paintgm[k] = eng::Object::findIncludingInactive(icons::kGlitters[k]);
    // startSwatch is the slot constant less one, so a slot numbered 4 would start with the colour
    // of swatch 3.
    if (eng::Object* p = sprayPaint(icons::kHairSpray, colourslots::Hair - 1))
        s.tool_d1.emplace_back(p);
    if (eng::Object* p = sprayPaint(icons::kBodySpray, colourslots::Body - 1))
        s.tool_d3.emplace_back(p);
    // The tape icon itself is listed, whereas the two sprays list the dab hung on them.
    if (eng::Object* tape = eng::Object::findIncludingInactive(icons::kLegTape))
        s.tool_d5.emplace_back(tape);
    // Every direct child is treated as a swatch, so anything else parented to the strip would get
    // this component too.
    for (eng::Object* swatch : strip->children())
        swatch->addComponent<Select_Color_Loop>();
}

void attachStackGuards() {
    // Each stack carries its own guard, which points back at the stack; one that is absent is
    // skipped without a warning.
    for (std::string_view name : {icons::kSaddleStack, icons::kBlanketStack, icons::kHeadstallStack})
        if (eng::Object* stack = eng::Object::findIncludingInactive(name))
            stack->addComponent<CheckIconShow>().group23 = stack;
}

bool carriesCollider(const eng::Object& o) { return !o.getComponents<eng::Collider>().empty(); }

// Sorts every object that has a collider into at most one list, by the first test that matches.
// The hoof test must precede the plain Colour test, or hooves would land in body_collider. A Leg
// object with neither tape word joins no list unless its name or tag matched earlier. Objects are
// gathered once, so those created later are not included.
void attachColliderSwitch(eng::Object& holder) {
    auto& sw = holder.addComponent<Collider_ShowHide>();
    eng::World::current().forEachObject([&sw](eng::Object& o) {
        if (!carriesCollider(o))
            return;
        const std::string& n = o.name();
        if (n == names::Collider_F_ACCESSOIRES)
            sw.Accessoires_collider.emplace_back(&o);
        else if (o.tag() == tags::dirt_collider_tag)
            sw.dirt_collider.emplace_back(&o);
        else if (o.layer() == layers::Leg && n.find(kFrontTapeWord) != std::string::npos)
            sw.legf_collider.emplace_back(&o);
        else if (o.layer() == layers::Leg && n.find(kBackTapeWord) != std::string::npos)
            sw.legb_collider.emplace_back(&o);
        else if (o.layer() == layers::Colour && (n == names::frontHoof_Collider || n == names::backHoof_Collider))
            sw.hoof_collider.emplace_back(&o);
        else if (o.layer() == layers::Colour)
            sw.body_collider.emplace_back(&o);
    });
}

void attachBodyColour(eng::Object& holder) {
    holder.addComponent<ChangeBodyColor>().spotlayer = layers::mask(layers::Colour);
    eng::World::current().forEachObject([](eng::Object& o) {
        // Parts that already have a Change_HeadColor are left as they are; the others take
        // needdark from their part info at this moment.
        if (const auto* info = o.getComponent<PonyPartInfo>(); info && !o.getComponent<Change_HeadColor>())
            o.addComponent<Change_HeadColor>().needdark = info->needdark;
    });
}

} // namespace

// Expects a fully built scene and one call for it, since most components are added without
// checking for an existing one. The strip and the guards come first because they do not need the
// ActionScripts object; without it, only body colouring and the collider switch are left out.
void attachPlayColour(int) {
    attachSwatchStrip();
    attachStackGuards();
    eng::Object* scripts = eng::Object::findIncludingInactive(names::ActionScripts);
    if (!scripts) {
        eng::logWarning("attachPlayColour: scene has no " + std::string(names::ActionScripts));
        return;
    }
    attachBodyColour(*scripts);
    attachColliderSwitch(*scripts);
}

} // namespace ms::content
