// The writing side of AutoSave: the scene's look as a document.
#include <string>

#include "engine/render/Renderer.h"
#include "game/colour/LegTape.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/persistence/AutoSave.h"
#include "game/persistence/StickerNames.h"
#include "game/persistence/StrandLook.h"
#include "game/washing/Dirt_Body.h"

namespace {

// Compared by tag in collect, so a foam blob without this tag is left out of the saved look.
constexpr std::string_view kFoamTag = "shampoo";
constexpr look::Rgb kPlainStickerColour{0.5f, 0.5f, 0.5f};

// Keeps a part that is not there apart from a black one: a null or destroyed object, or one
// without a renderer, gives nullopt, while a black tint gives {0, 0, 0}. Alpha is dropped because
// Rgb has no place for it.
std::optional<look::Rgb> collectTint(const eng::Object* o) {
    if (!o || o->isDestroyed())
        return std::nullopt;
    const auto* r = o->getComponent<eng::Renderer>();
    if (!r)
        return std::nullopt;
    const eng::Color c = r->tint();
    return look::Rgb{c.r, c.g, c.b};
}

// Gives the index of the active child, or kNoAccessory when the name is empty, no such object is
// found or no child is active. The loop does not stop at the first hit, so with children 0 and 2
// active the result is 2.
int collectShownChild(const std::string& partName) {
    const eng::Object* parent = partName.empty() ? nullptr : eng::Object::find(partName);
    if (!parent)
        return look::kNoAccessory;
    int shown = look::kNoAccessory;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->activeSelf())
            shown = i;
    return shown;
}

std::string collectShown(const eng::Object* child) {
    return child && child->activeSelf() ? std::string(look::kShow) : std::string(look::kHide);
}

// Position, rotation and scale are local, so they mean something only together with parentname.
// Scale is a single number taken from x; a sticker stretched differently along y or z would lose
// that.
look::StickerRecord collectSticker(const eng::Object& o) {
    look::StickerRecord s;
    s.stickername = look::documentStickerName(o.name());
    s.parentname = o.parent() ? o.parent()->name() : std::string();
    s.sticker_scale = o.localScale().x;
    s.sticker_position = o.localPosition();
    s.sticker_rotation = o.localEulerAngles();
    s.sticker_color = kPlainStickerColour;
    // The kind is looked up by the document name set above, not by the object's own name. Stickers
    // that are not glitter, or have no renderer, keep the plain grey.
    if (const look::StickerKind* k = look::stickerKind(s.stickername); k && k->glitter)
        if (const auto* r = o.getComponentInChildren<eng::Renderer>(true)) {
            const eng::Color c = r->tint();
            s.sticker_color = {c.r, c.g, c.b};
        }
    return s;
}

// Identifies the blob's parent by the grandparent's name plus the parent's index there: under the
// third child of a strand, pprentname is the strand's name and pparentindex is 2. Without a
// grandparent the name stays empty and the index 0.
look::FoamRecord collectFoam(const eng::Object& o) {
    look::FoamRecord f;
    f.shampooname = look::documentStickerName(o.name());
    const eng::Object* parent = o.parent();
    const eng::Object* grand = parent ? parent->parent() : nullptr;
    f.pprentname = grand ? grand->name() : std::string();
    if (grand)
        for (int i = 0; i < grand->childCount(); ++i)
            if (grand->child(i) == parent)
                f.pparentindex = i;
    f.shampoo_scale = o.localScale().x;
    f.shampoo_position = o.localPosition();
    f.shampoo_rotation = o.localEulerAngles();
    return f;
}

} // namespace

// Each list member is emplaced before its loop, so a scene with none of those objects yields an
// empty list, which differs from a member that is absent. Handles may outlive their objects, hence
// the null and destroyed checks before use.
look::LookDocument AutoSave::collect() const {
    look::LookDocument d;
    d.hair_all = look::collectStrands(gm, look::StrandForm::Look);

    d.Hair_Hide.emplace();
    for (const auto& h : hairparent) {
        const eng::Object* g = h.get();
        if (!g || g->isDestroyed())
            continue;
        look::HairGroupRecord r;
        r.hairparent = g->name();
        // A group without children counts as hidden. The second state is taken only from groups of
        // exactly two children; with one child or three it is kNoMarker.
        r.showhide = g->childCount() >= 1 ? collectShown(g->child(0)) : std::string(look::kHide);
        r.showhide02 = g->childCount() == 2 ? collectShown(g->child(1)) : std::string(look::kNoMarker);
        d.Hair_Hide->push_back(std::move(r));
    }

    // Position k here is the colour's index in the document, so colourParts must list its parts in
    // the order of kColourKeys.
    const auto parts = colourParts();
    for (std::size_t k = 0; k < look::kColourCount; ++k)
        d.colours[k] = collectTint(parts[k]->get());

    d.show_blanket = collectShownChild(Pub_FindName::blanket);
    d.show_headstall = collectShownChild(Pub_FindName::headstall);
    d.show_saddle = collectShownChild(Pub_FindName::saddle);

    d.show_sticker.emplace();
    for (const eng::Object* o : eng::Object::findGameObjectsWithTag(tags::sticker))
        if (!o->isDestroyed())
            d.show_sticker->push_back(collectSticker(*o));

    d.show_shampoo.emplace();
    for (const eng::Object* o : eng::Object::findGameObjectsWithTag(kFoamTag))
        if (!o->isDestroyed())
            d.show_shampoo->push_back(collectFoam(*o));

    d.dirt_hair.emplace();
    for (const NewPub::FindDirtGrass& g : NewPub::findgrass)
        if (const eng::Object* o = g.grass.get(); o && !o->isDestroyed())
            d.dirt_hair->push_back(o->name());

    d.dirt_body.emplace();
    for (const auto& h : dirtbodys)
        if (const eng::Object* o = h.get(); o && !o->isDestroyed()) {
            // A patch object without the Dirt_Body component is still recorded, with stage 0.
            const Dirt_Body* patch = o->getComponent<Dirt_Body>();
            d.dirt_body->push_back({o->name(), patch ? patch->num_show : 0});
        }

    d.Leg_tape.emplace();
    // Slots that are gone or carry no LegTape are skipped, so a record's place in the list need
    // not match its place in legtapes; the name identifies the slot.
    for (const auto& h : legtapes)
        if (const eng::Object* o = h.get(); o && !o->isDestroyed())
            if (const LegTape* tape = o->getComponent<LegTape>()) {
                look::LegTapeRecord t;
                t.legtapename = o->name();
                t.legtapeshow = tape->GetShowHide() ? 1 : 0;
                // The colour is read only from a shown tape; a hidden one is recorded with the
                // default {0, 0, 0}.
                if (t.legtapeshow) {
                    const eng::Color c = tape->GetColor();
                    t.legtapecolor = {c.r, c.g, c.b};
                }
                d.Leg_tape->push_back(std::move(t));
            }

    // The three selections are stored even while the booth is closed; only isspecial tells whether
    // it was open.
    look::BoothRecord booth;
    booth.isspecial = std::string(NewPub::toolbar_num == groups::PhotoBooth ? look::kBoothOpen : look::kBoothClosed);
    booth.specialbg = Pub_FindName::specialbg;
    booth.specialphotobooth = Pub_FindName::specialpb;
    booth.specialfilter = Pub_FindName::specialfilter;
    d.specialall = booth;
    return d;
}
