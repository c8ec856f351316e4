/*
 * Copies strand settings between hair objects in the scene and plain records, in both directions.
 * Collecting walks a list of handles and reads the curve, texture and line colours of each live
 * strand. Applying finds a strand by the record's name, writes the same fields back and then sends
 * the two hair messages, which must come after the fields they work from. Both directions prefer
 * the line a strand refers to and fall back to the one on its own object.
 */
#include "game/persistence/StrandLook.h"

#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/core/SceneNames.h"
#include "game/hair/CBezier.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/hair/HairMessages.h"

namespace look {

namespace {
constexpr int kSmallKnots = 2; // texture state of a strand tied in small knots
} // namespace

std::vector<StrandRecord> collectStrands(const std::vector<eng::Handle<eng::Object>>& strands, StrandForm form) {
    std::vector<StrandRecord> out;
    out.reserve(strands.size());
    for (const auto& h : strands) {
        eng::Object* o = h.get();
        if (!o || o->isDestroyed() || o->name() == kWaterpipeName)
            continue;
        const CBezier* b = o->getComponent<CBezier>();
        if (!b)
            continue;
        StrandRecord s;
        s.hairname = o->name();
        s.p1x = b->p1xsl;
        s.p1y = b->p1ysl;
        s.p2x = b->p2xsl;
        s.p2y = b->p2ysl;
        s.p3x = b->p3xsl;
        s.p3y = b->p3ysl;
        s.hairlength = b->hairlength;
        s.hairscalex = b->scalex;
        s.hairtexture_num = b->hairtexturenumber;
        s.hairtexture_state = b->hairtexture_state;
        // Body colour lists carry no texture state, and applyStrands leaves the strand's own state
        // alone when this is false.
        s.hasState = form != StrandForm::BodyColorList;
        const CustomLineRenderer* line = b->line.get();
        if (!line)
            line = o->getComponent<CustomLineRenderer>();
        if (line) {
            // Two drawn colours per point: entry 2k is the colour of point k.
            const std::size_t points = line->colors.size() / 2;
            // With 10 drawn colours there are 5 points: the look document keeps 5 and the other
            // forms 4. The test for zero matters because the count is unsigned and 0 - 1 would
            // wrap to a huge number.
            const std::size_t n = form == StrandForm::Look ? points : (points > 0 ? points - 1 : 0);
            s.hair_color.reserve(n);
            for (std::size_t k = 0; k < n; ++k) {
                const eng::Color& c = line->colors[2 * k];
                s.hair_color.push_back({c.r, c.g, c.b});
            }
        }
        out.push_back(std::move(s));
    }
    return out;
}

int applyStrands(const std::vector<StrandRecord>& records, const std::vector<eng::Handle<eng::Object>>& strands) {
    std::unordered_map<std::string_view, eng::Object*> byName;
    byName.reserve(strands.size());
    // When two strands share a name, emplace keeps the first one, so every record of that name
    // goes to it.
    for (const auto& h : strands)
        if (eng::Object* o = h.get(); o && !o->isDestroyed())
            byName.emplace(o->name(), o);
    int applied = 0;
    int missing = 0;
    for (const StrandRecord& r : records) {
        eng::Object* o = nullptr;
        if (const auto it = byName.find(r.hairname); it != byName.end())
            o = it->second;
        else if (!r.hairname.empty())
            o = eng::Object::find(r.hairname);
        CBezier* b = o ? o->getComponent<CBezier>() : nullptr;
        if (!b) {
            ++missing;
            continue;
        }
        b->p1xsl = r.p1x;
        b->p1ysl = r.p1y;
        b->p2xsl = r.p2x;
        b->p2ysl = r.p2y;
        b->p3xsl = r.p3x;
        b->p3ysl = r.p3y;
        if (r.hasState)
            b->hairtexture_state = r.hairtexture_state;
        b->hairtexturenumber = r.hairtexture_num;
        CustomLineRenderer* line = b->line.get();
        if (!line)
            line = o->getComponent<CustomLineRenderer>();
        // Alpha is set to 1 because a record holds only red, green and blue. Points beyond the
        // record's colours are not touched.
        if (line)
            for (std::size_t k = 0; k < r.hair_color.size(); ++k) {
                const Rgb& c = r.hair_color[k];
                line->SetColor(static_cast<int>(k), eng::Color{c.r, c.g, c.b, 1.0f});
            }
        // Length and scale are written before the messages, since the texture step works from the
        // length.
        b->hairlength = r.hairlength;
        b->scalex = r.hairscalex;
        o->sendMessageOptional(msg::ChangeHairTexture);
        o->sendMessageOptional(msg::ChangeHairMat_Auto);
        // Small knots draw their own tiling and leave the scale field as the strand had it before the
        // knot; the texture step above recomputed it from the length, so the stored one goes back.
        if (b->hairtexture_state == kSmallKnots)
            b->scalex = r.hairscalex;
        ++applied;
    }
    if (missing > 0)
        eng::logWarning("look: " + std::to_string(missing) + " strand record(s) name no strand of the scene; skipped");
    return applied;
}

// The hose has the same tag and can be in this list; collectStrands drops it by name.
std::vector<eng::Handle<eng::Object>> findStrands() {
    std::vector<eng::Handle<eng::Object>> out;
    for (eng::Object* o : eng::Object::findGameObjectsWithTag(tags::hairtag))
        out.emplace_back(o);
    return out;
}

} // namespace look
