#pragma once
#include <functional>
#include <vector>

#include "engine/messaging/Message.h"

namespace eng {

/// A component class's handler table: message id -> member function (one per class, built once).
class MessageTableBase {
  public:
    /// Handler stored type-erased over the component base.
    using Thunk = std::function<void(void* self, const Value& arg)>;
    struct Entry {
        std::uint64_t id;      ///< message id
        std::string_view name; ///< message text
        Thunk call;            ///< calls the member function
    };
    /// The entry for a message id, or null.
    const Entry* find(std::uint64_t id) const {
        for (const auto& e : entries_)
            if (e.id == id)
                return &e;
        return parent_ ? parent_->find(id) : nullptr;
    }
    /// All entries of this class (without the inherited ones).
    const std::vector<Entry>& entries() const { return entries_; }
    /// Makes the handlers of a base class's table visible through this one.
    void inherit(const MessageTableBase* parent) { parent_ = parent; }

  protected:
    std::vector<Entry> entries_;
    const MessageTableBase* parent_ = nullptr;
};

/// Typed builder used in a component's static bindMessages(MessageTable<T>&).
template <class T> class MessageTable : public MessageTableBase {
  public:
    /// Binds a handler without argument (an argument sent with the message is ignored).
    MessageTable& on(const Message& m, void (T::*fn)()) {
        entries_.push_back({m.id, m.name, [fn](void* self, const Value&) { (static_cast<T*>(self)->*fn)(); }});
        return *this;
    }
    /// Binds a handler taking one argument (converted with valueAs).
    template <class A> MessageTable& on(const Message& m, void (T::*fn)(A)) {
        entries_.push_back({m.id, m.name, [fn](void* self, const Value& v) {
                                (static_cast<T*>(self)->*fn)(valueAs<std::decay_t<A>>(v));
                            }});
        return *this;
    }
    /// Binds any callable taking (T&, const Value&).
    MessageTable& onRaw(const Message& m, std::function<void(T&, const Value&)> fn) {
        entries_.push_back(
            {m.id, m.name, [fn = std::move(fn)](void* self, const Value& v) { fn(*static_cast<T*>(self), v); }});
        return *this;
    }
};

} // namespace eng
