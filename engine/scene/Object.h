#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/messaging/Message.h"
#include "engine/scene/Component.h"

namespace eng {

class Scene;

/// A scene object: name, tag, layer, active flag, transform, children and components.
///
/// The object owns its children and components. World-space values are cached and recomputed lazily
/// when the object or one of its ancestors moves.
class Object : public Tracked {
  public:
    /// A detached object (use World::createObject or Object::create to make scene objects).
    explicit Object(std::string name = "GameObject");
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Creates an object as the last root of the active scene, or as the last child of parent.
    static Object& create(std::string name, Object* parent = nullptr);
    /// Finds an active object by name, or by a path of names separated by '/' from a root.
    static Object* find(std::string_view nameOrPath);
    /// Finds an object by name or path like find(), but also among inactive objects (scene set-up code).
    static Object* findIncludingInactive(std::string_view nameOrPath);
    /// Every active object with the tag, in scene order.
    static std::vector<Object*> findGameObjectsWithTag(std::string_view tag);
    /// The first active object with the tag, or null.
    static Object* findWithTag(std::string_view tag);

    // Identity.
    /// The object's name.
    const std::string& name() const { return name_; }
    /// Renames the object.
    void setName(std::string n) { name_ = std::move(n); }
    /// The tag of an object that was given none.
    static constexpr std::string_view kUntagged = "Untagged";

    /// The tag (kUntagged by default).
    const std::string& tag() const { return tag_; }
    /// Sets the tag.
    void setTag(std::string_view t) { tag_ = t; }
    /// True when the tag equals t.
    bool compareTag(std::string_view t) const { return tag_ == t; }
    /// The layer, 0..31.
    int layer() const { return layer_; }
    /// Sets the layer (clamped to 0..31).
    void setLayer(int l);
    /// Sets the layer on this object and all descendants.
    void setLayerRecursively(int l);

    // Activity.
    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// True when this object and all its ancestors are active and it is in a scene.
    bool activeInHierarchy() const;
    /// Sets the active flag, firing onEnable/onDisable (and first awake) in the subtree.
    void setActive(bool on);
    /// True once destroy() was called on it or an ancestor.
    bool isDestroyed() const { return destroyed_; }
    /// The scene the object belongs to, or null for detached objects and templates.
    Scene* scene() const { return scene_; }

    // Hierarchy.
    /// The parent, or null for a root.
    Object* parent() const { return parent_; }
    /// The top-most ancestor.
    Object& root();
    /// Number of children.
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Child by index (null when out of range).
    Object* child(int index) const;
    /// Children in order (raw pointers valid within one call).
    std::vector<Object*> children() const;
    /// Index among the siblings (or among the scene roots).
    int siblingIndex() const;
    /// Moves the object to the given index among its siblings.
    void setSiblingIndex(int index);
    /// Moves to the end among its siblings.
    void setAsLastSibling();
    /// Moves to the start among its siblings.
    void setAsFirstSibling();
    /// Reparents the object (null: to the scene's roots), keeping its world pose when worldPositionStays.
    void setParent(Object* newParent, bool worldPositionStays = true);
    /// Finds a descendant by name or relative path ("A/B/C"); active or not.
    Object* findChild(std::string_view nameOrPath) const;
    /// Finds a descendant anywhere below by name (depth first).
    Object* findDeep(std::string_view name) const;
    /// True when this object is o or lies below it.
    bool isChildOf(const Object& o) const;
    /// Detaches and destroys all children at the end of the frame.
    void destroyChildren();

    // Transform, local.
    /// Position relative to the parent.
    Vec3 localPosition() const { return localPos_; }
    /// Sets the position relative to the parent.
    void setLocalPosition(Vec3 p);
    /// Rotation relative to the parent.
    Quat localRotation() const { return localRot_; }
    /// Sets the rotation relative to the parent.
    void setLocalRotation(Quat q);
    /// Local Euler angles in degrees (the last ones set, when set as Euler angles).
    Vec3 localEulerAngles() const;
    /// Sets the local rotation from Euler angles in degrees (z, then x, then y).
    void setLocalEulerAngles(Vec3 e);
    /// Scale relative to the parent.
    Vec3 localScale() const { return localScale_; }
    /// Sets the scale relative to the parent.
    void setLocalScale(Vec3 s);

    // Transform, world.
    /// World position.
    Vec3 position() const;
    /// Sets the world position.
    void setPosition(Vec3 p);
    /// World rotation.
    Quat rotation() const;
    /// Sets the world rotation.
    void setRotation(Quat q);
    /// World Euler angles in degrees.
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    /// Sets the world rotation from Euler angles.
    void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }
    /// World scale as a vector (approximate under skew).
    Vec3 lossyScale() const;
    /// Local-to-world matrix.
    const Mat4& localToWorld() const;
    /// World-to-local matrix.
    Mat4 worldToLocal() const { return localToWorld().inverse(); }
    /// Local point to world.
    Vec3 transformPoint(Vec3 p) const { return localToWorld().transformPointAffine(p); }
    /// World point to local.
    Vec3 inverseTransformPoint(Vec3 p) const { return worldToLocal().transformPointAffine(p); }
    /// Local direction to world (rotation only).
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    /// World direction to local (rotation only).
    Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }
    /// Local vector to world (rotation and scale).
    Vec3 transformVector(Vec3 v) const { return localToWorld().transformVector(v); }
    /// The object's +x axis in world space.
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    /// The object's +y axis in world space.
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    /// The object's +z axis in world space.
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    /// Moves by a world offset.
    void translate(Vec3 d) { setPosition(position() + d); }
    /// Rotates by Euler angles in local space.
    void rotate(Vec3 eulerDeg) { setLocalRotation(localRot_ * Quat::euler(eulerDeg)); }

    // Components.
    /// Adds a component constructed from args; hooks run when the object is in a scene.
    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    /// The first component of type T (or derived), or null.
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (!c->isDestroyed())
                if (auto p = ComponentMatch<T>::cast(c.get()))
                    return p;
        return nullptr;
    }
    /// All components of type T.
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->isDestroyed())
                if (auto p = ComponentMatch<T>::cast(c.get()))
                    out.push_back(p);
        return out;
    }
    /// First T on this object or a descendant (depth first); inactive ones only when asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && scene_)
            return nullptr;
        if (auto p = getComponent<T>())
            return p;
        for (auto& ch : children_)
            if (auto p = ch->getComponentInChildren<T>(includeInactive))
                return p;
        return nullptr;
    }
    /// All T on this object and its descendants, depth first.
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// First T on this object or an ancestor.
    template <class T> T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto p = o->getComponent<T>())
                return p;
        return nullptr;
    }
    /// All components (raw pointers valid within one call).
    std::vector<Component*> components() const;
    /// Handles to all components, for loops whose calls may add or destroy components.
    std::vector<Handle<Component>> componentHandles() const;
    /// Number of components (destroyed ones excluded).
    int componentCount() const;

    // Messages.
    /// Sends a message to every component of this object with a handler for it (only when active).
    bool sendMessage(const Message& m, const Value& arg = {}, SendOptions opt = SendOptions::RequireReceiver);
    /// Sends without requiring a receiver.
    bool sendMessageOptional(const Message& m, const Value& arg = {}) {
        return sendMessage(m, arg, SendOptions::DontRequireReceiver);
    }
    /// Sends to this object and every active descendant.
    bool broadcastMessage(const Message& m, const Value& arg = {}, SendOptions opt = SendOptions::RequireReceiver);
    /// Sends to this object and every ancestor.
    bool sendMessageUpwards(const Message& m, const Value& arg = {}, SendOptions opt = SendOptions::RequireReceiver);

    // Lifetime.
    /// Destroys this object and its subtree at the end of the frame (or after delaySeconds).
    static void destroy(Object* o, float delaySeconds = 0.0f);
    /// Destroys one component at the end of the frame.
    static void destroy(Component* c);
    /// Copies an object tree (template or live); the copy's root gets "(Clone)" appended to its name.
    static Object& instantiate(const Object& original, Object* parent = nullptr);
    /// Copies and places the copy at a world position and rotation.
    static Object& instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);

    /// Internal: detaches and returns ownership of a child.
    std::unique_ptr<Object> releaseChild(Object* child);
    /// Internal: adopts an owned object as the last child (no hooks, no pose change).
    void adoptChild(std::unique_ptr<Object> child);

  private:
    friend class Scene;
    friend class World;
    void attach(std::unique_ptr<Component> c);
    void markDirty();
    void setSceneRecursive(Scene* s);
    void collectActive(std::vector<Component*>& out) const;
    void propagateActivation();
    void markDestroyedRecursive();
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && scene_ && !activeInHierarchy())
            return;
        for (auto& c : components_)
            if (!c->isDestroyed())
                if (auto p = ComponentMatch<T>::cast(c.get()))
                    out.push_back(p);
        for (auto& ch : children_)
            ch->collectInChildren<T>(out, includeInactive);
    }
    std::unique_ptr<Object> cloneTree(std::vector<std::pair<const Object*, Object*>>& pairs) const;

    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    // activeInHierarchy() remembered until hierarchyStamp_ moves on (any active flag, parent, scene or
    // destruction change); copies start with a stale stamp.
    static inline std::uint64_t hierarchyStamp_ = 1;
    mutable std::uint64_t activeStamp_ = 0;
    mutable bool activeCached_ = false;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPos_{};
    Quat localRot_{};
    Vec3 localScale_{1, 1, 1};
    Vec3 eulerHint_{};
    bool hasEulerHint_ = false;
    mutable Mat4 world_{};
    mutable bool worldDirty_ = true;
};

} // namespace eng
