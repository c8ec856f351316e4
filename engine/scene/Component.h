#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/messaging/MessageTable.h"

namespace eng {

class Object;
class Camera;
class Routine;
class World;

/// A small integer naming one class, for component lookups by type; ids are dense, starting at 1.
using TypeId = std::uint32_t;

namespace detail {
/// The next unused type id (main thread only, like the scene).
TypeId nextTypeId();
} // namespace detail

/// The type id of class T, given out the first time it is asked for.
template <class T> TypeId typeIdOf() {
    static const TypeId id = detail::nextTypeId();
    return id;
}

/// Built-in component type information: every class uses ENG_COMPONENT(Class) in its body.
template <class T> const MessageTableBase& messageTableFor() {
    static const MessageTable<T> table = [] {
        MessageTable<T> t;
        if constexpr (requires { T::bindMessages(t); })
            T::bindMessages(t);
        return t;
    }();
    return table;
}

/// Declares the type name, copy and message dispatch of a component class.
/// Use inside the class body; a class with handlers adds `static void bindMessages(eng::MessageTable<Class>&)`.
#define ENG_COMPONENT(T)                                                                                               \
  public:                                                                                                              \
    std::string_view typeName() const override { return #T; }                                                          \
    ::eng::TypeId typeId() const override { return ::eng::typeIdOf<T>(); }                                             \
    std::unique_ptr<::eng::Component> cloneComponent() const override { return std::make_unique<T>(*this); }           \
    const ::eng::MessageTableBase& messageTable() const override { return ::eng::messageTableFor<T>(); }               \
    void* dispatchSelf() override { return static_cast<T*>(this); }                                                    \
                                                                                                                       \
  private:

/// Maps references from an original object tree to its copy while a template is copied.
class CloneMap {
  public:
    /// The copy of an original object, or the object itself when it was not part of the copied tree.
    virtual Object* map(Object* original) const = 0;
    /// Same as map() for handles.
    Handle<Object> map(const Handle<Object>& original) const;
    virtual ~CloneMap() = default;
};

/// Base of all behaviour attached to scene objects.
///
/// Hooks (override the ones you need): awake() runs when the component is created in a scene (or when its
/// object is first activated), onEnable()/onDisable() when it becomes effectively enabled or not, start()
/// once before its first update(), update() each frame, lateUpdate() after all updates, fixedUpdate() on
/// each physics step, onWillRenderObject() just before a camera draws its object, onDestroy() once before
/// it is freed. At awake() the object and its siblings exist; at start() every awake() of the scene ran.
class Component : public Tracked {
  public:
    Component() = default;
    Component(const Component&);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// The class name (for logs).
    virtual std::string_view typeName() const = 0;
    /// The type id of the most-derived class.
    virtual TypeId typeId() const = 0;
    /// Copies the component with its field values (used when templates are copied).
    virtual std::unique_ptr<Component> cloneComponent() const = 0;
    /// The handler table of the class.
    virtual const MessageTableBase& messageTable() const = 0;
    /// This object as the most-derived class pointer, for the handler thunks.
    virtual void* dispatchSelf() = 0;

    /// Called after a template copy, to point references inside the copied tree at the copy.
    virtual void remapReferences(const CloneMap&) {}

    /// The object this component is attached to.
    Object& object() const { return *object_; }
    /// Same as object(), for readability where a transform is meant.
    Object& transform() const { return *object_; }
    /// The enabled flag of the component itself.
    bool enabled() const { return enabled_; }
    /// Sets the enabled flag (fires onEnable/onDisable when the effective state changes).
    void setEnabled(bool on);
    /// True when enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// True once the component was destroyed (it is freed at the end of the frame).
    bool isDestroyed() const { return destroyed_; }

    /// Calls this component's handler for the message; false (and an error log) when it has none.
    bool callHandler(const Message& m, const Value& arg = {});
    /// Calls the handler if there is one; returns whether it was handled.
    bool receive(std::uint64_t id, const Value& arg);

    /// Calls the handler named by m on this component after delaySeconds of game time.
    void invoke(const Message& m, float delaySeconds);
    /// Calls the handler first after delaySeconds, then every periodSeconds.
    void invokeRepeating(const Message& m, float delaySeconds, float periodSeconds);
    /// Cancels every pending call of one handler.
    void cancelInvoke(const Message& m);
    /// Cancels all pending calls of this component.
    void cancelInvoke();
    /// True when a call of the handler is pending.
    bool isInvoking(const Message& m) const;
    /// True when any call is pending.
    bool isInvoking() const;

    /// Starts a routine owned by this component; returns an id for stopRoutine.
    int startRoutine(Routine routine);
    /// Stops one routine.
    void stopRoutine(int id);
    /// Stops every routine of this component.
    void stopAllRoutines();

    // Hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onWillRenderObject(Camera&) {}
    virtual void onDestroy() {}

  private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledFired_ = false; // onEnable ran and onDisable did not yet
    bool destroyed_ = false;
    bool inWorld_ = false; // registered with the world's component list
    std::size_t worldIndex_ = 0;
};

/// Answers "is this component a T?" by comparing type ids, for T a component class or an interface a
/// component class also derives from. Whether a most-derived class is a T is found once per pair of
/// classes (by the language's cast) and kept in a table indexed by the class's id, so a lookup costs an
/// integer compare and a table read.
template <class T> class ComponentMatch {
  public:
    /// c as a T, or null when it is not one.
    static T* cast(Component* c) {
        const TypeId id = c->typeId();
        if constexpr (std::is_base_of_v<Component, T>) {
            if (id == typeIdOf<T>())
                return static_cast<T*>(c);
            return answer(id, c) ? static_cast<T*>(c) : nullptr;
        } else {
            // An interface beside Component: the pointer needs the cast's adjustment, but only for a match.
            return answer(id, c) ? dynamic_cast<T*>(c) : nullptr;
        }
    }

  private:
    enum : std::uint8_t { kUnknown, kYes, kNo };
    static bool answer(TypeId id, Component* c) {
        static std::vector<std::uint8_t> known;
        if (id >= known.size())
            known.resize(id + 1, kUnknown);
        std::uint8_t& a = known[id];
        if (a == kUnknown)
            a = dynamic_cast<T*>(c) ? kYes : kNo;
        return a == kYes;
    }
};

} // namespace eng
