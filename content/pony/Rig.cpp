/*
 * Reads a pony rig from JSON into plain structs and checks the part hierarchy. loadRig takes the
 * whole file into memory and hands it to parseRig, which reads the identity and textures and then
 * passes each part entry through readPart. Absent optional fields fall back to defaults, whereas a
 * missing parts list, a nameless part or a broken parent order rejects the whole rig. Exceptions
 * from the JSON library end in parseRig's catch and become the error text.
 */
#include "content/pony/Rig.h"

#include <fstream>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace ms::content {

namespace {

using nlohmann::json;

// Falls back to a default vector when the key is absent, not an array or too short; a string among
// the first two elements makes get throw, which parseRig catches.
eng::Vec2 vec2(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 2)
        return {};
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

std::optional<eng::Color> color(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 3)
        return std::nullopt;
    // Alpha is optional: [1, 0.5, 0] gives an alpha of 1.
    const float a = it->size() > 3 ? (*it)[3].get<float>() : 1.0f;
    return eng::Color{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), a};
}

std::string text(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

std::vector<std::string> texts(const json& j, const char* key) {
    std::vector<std::string> out;
    if (auto it = j.find(key); it != j.end() && it->is_array())
        for (const json& v : *it)
            if (v.is_string())
                out.push_back(v.get<std::string>());
    return out;
}

RigPart readPart(const json& p) {
    RigPart part;
    part.name = text(p, "name");
    part.parent = text(p, "parent");
    part.texture = text(p, "texture");
    part.pos = vec2(p, "pos");
    part.size = vec2(p, "size");
    part.z = p.value("z", 0.0f);
    part.visible = p.value("visible", true);
    part.tint = p.value("tint", false);
    part.color = color(p, "color");
    // A missing or non-numeric value leaves needdark empty, which is distinct from 0, and
    // buildPart then adds no PonyPartInfo.
    if (auto it = p.find("needdark"); it != p.end() && it->is_number())
        part.needdark = it->get<int>();
    part.collider = text(p, "collider");
    // Each box is [centre x, centre y, width, height]; shorter entries are skipped, and if none
    // remain addColliders uses the quad's size.
    if (auto it = p.find("collider_boxes"); it != p.end() && it->is_array())
        for (const json& b : *it)
            if (b.is_array() && b.size() >= 4)
                part.colliderBoxes.push_back(
                    {{b[0].get<float>(), b[1].get<float>()}, {b[2].get<float>(), b[3].get<float>()}});
    part.tag = text(p, "tag");
    // The key's presence alone makes the part an anchor, so parts without it keep dir empty and
    // get no HairAnchor.
    if (p.contains("dir"))
        part.dir = vec2(p, "dir");
    return part;
}

} // namespace

const RigPart* Rig::find(std::string_view name) const {
    for (const RigPart& p : parts)
        if (p.name == name)
            return &p;
    return nullptr;
}

std::optional<Rig> parseRig(std::string_view source, std::string& error) {
    try {
        const json j = json::parse(source);
        Rig rig;
        rig.pony = text(j, "pony");
        rig.nameSpace = text(j, "namespace");
        rig.ponyname = text(j, "ponyname");
        rig.bodyColor = color(j, "bodyColor").value_or(eng::Color::white());
        rig.hairColor = color(j, "hairColor").value_or(eng::Color::white());
        if (auto h = j.find("hairTextures"); h != j.end() && h->is_object()) {
            rig.hairLoose = texts(*h, "loose");
            rig.hairBraid = text(*h, "braid");
            rig.hairKnots = text(*h, "knots");
        }
        if (auto e = j.find("redEye"); e != j.end() && e->is_object()) {
            rig.whiteEye = texts(*e, "whiteeye");
            rig.redEye = texts(*e, "redeye");
        }
        auto parts = j.find("parts");
        if (parts == j.end() || !parts->is_array() || parts->empty()) {
            error = "no parts";
            return std::nullopt;
        }
        std::set<std::string> seen;
        for (const json& p : *parts) {
            RigPart part = readPart(p);
            if (part.name.empty()) {
                error = "a part without a name";
                return std::nullopt;
            }
            // seen holds the names read so far, so a child must follow its parent. The first part
            // cannot name a parent, which together with the next check makes parts.front() the
            // single root that buildPonyModel starts from.
            if (!part.parent.empty() && !seen.contains(part.parent)) {
                error = "part \"" + part.name + "\" comes before its parent \"" + part.parent + "\"";
                return std::nullopt;
            }
            if (part.parent.empty() && !rig.parts.empty()) {
                error = "more than one root part (\"" + part.name + "\")";
                return std::nullopt;
            }
            seen.insert(part.name);
            rig.parts.push_back(std::move(part));
        }
        return rig;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<Rig> loadRig(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        eng::logWarning("Rig: cannot open " + file.string());
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    std::optional<Rig> rig = parseRig(source, error);
    if (!rig)
        eng::logError("Rig: " + file.string() + ": " + error);
    return rig;
}

} // namespace ms::content
