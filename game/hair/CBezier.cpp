/*
 * Turns three stored 2D vectors into a drawn strand and applies the hair tools to it. update
 * rebuilds the curve from p1, p2 and p3, hands its samples to the line renderer and moves the
 * markers, then lets the spray or shampoo act on those fresh positions. The iron, plait and knot
 * messages change the texture instead, and the latter two can also change length and shape, which
 * the next sampling picks up. hairtexture_state and hairtexturenumber remember the look so that
 * ChangeHairMat_Auto can put it back. start must run first, since it fetches the line and sets up
 * the strand's material.
 */
#include "game/hair/CBezier.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/animation_audio/ToolAudio.h"
#include "game/animation_audio/usingtool.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/hair/HairMessages.h"
#include "game/hair/Hair_Grow_ChangeTexture.h"

namespace {

constexpr float kStrandWidth = 1.65f;
// sample walks this list once, in step with its loop, so the indices must ascend; one at or above
// linecount is not reached and its marker stays put.
constexpr int kMarkerSamples[5] = {1, 5, 9, 14, 19}; // sample index of marker 0..4

constexpr float kSprayReach = 0.9f;   // points nearer than this are sprayed
constexpr float kSprayFull = 0.1f;    // within this the weight is the full kSprayWeight
constexpr float kSprayWeight = 0.75f; // weight falls off as kSprayWeight - distance
constexpr float kFoamReach = 0.22f;
constexpr float kFoamJitter = 0.05f;
constexpr float kFoamDepth = -39.0f; // world z of new foam blobs, in front of the pony
constexpr float kIronLock = 0.01f;

constexpr float kBraidMinLength = 0.25f;
constexpr float kBraidP3Push = 1.2f;
constexpr float kBraidP1Push = 0.2f;
constexpr float kKnotLength = 0.2f;
constexpr eng::Vec2 kKnotP1{0.016f, 0.6f};
constexpr eng::Vec2 kKnotP2{-0.22f, -0.6f};
constexpr eng::Vec2 kKnotP3{0.2f, 1.79f};

// Moves a value further from zero by d (a value at zero moves up).
float awayFromZero(float v, float d) { return v >= 0.0f ? v + d : v - d; }

} // namespace

void CBezier::bindMessages(eng::MessageTable<CBezier>& t) {
    t.on(msg::ChangeHairTexture, &CBezier::ChangeHairTexture);
    t.on(msg::ChangeHairMat, &CBezier::ChangeHairMat);
    t.on(msg::ChangeHairMatBack, &CBezier::ChangeHairMatBack);
    t.on(msg::ChangeHairKnot, &CBezier::ChangeHairKnot);
    t.on(msg::ChangeHairKnotSmall, &CBezier::ChangeHairKnotSmall);
    t.on(msg::ChangeHairMat_Auto, &CBezier::ChangeHairMat_Auto);
    t.on(msg::UpdateVec, &CBezier::UpdateVec);
    t.on(msg::HairWait1, &CBezier::HairWait1);
    t.on(msg::HairWait2, &CBezier::HairWait2);
}

void CBezier::start() {
    // One entry more than linecount, because sample writes the result of step i to entry i + 1.
    if (vec.size() < static_cast<std::size_t>(linecount + 1))
        vec.resize(static_cast<std::size_t>(linecount + 1));
    line = object().getComponent<CustomLineRenderer>();
    if (CustomLineRenderer* l = line.get()) {
        l->SetVertexCount(linecount);
        l->SetWidth(kStrandWidth, kStrandWidth);
    }
    if (auto* r = object().getComponent<eng::Renderer>()) {
        // Every strand draws with its own copy, so its texture state is its own.
        if (material)
            r->setMaterial(eng::Ref<eng::Material>::make(*material));
        else
            r->material();
    }
    // Needs the renderer's own material set up above: strandMaterial returns null without it and
    // the placement would be skipped.
    ChangeHairTexture();
    if (CustomLineRenderer* l = line.get()) {
        const eng::Color c = naturalHairColor(Pub_FindName::ponyscene);
        l->SetColor(c, c);
    }
    if (eng::Object* o = eng::Object::find(names::goToolAudio))
        m_ToolAudio = o->getComponent<ToolAudio>();
    if (eng::Object* o = eng::Object::find(names::AudioWithFade))
        changehairstyle = o->getComponent<usingtool>();
}

void CBezier::remapReferences(const eng::CloneMap& map) {
    // Points the copied handles at the clone's own objects, so that a cloned strand does not move
    // the markers of its source.
    for (auto& c : cubes)
        c = map.map(c);
    locatorp1 = map.map(locatorp1);
}

eng::Color CBezier::naturalHairColor(int ponyscene) {
    switch (ponyscene) {
    case 1:
        return {0.8f, 0.2f, 0.2f, 1.0f};
    case 2:
        return {0.2784f, 0.1333f, 0.137f, 1.0f};
    case 3:
        return {0.2f, 0.2f, 0.2f, 1.0f};
    case 4:
        return {1.0f, 0.945f, 0.8196f, 1.0f};
    case 5:
        return {1.0f, 0.5333f, 0.1765f, 1.0f};
    default:
        return eng::Color::white();
    }
}

eng::Material* CBezier::strandMaterial() const {
    auto* r = object().getComponent<eng::Renderer>();
    return r && r->hasOwnMaterial() ? r->material().get() : nullptr;
}

void CBezier::update() {
    // Sampling comes first so that spray and foam measure against this frame's points and markers.
    sample(true);
    if (NewPub::toolnum == tools::HairSpray)
        sprayColour();
    else if (NewPub::toolnum == tools::Shampoo)
        shampoo();
}

void CBezier::sample(bool full) {
    const int n = linecount;
    if (n <= 0)
        return;
    if (vec.size() < static_cast<std::size_t>(n + 1))
        vec.resize(static_cast<std::size_t>(n + 1));
    myBezier = Bezier({0, 0, 0}, {p1xsl, p1ysl, 0}, {p2xsl, p2ysl, 0}, {p3xsl, p3ysl, 0});
    CustomLineRenderer* l = line.get();
    // With linecount 20 the step is 0.05: i = 0 stores t = 0.05 in vec[1] and i = 19 stores the
    // curve's end, t = 1, in vec[20], while the last ribbon point shows vec[19] at t = 0.95.
    const float step = 1.0f / static_cast<float>(n);
    int marker = 0;
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        vec[at + 1] = myBezier.GetPointAtTime(static_cast<float>(i + 1) * step);
        // Point i shows the sample of the previous step; point 0 thus shows the mirrored first
        // sample, which tucks the ribbon's start just behind the root.
        if (l)
            l->SetPosition(i, vec[at]);
        // The light pass skips the rest, leaving vec[0] and the markers as the last full pass set
        // them.
        if (!full)
            continue;
        vec[at].z = 0.0f;
        vec[0] = -vec[1];
        if (marker < 5 && i == kMarkerSamples[marker]) {
            if (marker < static_cast<int>(cubes.size()))
                if (eng::Object* m = cubes[static_cast<std::size_t>(marker)].get())
                    m->setLocalPosition(vec[at]);
            // Counts on even when the marker is missing, so the later markers keep their own
            // samples.
            ++marker;
        }
    }
}

void CBezier::UpdateVec() { sample(false); }

void CBezier::sprayColour() {
    if (eng::Input::pointerHeld()) {
        CustomLineRenderer* l = line.get();
        const eng::Vec3 pointer = play::pointerWorldPoint();
        for (int j = 0; l && j < linecount && j < static_cast<int>(vec.size()); ++j) {
            const float d = play::distanceXY(object().transformPoint(vec[static_cast<std::size_t>(j)]), pointer);
            if (d >= kSprayReach)
                continue;
            // The colour list is read at two entries per ribbon point, so point j has its present
            // colour at 2 * j.
            const auto drawn = static_cast<std::size_t>(2 * j);
            if (drawn < l->colors.size()) {
                const eng::Color c = l->colors[drawn];
                // At distance 0.5 the weight is 0.25, so the point goes a quarter of the way to
                // the chosen colour, and further frames bring it closer. From 0.75 outward the
                // clamp makes the weight 0.
                const float w = d <= kSprayFull ? kSprayWeight : eng::clamp01(kSprayWeight - d);
                l->SetColor(j, c + (NewPub::select_color_hairs - c) * w);
            }
            if (usingtool* u = changehairstyle.get())
                u->PlayChangeHairColorAudio();
        }
    }
    if (eng::Input::pointerUp())
        if (usingtool* u = changehairstyle.get())
            u->StopChangeHairColorAudio();
}

void CBezier::shampoo() {
    if (!eng::Input::pointerHeld())
        return;
    const eng::Vec3 pointer = play::pointerWorldPoint();
    for (auto& h : cubes) {
        eng::Object* marker = h.get();
        if (!marker)
            continue;
        const float d = play::distanceXY(marker->position(), pointer);
        const int children = marker->childCount();
        // A marker takes foam only while it has at most one child, so holding the pointer still
        // does not pile up blobs without end.
        if (d < kFoamReach && children <= 1) {
            const int k = eng::Random::range(0, 4);
            const float r = eng::Random::range(-kFoamJitter, kFoamJitter);
            const eng::Object* foam = shampooprefabs[static_cast<std::size_t>(k)].get();
            if (!foam)
                continue;
            eng::Object::instantiate(*foam, {pointer.x + r, pointer.y + r, kFoamDepth}, foam->localRotation(), marker);
            if (ToolAudio* a = m_ToolAudio.get())
                a->playAudio("12");
        } else if (d >= kFoamReach && children == 2) {
            eng::Object::destroy(marker->child(0));
        }
    }
}

float CBezier::scaleForLength(float hairlength) {
    if (hairlength >= 0.8f)
        return 1.0f;
    if (hairlength >= 0.6f)
        return 0.8f;
    if (hairlength >= 0.4f)
        return 0.6f;
    // Strict, unlike the tests above: a length of exactly 0.2, as the small knots set it, falls
    // through to 0.2, while 0.21 gives 0.4.
    if (hairlength > 0.2f)
        return 0.4f;
    return 0.2f;
}

void CBezier::showTexture(const eng::Ref<eng::Texture>& texture) {
    if (eng::Material* m = strandMaterial())
        m->setMainTexture(texture);
}

void CBezier::ChangeHairTexture() {
    scalex = scaleForLength(hairlength);
    eng::Material* m = strandMaterial();
    if (!m)
        return;
    const auto& knots = Hair_Grow_ChangeTexture::hairknotsmalls;
    if (!knots || m->mainTexture() != knots) {
        // A length of 0.7 gives scalex 0.8 and a v offset of 0.2; a length of 0.2 gives scalex 0.2
        // and an offset of 0.8.
        m->setMainTextureOffset({1.0f, 1.0f - scalex});
        m->setMainTextureScale({scalex, kHairTextureBand});
        return;
    }
    // Leaving the small-knots look (the strand grew): back to straight loose hair.
    m->setMainTextureScale({scalex, kHairTextureBand});
    const auto& loose = Hair_Grow_ChangeTexture::hairtextures;
    if (!loose.empty())
        m->setMainTexture(loose.front());
}

void CBezier::ChangeHairMat() {
    // The sound comes before the lock test, so it is requested on each message even when the
    // texture step is refused; isautoload mutes it.
    if (!Pub_FindName::isautoload)
        if (usingtool* u = changehairstyle.get())
            u->PlayChangeHairMatAudio();
    if (hairwait1)
        return;
    hairwait1 = true;
    invoke(msg::HairWait1, kIronLock);
    hairtexture_state = 0;
    const auto& loose = Hair_Grow_ChangeTexture::hairtextures;
    if (hairtexturenumber < static_cast<int>(loose.size()) - 1) {
        ++hairtexturenumber;
        // The new texture goes on before ChangeHairTexture, which compares the current one with
        // the small knots; in the other order a strand leaving the knots would miss its new
        // offset.
        showTexture(loose[static_cast<std::size_t>(hairtexturenumber)]);
        ChangeHairTexture();
    }
}

void CBezier::ChangeHairMatBack() {
    if (!Pub_FindName::isautoload)
        if (usingtool* u = changehairstyle.get())
            u->PlayChangeHairMatBackAudio();
    if (hairwait2)
        return;
    hairwait2 = true;
    invoke(msg::HairWait2, kIronLock);
    hairtexture_state = 0;
    const auto& loose = Hair_Grow_ChangeTexture::hairtextures;
    // The second test keeps a stored number beyond the list from indexing past its end.
    if (hairtexturenumber > 0 && hairtexturenumber - 1 < static_cast<int>(loose.size())) {
        --hairtexturenumber;
        showTexture(loose[static_cast<std::size_t>(hairtexturenumber)]);
        ChangeHairTexture();
    }
}

void CBezier::ChangeHairKnot() {
    if (!Pub_FindName::isautoload)
        if (usingtool* u = changehairstyle.get())
            u->PlayChangeHairKnotAudio();
    hairtexture_state = 1;
    showTexture(Hair_Grow_ChangeTexture::hairknots);
    // A later iron step starts from 1, so straightening leads to texture 0, and waving to 2 if the
    // list is that long.
    hairtexturenumber = 1;
    ChangeHairTexture();
    // Raising the length to the limit makes this test fail next time, so applying the braid again
    // does not push the vectors twice. With p3xsl at -0.3 the push gives -1.5.
    if (hairlength < kBraidMinLength) {
        hairlength = kBraidMinLength;
        p3xsl = awayFromZero(p3xsl, kBraidP3Push);
        p3ysl = awayFromZero(p3ysl, kBraidP3Push);
        p1xsl = awayFromZero(p1xsl, kBraidP1Push);
        p1ysl = awayFromZero(p1ysl, kBraidP1Push);
        object().sendMessage(msg::CheckMaxDis);
    }
}

void CBezier::ChangeHairKnotSmall() {
    if (!Pub_FindName::isautoload)
        if (usingtool* u = changehairstyle.get())
            u->PlayChangeHairKnotSmallAudio();
    hairtexture_state = 2;
    hairlength = kKnotLength;
    setP1(kKnotP1);
    setP2(kKnotP2);
    setP3(kKnotP3);
    showTexture(Hair_Grow_ChangeTexture::hairknotsmalls);
    hairtexturenumber = 1;
    if (eng::Material* m = strandMaterial()) {
        // Small knots show the whole texture, not one length band, so tiling and offset are reset
        // here without going through ChangeHairTexture.
        m->setMainTextureScale({1.0f, 1.0f});
        m->setMainTextureOffset({0.0f, 0.0f});
    }
    // Sent last, so that the limits are checked against the knot pose and length.
    object().sendMessage(msg::CheckMaxDis);
}

void CBezier::ChangeHairMat_Auto() {
    // State 0 is loose hair, 1 the braid and 2 the small knots. The last two replay their full
    // handlers, whereas loose hair only gets its texture back and keeps its present tiling and
    // offset.
    switch (hairtexture_state) {
    case 0: {
        const auto& loose = Hair_Grow_ChangeTexture::hairtextures;
        if (loose.empty())
            return;
        const int last = static_cast<int>(loose.size()) - 1;
        if (hairtexturenumber < 0 || hairtexturenumber > last) {
            eng::logWarning("CBezier: stored hair texture " + std::to_string(hairtexturenumber) + " of \"" +
                            object().name() + "\" is out of range; using the nearest");
            hairtexturenumber = std::clamp(hairtexturenumber, 0, last);
        }
        showTexture(loose[static_cast<std::size_t>(hairtexturenumber)]);
        break;
    }
    case 1:
        ChangeHairKnot();
        break;
    case 2:
        ChangeHairKnotSmall();
        break;
    default:
        break;
    }
}

void CBezier::HairWait1() { hairwait1 = false; }

void CBezier::HairWait2() { hairwait2 = false; }
