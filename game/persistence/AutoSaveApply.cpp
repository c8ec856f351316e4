// The applying side of AutoSave: a document's members sent to the components that own them, in the
// order strands, colours, accessories, stickers, foam, hair dirt, body dirt, leg tapes, hair groups,
// sparkle flag and booth. A member that is not in the document is skipped (the reader logged it).
#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/colour/ColourMessages.h"
#include "game/colour/LegTape.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/persistence/AutoSave.h"
#include "game/persistence/StickerNames.h"
#include "game/persistence/StrandLook.h"
#include "game/toolbar/ToolbarMessages.h"
#include "game/washing/Dirt_Body.h"

namespace {

// The position of a name picks the prefab: "shampoo3" is at position 2 and uses shampoos[2]. Keep
// the order and number of names in step with that array.
constexpr std::string_view kFoamNames[] = {"shampoo1", "shampoo2", "shampoo3", "shampoo4"};
// These are counts, so the valid numbers run from 0 to 5 for backgrounds and from 0 to 4 for
// frames and filters.
constexpr int kBoothBackgrounds = 6;
constexpr int kBoothFrames = 5;
constexpr int kBoothFilters = 5;

// Must stay in the order of colourParts: Set_Body belongs to body at 0, SetFLeg to thelegff at 13.
// A swapped pair would colour the wrong part without any error.
const eng::Message* const kColourSetters[look::kColourCount] = {
    &msg::Set_Body,  &msg::Set_BodyWhite, &msg::Set_FHoof, &msg::Set_BHoof, &msg::Set_Spot1,
    &msg::Set_Spot2, &msg::Set_Spot3,     &msg::Set_Spot4, &msg::Set_Spot5, &msg::Set_Spot6,
    &msg::Set_Spot7, &msg::Set_Spot8,     &msg::Set_Spot9, &msg::SetFLeg,   &msg::SetBLeg};

// Only red, green and blue are taken from the document, so the alpha is filled in as 1.
eng::Color applyOpaque(const look::Rgb& c) { return {c.r, c.g, c.b, 1.0f}; }

// The scene object of a name from a document: active objects first, as the scene's lookups do.
eng::Object* applyNamed(const std::string& name) { return name.empty() ? nullptr : eng::Object::find(name); }

// Gives one summary warning for each kind of record instead of one per record, and stays silent
// when the count is 0.
void applyReportUnknown(int count, std::string_view what) {
    if (count > 0)
        eng::logWarning("AutoSave: " + std::to_string(count) + " " + std::string(what) +
                        " record(s) name nothing in the scene; skipped");
}

// Accepts 0 to count - 1. With a count of 5, the value 4 is kept, while 5 and -1 are logged and
// become 0.
int applyBoothNumber(int value, int count, std::string_view what) {
    if (value >= 0 && value < count)
        return value;
    eng::logWarning("AutoSave: booth " + std::string(what) + " " + std::to_string(value) + " is out of range; 0 used");
    return 0;
}

} // namespace

// An absent member and an empty list are different things: an absent one leaves that part of the
// scene alone, while an empty list still reaches its method. For dirt_hair an empty list means
// that the loose dirt is removed.
void AutoSave::apply(const look::LookDocument& doc, bool withBooth) {
    if (doc.hair_all)
        look::applyStrands(*doc.hair_all, gm);
    applyColours(doc);
    applyAccessories(doc);
    if (doc.show_sticker)
        applyStickers(*doc.show_sticker);
    if (doc.show_shampoo)
        applyFoam(*doc.show_shampoo);
    if (doc.dirt_hair)
        applyHairDirt(*doc.dirt_hair);
    if (doc.dirt_body)
        applyBodyDirt(*doc.dirt_body);
    if (doc.Leg_tape)
        applyLegTapes(*doc.Leg_tape);
    if (doc.Hair_Hide)
        applyHairGroups(*doc.Hair_Hide);
    // Tested after both dirt steps because they can shrink these registries: an empty hair dirt
    // list clears findgrass, and a restored stage can drop a patch from finddirt. The flag is only
    // ever lowered here, never raised.
    if (NewPub::finddirt.empty() && NewPub::findgrass.empty())
        Pub_FindName::needshowsparkel = false;
    if (withBooth && doc.specialall)
        applyBooth(*doc.specialall);
}

void AutoSave::applyColours(const look::LookDocument& doc) {
    eng::Object* scripts = actionscript.get();
    const auto parts = colourParts();
    // A colour is sent only when the document has it, its part was found and the script object
    // exists. The message goes to the script object, not to the part itself.
    for (std::size_t k = 0; k < look::kColourCount; ++k)
        if (doc.colours[k] && parts[k]->get() && scripts)
            scripts->sendMessageOptional(*kColourSetters[k], applyOpaque(*doc.colours[k]));
}

// Only switches the chosen variant on and leaves its siblings as they are, so a variant that is
// already showing stays visible beside it.
void AutoSave::applyAccessories(const look::LookDocument& doc) {
    const std::pair<const std::optional<int>*, const std::string*> families[] = {
        {&doc.show_blanket, &Pub_FindName::blanket},
        {&doc.show_headstall, &Pub_FindName::headstall},
        {&doc.show_saddle, &Pub_FindName::saddle}};
    for (const auto& [index, partName] : families) {
        // Two cases are passed over silently: the document has no entry for this family, or it
        // records that no accessory was worn.
        if (!*index || **index == look::kNoAccessory)
            continue;
        eng::Object* parent = applyNamed(*partName);
        if (!parent) {
            if (partName == &Pub_FindName::blanket)
                eng::logInfo("cant");
            continue;
        }
        if (eng::Object* child = parent->child(**index))
            child->setActive(true);
        else
            eng::logWarning("AutoSave: " + *partName + " has no variant " + std::to_string(**index) + "; skipped");
    }
}

// Adds copies and removes none, so applying the same document twice doubles its stickers. The
// limit counts the copies made in this call; records past it are still walked, to be counted as
// skipped.
void AutoSave::applyStickers(const std::vector<look::StickerRecord>& records) {
    std::size_t made = 0;
    std::size_t skipped = 0;
    for (const look::StickerRecord& r : records) {
        const look::StickerKind* kind = look::stickerKind(r.stickername);
        // Glitter stickers come from sticker_e and the others from sticker_f, and kind->index
        // counts within the chosen list. An unknown name also selects sticker_f, but the check on
        // kind below keeps that list from being read.
        const auto& list = kind && kind->glitter ? std::span<const eng::Handle<const eng::Object>>(sticker_e)
                                                 : std::span<const eng::Handle<const eng::Object>>(sticker_f);
        const eng::Object* prefab = kind ? list[static_cast<std::size_t>(kind->index)].get() : nullptr;
        eng::Object* parent = applyNamed(r.parentname);
        if (!prefab || !parent || made >= kMaxStickers) {
            ++skipped;
            continue;
        }
        eng::Object& copy = eng::Object::instantiate(*prefab);
        copy.setParent(parent, true);
        // The rotation is local, so it is set after the parent; the sticker's own components
        // receive scale and position as messages.
        copy.setLocalEulerAngles(r.sticker_rotation);
        // Only glitter stickers are sent a colour; the saved colour of the others is not used.
        if (kind->glitter)
            copy.sendMessageOptional(msg::ChangeC, applyOpaque(r.sticker_color));
        copy.sendMessageOptional(msg::ChangeS, r.sticker_scale);
        copy.sendMessageOptional(msg::ChangeP, r.sticker_position);
        ++made;
    }
    if (skipped > 0)
        eng::logWarning("AutoSave: " + std::to_string(skipped) +
                        " sticker record(s) with an unknown name, a missing parent or past the limit of " +
                        std::to_string(kMaxStickers) + "; skipped");
}

void AutoSave::applyFoam(const std::vector<look::FoamRecord>& records) {
    std::size_t made = 0;
    std::size_t skipped = 0;
    for (const look::FoamRecord& r : records) {
        const auto it = std::ranges::find(kFoamNames, std::string_view(r.shampooname));
        const eng::Object* prefab = it == std::end(kFoamNames)
                                        ? nullptr
                                        : shampoos[static_cast<std::size_t>(it - std::begin(kFoamNames))].get();
        // The place is stored in two steps: the name of the grandparent, then the number of its
        // child. The blob hangs under that child, so both must be found.
        eng::Object* grand = applyNamed(r.pprentname);
        eng::Object* parent = grand ? grand->child(r.pparentindex) : nullptr;
        if (!prefab || !parent || made >= kMaxFoam) {
            ++skipped;
            continue;
        }
        eng::Object& copy = eng::Object::instantiate(*prefab, parent);
        copy.setLocalEulerAngles(r.shampoo_rotation);
        // Position and rotation are relative to the parent given at creation, and the one saved
        // scale number is used for all three axes.
        copy.setLocalPosition(r.shampoo_position);
        copy.setLocalScale({r.shampoo_scale, r.shampoo_scale, r.shampoo_scale});
        ++made;
    }
    if (skipped > 0)
        eng::logWarning("AutoSave: " + std::to_string(skipped) +
                        " foam record(s) with an unknown name, a missing place or past the limit of " +
                        std::to_string(kMaxFoam) + "; skipped");
}

// Restores which pieces of loose dirt are visible. With names, every registered piece is hidden
// first and the named ones are shown again, so what the document leaves out stays hidden but
// registered. Without names, the pieces are destroyed and the registry is emptied.
void AutoSave::applyHairDirt(const std::vector<std::string>& names) {
    auto& grass = NewPub::findgrass;
    if (names.empty()) {
        // Saved clean: no loose dirt comes back.
        for (eng::Object* o : eng::Object::findGameObjectsWithTag(tags::dirt_tag))
            eng::Object::destroy(o);
        for (const NewPub::FindDirtGrass& g : grass)
            if (eng::Object* o = g.grass.get())
                eng::Object::destroy(o);
        grass.clear();
        return;
    }
    if (grass.empty())
        return;
    for (const NewPub::FindDirtGrass& g : grass)
        if (eng::Object* o = g.grass.get())
            o->setActive(false);
    // Several pieces may share a name, hence a multimap. With pieces a, a and b, the names a and c
    // show both a pieces, leave b hidden and count c as unknown.
    std::unordered_multimap<std::string_view, eng::Object*> byName;
    for (const NewPub::FindDirtGrass& g : grass)
        if (eng::Object* o = g.grass.get())
            byName.emplace(o->name(), o);
    int unknown = 0;
    for (const std::string& n : names) {
        const auto [from, to] = byName.equal_range(n);
        unknown += from == to ? 1 : 0;
        for (auto it = from; it != to; ++it)
            it->second->setActive(true);
    }
    applyReportUnknown(unknown, "hair dirt");
}

// Sets each named patch to its saved stage. Patches without a record keep their current stage, and
// with an empty registry the records are dropped without a warning.
void AutoSave::applyBodyDirt(const std::vector<look::BodyDirtRecord>& records) {
    if (NewPub::finddirt.empty())
        return;
    // A restored stage can take a patch out of the registry: walk a copy of it.
    std::vector<eng::Handle<Dirt_Body>> patches;
    patches.reserve(NewPub::finddirt.size());
    for (const NewPub::FindDirt& d : NewPub::finddirt)
        if (eng::Object* o = d.dirt.get())
            if (Dirt_Body* patch = o->getComponent<Dirt_Body>())
                patches.emplace_back(patch);
    int unknown = 0;
    for (const look::BodyDirtRecord& r : records) {
        bool found = false;
        // The search goes on after a match, so patches with the same name all get the stage. The
        // handle is read again for every record, because an earlier restore may have left it null.
        for (const auto& h : patches) {
            Dirt_Body* patch = h.get();
            if (!patch || patch->object().name() != r.dirtbodyname)
                continue;
            found = true;
            // The limit is worked out for each patch, as its list may differ in length. The length
            // itself is a valid stage: with 3 entries, 0 to 3 pass, 5 becomes 3 and -1 becomes 0.
            const int stages = static_cast<int>(patch->dirtgm.size());
            int stage = r.dirtbodynumber;
            if (stage < 0 || stage > stages) {
                eng::logWarning("AutoSave: dirt stage " + std::to_string(stage) + " of " + r.dirtbodyname +
                                " is out of range; limited");
                stage = std::clamp(stage, 0, stages);
            }
            patch->ShowSaveState(stage);
        }
        unknown += found ? 0 : 1;
    }
    applyReportUnknown(unknown, "body dirt");
}

void AutoSave::applyLegTapes(const std::vector<look::LegTapeRecord>& records) {
    if (legtapes.empty())
        return;
    int unknown = 0;
    for (const look::LegTapeRecord& r : records) {
        // A tape that was not showing needs no action and does not count as unknown.
        if (r.legtapeshow != 1)
            continue;
        bool found = false;
        // Tapes that share the name are all coloured. An object with the right name but no LegTape
        // component does not count as found.
        for (const auto& h : legtapes)
            if (eng::Object* o = h.get(); o && o->name() == r.legtapename)
                if (LegTape* tape = o->getComponent<LegTape>()) {
                    tape->ChangeLegColor(applyOpaque(r.legtapecolor));
                    found = true;
                }
        unknown += found ? 0 : 1;
    }
    applyReportUnknown(unknown, "leg tape");
}

// Only hides and never shows: a child that is already hidden stays so, even when the record does
// not ask for it. showhide stands for child 0 and showhide02 for child 1.
void AutoSave::applyHairGroups(const std::vector<look::HairGroupRecord>& records) {
    int unknown = 0;
    for (const look::HairGroupRecord& r : records) {
        bool found = false;
        for (const auto& h : hairparent) {
            eng::Object* g = h.get();
            if (!g || g->name() != r.hairparent)
                continue;
            found = true;
            // A group written without children has nothing to hide.
            if (r.showhide == look::kHide)
                if (eng::Object* c = g->child(0))
                    c->setActive(false);
            if (r.showhide02 == look::kHide)
                if (eng::Object* c = g->child(1))
                    c->setActive(false);
        }
        unknown += found ? 0 : 1;
    }
    applyReportUnknown(unknown, "hair group");
}

// Stores the booth choices in Pub_FindName before sending UI_GoSpecial, so they are in place when
// the message is handled. Without the toolbar object the values are still stored and only the
// message is left out.
void AutoSave::applyBooth(const look::BoothRecord& booth) {
    Pub_FindName::gospecial = booth.isspecial;
    Pub_FindName::specialbg = applyBoothNumber(booth.specialbg, kBoothBackgrounds, "background");
    Pub_FindName::specialpb = applyBoothNumber(booth.specialphotobooth, kBoothFrames, "frame");
    Pub_FindName::specialfilter = applyBoothNumber(booth.specialfilter, kBoothFilters, "filter");
    if (eng::Object* button = thetoolbarphoto.get())
        button->sendMessageOptional(msg::UI_GoSpecial);
}
