#include "game/persistence/LookText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/persistence/LookJson.h"

namespace look {

namespace {

// ---- Writing ----

constexpr std::size_t kWriteReserve = std::size_t{128} << 10;  // the busiest looks are around 90 KB
constexpr std::size_t kStrandsReserve = std::size_t{16} << 10; // a style file: one pony's strands

// A colour of a part the scene does not have: whole numbers, which no written colour has.
constexpr std::string_view kAbsentColourMark = "[0,0,0]";

// Room for the longest number text ("-1.1754944e-38" and the like) with ".0".
constexpr std::size_t kNumberChars = 32;
// Room for the longest integer text ("-2147483648").
constexpr std::size_t kIntegerChars = 12;
// A name's bytes each take at most six characters ("\u001f") in the text.
constexpr std::size_t kEscapedCharChars = 6;

// Writes v at p in double form (".0" when the text would read as a whole number) or float form; the
// shortest text that reads back to the same single-precision value. Non-finite: 0, finite = false. A
// negative zero means nothing on a pony (angles and positions decomposed from rotations give them):
// it is written as zero, so a restored part writes the same text again.
char* formatLookNumber(char* p, float v, bool doubleForm, bool& finite) {
    if (!std::isfinite(v)) {
        finite = false;
        v = 0.0f;
    }
    if (v == 0.0f)
        v = 0.0f;
    char* end = eng::formatShortest(p, p + kNumberChars - 2, v);
    if (doubleForm && std::none_of(p, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; })) {
        *end++ = '.';
        *end++ = '0';
    }
    return end;
}

// Length of the well-formed UTF-8 sequence that starts at s[i] (a byte of 0x80 or more), 0 if none.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    unsigned char low = 0x80, high = 0xbf; // allowed range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        n = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        n = 3;
        if (lead == 0xe0)
            low = 0xa0; // no overlong forms
        if (lead == 0xed)
            high = 0x9f; // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        n = 4;
        if (lead == 0xf0)
            low = 0x90;
        if (lead == 0xf4)
            high = 0x8f; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xbf))
            return 0;
    }
    return n;
}

// Writes s at p as a JSON string; needs room for kEscapedCharChars per byte and the two quotes.
char* writeEscaped(char* p, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    *p++ = '"';
    const auto plain = [](unsigned char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; };
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (plain(static_cast<unsigned char>(s[i]))) {
            // A run of characters that stand for themselves (a whole name, as a rule) in one copy.
            std::size_t end = i + 1;
            while (end < s.size() && plain(static_cast<unsigned char>(s[end])))
                ++end;
            std::memcpy(p, s.data() + i, end - i);
            p += end - i;
            i = end - 1;
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // Text in UTF-8 stays as it is (the reader gives back the same bytes); a byte that starts no
            // valid sequence is taken for the Latin-1 character it would be and written in UTF-8, so
            // whatever a name holds, the text is valid JSON that reads back to what is written again.
            if (const std::size_t n = utf8SequenceLength(s, i)) {
                std::memcpy(p, s.data() + i, n);
                p += n;
                i += n - 1;
                continue;
            }
            *p++ = static_cast<char>(0xc0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3f));
            continue;
        }
        *p++ = '\\';
        switch (c) {
        case '"':
        case '\\':
            *p++ = static_cast<char>(c);
            break;
        case '\n':
            *p++ = 'n';
            break;
        case '\r':
            *p++ = 'r';
            break;
        case '\t':
            *p++ = 't';
            break;
        default:
            // Other control characters (and DEL) as the code points they are.
            *p++ = 'u';
            *p++ = '0';
            *p++ = '0';
            *p++ = kHex[c >> 4];
            *p++ = kHex[c & 0xf];
        }
    }
    *p++ = '"';
    return p;
}

// The two number forms of the text: double form never reads as a whole number ("1.0"), float form
// is the shortest text ("1").
enum class NumberForm { Double, Float };

eng::Vec3 asTriple(const Rgb& c) { return {c.r, c.g, c.b}; }

// Builds one document in a single buffer written through a pointer: each piece makes room for its
// longest text first, so a piece costs a comparison and its stores, not a string append. Counts the
// non-finite numbers it had to write as 0.
class LookWriter {
  public:
    explicit LookWriter(std::size_t reserve) {
        text_.resize(reserve);
        p_ = text_.data();
        end_ = p_ + text_.size();
    }

    void raw(std::string_view s) {
        room(s.size());
        std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
    }
    // Keys are the document's own constants: plain ASCII, nothing to escape.
    void key(std::string_view k) {
        room(k.size() + 3);
        *p_++ = '"';
        std::memcpy(p_, k.data(), k.size());
        p_ += k.size();
        *p_++ = '"';
        *p_++ = ':';
    }
    // ,"k": - the key of a record's member after its first.
    void nextKey(std::string_view k) {
        room(k.size() + 4);
        p_[0] = ',';
        p_[1] = '"';
        std::memcpy(p_ + 2, k.data(), k.size());
        p_ += k.size() + 2;
        *p_++ = '"';
        *p_++ = ':';
    }
    void fraction(float v, bool doubleForm) {
        room(kNumberChars);
        bool finite = true;
        p_ = formatLookNumber(p_, v, doubleForm, finite);
        nonFinite_ += finite ? 0 : 1;
    }
    void integer(int v) {
        room(kIntegerChars);
        p_ = std::to_chars(p_, p_ + kIntegerChars, v).ptr;
    }
    // Three numbers in brackets (the bulk of a document). A strand's colours mostly repeat the one
    // before, so the last triple's text is kept and copied when the same values come again.
    void vec3(eng::Vec3 v, bool doubleForm) {
        room(kTripleChars);
        if (lastTripleLength_ > 0 && v.x == lastTriple_.x && v.y == lastTriple_.y && v.z == lastTriple_.z &&
            doubleForm == lastTripleDouble_) {
            std::memcpy(p_, lastTripleText_, lastTripleLength_);
            p_ += lastTripleLength_;
            return;
        }
        char* const from = p_;
        bool finite = true;
        *p_++ = '[';
        p_ = formatLookNumber(p_, v.x, doubleForm, finite);
        *p_++ = ',';
        p_ = formatLookNumber(p_, v.y, doubleForm, finite);
        *p_++ = ',';
        p_ = formatLookNumber(p_, v.z, doubleForm, finite);
        *p_++ = ']';
        if (!finite) {
            // NaN compares unequal, so a triple with one is never copied (and always counted).
            nonFinite_ += countNonFinite(v);
            return;
        }
        lastTriple_ = v;
        lastTripleDouble_ = doubleForm;
        lastTripleLength_ = static_cast<std::size_t>(p_ - from);
        std::memcpy(lastTripleText_, from, lastTripleLength_);
    }
    void str(std::string_view s) {
        room(kEscapedCharChars * s.size() + 2);
        p_ = writeEscaped(p_, s);
    }
    void noMarker(std::string_view k) {
        raw("[{");
        key(k);
        str(kNoMarker);
        raw("}]");
    }

    // A record is opened with its name member ({"k":"name"), has its other members written after it
    // (,"k":value) and is closed.
    void open(std::string_view k, std::string_view name) {
        raw("{");
        key(k);
        str(name);
    }
    void close() { raw("}"); }
    void member(std::string_view k, std::string_view s) {
        nextKey(k);
        str(s);
    }
    void member(std::string_view k, int v) {
        nextKey(k);
        integer(v);
    }
    void member(std::string_view k, float v, NumberForm form) {
        nextKey(k);
        fraction(v, form == NumberForm::Double);
    }
    void member(std::string_view k, eng::Vec3 v, NumberForm form) {
        nextKey(k);
        vec3(v, form == NumberForm::Double);
    }
    void member(std::string_view k, const Rgb& c, NumberForm form) { member(k, asTriple(c), form); }

    void strand(const StrandRecord& s, StrandForm form) {
        const NumberForm f = form == StrandForm::Look ? NumberForm::Double : NumberForm::Float;
        open("hairname", s.hairname);
        member("p1x", s.p1x, f);
        member("p1y", s.p1y, f);
        member("p2x", s.p2x, f);
        member("p2y", s.p2y, f);
        member("p3x", s.p3x, f);
        member("p3y", s.p3y, f);
        member("hairlength", s.hairlength, NumberForm::Float);
        member("hairscalex", s.hairscalex, f);
        member("hairtexture_num", s.hairtexture_num);
        if (form != StrandForm::BodyColorList)
            member("hairtexture_state", s.hairtexture_state);
        nextKey("hair_color");
        raw("[");
        for (std::size_t k = 0; k < s.hair_color.size(); ++k) {
            if (k)
                raw(",");
            vec3(asTriple(s.hair_color[k]), f == NumberForm::Double);
        }
        raw("]}");
    }

    void strands(const std::vector<StrandRecord>& list, StrandForm form) {
        raw("[");
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i)
                raw(",");
            strand(list[i], form);
        }
        raw("]");
    }

    template <class T, class F>
    void list(std::string_view member, std::string_view firstKey, const std::optional<std::vector<T>>& records,
              F&& each) {
        nextKey(member);
        if (!records || records->empty()) {
            noMarker(firstKey);
            return;
        }
        raw("[");
        for (std::size_t i = 0; i < records->size(); ++i) {
            if (i)
                raw(",");
            each((*records)[i]);
        }
        raw("]");
    }

    // The text with its line break; logs the non-finite numbers written as 0.
    std::string finish(std::string_view what) {
        raw("\n");
        if (nonFinite_ > 0)
            eng::logWarning("look: " + std::to_string(nonFinite_) + " non-finite number(s) in the " +
                            std::string(what) + " written as 0");
        text_.resize(static_cast<std::size_t>(p_ - text_.data()));
        return std::move(text_);
    }

  private:
    static constexpr std::size_t kTripleChars = 3 * kNumberChars + 4;

    void room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - p_) >= n)
            return;
        const auto used = static_cast<std::size_t>(p_ - text_.data());
        text_.resize(std::max(2 * text_.size(), used + n));
        p_ = text_.data() + used;
        end_ = text_.data() + text_.size();
    }
    static int countNonFinite(eng::Vec3 v) {
        return (std::isfinite(v.x) ? 0 : 1) + (std::isfinite(v.y) ? 0 : 1) + (std::isfinite(v.z) ? 0 : 1);
    }

    std::string text_;
    char* p_ = nullptr;
    char* end_ = nullptr;
    int nonFinite_ = 0;
    eng::Vec3 lastTriple_{};
    bool lastTripleDouble_ = false;
    std::size_t lastTripleLength_ = 0;
    char lastTripleText_[kTripleChars];
};

bool isGlitterName(std::string_view name) {
    constexpr std::string_view prefix = "E_STICKERSGLITTERS";
    return name.size() == prefix.size() + 1 && name.substr(0, prefix.size()) == prefix && name.back() >= '1' &&
           name.back() <= '6';
}

// ---- Reading ----

using Json = JsonDoc;
using Node = JsonDoc::Id;

bool readFloat(const Json& j, Node n, float& out) {
    if (!j.isNumber(n))
        return false;
    const double d = j.number(n);
    const auto f = static_cast<float>(d);
    if (!std::isfinite(d) || !std::isfinite(f))
        return false;
    out = f;
    return true;
}

bool readInt(const Json& j, Node n, int& out) {
    if (!j.isNumber(n))
        return false;
    const double d = std::trunc(j.number(n));
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(d);
    return true;
}

// "[0,0,0]" in whole numbers: the writer writes every colour a part has in double form ("[0.0,0.0,0.0]"
// for black), so this form marks a part the scene did not have.
bool isAbsentColourMark(const Json& j, Node n) {
    if (!j.isArray(n) || j.size(n) != 3)
        return false;
    for (Node e = j.first(n); e != Json::kNone; e = j.next(e))
        if (!j.isInteger(e) || j.number(e) != 0)
            return false;
    return true;
}

bool readString(const Json& j, Node n, std::string& out) {
    if (!j.isString(n))
        return false;
    out = j.string(n);
    return true;
}

bool readTriple(const Json& j, Node n, float& a, float& b, float& c) {
    if (!j.isArray(n) || j.size(n) != 3)
        return false;
    const Node x = j.first(n);
    const Node y = j.next(x);
    const Node z = j.next(y);
    return readFloat(j, x, a) && readFloat(j, y, b) && readFloat(j, z, c);
}

bool readRgb(const Json& j, Node n, Rgb& out) { return readTriple(j, n, out.r, out.g, out.b); }

// One record's members, read by key. The readers ask for the keys in the order the writer writes
// them, so while every key so far was the next member, the member after the last one found is tried
// first; otherwise (or when it does not match) the whole record is searched. Each key is asked for
// once, so the member found is always the first with its key, as a search would find.
class LookRecord {
  public:
    LookRecord(const Json& j, Node record)
        : j_(j), record_(record), next_(j.isObject(record) ? j.first(record) : Json::kNone) {}

    Node find(std::string_view key) {
        Node n = next_;
        if (!inOrder_ || n == Json::kNone || j_.key(n) != key) {
            inOrder_ = false;
            n = j_.field(record_, key);
        }
        next_ = n == Json::kNone ? Json::kNone : j_.next(n);
        return n;
    }
    bool read(std::string_view key, std::string& out) { return readString(j_, find(key), out); }
    bool read(std::string_view key, float& out) { return readFloat(j_, find(key), out); }
    bool read(std::string_view key, int& out) { return readInt(j_, find(key), out); }
    bool read(std::string_view key, eng::Vec3& out) { return readTriple(j_, find(key), out.x, out.y, out.z); }
    bool read(std::string_view key, Rgb& out) { return readRgb(j_, find(key), out); }

  private:
    const Json& j_;
    Node record_;
    Node next_;
    bool inOrder_ = true;
};

bool readStrandRecord(const Json& j, Node n, StrandRecord& s, bool stateRequired) {
    LookRecord r(j, n);
    if (!r.read("hairname", s.hairname) || !r.read("p1x", s.p1x) || !r.read("p1y", s.p1y) || !r.read("p2x", s.p2x) ||
        !r.read("p2y", s.p2y) || !r.read("p3x", s.p3x) || !r.read("p3y", s.p3y) ||
        !r.read("hairlength", s.hairlength) || !r.read("hairscalex", s.hairscalex) ||
        !r.read("hairtexture_num", s.hairtexture_num))
        return false;
    if (const Node state = r.find("hairtexture_state"); state != JsonDoc::kNone) {
        if (!readInt(j, state, s.hairtexture_state))
            return false;
        s.hasState = true;
    } else if (stateRequired) {
        return false;
    } else {
        s.hasState = false;
    }
    const Node colours = r.find("hair_color");
    if (!j.isArray(colours))
        return false;
    const std::size_t count = std::min<std::size_t>(j.size(colours), kMaxStrandColours);
    s.hair_color.resize(count);
    Node c = j.first(colours);
    for (std::size_t k = 0; k < count; ++k, c = j.next(c))
        if (!readRgb(j, c, s.hair_color[k]))
            return false;
    return true;
}

bool readHairGroup(const Json& j, Node n, HairGroupRecord& g) {
    LookRecord r(j, n);
    return r.read("hairparent", g.hairparent) && r.read("showhide", g.showhide) && r.read("showhide02", g.showhide02);
}

bool readSticker(const Json& j, Node n, StickerRecord& s) {
    LookRecord r(j, n);
    return r.read("stickername", s.stickername) && r.read("parentname", s.parentname) &&
           r.read("sticker_scale", s.sticker_scale) && r.read("sticker_position", s.sticker_position) &&
           r.read("sticker_rotation", s.sticker_rotation) && r.read("sticker_color", s.sticker_color);
}

bool readFoam(const Json& j, Node n, FoamRecord& f) {
    LookRecord r(j, n);
    return r.read("shampooname", f.shampooname) && r.read("pprentname", f.pprentname) &&
           r.read("pparentindex", f.pparentindex) && r.read("shampoo_scale", f.shampoo_scale) &&
           r.read("shampoo_position", f.shampoo_position) && r.read("shampoo_rotation", f.shampoo_rotation);
}

bool readHairDirt(const Json& j, Node n, std::string& name) { return LookRecord(j, n).read("dirthairname", name); }

bool readBodyDirt(const Json& j, Node n, BodyDirtRecord& d) {
    LookRecord r(j, n);
    return r.read("dirtbodyname", d.dirtbodyname) && r.read("dirtbodynumber", d.dirtbodynumber);
}

bool readLegTape(const Json& j, Node n, LegTapeRecord& t) {
    LookRecord r(j, n);
    return r.read("legtapename", t.legtapename) && r.read("legtapeshow", t.legtapeshow) &&
           r.read("legtapecolor", t.legtapecolor);
}

bool readBooth(const Json& j, Node n, BoothRecord& b) {
    LookRecord r(j, n);
    return r.read("isspecial", b.isspecial) && r.read("specialbg", b.specialbg) &&
           r.read("specialphotobooth", b.specialphotobooth) && r.read("specialfilter", b.specialfilter);
}

// Reads one member that is a list of records. A missing member or one that is no array gives nullopt;
// a first record holding the marker key with "no" gives an empty list; bad records are left out. All
// of it is logged, one line per member.
template <class T, class F>
std::optional<std::vector<T>> readList(const Json& j, Node list, std::string_view member, std::string_view markerKey,
                                       std::string_view origin, F&& readOne) {
    if (list == JsonDoc::kNone) {
        eng::logWarning("look: " + std::string(origin) + " has no \"" + std::string(member) + "\"; left as it is");
        return std::nullopt;
    }
    if (!j.isArray(list)) {
        eng::logWarning("look: \"" + std::string(member) + "\" of " + std::string(origin) +
                        " is not a list; left as it is");
        return std::nullopt;
    }
    std::vector<T> out;
    if (j.size(list) == 0)
        return out;
    if (!markerKey.empty()) {
        const Node first = j.field(j.first(list), markerKey);
        if (j.isString(first) && j.string(first) == kNoMarker)
            return out;
    }
    const std::size_t n = std::min<std::size_t>(j.size(list), kMaxRecords);
    std::size_t bad = 0;
    out.reserve(n);
    Node r = j.first(list);
    for (std::size_t i = 0; i < n; ++i, r = j.next(r)) {
        T record{};
        if (readOne(j, r, record))
            out.push_back(std::move(record));
        else
            ++bad;
    }
    if (bad > 0)
        eng::logWarning("look: " + std::to_string(bad) + " record(s) of \"" + std::string(member) + "\" in " +
                        std::string(origin) + " have missing or wrong keys; skipped");
    if (j.size(list) > n)
        eng::logWarning("look: \"" + std::string(member) + "\" of " + std::string(origin) + " has " +
                        std::to_string(j.size(list)) + " records; only the first " + std::to_string(n) + " are taken");
    return out;
}

// The reader's node table, kept between documents (the game reads on its main thread only), so a
// look read again needs no fresh memory; one that grew past kKeptNodes gives it back afterwards.
constexpr std::size_t kKeptNodes = std::size_t{1} << 16;

JsonDoc& lookScratch() {
    static JsonDoc doc;
    return doc;
}

// Parses into the scratch table; null (logged) when the text is no JSON.
const Json* parseText(std::string_view text, std::string_view origin) {
    if (text.size() > kMaxDocumentBytes) {
        eng::logWarning("look: " + std::string(origin) + " is too large (" + std::to_string(text.size()) +
                        " bytes); not applied");
        return nullptr;
    }
    if (!lookScratch().parseInto(text)) {
        eng::logWarning("look: " + std::string(origin) + " is not readable JSON; not applied");
        return nullptr;
    }
    return &lookScratch();
}

// Gives the scratch table's memory back when a large document made it grow.
struct LookScratchTrim {
    ~LookScratchTrim() { lookScratch().trim(kKeptNodes); }
};

} // namespace

bool appendDouble(std::string& out, float v) {
    char buf[kNumberChars];
    bool finite = true;
    out.append(buf, static_cast<std::size_t>(formatLookNumber(buf, v, true, finite) - buf));
    return finite;
}

bool appendFloat(std::string& out, float v) {
    char buf[kNumberChars];
    bool finite = true;
    out.append(buf, static_cast<std::size_t>(formatLookNumber(buf, v, false, finite) - buf));
    return finite;
}

void appendString(std::string& out, std::string_view s) {
    const std::size_t used = out.size();
    out.resize(used + kEscapedCharChars * s.size() + 2);
    out.resize(static_cast<std::size_t>(writeEscaped(out.data() + used, s) - out.data()));
}

std::string writeLook(const LookDocument& doc) {
    constexpr NumberForm d = NumberForm::Double, f = NumberForm::Float;
    LookWriter w(kWriteReserve);
    w.raw("{");
    w.key("hair_all");
    w.strands(doc.hair_all ? *doc.hair_all : std::vector<StrandRecord>{}, StrandForm::Look);
    w.nextKey("Hair_Hide");
    w.raw("[");
    if (doc.Hair_Hide)
        for (std::size_t i = 0; i < doc.Hair_Hide->size(); ++i) {
            const HairGroupRecord& g = (*doc.Hair_Hide)[i];
            if (i)
                w.raw(",");
            w.open("hairparent", g.hairparent);
            w.member("showhide", g.showhide);
            w.member("showhide02", g.showhide02);
            w.close();
        }
    w.raw("]");
    for (std::size_t k = 0; k < kColourCount; ++k) {
        if (doc.colours[k]) {
            w.member(kColourKeys[k], *doc.colours[k], d);
        } else {
            w.nextKey(kColourKeys[k]);
            w.raw(kAbsentColourMark);
        }
    }
    w.member("show_blanket", doc.show_blanket.value_or(kNoAccessory));
    w.member("show_headstall", doc.show_headstall.value_or(kNoAccessory));
    w.member("show_saddle", doc.show_saddle.value_or(kNoAccessory));
    w.list(std::string_view("show_sticker"), "stickername", doc.show_sticker, [&w](const StickerRecord& s) {
        w.open("stickername", s.stickername);
        w.member("parentname", s.parentname);
        w.member("sticker_scale", s.sticker_scale, d);
        w.member("sticker_position", s.sticker_position, d);
        w.member("sticker_rotation", s.sticker_rotation, d);
        w.member("sticker_color", s.sticker_color, isGlitterName(s.stickername) ? d : f);
        w.close();
    });
    w.list(std::string_view("show_shampoo"), "shampooname", doc.show_shampoo, [&w](const FoamRecord& r) {
        w.open("shampooname", r.shampooname);
        w.member("pprentname", r.pprentname);
        w.member("pparentindex", r.pparentindex);
        w.member("shampoo_scale", r.shampoo_scale, f);
        w.member("shampoo_position", r.shampoo_position, f);
        w.member("shampoo_rotation", r.shampoo_rotation, f);
        w.close();
    });
    w.list(std::string_view("dirt_hair"), "dirthairname", doc.dirt_hair, [&w](const std::string& name) {
        w.open("dirthairname", name);
        w.close();
    });
    w.list(std::string_view("dirt_body"), "dirtbodyname", doc.dirt_body, [&w](const BodyDirtRecord& r) {
        w.open("dirtbodyname", r.dirtbodyname);
        w.member("dirtbodynumber", r.dirtbodynumber);
        w.close();
    });
    w.list(std::string_view("Leg_tape"), "legtapename", doc.Leg_tape, [&w](const LegTapeRecord& t) {
        w.open("legtapename", t.legtapename);
        w.member("legtapeshow", t.legtapeshow);
        w.member("legtapecolor", t.legtapecolor, d);
        w.close();
    });
    const BoothRecord booth = doc.specialall.value_or(BoothRecord{});
    w.nextKey("specialall");
    w.raw("[");
    w.open("isspecial", booth.isspecial);
    w.member("specialbg", booth.specialbg);
    w.member("specialphotobooth", booth.specialphotobooth);
    w.member("specialfilter", booth.specialfilter);
    w.raw("}]}");
    return w.finish("look document");
}

std::string writeStrands(const std::vector<StrandRecord>& strands, StrandForm form) {
    LookWriter w(kStrandsReserve);
    if (form == StrandForm::BodyColorList) {
        w.strands(strands, form);
    } else {
        w.raw("{");
        w.key("hair_all");
        w.strands(strands, form);
        w.raw("}");
    }
    return w.finish("hair style");
}

std::optional<LookDocument> readLook(std::string_view text, std::string_view origin) {
    const LookScratchTrim trim;
    const Json* parsed = parseText(text, origin);
    if (!parsed)
        return std::nullopt;
    const Json& j = *parsed;
    const Node top = j.root();
    if (!j.isObject(top)) {
        eng::logWarning("look: " + std::string(origin) + " is not a look document; not applied");
        return std::nullopt;
    }
    auto list = [&](std::string_view member) { return j.field(top, member); };
    LookDocument doc;
    doc.hair_all =
        readList<StrandRecord>(j, list("hair_all"), "hair_all", "", origin,
                               [](const Json& d, Node r, StrandRecord& s) { return readStrandRecord(d, r, s, true); });
    doc.Hair_Hide = readList<HairGroupRecord>(j, list("Hair_Hide"), "Hair_Hide", "", origin, readHairGroup);
    std::string badColours;
    for (std::size_t k = 0; k < kColourCount; ++k) {
        const Node field = j.field(top, kColourKeys[k]);
        Rgb c;
        if (isAbsentColourMark(j, field))
            continue; // the writer's mark for a part the scene does not have
        if (readRgb(j, field, c))
            doc.colours[k] = c;
        else
            badColours += " " + std::string(kColourKeys[k]);
    }
    if (!badColours.empty())
        eng::logWarning("look: " + std::string(origin) + " has no readable" + badColours + "; left as it is");
    std::string badAccessories;
    const std::pair<std::string_view, std::optional<int>*> accessories[] = {{"show_blanket", &doc.show_blanket},
                                                                            {"show_headstall", &doc.show_headstall},
                                                                            {"show_saddle", &doc.show_saddle}};
    for (const auto& [k, v] : accessories) {
        int index = 0;
        if (readInt(j, j.field(top, k), index))
            *v = index;
        else
            badAccessories += " " + std::string(k);
    }
    if (!badAccessories.empty())
        eng::logWarning("look: " + std::string(origin) + " has no readable" + badAccessories + "; left as it is");
    doc.show_sticker =
        readList<StickerRecord>(j, list("show_sticker"), "show_sticker", "stickername", origin, readSticker);
    doc.show_shampoo = readList<FoamRecord>(j, list("show_shampoo"), "show_shampoo", "shampooname", origin, readFoam);
    doc.dirt_hair = readList<std::string>(j, list("dirt_hair"), "dirt_hair", "dirthairname", origin, readHairDirt);
    doc.dirt_body = readList<BodyDirtRecord>(j, list("dirt_body"), "dirt_body", "dirtbodyname", origin, readBodyDirt);
    doc.Leg_tape = readList<LegTapeRecord>(j, list("Leg_tape"), "Leg_tape", "legtapename", origin, readLegTape);
    if (auto booth = readList<BoothRecord>(j, list("specialall"), "specialall", "", origin, readBooth);
        booth && !booth->empty())
        doc.specialall = booth->front();
    else if (booth)
        eng::logWarning("look: \"specialall\" of " + std::string(origin) + " holds no booth record; left as it is");
    return doc;
}

std::optional<std::vector<StrandRecord>> readStrands(std::string_view text, std::string_view origin) {
    const LookScratchTrim trim;
    const Json* parsed = parseText(text, origin);
    if (!parsed)
        return std::nullopt;
    const Json& j = *parsed;
    const auto one = [](const Json& d, Node r, StrandRecord& s) { return readStrandRecord(d, r, s, false); };
    if (j.isArray(j.root()))
        return readList<StrandRecord>(j, j.root(), "hair_all", "", origin, one);
    if (!j.isObject(j.root())) {
        eng::logWarning("look: " + std::string(origin) + " is not a hair style; not applied");
        return std::nullopt;
    }
    return readList<StrandRecord>(j, j.field(j.root(), "hair_all"), "hair_all", "", origin, one);
}

} // namespace look
