/*
 * Turns parsed rigs into scene objects. Registration reads one rig per pony, keeps it in a map
 * shared by the functions here and gives the resource system a builder for that pony's path.
 * Instantiation later asks for the path, and the builder walks the rig's parts to create objects,
 * materials, layers and colliders. Registration must therefore run before ponies are instantiated
 * or rigs looked up; without it instantiatePony falls back to an empty object and ponyRig gives
 * null.
 */
#include "content/pony/PonyTemplate.h"

#include <map>
#include <optional>
#include <set>

#include "content/SceneKit.h"
#include "content/art/ArtLibrary.h"
#include "content/pony/HairAnchor.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/colour/PonyPartInfo.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"

namespace ms::content {

namespace {

constexpr const char* kAccessoryDropArea = "Collider_F_ACCESSOIRES";
// Worn accessories are picked up by a box a little inside their picture, so the body around them
// stays paintable.
constexpr float kAccessoryBoxShare = 0.8f;

// Templates hold references into this map and ponyRig hands out pointers, which works because
// inserting into a std::map never moves existing entries. registerPonyTemplates clears it, so such
// pointers must not be kept across a second registration.
std::map<std::string, Rig, std::less<>>& rigs() {
    static std::map<std::string, Rig, std::less<>> r;
    return r;
}

bool isAccessoryVariant(const RigPart& part) {
    for (std::string_view family : {":Blanket", ":Saddle", ":Headstall"})
        if (part.parent.ends_with(family))
            return true;
    return false;
}

// The drop area's name is tested before the tags, so it gets AccessoryArea whatever tag its part
// has.
int colliderLayer(const RigPart& part) {
    if (part.collider == kAccessoryDropArea)
        return layers::AccessoryArea;
    if (part.tag == tags::dirt_collider_tag)
        return layers::Dirt;
    if (part.tag == tags::legtape_tag)
        return layers::Leg;
    return layers::Colour;
}

int partLayer(const RigPart& part) {
    if (part.tag == tags::dirt_collider_tag || part.tag == tags::dirt_tag)
        return layers::Dirt;
    if (isAccessoryVariant(part))
        return layers::Accessory;
    return layers::Pony;
}

void addColliders(eng::Object& part, const RigPart& rig) {
    if (rig.collider.empty())
        return;
    // A collider named after its part sits on the part itself, so the next line replaces the layer
    // buildPart chose; a different name gets a child object with its own layer.
    eng::Object& holder = rig.collider == rig.name ? part : makeEmpty(rig.collider, &part);
    holder.setLayer(colliderLayer(rig));
    if (rig.colliderBoxes.empty()) {
        addBox(holder, {}, rig.size, kPartColliderDepth);
        return;
    }
    for (const RigBox& b : rig.colliderBoxes)
        addBox(holder, b.center, b.size, kPartColliderDepth);
}

// Names of the parts that carry a collider themselves or below them: hiding such a part only turns
// its renderer off, so its colliders keep answering (a leg tape is peeled off by touching it).
std::set<std::string> partsWithColliders(const Rig& rig) {
    std::set<std::string> out;
    std::map<std::string, const RigPart*> byName;
    for (const RigPart& p : rig.parts)
        byName[p.name] = &p;
    for (const RigPart& p : rig.parts) {
        if (p.collider.empty())
            continue;
        // Climbs from a part with a collider to the root, so its ancestors are included too; a
        // parent missing from the map yields null and ends the climb.
        for (const RigPart* q = &p; q; q = q->parent.empty() ? nullptr : byName[q->parent])
            out.insert(q->name);
    }
    return out;
}

void buildPart(eng::Object& o, const RigPart& part, bool isRootChild, bool keepActiveWhenHidden) {
    // Only direct children of the root get the bias, since deeper parts inherit it through their
    // parent; a child at z -0.5 lands at 1.1.
    o.setLocalPosition({part.pos.x, part.pos.y, part.z + (isRootChild ? kModelDepthBias : 0.0f)});
    o.setLayer(partLayer(part));
    if (!part.tag.empty())
        o.setTag(part.tag);
    if (!part.texture.empty()) {
        const eng::Color colour = part.color.value_or(eng::Color::white());
        addQuad(o, part.size, pictureMaterial(part.texture, colour));
    }
    if (part.needdark)
        o.addComponent<PonyPartInfo>(*part.needdark);
    if (part.dir)
        o.addComponent<HairAnchor>(*part.dir);
    addColliders(o, part);
    if (isAccessoryVariant(part) && !part.texture.empty()) {
        // A 2 by 1 picture gets a 1.6 by 0.8 box.
        o.addComponent<eng::BoxCollider>(
            eng::Vec3{0, 0, 0},
            eng::Vec3{part.size.x * kAccessoryBoxShare, part.size.y * kAccessoryBoxShare, kPartColliderDepth});
    }
    if (!part.visible) {
        if (keepActiveWhenHidden) {
            if (auto* r = o.getComponent<eng::Renderer>())
                r->setEnabled(false);
        } else {
            o.setActive(false);
        }
    }
}

} // namespace

std::string ponyTemplatePath(std::string_view word) { return "ponies/" + std::string(word); }

void buildPonyModel(eng::Object& root, const Rig& rig) {
    const std::set<std::string> withColliders = partsWithColliders(rig);
    std::map<std::string, eng::Object*, std::less<>> made;
    const RigPart& rootPart = rig.parts.front();
    root.setName(rootPart.name);
    made[rootPart.name] = &root;
    buildPart(root, rootPart, false, true);
    // Drops the rig's root offset that buildPart just applied, leaving placement to whoever
    // instantiates the model.
    root.setLocalPosition({});
    for (std::size_t i = 1; i < rig.parts.size(); ++i) {
        const RigPart& part = rig.parts[i];
        // parseRig only accepts parts listed after their parent, so the parent's object has
        // already been made here.
        eng::Object* parent = made[part.parent];
        eng::Object& o = eng::Object::create(part.name, parent);
        buildPart(o, part, parent == &root, withColliders.contains(part.name));
        made[part.name] = &o;
    }
}

void registerPonyTemplates() {
    rigs().clear();
    for (const PonyInfo& pony : kPonies) {
        const std::filesystem::path file = rigFile(pony.word);
        std::optional<Rig> rig = file.empty() ? std::nullopt : loadRig(file);
        if (!rig) {
            // loadRig logs its own failures, so this warning covers only a pony without a rig path
            // while an art root is set.
            if (file.empty() && !artRoot().empty())
                eng::logWarning("Pony: the art manifest names no rig for " + std::string(pony.word));
            eng::Resources::addTemplate(ponyTemplatePath(pony.word),
                                        [name = std::string(pony.ponyname)](eng::Object& root) { root.setName(name); });
            continue;
        }
        const Rig& kept = rigs().insert_or_assign(std::string(pony.word), std::move(*rig)).first->second;
        eng::Resources::addTemplate(ponyTemplatePath(pony.word),
                                    [&kept](eng::Object& root) { buildPonyModel(root, kept); });
    }
}

const Rig* ponyRig(std::string_view word) {
    auto it = rigs().find(word);
    return it == rigs().end() ? nullptr : &it->second;
}

eng::Object& instantiatePony(const PonyInfo& pony, eng::Vec3 position) {
    eng::Object* o = eng::Resources::instantiate(ponyTemplatePath(pony.word));
    if (!o) {
        eng::logWarning("Pony: no template for " + std::string(pony.word));
        o = &makeEmpty(std::string(pony.ponyname));
    }
    o->setName(std::string(pony.ponyname));
    o->setLocalPosition(position);
    return *o;
}

} // namespace ms::content
