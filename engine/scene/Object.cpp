/*
 * Implements the scene tree: lookup, activation, transforms, messages, destruction and cloning.
 * Parents own their children and children point back with a raw parent_, so a move releases the
 * object from one owner and hands it to the next. Two caches depend on the tree: world matrices,
 * invalidated downwards by markDirty(), and the active state, invalidated everywhere by bumping
 * hierarchyStamp_, which code that changes a parent, scene, active flag or destruction must do.
 * Activation and message delivery collect handles before calling out, because hooks and handlers
 * may change the tree.
 */
#include "engine/scene/Object.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace eng {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // Children first, so that no child outlives a parent it may point at.
    children_.clear();
    for (auto& c : components_) {
        if (c->inWorld_) {
            // The world's component list must not keep a component that is about to be freed;
            // without a current world there is no list to leave.
            if (auto* w = World::currentOrNull())
                w->unregisterComponent(*c);
        }
    }
    components_.clear();
}

Object& Object::create(std::string name, Object* parent) {
    return World::current().createObject(std::move(name), parent);
}

namespace {

// Depth first, parents before children. An inactive or destroyed object ends the walk at that
// point, so nothing beneath it is found.
void collectByName(Object& o, std::string_view name, std::vector<Object*>& out) {
    if (!o.activeSelf() || o.isDestroyed())
        return;
    if (o.name() == name)
        out.push_back(&o);
    for (int i = 0; i < o.childCount(); ++i)
        collectByName(*o.child(i), name, out);
}

std::vector<Scene*> searchScenes() {
    World& w = World::current();
    // The active scene comes first, so its objects win over persistent ones of the same name or
    // tag.
    return {&w.activeScene(), &w.persistentScene()};
}

// Follows a path one segment at a time, taking the first active child of that name on each level.
// It doesn't back up: if the first "a" has no "b", a second "a" beside it is not tried. An empty
// path gives o itself.
Object* descendActive(Object* o, std::string_view rest) {
    while (o && !rest.empty()) {
        auto slash = rest.find('/');
        std::string_view seg = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        Object* next = nullptr;
        for (int i = 0; i < o->childCount(); ++i) {
            Object* c = o->child(i);
            if (c->name() == seg && c->activeSelf() && !c->isDestroyed()) {
                next = c;
                break;
            }
        }
        o = next;
    }
    return o;
}

void collectTagged(Object& o, std::string_view tag, std::vector<Object*>& out) {
    if (!o.activeSelf() || o.isDestroyed())
        return;
    if (o.tag() == tag)
        out.push_back(&o);
    for (int i = 0; i < o.childCount(); ++i)
        collectTagged(*o.child(i), tag, out);
}

} // namespace

Object* Object::find(std::string_view nameOrPath) {
    if (nameOrPath.empty())
        return nullptr;
    bool rooted = nameOrPath.front() == '/';
    if (rooted)
        nameOrPath.remove_prefix(1);
    // "/ui/menu" gives rooted, first "ui" and rest "menu", and "ui" must then be a root. Plain
    // "menu" may match at any depth and leaves rest empty, so the match itself is the result.
    auto slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (Scene* s : searchScenes()) {
        for (Object* r : s->roots()) {
            std::vector<Object*> hits;
            if (rooted) {
                if (r->name() == first && r->activeSelf() && !r->isDestroyed())
                    hits.push_back(r);
            } else {
                collectByName(*r, first, hits);
            }
            // Each match of the first segment is tried, since an earlier one may lack the rest of
            // the path.
            for (Object* h : hits)
                if (Object* found = descendActive(h, rest))
                    return found;
        }
    }
    return nullptr;
}

// Differs from find() in that inactive objects count and a leading slash is dropped without
// limiting the first segment to roots.
Object* Object::findIncludingInactive(std::string_view nameOrPath) {
    if (nameOrPath.empty())
        return nullptr;
    if (nameOrPath.front() == '/')
        nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (Scene* s : searchScenes()) {
        std::vector<Object*> stack;
        auto roots = s->roots();
        // Pushed in reverse, here and for children below, so that objects pop in sibling order and
        // the first match is the one a recursive walk would meet.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            stack.push_back(*it);
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            if (o->isDestroyed())
                continue;
            if (o->name() == first) {
                Object* found = rest.empty() ? o : o->findChild(rest);
                if (found)
                    return found;
            }
            for (int i = o->childCount() - 1; i >= 0; --i)
                stack.push_back(o->child(i));
        }
    }
    return nullptr;
}

std::vector<Object*> Object::findGameObjectsWithTag(std::string_view tag) {
    std::vector<Object*> out;
    for (Scene* s : searchScenes())
        for (Object* r : s->roots())
            collectTagged(*r, tag, out);
    return out;
}

Object* Object::findWithTag(std::string_view tag) {
    // Builds the whole list to return its first entry, so it costs as much as
    // findGameObjectsWithTag().
    auto all = findGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Out-of-range layers are pulled in: 40 becomes 31 and -1 becomes 0.
void Object::setLayer(int l) { layer_ = std::clamp(l, 0, 31); }

void Object::setLayerRecursively(int l) {
    setLayer(l);
    for (auto& c : children_)
        c->setLayerRecursively(l);
}

bool Object::activeInHierarchy() const {
    // Asked for every renderer and component each frame: the answer holds until some object's active
    // flag, parent, scene or destruction changes anywhere.
    if (activeStamp_ == hierarchyStamp_)
        return activeCached_;
    // Without a scene, or once destroyed, an object is inactive whatever its flags say; otherwise
    // a single inactive ancestor decides it.
    bool active = scene_ && !destroyed_;
    for (const Object* o = this; o && active; o = o->parent_)
        active = o->activeSelf_;
    activeStamp_ = hierarchyStamp_;
    activeCached_ = active;
    return active;
}

void Object::setActive(bool on) {
    if (activeSelf_ == on)
        return;
    activeSelf_ = on;
    // Must precede the hooks, or activeInHierarchy() would hand them the cached old answer.
    ++hierarchyStamp_;
    if (scene_)
        propagateActivation();
}

// Brings the hooks of the whole subtree in line with its active state, parents before children.
// The state is asked again for each component just before its hook, so a change made by an earlier
// hook is taken into account.
void Object::propagateActivation() {
    // Collect first: hooks may add or remove objects while they run.
    std::vector<Handle<Component>> comps;
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_)
            comps.emplace_back(c.get());
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    World& w = World::current();
    for (auto& h : comps) {
        Component* c = h.get();
        if (!c || c->destroyed_)
            continue;
        bool active = c->object_->activeInHierarchy();
        if (active) {
            w.activateComponent(*c);
        } else if (c->enabledFired_) {
            // Cleared first so that a nested deactivation can't call onDisable() twice. Routines
            // are stopped here as well, which Component::setEnabled(false) does not do.
            c->enabledFired_ = false;
            w.stopRoutines(*c, -1);
            c->onDisable();
        }
    }
}

Object& Object::root() {
    Object* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

Object* Object::child(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size()))
        return nullptr;
    return children_[index].get();
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> out;
    out.reserve(children_.size());
    for (auto& c : children_)
        out.push_back(c.get());
    return out;
}

int Object::siblingIndex() const {
    if (parent_) {
        for (std::size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this)
                return static_cast<int>(i);
        return -1;
    }
    // Roots are ordered by their scene; an object with neither parent nor scene gives 0.
    return scene_ ? scene_->rootIndex(this) : 0;
}

void Object::setSiblingIndex(int index) {
    if (parent_) {
        auto& v = parent_->children_;
        int cur = siblingIndex();
        auto p = std::move(v[cur]);
        v.erase(v.begin() + cur);
        // Clamped after the erase, when the size no longer counts this object: with 4 children the
        // highest index is 3, which puts it last.
        index = std::clamp(index, 0, static_cast<int>(v.size()));
        v.insert(v.begin() + index, std::move(p));
    } else if (scene_) {
        scene_->setRootIndex(this, index);
    }
}

// For a child, the clamp in setSiblingIndex() brings this large value down to the last place.
void Object::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Object::setAsFirstSibling() { setSiblingIndex(0); }

// An object counts as a child of itself here, so setParent() also refuses to put an object under
// itself.
bool Object::isChildOf(const Object& o) const {
    for (const Object* p = this; p; p = p->parent_)
        if (p == &o)
            return true;
    return false;
}

// Passes ownership of a direct child to the caller, or null when it isn't one. The pointer is
// moved out before the erase, which would otherwise destroy the object. scene_ keeps its old value
// for the new owner to correct.
std::unique_ptr<Object> Object::releaseChild(Object* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == child) {
            auto out = std::move(*it);
            children_.erase(it);
            out->parent_ = nullptr;
            ++hierarchyStamp_;
            out->markDirty();
            return out;
        }
    }
    return nullptr;
}

void Object::adoptChild(std::unique_ptr<Object> child) {
    child->parent_ = this;
    ++hierarchyStamp_;
    child->markDirty();
    Object* raw = child.get();
    children_.push_back(std::move(child));
    // The subtree is walked only when the scene differs; that walk also registers components the
    // world doesn't have yet.
    if (raw->scene_ != scene_)
        raw->setSceneRecursive(scene_);
}

void Object::setParent(Object* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    // Checked before anything is released: a cycle would cut the subtree off from its scene and
    // make walks up the parents endless.
    if (newParent && newParent->isChildOf(*this)) {
        logError("Object::setParent: cannot parent " + name_ + " under its own descendant");
        return;
    }
    // Pose and active state depend on the old parent, so they must be read before the release.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    bool wasActive = activeInHierarchy();

    // Holds the object alive between its two owners.
    std::unique_ptr<Object> self;
    if (parent_) {
        self = parent_->releaseChild(this);
    } else if (scene_) {
        self = scene_->releaseRoot(this);
    }
    if (!self) {
        logError("Object::setParent: " + name_ + " is not owned by a scene or parent");
        return;
    }
    if (newParent) {
        newParent->adoptChild(std::move(self));
    } else {
        // With no new parent the object becomes a root of its own scene, or of the active scene if
        // it had none.
        Scene* target = scene_ ? scene_ : &World::current().activeScene();
        markDirty();
        target->adoptRoot(std::move(self));
        if (scene_ != target)
            setSceneRecursive(target);
    }
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        // The local scale is the old world scale divided by the new parent's, axis by axis: 2
        // under a parent of 4 gives 0.5. Where the parent's scale is nearly zero the world value
        // is kept instead of dividing.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
        setLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    // Compared after the move and the pose are finished, so hooks started from here see the final
    // tree.
    if (wasActive != activeInHierarchy())
        propagateActivation();
}

// Accepts inactive children, unlike descendActive(). An empty path returns this object, and the
// cast at the end undoes the const of the walk.
Object* Object::findChild(std::string_view path) const {
    const Object* o = this;
    while (o && !path.empty()) {
        auto slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Object* next = nullptr;
        for (auto& c : o->children_)
            if (c->name_ == seg && !c->destroyed_) {
                next = c.get();
                break;
            }
        o = next;
    }
    return const_cast<Object*>(o);
}

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// wins over a direct second child.
Object* Object::findDeep(std::string_view n) const {
    for (auto& c : children_) {
        if (c->name_ == n && !c->destroyed_)
            return c.get();
        if (Object* f = c->findDeep(n))
            return f;
    }
    return nullptr;
}

void Object::destroyChildren() {
    for (auto& c : children_)
        destroy(c.get());
}

// The early return relies on localToWorld() cleaning an object's ancestors along with it, so that
// a clean object doesn't sit beneath a dirty one.
void Object::markDirty() {
    if (worldDirty_)
        return; // descendants of a dirty object are dirty already
    worldDirty_ = true;
    for (auto& c : children_)
        c->markDirty();
}

void Object::setLocalPosition(Vec3 p) {
    localPos_ = p;
    // Resetting the flag makes markDirty() walk the children even when this object was dirty
    // already; the other local setters do the same.
    worldDirty_ = false;
    markDirty();
}

void Object::setLocalRotation(Quat q) {
    localRot_ = q.normalized();
    // The stored angles no longer describe the rotation, so localEulerAngles() must derive them
    // from the quaternion again.
    hasEulerHint_ = false;
    worldDirty_ = false;
    markDirty();
}

Vec3 Object::localEulerAngles() const { return hasEulerHint_ ? eulerHint_ : localRot_.eulerAngles(); }

void Object::setLocalEulerAngles(Vec3 e) {
    localRot_ = Quat::euler(e);
    // Many sets of angles describe one rotation, so the given ones are kept: 370 degrees reads
    // back as 370, not as an equivalent angle.
    eulerHint_ = e;
    hasEulerHint_ = true;
    worldDirty_ = false;
    markDirty();
}

void Object::setLocalScale(Vec3 s) {
    localScale_ = s;
    worldDirty_ = false;
    markDirty();
}

// Recomputes on demand, going up until it meets a clean ancestor or the root. The reference is to
// the cache, so its contents change with the next recomputation.
const Mat4& Object::localToWorld() const {
    if (worldDirty_) {
        Mat4 local = Mat4::trs(localPos_, localRot_, localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Object::position() const {
    const Mat4& m = localToWorld();
    // The translation is the fourth column of the matrix.
    return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

void Object::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->worldToLocal().transformPointAffine(p) : p); }

// Composed from the quaternions rather than taken from the world matrix, so scale doesn't enter
// into it.
Quat Object::rotation() const { return parent_ ? (parent_->rotation() * localRot_).normalized() : localRot_; }

// World is parent times local, so local is the parent's inverse times world; the order matters
// because quaternion products don't commute.
void Object::setRotation(Quat q) { setLocalRotation(parent_ ? parent_->rotation().inverse() * q : q); }

// Multiplies local scales up the chain, axis by axis: 2 under a parent of 3 gives 6. Rotation is
// ignored, so under rotated, unevenly scaled parents this is an approximation.
Vec3 Object::lossyScale() const {
    Vec3 s = localScale_;
    for (const Object* p = parent_; p; p = p->parent_)
        s = Vec3::scale(s, p->localScale_);
    return s;
}

void Object::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // Registered last, when the component already has its object and its owner. Without a scene,
    // registration waits for setSceneRecursive().
    if (scene_)
        World::current().registerComponent(ref);
}

void Object::setSceneRecursive(Scene* s) {
    scene_ = s;
    ++hierarchyStamp_;
    if (s) {
        World& w = World::current();
        // The inWorld_ test keeps a component that moves between scenes from being registered
        // twice.
        for (auto& c : components_)
            if (!c->inWorld_)
                w.registerComponent(*c);
    }
    for (auto& ch : children_)
        ch->setSceneRecursive(s);
}

std::vector<Component*> Object::components() const {
    std::vector<Component*> out;
    for (auto& c : components_)
        if (!c->isDestroyed())
            out.push_back(c.get());
    return out;
}

std::vector<Handle<Component>> Object::componentHandles() const {
    std::vector<Handle<Component>> out;
    out.reserve(components_.size());
    for (auto& c : components_)
        if (!c->isDestroyed())
            out.emplace_back(c.get());
    return out;
}

// Goes through components(), so destroyed components still held by the object aren't counted.
int Object::componentCount() const { return static_cast<int>(components().size()); }

namespace {
// Delivers to every component of one object; tolerates handlers that add or destroy things.
bool deliver(Object& o, const Message& m, const Value& arg) {
    if (o.isDestroyed() || !o.activeInHierarchy())
        return false;
    bool handled = false;
    std::vector<Handle<Component>> comps = o.componentHandles();
    for (auto& h : comps) {
        Component* c = h.get();
        if (!c || c->isDestroyed())
            continue;
        // Disabled components receive messages too: the test is on the object's active state, made
        // once before the loop.
        if (c->receive(m.id, arg))
            handled = true;
    }
    return handled;
}

void reportMissing(const Object& o, const Message& m, SendOptions opt) {
    if (opt == SendOptions::RequireReceiver)
        logError("SendMessage " + std::string(m.name) + " has no receiver! (object \"" + o.name() + "\")");
}
} // namespace

bool Object::sendMessage(const Message& m, const Value& arg, SendOptions opt) {
    bool handled = deliver(*this, m, arg);
    if (!handled)
        reportMissing(*this, m, opt);
    return handled;
}

bool Object::broadcastMessage(const Message& m, const Value& arg, SendOptions opt) {
    Handle<Object> self(this);
    std::vector<Handle<Object>> all;
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Inactive objects are listed as well; deliver() skips them when their turn comes, so one
        // that an earlier handler activates still gets the message.
        all.emplace_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    bool handled = false;
    for (auto& h : all)
        if (Object* o = h.get())
            handled = deliver(*o, m, arg) || handled;
    if (!handled && self)
        reportMissing(*this, m, opt);
    return handled;
}

bool Object::sendMessageUpwards(const Message& m, const Value& arg, SendOptions opt) {
    Handle<Object> cur(this);
    bool handled = false;
    while (Object* o = cur.get()) {
        // The parent is read before delivery because a handler may free or move o. Kept as a
        // handle in cur, it ends the walk if it is freed itself.
        Object* up = o->parent_;
        handled = deliver(*o, m, arg) || handled;
        cur = up;
    }
    if (!handled)
        reportMissing(*this, m, opt);
    return handled;
}

void Object::destroy(Object* o, float delaySeconds) {
    if (!o)
        return;
    World::current().queueDestroy(*o, delaySeconds);
}

void Object::destroy(Component* c) {
    if (!c)
        return;
    World::current().queueDestroy(*c);
}

// Sets flags and runs no hooks. The objects stay in the tree for now, which is why lookups test
// destroyed_.
void Object::markDestroyedRecursive() {
    destroyed_ = true;
    ++hierarchyStamp_;
    for (auto& c : components_)
        c->destroyed_ = true;
    for (auto& ch : children_)
        ch->markDestroyedRecursive();
}

// Copies the subtree without its destroyed parts and records each original with its copy in pairs,
// for remapping references later. Components go straight into the vector instead of through
// attach(), so none is registered while the tree is half built.
std::unique_ptr<Object> Object::cloneTree(std::vector<std::pair<const Object*, Object*>>& pairs) const {
    auto copy = std::make_unique<Object>(name_);
    copy->tag_ = tag_;
    copy->layer_ = layer_;
    copy->activeSelf_ = activeSelf_;
    copy->localPos_ = localPos_;
    copy->localRot_ = localRot_;
    copy->localScale_ = localScale_;
    copy->eulerHint_ = eulerHint_;
    copy->hasEulerHint_ = hasEulerHint_;
    pairs.emplace_back(this, copy.get());
    for (auto& c : components_) {
        if (c->isDestroyed())
            continue;
        auto cc = c->cloneComponent();
        // Copying a component leaves its object_ null, so it is set here.
        cc->object_ = copy.get();
        copy->components_.push_back(std::move(cc));
    }
    for (auto& ch : children_) {
        if (ch->destroyed_)
            continue;
        auto cc = ch->cloneTree(pairs);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

namespace {
// Searches the pairs in order for each lookup. It holds them by reference, so they must outlive
// the map.
class PairCloneMap : public CloneMap {
  public:
    explicit PairCloneMap(const std::vector<std::pair<const Object*, Object*>>& p) : pairs_(p) {}
    Object* map(Object* original) const override {
        for (auto& [from, to] : pairs_)
            if (from == original)
                return to;
        return original;
    }

  private:
    const std::vector<std::pair<const Object*, Object*>>& pairs_;
};

// Runs after the whole tree is copied, because a component may refer to an object that is cloned
// later than itself.
void remapTree(Object& o, const CloneMap& map) {
    for (Component* c : o.components())
        c->remapReferences(map);
    for (int i = 0; i < o.childCount(); ++i)
        remapTree(*o.child(i), map);
}
} // namespace

Object& Object::instantiate(const Object& original, Object* parent) {
    World& w = World::current();
    // The batch puts off awake() until references are remapped; otherwise a hook could act on
    // objects of the original tree.
    w.beginBatch();
    std::vector<std::pair<const Object*, Object*>> pairs;
    auto copy = original.cloneTree(pairs);
    copy->name_ += "(Clone)";
    // Stays valid after the moves below: ownership changes hands, the object stays where it is.
    Object& ref = *copy;
    if (parent) {
        parent->adoptChild(std::move(copy));
    } else {
        Scene& s = w.activeScene();
        s.adoptRoot(std::move(copy));
        ref.setSceneRecursive(&s);
    }
    remapTree(ref, PairCloneMap(pairs));
    w.endBatch();
    return ref;
}

Object& Object::instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
    World& w = World::current();
    w.beginBatch(); // awake of the copy sees its final pose
    // This call opens and closes a batch inside the one above, so hooks wait until the pose is
    // set.
    Object& o = instantiate(original, parent);
    // Position and rotation are in world space, also under a parent, whose transform the setters
    // take out.
    o.setPosition(position);
    o.setRotation(rotation);
    w.endBatch();
    return o;
}

// Appends the components of the whole subtree, parents first, without testing active, enabled or
// destroyed state; a caller that cares must filter.
void Object::collectActive(std::vector<Component*>& out) const {
    for (auto& c : components_)
        out.push_back(c.get());
    for (auto& ch : children_)
        ch->collectActive(out);
}

} // namespace eng
