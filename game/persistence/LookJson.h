#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A small JSON reader for the look documents: the whole text becomes one flat table of nodes, with
// strings pointing into the text where they hold no escapes, so a document of a few hundred records
// is read without an allocation per value; a document parsed again keeps its tables' memory. Parsing
// uses no recursion: deeply nested text costs nodes, not stack. The text must outlive the document.
namespace look {

class JsonDoc {
  public:
    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
    /// Index of a node; kNone for none.
    using Id = std::uint32_t;
    static constexpr Id kNone = 0xffffffffu;

    /// Parses the text; nullopt when it is no complete JSON value (trailing spaces allowed).
    static std::optional<JsonDoc> parse(std::string_view text);
    /// Parses the text into this document, reusing its memory; false (and an empty document) when it
    /// is no complete JSON value.
    bool parseInto(std::string_view text);
    /// Gives back the memory of a document that grew larger than the given number of nodes.
    void trim(std::size_t keepNodes);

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
    std::string_view string(Id n) const { return text(nodes_[n].textAt, nodes_[n].textLength, nodes_[n].textOwn); }
    /// Elements of an array or members of an object.
    std::uint32_t size(Id n) const { return nodes_[n].count; }
    /// The first element or member, then the next one after it; kNone at the end.
    Id first(Id n) const { return nodes_[n].count ? n + 1 : kNone; }
    Id next(Id n) const { return nodes_[n].next; }
    /// The key of an object's member.
    std::string_view key(Id member) const {
        return text(nodes_[member].keyAt, nodes_[member].keyLength, nodes_[member].keyOwn);
    }
    /// The member of an object with that key, or kNone (also for a non-object).
    Id field(Id object, std::string_view key) const;
    /// Element i of an array, or kNone.
    Id at(Id array, std::uint32_t i) const;

  private:
    // Strings are spans of the source text, or of decoded_ for those that held escapes.
    struct Node {
        double number = 0;
        std::uint32_t keyAt = 0, keyLength = 0;   // the member's key when the parent is an object
        std::uint32_t textAt = 0, textLength = 0; // a string's text
        std::uint32_t count = 0;                  // children of a container
        Id next = kNone;                          // next sibling
        Kind kind = Kind::Null;
        bool integer = false;
        bool keyOwn = false, textOwn = false; // the span is in decoded_
    };
    std::string_view text(std::uint32_t at, std::uint32_t length, bool own) const {
        return own ? std::string_view(decoded_).substr(at, length) : source_.substr(at, length);
    }
    std::vector<Node> nodes_;
    std::string decoded_;
    std::string_view source_;
    friend class JsonParser;
};

} // namespace look
