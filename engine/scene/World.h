#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/messaging/Message.h"
#include "engine/scene/Scene.h"
#include "engine/timing/Routine.h"

namespace eng {

class Component;
class Object;
class World;

/// Frame phases, in the order World::step runs them.
///
/// 1 Input, 2 Physics (fixed steps: fixedUpdate of components, then physics systems), 3 Update (start of
/// new components, then update), 4 delayed calls, 5 routines, 6 Tweens, 7 LateUpdate, 8 Render (draw; the
/// renderer calls each drawn object's onWillRenderObject), 9 end-of-frame routines, 10 EndOfFrame
/// systems (audio), 11 deferred destruction, 12 scene activation.
enum class FramePhase { Input, Physics, Update, Tweens, LateUpdate, Render, EndOfFrame };

/// A subsystem stepped by the world's frame loop (tweens, input, renderer, audio...).
class System {
  public:
    virtual ~System() = default;
    /// Called once per frame for every phase (fixed step: once per physics step with Physics).
    virtual void onPhase(FramePhase phase, World& world) = 0;
    /// Called before the active scene's objects are destroyed on a scene change.
    virtual void onSceneUnloading(World&) {}
};

/// Frame time state.
struct TimeState {
    float deltaTime = 0;            ///< seconds of the current frame (the fixed step inside fixedUpdate)
    float time = 0;                 ///< game time at the start of the frame
    float fixedDeltaTime = 0.02f;   ///< physics step
    int maxFixedStepsPerFrame = 8;  ///< physics steps one frame runs at most; a longer frame's rest is dropped
    float unscaledDeltaTime = 0;    ///< frame seconds unaffected by timeScale
    float realtimeSinceStartup = 0; ///< seconds since the world was made
    float timeScale = 1;            ///< game time factor
    int frameCount = 0;             ///< frames stepped so far
    bool inFixedStep = false;       ///< true during fixedUpdate
};

/// Builds a scene's objects (called with the new scene active).
using SceneBuilder = std::function<void()>;

/// Progress of an asynchronous scene load.
struct AsyncLoad {
    std::string sceneName;            ///< scene being loaded
    float progress = 0;               ///< 0..1; stops at 0.9 while activation is held
    bool allowSceneActivation = true; ///< set false to hold the switch back
    bool isDone = false;              ///< true once the scene is active
};

/// The engine's runtime: scenes, objects, time, the frame loop, delayed calls and routines.
/// One world is current at a time (the last one constructed); static helpers use it.
class World {
  public:
    /// Makes a world with an empty scene "Empty" and makes it current.
    World();
    /// Destroys everything; the previous world becomes current again.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world (asserts there is one).
    static World& current();
    /// The current world, or null.
    static World* currentOrNull();

    // Scenes.
    /// Registers a scene builder under a name.
    void registerScene(const std::string& name, SceneBuilder builder);
    /// True when a scene of that name is registered.
    bool hasScene(const std::string& name) const;
    /// Names of all registered scenes.
    std::vector<std::string> sceneNames() const;
    /// Replaces the active scene at the end of this frame (at once when called outside a frame and the
    /// scene is ready, see setSceneReadiness).
    bool loadScene(const std::string& name);
    /// Starts an asynchronous load; the switch happens at a frame end once progress is done and activation allowed.
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
    /// Holds scene switches back while ready(name) is false (a platform whose files for later scenes
    /// are still arriving): the switch happens at the first frame end after it turns true. Null (the
    /// default): every scene is ready.
    void setSceneReadiness(std::function<bool(const std::string&)> ready) { sceneReady_ = std::move(ready); }
    /// The active scene.
    Scene& activeScene() { return *active_; }
    /// The scene of objects that survive scene changes.
    Scene& persistentScene() { return *persistent_; }
    /// Moves a root object into the persistent scene.
    void dontDestroyOnLoad(Object& o);

    // Objects.
    /// Creates an object as a root of the active scene (or under parent).
    Object& createObject(std::string name, Object* parent = nullptr);
    /// Calls fn for every object of the active and persistent scenes, depth first (active or not).
    void forEachObject(const std::function<void(Object&)>& fn);

    // Time and frame loop.
    /// Frame time state.
    const TimeState& time() const { return time_; }
    /// Mutable time state (timeScale, fixedDeltaTime).
    TimeState& timeMutable() { return time_; }
    /// Runs one frame of dt seconds.
    void step(float dt);
    /// Runs n frames of dt seconds.
    void runFrames(int n, float dt);
    /// Runs frames of dt until the given seconds have passed.
    void runFor(float seconds, float dt);
    /// True while inside step().
    bool inFrame() const { return inFrame_; }

    // Systems.
    /// Adds a system; it is stepped in every phase in the order systems were added.
    template <class T, class... Args> T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systemsByType_[std::type_index(typeid(T))] = s.get();
        systems_.push_back(std::move(s));
        return ref;
    }
    /// The system of type T, or null.
    template <class T> T* system() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    /// The system of type T, created with its default constructor when missing.
    template <class T> T& ensureSystem() {
        if (auto s = system<T>())
            return *s;
        return addSystem<T>();
    }

    // Used by Object and Component.
    /// Internal: registers a component for hooks (runs awake/onEnable unless batching).
    void registerComponent(Component& c);
    /// Internal: forgets a component.
    void unregisterComponent(Component& c);
    /// Internal: defers awake/onEnable until endBatch (scene build, template copy).
    void beginBatch();
    /// Internal: runs the deferred awake/onEnable hooks.
    void endBatch();
    /// Internal: runs awake/onEnable for a component if due.
    void activateComponent(Component& c);
    /// Internal: queues an object for destruction at the end of the frame (or after delay).
    void queueDestroy(Object& o, float delay);
    /// Internal: queues a component for destruction.
    void queueDestroy(Component& c);

    /// Internal: schedules a delayed call of a component's handler.
    void scheduleInvoke(Component& c, const Message& m, float delay, float period);
    /// Internal: cancels delayed calls of a component (all when m is null).
    void cancelInvoke(const Component& c, const Message* m);
    /// Internal: is a delayed call pending?
    bool isInvoking(const Component& c, const Message* m) const;
    /// Internal: takes a routine and runs it to its first wait.
    int startRoutine(Component& c, Routine r);
    /// Internal: stops routines of a component (all when id < 0).
    void stopRoutines(const Component& c, int id);

    /// Called when a frame's draw phase is reached, with nothing to draw headless; hook for renderers.
    int frameIndexInScene() const { return framesInScene_; }

  private:
    struct Invoke {
        Handle<Component> target;
        std::uint64_t id;
        std::string_view name;
        double due;
        float period; // < 0: once
        std::uint64_t order;
    };
    struct RoutineSlot {
        Handle<Component> owner;
        int id;
        Routine routine;
        double resumeAt = 0;
        int resumeFrame = 0;
    };
    struct PendingDestroy {
        Handle<Object> object;
        Handle<Component> component;
        double due;
    };

    void runStarts();
    void runInvokes();
    void runRoutines(bool endOfFrame);
    void resumeRoutine(RoutineSlot& r);
    void runPhase(FramePhase p);
    void flushDestroys();
    void destroyNow(Object& o);
    void destroyComponentNow(Component& c);
    void switchScene(const std::string& name);
    void compactComponents();

    static World* current_;
    World* previous_ = nullptr;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::map<std::string, SceneBuilder> builders_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
    std::function<bool(const std::string&)> sceneReady_;

    std::vector<Component*> components_;
    std::vector<Handle<Component>> batch_;
    int batchDepth_ = 0;

    std::vector<Invoke> invokes_;
    std::vector<Invoke> dueInvokes_; // the calls of the running frame, while they run
    std::size_t dueCursor_ = 0;      // dueInvokes_ from here on have not run yet
    std::uint64_t invokeOrder_ = 0;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    int nextRoutineId_ = 1;
    bool inEndOfFramePhase_ = false;

    std::vector<PendingDestroy> destroys_;

    std::vector<std::unique_ptr<System>> systems_;
    std::map<std::type_index, System*> systemsByType_;

    TimeState time_;
    double preciseTime_ = 0;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    int framesInScene_ = 0;
};

} // namespace eng
