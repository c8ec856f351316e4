/*
 * Parses JSON text into a flat table of nodes and looks values up in it. parseInto resets the
 * table and hands it to a JsonParser, whose run goes through the text once and appends a node per
 * value; field and at then follow the sibling links. Strings are kept as offsets, into the source
 * text when they have no escapes and into decoded_ otherwise. That makes source_, nodes_ and
 * decoded_ one unit, filled and cleared together.
 */
#include "game/persistence/LookJson.h"
#include "engine/core/NumberText.h"

#include <array>
#include <charconv>
#include <limits>

namespace look {

namespace {

// Bytes that stand for themselves inside a string: all but the quote, the backslash and controls.
constexpr std::array<bool, 256> kPlainStringByte = [] {
    std::array<bool, 256> plain{};
    // Starting at 0x20 leaves the control bytes false. Bytes from 0x80 up count as plain, so UTF-8
    // text passes through unchanged.
    for (std::size_t c = 0x20; c < plain.size(); ++c)
        plain[c] = c != '"' && c != '\\';
    return plain;
}();

// A string's place: in the source text, or (own) in the document's decoded strings.
struct JsonSpan {
    // Offsets rather than pointers, because the decoded string may move in memory as later strings
    // are appended to it.
    std::uint32_t at = 0, length = 0;
    bool own = false;
};

} // namespace

// Fills a document's node table in document order: a container's children follow it, each linked to
// the next one.
class JsonParser {
  public:
    JsonParser(JsonDoc& doc, std::string_view text) : doc_(doc), s_(text) {}

    // Works with its own stack instead of recursion, so deep nesting costs heap and not call
    // stack. wantValue says whether a value or a separator comes next. For {"a":[1,2]} the table
    // becomes node 0, the object with count 1; node 1, the array with key "a" and count 2; and
    // nodes 2 and 3, the numbers, with node 2's next set to 3.
    bool run() {
        struct Open {
            JsonDoc::Id node;
            JsonDoc::Id lastChild;
            bool object; // members have keys
        };
        std::vector<Open> stack;
        JsonSpan key;
        bool wantValue = true;
        for (;;) {
            skipSpace();
            if (wantValue) {
                // Inside an object a key is required at this point, which also turns down a comma
                // followed directly by the closing brace.
                if (!stack.empty() && stack.back().object) {
                    // A member: key and colon first.
                    if (!parseString(key) || (skipSpace(), !eat(':')))
                        return false;
                    skipSpace();
                }
                // Parents and siblings are kept as ids because emplace_back may move the nodes;
                // the references below are taken only after it.
                const auto id = static_cast<JsonDoc::Id>(doc_.nodes_.size());
                doc_.nodes_.emplace_back();
                if (!stack.empty()) {
                    Open& parent = stack.back();
                    JsonDoc::Node& p = doc_.nodes_[parent.node];
                    ++p.count;
                    // A first child gets no link, since it directly follows its container in the
                    // table.
                    if (parent.lastChild != JsonDoc::kNone)
                        doc_.nodes_[parent.lastChild].next = id;
                    parent.lastChild = id;
                    if (parent.object) {
                        JsonDoc::Node& n = doc_.nodes_[id];
                        n.keyAt = key.at;
                        n.keyLength = key.length;
                        n.keyOwn = key.own;
                    }
                }
                // parseScalar reads the current character without checking for the end, so the
                // check has to be made here.
                if (at_ >= s_.size())
                    return false;
                const char c = s_[at_];
                if (c == '{' || c == '[') {
                    ++at_;
                    doc_.nodes_[id].kind = c == '{' ? JsonDoc::Kind::Object : JsonDoc::Kind::Array;
                    stack.push_back({id, JsonDoc::kNone, c == '{'});
                    skipSpace();
                    // An opening bracket that is not closed at once goes round again with
                    // wantValue still true, to read the first child. An empty container is popped
                    // here and treated like any finished value.
                    if (!eat(c == '{' ? '}' : ']'))
                        continue;
                    stack.pop_back();
                } else if (!parseScalar(id)) {
                    return false;
                }
                wantValue = false;
            }
            // After a value: a comma, a closing bracket or the end.
            skipSpace();
            // An empty stack after a value means the root is complete.
            if (stack.empty())
                break;
            if (eat(',')) {
                wantValue = true;
                continue;
            }
            // The bracket must fit the innermost open container, so "[1}" fails.
            if (!eat(stack.back().object ? '}' : ']'))
                return false;
            stack.pop_back();
        }
        skipSpace();
        // Only white space may follow the root: "1 2" stops at the 2 and is refused.
        return at_ == s_.size() && !doc_.nodes_.empty();
    }

  private:
    // The scans count in a local: the position kept in the parser would be stored at every step,
    // since the text's characters might alias it.
    void skipSpace() {
        std::size_t i = at_;
        while (i < s_.size() && (s_[i] == ' ' || s_[i] == '\n' || s_[i] == '\r' || s_[i] == '\t'))
            ++i;
        at_ = i;
    }
    bool eat(char c) {
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Checks just the word's own length. In "truex" the word matches, and the x is then refused by
    // run, which expects a separator or the end.
    bool literal(std::string_view word) {
        if (s_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    // Fills the node already added for this value. A node may be left half filled on failure,
    // which does no harm because parseInto then clears the whole table.
    bool parseScalar(JsonDoc::Id id) {
        const char c = s_[at_];
        if (c == '"') {
            JsonSpan text;
            if (!parseString(text))
                return false;
            JsonDoc::Node& n = doc_.nodes_[id];
            n.kind = JsonDoc::Kind::String;
            n.textAt = text.at;
            n.textLength = text.length;
            n.textOwn = text.own;
            return true;
        }
        JsonDoc::Node& n = doc_.nodes_[id];
        if (c == 't' || c == 'f') {
            n.kind = JsonDoc::Kind::Bool;
            n.number = c == 't' ? 1 : 0;
            return literal(c == 't' ? "true" : "false");
        }
        if (c == 'n') {
            n.kind = JsonDoc::Kind::Null;
            return literal("null");
        }
        // JSON numbers start with a digit or a minus and a digit (no "inf", "nan" or "+").
        const char digit = c == '-' && at_ + 1 < s_.size() ? s_[at_ + 1] : c;
        if (digit < '0' || digit > '9')
            return false;
        n.kind = JsonDoc::Kind::Number;
        if (parsePlainNumber(n))
            return true;
        const char* begin = s_.data() + at_;
        const char* end = s_.data() + s_.size();
        double v = 0;
        const auto r = eng::parseDouble(begin, end, v);
        if (r.ec == std::errc::result_out_of_range) {
            // Still a number, just not one a pony can use: the reader turns it down.
            v = std::numeric_limits<double>::infinity();
        } else if (r.ec != std::errc()) {
            return false;
        }
        const std::string_view written(begin, static_cast<std::size_t>(r.ptr - begin));
        n.number = v;
        // Judged by the written form and not the value: "3" is an integer, "3.0" and "3e0" are
        // not.
        n.integer = written.find_first_of(".eE") == std::string_view::npos;
        at_ += written.size();
        return true;
    }

    // The form nearly every number of a look has: an optional minus, at most kPlainDigits digits and
    // perhaps a point between them, no exponent. Its digits make an integer that a double holds
    // exactly, and a power of ten up to 1e22 is exact too, so one division gives the correctly
    // rounded value, the same one the general reader gives. False (nothing read) for any other form.
    bool parsePlainNumber(JsonDoc::Node& n) {
        static constexpr int kPlainDigits = 15;
        static constexpr double kPowersOfTen[kPlainDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::size_t i = at_;
        const bool negative = s_[i] == '-';
        i += negative ? 1 : 0;
        // May wrap on a very long number, but that result is thrown away by the digit count check
        // below.
        std::uint64_t digits = 0;
        int count = 0, fraction = 0;
        bool point = false;
        for (; i < s_.size(); ++i) {
            const char c = s_[i];
            if (c >= '0' && c <= '9') {
                digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
                ++count;
                fraction += point ? 1 : 0;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        // An exponent or a second point means the number does not end here, so the general reader
        // must see it from its start.
        const bool tail = i < s_.size() && (s_[i] == 'e' || s_[i] == 'E' || s_[i] == '.');
        if (count > kPlainDigits || tail || (point && fraction == 0))
            return false;
        // For "-12.50" digits is 1250 and fraction is 2, so v is 12.5 and the node receives -12.5.
        const double v = static_cast<double>(digits) / kPowersOfTen[fraction];
        n.number = negative ? -v : v;
        n.integer = !point;
        // The position moves only on success; after a false return the general reader starts from
        // the same character.
        at_ = i;
        return true;
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Three bytes are the longest form needed, since four hex digits reach at most 0xffff. For cp
    // 0xe9 the second branch gives 0xc3 and 0xa9.
    static void appendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }

    // Takes a quick path for strings without escapes: it scans to the first special byte and, if
    // that is the closing quote, returns a span of the source without copying. Otherwise the part
    // already scanned is copied and the rest decoded byte by byte. End of text or a raw control
    // byte makes it fail.
    bool parseString(JsonSpan& out) {
        if (!eat('"'))
            return false;
        const std::size_t start = at_;
        std::size_t i = at_;
        while (i < s_.size() && kPlainStringByte[static_cast<unsigned char>(s_[i])])
            ++i;
        at_ = i;
        if (at_ >= s_.size() || static_cast<unsigned char>(s_[at_]) < 0x20)
            return false;
        if (s_[at_] == '"') {
            out = {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(at_ - start), false};
            ++at_;
            return true;
        }
        // Escapes: decoded into the document's own strings.
        std::string& decoded = doc_.decoded_;
        // Remembers where this string begins, as decoded_ holds the escaped strings of the whole
        // document one after another.
        const std::size_t from = decoded.size();
        decoded.append(s_.substr(start, at_ - start));
        while (at_ < s_.size() && s_[at_] != '"') {
            const char c = s_[at_++];
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                decoded += c;
                continue;
            }
            if (at_ >= s_.size())
                return false;
            const char e = s_[at_++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                decoded += e;
                break;
            case 'b':
                decoded += '\b';
                break;
            case 'f':
                decoded += '\f';
                break;
            case 'n':
                decoded += '\n';
                break;
            case 'r':
                decoded += '\r';
                break;
            case 't':
                decoded += '\t';
                break;
            case 'u': {
                if (at_ + 4 > s_.size())
                    return false;
                std::uint32_t cp = 0;
                for (int i = 0; i < 4; ++i) {
                    const int d = hexDigit(s_[at_++]);
                    if (d < 0)
                        return false;
                    // Each digit shifts the earlier ones up by four bits: "00e9" runs through 0,
                    // 0, 14 and 233.
                    cp = cp * 16 + static_cast<std::uint32_t>(d);
                }
                appendUtf8(decoded, cp);
                break;
            }
            default:
                return false;
            }
        }
        if (!eat('"'))
            return false;
        // The offsets fit 32 bits because decoding does not lengthen text: an escape of two
        // characters becomes one byte, and one of six at most three. decoded_ therefore stays
        // shorter than the source, whose size parseInto has checked.
        out = {static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(decoded.size() - from), true};
        return true;
    }

    JsonDoc& doc_;
    std::string_view s_;
    std::size_t at_ = 0;
};

std::optional<JsonDoc> JsonDoc::parse(std::string_view text) {
    JsonDoc doc;
    if (!doc.parseInto(text))
        return std::nullopt;
    return doc;
}

// Can be called repeatedly on one document; clearing the vector keeps its capacity, so a later
// parse can reuse the memory. Ids from an earlier parse no longer apply. After a failure the
// document is empty, not partly filled.
bool JsonDoc::parseInto(std::string_view text) {
    nodes_.clear();
    decoded_.clear();
    source_ = text;
    // Offsets are 32-bit: larger texts are not look documents.
    if (text.size() >= kNone) {
        source_ = {};
        return false;
    }
    JsonParser p(*this, text);
    if (p.run())
        return true;
    nodes_.clear();
    decoded_.clear();
    source_ = {};
    return false;
}

void JsonDoc::trim(std::size_t keepNodes) {
    // Tests capacity and not size, because clear alone keeps the memory. Above the limit the whole
    // document is dropped, so ids taken before are void; at or below it the document stays usable.
    if (nodes_.capacity() > keepNodes) {
        nodes_.clear();
        nodes_.shrink_to_fit();
        decoded_.clear();
        decoded_.shrink_to_fit();
        source_ = {};
    }
}

// Searches the members in document order, so the first of two equal keys wins. Escaped keys are
// compared in decoded form.
JsonDoc::Id JsonDoc::field(Id object, std::string_view key) const {
    if (!isObject(object))
        return kNone;
    for (Id c = first(object); c != kNone; c = next(c)) {
        const Node& n = nodes_[c];
        // Comparing the lengths first spares building and comparing the text of most keys that
        // cannot match.
        if (n.keyLength == key.size() && text(n.keyAt, n.keyLength, n.keyOwn) == key)
            return c;
    }
    return kNone;
}

// Walks the links from the first element, so the cost grows with i; to visit a whole array, step
// with first and next instead. An index past the end, or a node that is no array, gives kNone.
JsonDoc::Id JsonDoc::at(Id array, std::uint32_t i) const {
    if (!isArray(array) || i >= size(array))
        return kNone;
    Id c = first(array);
    for (std::uint32_t k = 0; k < i && c != kNone; ++k)
        c = next(c);
    return c;
}

} // namespace look
