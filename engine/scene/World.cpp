/*
 * Runs the game world: it owns the scenes, advances time, calls component hooks and systems in a
 * fixed order, and frees what was destroyed. A frame is one step(): starts, fixed steps, updates,
 * delayed calls, routines and late updates, then the queued destroys and last a possible scene
 * switch. Hooks may add or destroy things while these loops run. So during a frame destruction and
 * scene changes wait in queues, a removed component leaves a null slot in components_, and handles
 * tell whether a target still exists. The flag inFrame_ decides between queueing and acting at
 * once.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {

World* World::current_ = nullptr;

// Returns instead of rethrowing, so the coroutine goes on to its final suspend point and the
// exception does not reach the frame loop.
void Routine::promise_type::unhandled_exception() { logError("Routine: an exception escaped a routine; it stops"); }

// Worlds nest like a stack: the new one becomes current and the destructor puts the previous one
// back, so they should be destroyed in reverse order of creation.
World::World() : previous_(current_) {
    current_ = this;
    active_ = std::make_unique<Scene>("Empty");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

World::~World() {
    // Components' destroy hooks run while the world is still current.
    current_ = this;
    // Systems are told first, while the objects still exist; they are themselves freed only after
    // both scenes are gone.
    for (auto& s : systems_)
        s->onSceneUnloading(*this);
    for (Scene* s : {active_.get(), persistent_.get()}) {
        for (Object* r : s->roots()) {
            r->markDestroyedRecursive();
            destroyNow(*r);
        }
    }
    routines_.clear();
    invokes_.clear();
    active_.reset();
    persistent_.reset();
    systems_.clear();
    current_ = previous_;
}

World& World::current() {
    assert(current_ && "no eng::World exists");
    return *current_;
}

World* World::currentOrNull() { return current_; }

void World::registerScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool World::hasScene(const std::string& name) const { return builders_.count(name) != 0; }

std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : builders_)
        out.push_back(k);
    return out;
}

bool World::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        logError("World::loadScene: no scene named \"" + name + "\"");
        return false;
    }
    // Switching frees the active scene's objects, which the loops of a running frame may still be
    // using, so the name is parked and step() picks it up after the frame. A second request before
    // then replaces the first.
    if (inFrame_ || (sceneReady_ && !sceneReady_(name))) {
        pendingScene_ = name;
    } else {
        switchScene(name);
    }
    return true;
}

std::shared_ptr<AsyncLoad> World::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncLoad>();
    op->sceneName = name;
    // For an unknown name the caller still gets an operation object, but it never enters
    // asyncLoads_, so step() does not advance it.
    if (!hasScene(name)) {
        logError("World::loadSceneAsync: no scene named \"" + name + "\"");
        op->progress = 0;
        return op;
    }
    asyncLoads_.push_back(op);
    return op;
}

// Moves the whole tree that o belongs to, not just o, since only roots are owned by a scene. A
// tree that is in no scene is left as it is.
void World::dontDestroyOnLoad(Object& o) {
    Object& r = o.root();
    if (r.scene() == persistent_.get())
        return;
    if (auto owned = r.scene() ? r.scene()->releaseRoot(&r) : nullptr) {
        Object* raw = owned.get();
        persistent_->adoptRoot(std::move(owned));
        raw->scene_ = nullptr; // re-point the subtree without re-registering components
        std::vector<Object*> stack{raw};
        while (!stack.empty()) {
            Object* x = stack.back();
            stack.pop_back();
            x->scene_ = persistent_.get();
            for (auto& ch : x->children_)
                stack.push_back(ch.get());
        }
        // The scene pointers were changed directly, so results cached by activeInHierarchy() must
        // be made stale by hand.
        ++Object::hierarchyStamp_;
    }
}

Object& World::createObject(std::string name, Object* parent) {
    auto o = std::make_unique<Object>(std::move(name));
    Object& ref = *o;
    if (parent) {
        parent->adoptChild(std::move(o));
    } else {
        active_->adoptRoot(std::move(o));
        ref.scene_ = active_.get();
        ++Object::hierarchyStamp_;
    }
    return ref;
}

// Visits parents before children and siblings in order; roots and children are pushed in reverse
// because the stack pops the last one first. Children are read after fn returns, so those fn adds
// to the visited object are visited too. The stack holds raw pointers, so fn must not free objects
// that are still to come.
void World::forEachObject(const std::function<void(Object&)>& fn) {
    for (Scene* s : {active_.get(), persistent_.get()}) {
        std::vector<Object*> stack;
        auto roots = s->roots();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            stack.push_back(*it);
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            fn(*o);
            for (int i = o->childCount() - 1; i >= 0; --i)
                stack.push_back(o->child(i));
        }
    }
}

// ---- components ----

void World::registerComponent(Component& c) {
    c.inWorld_ = true;
    c.worldIndex_ = components_.size();
    components_.push_back(&c);
    // Inside a batch the hooks wait for endBatch(); otherwise awake and onEnable may run before
    // this call returns.
    if (batchDepth_ > 0)
        batch_.emplace_back(&c);
    else
        activateComponent(c);
}

void World::unregisterComponent(Component& c) {
    if (!c.inWorld_)
        return;
    // The slot is nulled, not erased: the index loops in step() may be running, and the
    // worldIndex_ of the later components must stay right. compactComponents() closes the gaps
    // afterwards.
    if (c.worldIndex_ < components_.size() && components_[c.worldIndex_] == &c)
        components_[c.worldIndex_] = nullptr;
    c.inWorld_ = false;
}

void World::beginBatch() { ++batchDepth_; }

void World::endBatch() {
    // Batches nest, and only the outermost end runs the hooks. The depth is 0 by then, so a
    // component added by one of these hooks is activated at once, unless a hook opens a new batch.
    if (--batchDepth_ > 0)
        return;
    // Awake runs for every deferred component first, then the enable hooks, so that awake() of one
    // component may look at any other object of the batch.
    auto batch = std::move(batch_);
    batch_.clear();
    for (auto& h : batch) {
        Component* c = h.get();
        // An earlier awake() may have destroyed, woken or deactivated this component, so each one
        // is checked just before its turn.
        if (!c || c->destroyed_ || c->awoken_ || !c->object_->activeInHierarchy())
            continue;
        c->awoken_ = true;
        c->awake();
    }
    for (auto& h : batch)
        if (Component* c = h.get())
            activateComponent(*c);
}

// Brings a component up as far as its state allows: awake once in its life, then onEnable if it is
// enabled and has not had it yet. Both flags are set before the hook they guard, so a hook that
// leads back here does not fire twice.
void World::activateComponent(Component& c) {
    if (c.destroyed_ || !c.object_ || !c.object_->activeInHierarchy())
        return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Handle<Component> h(&c);
        c.awake();
        // awake() may have freed the component, so the handle must be tested before any member is
        // read.
        if (!h || c.destroyed_)
            return;
    }
    // Activity is asked again because awake() may have switched the object off.
    if (c.enabled_ && !c.enabledFired_ && c.object_->activeInHierarchy()) {
        c.enabledFired_ = true;
        c.onEnable();
    }
}

// Closes the null slots and keeps the order: A, null, B becomes A, B, and the worldIndex_ of B
// goes from 2 to 1. It must not run inside a loop over components_, whose index would then skip
// entries.
void World::compactComponents() {
    std::size_t j = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]) {
            c->worldIndex_ = j;
            components_[j++] = c;
        }
    }
    components_.resize(j);
}

// ---- destruction ----

void World::queueDestroy(Object& o, float delay) {
    if (o.destroyed_)
        return;
    // A delayed object is not marked yet and stays fully alive until its time. The delay counts in
    // scaled game time: asked for at 10 with delay 2, it goes at the first flush at 12 or later.
    if (delay > 0) {
        destroys_.push_back({Handle<Object>(&o), {}, preciseTime_ + delay});
        return;
    }
    o.markDestroyedRecursive();
    destroys_.push_back({Handle<Object>(&o), {}, 0});
    // Between frames no loop is relying on the object, so it is freed at once instead of at the
    // end of the next frame.
    if (!inFrame_)
        flushDestroys();
}

void World::queueDestroy(Component& c) {
    if (c.destroyed_)
        return;
    c.destroyed_ = true;
    destroys_.push_back({{}, Handle<Component>(&c), 0});
    if (!inFrame_)
        flushDestroys();
}

// Runs the closing hooks and cuts the component's ties to the world, but does not free it; that is
// left to the caller. onDisable runs only to match an earlier onEnable, and onDestroy only if
// awake ran. Either hook may free the component, hence the handle test after each.
void World::destroyComponentNow(Component& c) {
    Handle<Component> h(&c);
    if (c.enabledFired_) {
        c.enabledFired_ = false;
        c.onDisable();
    }
    if (!h)
        return;
    if (c.awoken_)
        c.onDestroy();
    if (!h)
        return;
    stopRoutines(c, -1);
    cancelInvoke(c, nullptr);
    unregisterComponent(c);
}

void World::destroyNow(Object& o) {
    // Hooks first, for the whole subtree, then free it in one go.
    std::vector<Handle<Component>> comps;
    // Handles to all components of the subtree are gathered before any hook runs, because hooks
    // may change the tree or free components that are still on the list.
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        for (auto& c : x->components_)
            comps.emplace_back(c.get());
        for (auto& ch : x->children_)
            stack.push_back(ch.get());
    }
    for (auto& h : comps)
        if (Component* c = h.get())
            destroyComponentNow(*c);
    Handle<Object> ho(&o);
    if (!ho)
        return;
    if (o.parent_) {
        auto owned = o.parent_->releaseChild(&o);
    } else if (o.scene_) {
        auto owned = o.scene_->releaseRoot(&o);
    }
}

void World::flushDestroys() {
    // Destroy hooks may destroy more; loop until nothing due is left (bounded to stay safe).
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        // The queue is moved out first, so that destroys queued by hooks land in a fresh list and
        // are handled in the next round. Entries that are not due go back to the queue and do not
        // count as work, so they cannot keep the loop going.
        auto list = std::move(destroys_);
        destroys_.clear();
        for (auto& d : list) {
            if (d.due > preciseTime_) {
                destroys_.push_back(d);
                continue;
            }
            if (Object* o = d.object.get()) {
                any = true;
                // Needed for delayed destroys, which were not marked when they were queued.
                o->markDestroyedRecursive();
                destroyNow(*o);
            } else if (Component* c = d.component.get()) {
                any = true;
                Object* owner = c->object_;
                destroyComponentNow(*c);
                if (Handle<Component>(c)) {
                    auto& v = owner->components_;
                    for (auto it = v.begin(); it != v.end(); ++it)
                        if (it->get() == c) {
                            v.erase(it);
                            break;
                        }
                }
            }
        }
        if (!any)
            break;
    }
}

// ---- delayed calls ----

void World::scheduleInvoke(Component& c, const Message& m, float delay, float period) {
    // A negative delay counts as 0. A negative period means a single call, as runInvokes() repeats
    // only from 0 up. The running number invokeOrder_ keeps calls with the same due time in the
    // order they were scheduled.
    invokes_.push_back(
        {Handle<Component>(&c), m.id, m.name, preciseTime_ + std::max(0.0f, delay), period, invokeOrder_++});
}

void World::cancelInvoke(const Component& c, const Message* m) {
    auto matches = [&](const Invoke& i) {
        Component* t = i.target.get();
        // Entries whose target is gone match for any component, so they are pruned along the way.
        // A null m matches every message.
        return (t == &c || !t) && (!m || i.id == m->id);
    };
    std::erase_if(invokes_, matches);
    // Calls already taken out for this frame's run are still pending until they run: a handler that
    // cancels a later one of the same frame must stop it. Clearing the target makes the run skip it.
    for (std::size_t k = dueCursor_; k < dueInvokes_.size(); ++k)
        if (matches(dueInvokes_[k]))
            dueInvokes_[k].target = {};
}

bool World::isInvoking(const Component& c, const Message* m) const {
    auto matches = [&](const Invoke& i) { return i.target.get() == &c && (!m || i.id == m->id); };
    for (auto& i : invokes_)
        if (matches(i))
            return true;
    // Calls taken out for this frame but not yet run still count. The one now running does not, so
    // a single call asking about itself gets false unless another is pending.
    for (std::size_t k = dueCursor_; k < dueInvokes_.size(); ++k)
        if (matches(dueInvokes_[k]))
            return true;
    return false;
}

void World::runInvokes() {
    // Run due calls in order of due time; each repeating call runs at most once per frame.
    // One pass splits due from pending calls (erasing one by one would be quadratic with many drops).
    // The due calls move to dueInvokes_, where cancelInvoke still reaches them; calls scheduled by the
    // handlers go to invokes_ and run in a later frame at the earliest.
    auto firstDue = std::stable_partition(invokes_.begin(), invokes_.end(),
                                          [&](const Invoke& i) { return i.due > preciseTime_ + 1e-6; });
    dueInvokes_.assign(std::make_move_iterator(firstDue), std::make_move_iterator(invokes_.end()));
    invokes_.erase(firstDue, invokes_.end());
    std::stable_sort(dueInvokes_.begin(), dueInvokes_.end(), [](const Invoke& a, const Invoke& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // The cursor points past the running call, so a handler cancelling its own call changes nothing
    // but the repetition already queued in invokes_.
    for (dueCursor_ = 0; dueCursor_ < dueInvokes_.size();) {
        const Invoke i = dueInvokes_[dueCursor_++];
        Component* c = i.target.get();
        if (!c || c->destroyed_)
            continue;
        // The repetition is queued before the handler runs, so the handler can cancel it. Missed
        // runs are dropped, not caught up: due at 1.0 with period 0.5, the next is 1.5 if the time
        // is 1.2, but 2.8 if the time is already 2.3. The minimum of 1e-6 keeps a zero period
        // moving forward.
        if (i.period >= 0) {
            Invoke next = i;
            next.due = i.due + std::max(i.period, 1e-6f);
            if (next.due <= preciseTime_)
                next.due = preciseTime_ + std::max(i.period, 1e-6f);
            invokes_.push_back(next);
        }
        if (!c->receive(i.id, {}))
            logError(std::string(c->typeName()) + ": Trying to Invoke method " + std::string(i.name) +
                     " couldn't be called.");
    }
    dueInvokes_.clear();
    dueCursor_ = 0;
}

// ---- routines ----

int World::startRoutine(Component& c, Routine r) {
    if (!r.running())
        return 0;
    auto slot = std::make_unique<RoutineSlot>();
    slot->owner = Handle<Component>(&c);
    slot->id = nextRoutineId_++;
    slot->routine = std::move(r);
    int id = slot->id;
    // The slot lives on the heap, so this pointer stays good when the routine starts others during
    // its first run and routines_ grows.
    RoutineSlot* raw = slot.get();
    routines_.push_back(std::move(slot));
    resumeRoutine(*raw); // runs to its first wait, as a routine starts synchronously
    return id;
}

void World::resumeRoutine(RoutineSlot& r) {
    auto h = r.routine.handle();
    // Cleared so that a wait left from the last suspension is not taken for a new one; after the
    // resume, wait holds what the routine now asks for.
    h.promise().wait = RoutineWait::None;
    h.resume();
    if (h.done())
        return;
    auto& p = h.promise();
    switch (p.wait) {
    case RoutineWait::Seconds:
        r.resumeAt = preciseTime_ + p.seconds;
        break;
    case RoutineWait::NextFrame:
        r.resumeFrame = time_.frameCount + 1;
        break;
    case RoutineWait::EndOfFrame:
        // In frame 7, a routine that asks for this during the updates resumes at the end of frame
        // 7. One that asks while the end-of-frame pass is running has to wait for frame 8.
        r.resumeFrame = inEndOfFramePhase_ ? time_.frameCount + 1 : time_.frameCount;
        break;
    default:
        break;
    }
}

// A negative id stops all routines of c. Slots are emptied but kept, because runRoutines() may be
// walking the vector; it removes them after its loop.
void World::stopRoutines(const Component& c, int id) {
    for (auto& r : routines_) {
        if (!r)
            continue;
        Component* o = r->owner.get();
        if ((o == &c || !o) && (id < 0 || r->id == id))
            r->routine.reset();
    }
}

void World::runRoutines(bool endOfFrame) {
    inEndOfFramePhase_ = endOfFrame;
    // The count is fixed up front: a routine started during the loop has already run to its first
    // wait and is not looked at again in this pass.
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineSlot* r = routines_[i].get();
        if (!r->routine.running())
            continue;
        Component* owner = r->owner.get();
        // Only the loss of the owner ends a routine here; a disabled or inactive owner does not
        // pause it.
        if (!owner || owner->destroyed_) {
            r->routine.reset();
            continue;
        }
        auto& p = r->routine.handle().promise();
        bool go = false;
        switch (p.wait) {
        case RoutineWait::Seconds:
            // The margin of 1e-6 keeps rounding in the summed time from delaying a resume by a
            // whole frame.
            go = !endOfFrame && preciseTime_ + 1e-6 >= r->resumeAt;
            break;
        case RoutineWait::NextFrame:
            go = !endOfFrame && time_.frameCount >= r->resumeFrame;
            break;
        case RoutineWait::EndOfFrame:
            go = endOfFrame && time_.frameCount >= r->resumeFrame;
            break;
        case RoutineWait::Until:
            go = !endOfFrame && p.until && p.until();
            break;
        case RoutineWait::None:
            go = !endOfFrame;
            break;
        }
        if (go)
            resumeRoutine(*r);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& r) { return !r->routine.running(); });
    inEndOfFramePhase_ = false;
}

// ---- frame loop ----

void World::runPhase(FramePhase p) {
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->onPhase(p, *this);
}

void World::runStarts() {
    // The size is read anew each time, so components added by a start() are started in the same
    // pass if they are awake, enabled and active. The others are tried again at the next call.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || c->started_ || c->destroyed_ || !c->enabled_ || !c->awoken_)
            continue;
        if (!c->object_->activeInHierarchy())
            continue;
        c->started_ = true;
        c->start();
    }
}

void World::step(float dt) {
    inFrame_ = true;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    preciseTime_ += time_.deltaTime;
    time_.time = static_cast<float>(preciseTime_);
    time_.realtimeSinceStartup += dt;
    ++time_.frameCount;
    ++framesInScene_;

    runPhase(FramePhase::Input);

    runStarts();
    // Game time is saved up and spent in fixed steps: with a fixed step of 0.02, a frame of 0.05
    // runs two and carries 0.01 over. At time scale 0 nothing is added, while update() still runs
    // with a delta of 0.
    fixedAccumulator_ += time_.deltaTime;
    float frameDt = time_.deltaTime;
    // A long frame (a stall, a huge time step) would otherwise run steps without end, each one making
    // the next frame longer still. Past the cap the physics time that is left is dropped, so the
    // simulation falls behind the game clock rather than freezing the game.
    for (int fixedSteps = 0; fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime; ++fixedSteps) {
        if (fixedSteps >= time_.maxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.inFixedStep = true;
        // Hooks and the physics phase read deltaTime, so it holds the fixed step while they run
        // and gets the frame's value back afterwards.
        time_.deltaTime = time_.fixedDeltaTime;
        std::size_t n = components_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (c && c->started_ && !c->destroyed_ && c->enabled_ && c->object_->activeInHierarchy())
                c->fixedUpdate();
        }
        runPhase(FramePhase::Physics);
        time_.inFixedStep = false;
        time_.deltaTime = frameDt;
    }

    // A second pass, so that components which appeared during the fixed steps get start() before
    // their first update().
    runStarts();
    {
        // Components added during the loop wait for a later pass. The vector cannot shrink
        // meanwhile, since compaction comes at the end of the frame, so indexes below n stay
        // valid.
        std::size_t n = components_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (c && c->started_ && !c->destroyed_ && c->enabled_ && c->object_->activeInHierarchy())
                c->update();
        }
    }
    runPhase(FramePhase::Update);
    runInvokes();
    runRoutines(false);
    runPhase(FramePhase::Tweens);
    {
        std::size_t n = components_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (c && c->started_ && !c->destroyed_ && c->enabled_ && c->object_->activeInHierarchy())
                c->lateUpdate();
        }
    }
    runPhase(FramePhase::LateUpdate);
    runPhase(FramePhase::Render);
    runRoutines(true);
    runPhase(FramePhase::EndOfFrame);
    // Destroyed objects stay allocated up to here, so pointers taken earlier in the frame hold;
    // compaction then removes the slots this empties.
    flushDestroys();
    compactComponents();
    inFrame_ = false;

    // Scene activation happens between frames, behind whatever the last frame showed.
    for (auto& op : asyncLoads_) {
        if (op->isDone)
            continue;
        // From 0 the progress goes to 0.45 and then 0.9, so a load can activate after the second
        // step at the earliest. It stays at 0.9 until activation is allowed.
        op->progress = std::min(0.9f, op->progress + 0.45f);
    }
    // Taken out before the switch, because the scene's builder may call loadScene() and set a new
    // pending name.
    std::string next = pendingScene_;
    pendingScene_.clear();
    if (!next.empty() && sceneReady_ && !sceneReady_(next)) {
        pendingScene_ = std::move(next); // asked again after the next frame
        return;
    }
    for (auto& op : asyncLoads_) {
        // At most one load activates per frame, the oldest that may, and a scene from loadScene()
        // goes first. If that load is not ready, the break keeps later ones from overtaking it.
        if (!op->isDone && op->progress >= 0.9f && op->allowSceneActivation && next.empty()) {
            if (sceneReady_ && !sceneReady_(op->sceneName))
                break;
            next = op->sceneName;
            op->progress = 1.0f;
            op->isDone = true;
        }
    }
    std::erase_if(asyncLoads_, [](const std::shared_ptr<AsyncLoad>& op) { return op->isDone; });
    if (!next.empty())
        switchScene(next);
}

void World::switchScene(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        logError("World: no scene named \"" + name + "\"");
        return;
    }
    for (auto& s : systems_)
        s->onSceneUnloading(*this);
    bool wasInFrame = inFrame_;
    // Acts as if inside a frame: destroys asked for by hooks are queued, not run in the midst of
    // the teardown, and a loadScene() from a hook or the builder becomes pending instead of
    // switching recursively.
    inFrame_ = true;
    // Only the active scene is emptied; objects moved by dontDestroyOnLoad() live on in the
    // persistent one.
    for (Object* r : active_->roots()) {
        r->markDestroyedRecursive();
        destroyNow(*r);
    }
    flushDestroys();
    // Delayed calls and routines of the old scene die with their components; prune the husks.
    std::erase_if(invokes_, [](const Invoke& i) { return !i.target; });
    std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& r) { return !r->owner; });
    compactComponents();
    // Must come before the builder runs, since createObject() puts new roots into active_. The
    // batch holds back awake and onEnable until the builder has returned.
    active_ = std::make_unique<Scene>(name);
    framesInScene_ = 0;
    beginBatch();
    it->second();
    endBatch();
    inFrame_ = wasInFrame;
}

void World::runFrames(int n, float dt) {
    for (int i = 0; i < n; ++i)
        step(dt);
}

void World::runFor(float seconds, float dt) {
    // Rounds up to whole steps: 0.25 s at 0.1 gives 3. The small subtraction absorbs division
    // noise, so 10.00001 gives 10 steps, not 11. dt must be above 0.
    int n = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    runFrames(std::max(n, 0), dt);
}

} // namespace eng
