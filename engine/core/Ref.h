#pragma once
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

/// A shared reference to an engine asset (texture, material, clip, mesh, text): assets are shared
/// between renderers, colliders and the resource registry and freed when the last reference goes.
template <class T> class Ref {
  public:
    Ref() = default;
    /// A null reference.
    Ref(std::nullptr_t) {}
    /// Wraps a shared asset.
    explicit Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}
    /// Converts from a reference to a derived asset type.
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : p_(o.shared()) {}

    /// Makes a new asset.
    template <class... Args> static Ref make(Args&&... args) {
        return Ref(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// The asset or null.
    T* get() const { return p_.get(); }
    T* operator->() const { return p_.get(); }
    T& operator*() const { return *p_; }
    /// True when set.
    explicit operator bool() const { return static_cast<bool>(p_); }
    bool operator==(const Ref& o) const { return p_ == o.p_; }
    bool operator==(std::nullptr_t) const { return !p_; }
    /// Number of references (the resource registry counts as one).
    long useCount() const { return p_.use_count(); }
    /// The underlying shared pointer (engine-internal use).
    const std::shared_ptr<T>& shared() const { return p_; }
    /// Drops the reference.
    void reset() { p_.reset(); }

  private:
    std::shared_ptr<T> p_;
};

} // namespace eng
