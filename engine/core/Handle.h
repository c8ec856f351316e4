#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace eng {

/// Base of everything a handle can point at; it owns a slot in the engine-wide slot table.
class Tracked {
  public:
    /// Takes a free slot.
    Tracked();
    /// Takes a fresh slot: a copy is a different thing with its own identity.
    Tracked(const Tracked&);
    /// Keeps this object's own slot.
    Tracked& operator=(const Tracked&) { return *this; }
    /// Releases the slot, so handles to this object turn null.
    virtual ~Tracked();

    /// Index of the slot.
    std::uint32_t slotIndex() const { return index_; }
    /// Generation of the slot when this object took it.
    std::uint32_t slotGeneration() const { return generation_; }

    /// The live object in a slot with the given generation, or null.
    static Tracked* lookup(std::uint32_t index, std::uint32_t generation);

  private:
    void acquire();
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

/// A reference that turns null once its object is destroyed (slot index plus generation).
template <class T> class Handle {
  public:
    /// A null handle.
    Handle() = default;
    /// A null handle.
    Handle(std::nullptr_t) {}
    /// Refers to the given object (null stays null).
    Handle(T* p) {
        if (p) {
            index_ = p->slotIndex();
            generation_ = p->slotGeneration();
        }
    }
    /// Refers to the given object.
    Handle(T& p) : Handle(&p) {}
    /// Converts from a handle to a derived type.
    template <class U>
    requires std::is_base_of_v<T, U> Handle(const Handle<U>& o) : Handle(o.get()) {}

    /// The object, or null once it is gone.
    T* get() const {
        if (generation_ == 0)
            return nullptr;
        return static_cast<T*>(Tracked::lookup(index_, generation_));
    }
    /// Member access; the handle must not be null.
    T* operator->() const { return get(); }
    /// Dereference; the handle must not be null.
    T& operator*() const { return *get(); }
    /// True while the object lives.
    explicit operator bool() const { return get() != nullptr; }
    /// Handles compare equal when they name the same slot generation, or both are null.
    bool operator==(const Handle& o) const {
        T* a = get();
        T* b = o.get();
        return a == b;
    }
    /// Compares with null.
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    /// Compares with a raw pointer.
    bool operator==(const T* p) const { return get() == p; }
    /// Forgets the object.
    void reset() { index_ = generation_ = 0; }

  private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace eng
