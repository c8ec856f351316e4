#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Object;

/// FNV-1a hash of a message name, usable at compile time.
constexpr std::uint64_t hashName(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

/// A named message id: written once in a message list, compared by hash, keeps its text for logs.
struct Message {
    std::string_view name; ///< the message's text
    std::uint64_t id;      ///< hash of the text
    /// Makes the id of a name.
    constexpr explicit Message(std::string_view n) : name(n), id(hashName(n)) {}
    constexpr bool operator==(const Message& o) const { return id == o.id; }
};

/// Declares a message id constant whose text is its own identifier.
#define ENG_MESSAGE(ident)                                                                                             \
    inline constexpr ::eng::Message ident { #ident }

/// The optional argument of a message.
using Value = std::variant<std::monostate, int, float, bool, std::string, Color, Vec3, Handle<Object>>;

/// Converts a message argument to the type a handler takes (numbers convert; others default).
template <class A> A valueAs(const Value& v) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, int>) {
        if (auto p = std::get_if<int>(&v))
            return *p;
        if (auto p = std::get_if<float>(&v))
            return static_cast<int>(*p);
        if (auto p = std::get_if<bool>(&v))
            return *p ? 1 : 0;
        return 0;
    } else if constexpr (std::is_same_v<D, float>) {
        if (auto p = std::get_if<float>(&v))
            return *p;
        if (auto p = std::get_if<int>(&v))
            return static_cast<float>(*p);
        return 0.0f;
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto p = std::get_if<bool>(&v))
            return *p;
        if (auto p = std::get_if<int>(&v))
            return *p != 0;
        return false;
    } else if constexpr (std::is_same_v<D, Object*>) {
        if (auto p = std::get_if<Handle<Object>>(&v))
            return p->get();
        return nullptr;
    } else {
        if (auto p = std::get_if<D>(&v))
            return *p;
        return D{};
    }
}

/// Whether a send must find a receiver (logged as an error when none answers).
enum class SendOptions { DontRequireReceiver, RequireReceiver };

} // namespace eng
