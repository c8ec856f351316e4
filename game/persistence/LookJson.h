#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A small JSON reader for the look documents: the whole text becomes one flat table of nodes, with
// strings pointing into the text where they hold no escapes, so a document of a few hundred records
// is read without an allocation per value. Parsing uses no recursion: deeply nested text costs nodes,
// not stack. The text must outlive the document.
namespace look {

class JsonDoc {
  public:
    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
    /// Index of a node; kNone for none.
    using Id = std::uint32_t;
    static constexpr Id kNone = 0xffffffffu;

    /// Parses the text; nullopt when it is no complete JSON value (trailing spaces allowed).
    static std::optional<JsonDoc> parse(std::string_view text);

    /// The top-level value.
    Id root() const { return 0; }
    Kind kind(Id n) const { return nodes_[n].kind; }
    bool isNumber(Id n) const { return n != kNone && kind(n) == Kind::Number; }
    bool isString(Id n) const { return n != kNone && kind(n) == Kind::String; }
    bool isArray(Id n) const { return n != kNone && kind(n) == Kind::Array; }
    bool isObject(Id n) const { return n != kNone && kind(n) == Kind::Object; }
    /// True for a number written without fraction or exponent.
    bool isInteger(Id n) const { return isNumber(n) && nodes_[n].integer; }
    double number(Id n) const { return nodes_[n].number; }
    std::string_view string(Id n) const { return nodes_[n].text; }
    /// Elements of an array or members of an object.
    std::uint32_t size(Id n) const { return nodes_[n].count; }
    /// The first element or member, then the next one after it; kNone at the end.
    Id first(Id n) const { return nodes_[n].count ? n + 1 : kNone; }
    Id next(Id n) const { return nodes_[n].next; }
    /// The member of an object with that key, or kNone (also for a non-object).
    Id field(Id object, std::string_view key) const;
    /// Element i of an array, or kNone.
    Id at(Id array, std::uint32_t i) const;

  private:
    struct Node {
        Kind kind = Kind::Null;
        bool integer = false;
        std::uint32_t count = 0; // children of a container
        Id next = kNone;         // next sibling
        std::string_view key;    // the member's key when the parent is an object
        std::string_view text;   // a string's text
        double number = 0;
    };
    std::vector<Node> nodes_;
    std::deque<std::string> unescaped_; // strings that held escapes, decoded
    friend class JsonParser;
};

} // namespace look
