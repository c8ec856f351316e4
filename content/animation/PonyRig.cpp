/*
 * Finds a pony in the scene and records which parts move together, where they rest and what point
 * they turn about. A pony number leads through the name tables to scene objects; Reader builds the
 * full names, stores the parts found and counts the missing ones. Reading also changes the scene:
 * the eye's pictures move under a new object before their paths are taken. Poses are stored as
 * they stand, so the rig has to be read before a clip moves the pony.
 */
#include "content/animation/PonyRig.h"

#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Object.h"

namespace ms::content {

namespace {

// ponyId() searches this table, but kNames is indexed by ponyscene - 1, so its rows must follow
// the numbers 1 to 5 without a gap.
const PonyId kPonyIds[] = {
    {1, "SPORTY", "SPORTY_", "SPORTY_11"},        {2, "GIRLY", "GIRLY_", "04_GIRLY_02_noAreaLoc"},
    {3, "NERD", "NERD_", "05_NERD_01_noAreaLoc"}, {4, "HAFLINGER", "Haflinger_", "Haflinger_idle01_noArea"},
    {5, "KID", "KID_", "KID_idle01_noArea"},
};

// The model's own part names (after "NS:PREFIX") of each moving group, per pony.
struct PartNames {
    const char* head;
    const char* ear;
    const char* earBack;
    const char* jaw;
    // Order matters: the first name sets the leg's pivot, and the second of legBack is the hoof
    // the whole body turns about, so legBack needs at least two names.
    std::initializer_list<const char*> legFront, legFrontFar, legBack, legBackFar;
    const char* tailPiece; // a tail picture of the model, or null
};

// clang-format off
const PartNames kNames[] = {
    {"head", "ear", "earBack", "JawA",
     {"frontLeg", "frontHoof", "frontLegTape"}, {"frontLegBack", "frontHoofBack"},
     {"backFoot", "backHoof", "backLegTape"}, {"backFootBack", "backHoofBack"}, "tail"},
    {"head", "ear", "EarBack", "jaw",
     {"frontLeg", "frontHoof", "frontLegColour", "frontLegTape"}, {"frontLegBack", "frontHoofBack", "frontLegColourBack"},
     {"backFoot", "backhoof", "backfootcolour", "backLegTape"}, {"backFootBack", "backhoofBack", "backfootcolourBack"}, nullptr},
    {"head", "ear", "earBack1", "jaw",
     {"frontLeg", "frontHoof", "frontLegColour", "frontLegTape"}, {"frontLegBack", "frontHoofBack", "frontLegColourBack"},
     {"backFoot", "backHoof", "backfootColour", "backLegTape"}, {"backFoot1", "backHoof1", "backfootColour1"}, nullptr},
    {"head", "ear", "ear1", "jaw",
     {"frontLeg", "frontHoof", "frontLegColour", "frontLegTape"}, {"frontLegBack", "frontHoofBack", "frontLegColourBack"},
     {"backFoot", "backHoof", "backFootcolour", "backLegTape"}, {"backFootBack", "backHoofBack", "backFootcolourBack"}, nullptr},
    {"head", "ear", "earBack", "jaw",
     {"frontleg", "frontHooves", "frontLegTape"}, {"frontlegcopy", "frontHoovescopy"},
     {"backFoot", "backHooves", "backLegTape"}, {"backFootBack", "backHoovesBack"}, nullptr},
};
// clang-format on

// Groups that ride with the body: everything the pony root holds besides the model itself.
const char* const kBodyGroups[] = {"Geo", "BodyLocators", "Dirt", "Blanket", "Saddle", "AccessoryArea"};

std::string pathBelow(const eng::Object& root, const eng::Object& o) {
    std::string path = o.name();
    for (const eng::Object* p = o.parent(); p && p != &root; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

// Half the width and height of a part's picture in its parent's space.
eng::Vec2 halfSize(const eng::Object& o) {
    // A part without a mesh counts as a unit square. Only the local scale is applied: extents 0.5
    // by 0.5 at scale (2, 1) give (1, 0.5).
    eng::Vec2 h{0.5f, 0.5f};
    if (auto* f = o.getComponent<eng::MeshFilter>())
        if (f->mesh()) {
            const eng::Bounds b = f->mesh()->bounds();
            h = {b.extents.x, b.extents.y};
        }
    return {h.x * o.localScale().x, h.y * o.localScale().y};
}

eng::Vec2 xy(eng::Vec3 v) { return {v.x, v.y}; }

class Reader {
  public:
    Reader(eng::Object& root, const PonyId& id) : root_(root), id_(id) {}

    eng::Object* part(const char* own) const { return root_.findDeep(std::string(id_.ns) + ":" + id_.prefix + own); }
    eng::Object* group(const char* g) const { return root_.findDeep(std::string(id_.ns) + ":" + g); }

    // Accepts null, so lookups can be passed in unchecked; a missing part is counted and not
    // stored.
    void add(RigChannel& c, eng::Object* o) {
        if (!o) {
            ++missing_;
            return;
        }
        c.parts.push_back({pathBelow(root_, *o), o->localPosition(), o->localEulerAngles().z, o->localScale()});
    }
    int missing() const { return missing_; }

  private:
    eng::Object& root_;
    const PonyId& id_;
    int missing_ = 0;
};

} // namespace

const PonyId* ponyId(int ponyscene) {
    for (const PonyId& p : kPonyIds)
        if (p.ponyscene == ponyscene)
            return &p;
    return nullptr;
}

eng::Object* findPonyRoot(int ponyscene) {
    const PonyId* id = ponyId(ponyscene);
    return id ? eng::Object::findIncludingInactive(id->root) : nullptr;
}

eng::Object* eyeParts(eng::Object& eyeloc) {
    eng::Object* head = eyeloc.parent();
    if (!head)
        return nullptr;
    const std::string& h = head->name();
    // The prefix up to the colon is kept: a parent "KID:KID_head" gives "KID:eyeParts". Without a
    // colon, npos + 1 wraps to 0 and the prefix is empty.
    const std::string name = h.substr(0, h.find(':') + 1) + "eyeParts";
    // A second call must stop here, or it would also move what the locator has come to hold since,
    // such as the foam.
    if (eng::Object* done = head->findChild(name))
        return done;
    eng::Object& parts = eng::Object::create(name, head);
    parts.setLocalPosition(eyeloc.localPosition());
    parts.setLocalRotation(eyeloc.localRotation());
    for (eng::Object* c : eyeloc.children())
        c->setParent(&parts, true);
    return &parts;
}

PonyRig readPonyRig(eng::Object& root, const PonyId& id) {
    PonyRig rig;
    // The rig keeps this address, so id must outlive it; entries from ponyId() do.
    rig.id = &id;
    const PartNames& n = kNames[id.ponyscene - 1];
    Reader r(root, id);

    // The body turns about the near hind hoof, so leaning forward lowers the front and rearing lifts it.
    for (const char* g : kBodyGroups)
        r.add(rig[Channel::Body], r.group(g));
    eng::Object* hindHoof = r.part(*(n.legBack.begin() + 1));
    // The hoof lies deeper in the model, so its world position is converted to root's space for
    // the body groups. Without a hoof the pivot stays at (0, 0).
    if (hindHoof)
        rig[Channel::Body].pivot = xy(root.inverseTransformPoint(hindHoof->position()));

    if (eng::Object* head = r.part(n.head)) {
        r.add(rig[Channel::Head], head);
        const eng::Vec2 h = halfSize(*head);
        // The neck joint lies right of and below the picture's centre, by 30% of the full width
        // and 35% of the full height: half sizes (1, 1) give an offset of (0.6, -0.7).
        rig[Channel::Head].pivot = xy(head->localPosition()) + eng::Vec2{0.3f * 2 * h.x, -0.35f * 2 * h.y};
    } else {
        r.add(rig[Channel::Head], nullptr);
    }
    // The offset counts in half sizes from the picture's centre, so 1 is the edge: -0.8 with a
    // half height of 0.5 puts an ear's hinge 0.4 below the centre.
    auto hinged = [&](Channel c, const char* own, eng::Vec2 at) {
        eng::Object* o = r.part(own);
        r.add(rig[c], o);
        if (o) {
            const eng::Vec2 h = halfSize(*o);
            rig[c].pivot = xy(o->localPosition()) + eng::Vec2{at.x * h.x, at.y * h.y};
        }
    };
    hinged(Channel::Ear, n.ear, {0.0f, -0.8f});
    hinged(Channel::EarBack, n.earBack, {0.0f, -0.8f});
    hinged(Channel::Jaw, n.jaw, {0.7f, 0.4f});

    auto leg = [&](Channel c, std::initializer_list<const char*> names) {
        bool first = true;
        for (const char* own : names) {
            eng::Object* o = r.part(own);
            r.add(rig[c], o);
            if (o && first)
                rig[c].pivot = xy(o->localPosition()) + eng::Vec2{0.0f, 0.9f * halfSize(*o).y};
            // Cleared even if the first part was missing, so a hoof or tape never becomes the
            // hinge.
            first = false;
        }
    };
    leg(Channel::LegFront, n.legFront);
    leg(Channel::LegFrontFar, n.legFrontFar);
    leg(Channel::LegBack, n.legBack);
    leg(Channel::LegBackFar, n.legBackFar);

    eng::Object* anchor = r.group("TailAnchor");
    r.add(rig[Channel::Tail], anchor);
    if (anchor) {
        // The anchor turns on the spot. Strands found beside it share its parent, so the same
        // pivot holds for them.
        rig[Channel::Tail].pivot = xy(anchor->localPosition());
        // The tail's strands hang in groups beside the anchor ("NS_Tail_01" ...), made by the hair set-up.
        if (eng::Object* holder = anchor->parent())
            for (eng::Object* c : holder->children())
                if (c->name().rfind(std::string(id.ns) + "_Tail_", 0) == 0)
                    r.add(rig[Channel::Tail], c);
    }
    // Null means the model has no such picture, which must not count as missing.
    if (n.tailPiece)
        r.add(rig[Channel::Tail], r.part(n.tailPiece));

    if (eng::Object* eyeloc = root.findDeep("eyeloc")) {
        eng::Object* parts = eyeParts(*eyeloc);
        r.add(rig[Channel::Blink], parts);
        // These lie inside the object that blinks, so closing the eye squashes them too. They are
        // taken from there so that their stored paths run through the new object.
        if (parts)
            for (const char* own : {"iris", "pupil", "eyeShine"})
                r.add(rig[Channel::Look], parts->findChild(std::string(id.ns) + ":" + id.prefix + own));
    } else {
        r.add(rig[Channel::Blink], nullptr);
    }

    if (r.missing() > 0)
        eng::logWarning("readPonyRig: " + std::to_string(r.missing()) + " moving parts of " + id.ns +
                        " are not in the scene; they stay still");
    return rig;
}

} // namespace ms::content
