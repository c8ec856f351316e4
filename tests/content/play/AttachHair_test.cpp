/*
 * Checks the hair that attachPlayHair() hangs on a pony, using a bare skeleton of named objects
 * and anchors in place of the real model. enter() registers a scene whose builder makes the
 * camera, the audio object and the skeleton and then calls the hook, and it loads that scene and
 * runs one frame. The order counts, because the hook looks for anchors and the audio object that
 * must already exist. The tests then collect the strands by tag and check their structure, styles,
 * tools and falling-piece template, and the warnings logged when anchors or the pony number are
 * unusable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/play/PlayHooks.h"
#include "content/pony/HairAnchor.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Resources.h"
#include "game/core/SceneNames.h"
#include "game/hair/BlowHair.h"
#include "game/hair/BlowHairTail.h"
#include "game/hair/CBezierClone.h"
#include "game/hair/CamHitHair.h"
#include "game/hair/CutHairs.h"
#include "game/hair/HairColliderHide.h"
#include "game/hair/TrailRend.h"
#include "game/hair/UpdateMesh.h"
#include "tests/game/hair/HairTestScene.h"

using namespace hair_test;

namespace {

// Indexed by pony number minus one, so pony 3 is NERD. The word is also the prefix of the
// skeleton's object names, as in NERD:Geo.
const char* const kHairPonyWords[] = {"SPORTY", "GIRLY", "NERD", "HAFLINGER", "KID"};

// A pony model reduced to what the hair hangs on, laid out as the rigs lay it out.
void buildSkeleton(const std::string& ns, bool withAnchors = true) {
    // Positions add up through the parents: the first mane anchor of the crest sits at x = -3.17 -
    // 2.78 = -5.95 and y = 13.16 + 1.36 = 14.52 in the world. Without anchors the function stops
    // after the head, which leaves a model that is present but has nothing to hang hair on.
    eng::Object& root = eng::Object::create(ns + "_root");
    root.setPosition({0, 0, -40});
    eng::Object& geo = eng::Object::create(ns + ":Geo", &root);
    geo.setLocalPosition({0, 0, 1.5f});
    eng::Object& head = eng::Object::create(ns + ":" + ns + "_head", &geo);
    head.setLocalPosition({-9.64f, 13.47f, -0.3f});
    if (!withAnchors)
        return;
    eng::Object& mane = eng::Object::create(ns + ":ManeAnchors", &geo);
    mane.setLocalPosition({-3.17f, 13.16f, -0.16f});
    const Vec2 crest[9] = {{-2.78f, 1.36f}, {-2.02f, 1.13f}, {-1.29f, 0.85f}, {-0.58f, 0.52f}, {0.09f, 0.15f},
                           {0.74f, -0.26f}, {1.36f, -0.73f}, {1.95f, -1.24f}, {2.52f, -1.79f}};
    for (int i = 0; i < 9; ++i) {
        eng::Object& a = eng::Object::create(ns + ":ManeAnchor_0" + std::to_string(i + 1), &mane);
        a.setLocalPosition({crest[i], 0});
        a.addComponent<ms::content::HairAnchor>(Vec2{0.25f, -1});
    }
    eng::Object& fore = eng::Object::create(ns + ":ForelockAnchor", &head);
    fore.setLocalPosition({1.22f, 2.27f, -0.1f});
    fore.addComponent<ms::content::HairAnchor>(Vec2{-0.55f, -1});
    eng::Object& tail = eng::Object::create(ns + ":TailAnchor", &geo);
    tail.setLocalPosition({7.77f, 10.82f, -0.15f});
    for (int i = 0; i < 5; ++i) {
        eng::Object& a = eng::Object::create(ns + ":TailAnchor_0" + std::to_string(i + 1), &tail);
        // The five anchors step down from 0.28 to -0.28 in steps of 0.14, while x cycles through
        // 0.03, 0.05 and 0.07 so that they do not form a straight line.
        a.setLocalPosition({0.03f + 0.02f * static_cast<float>(i % 3), 0.28f - 0.14f * static_cast<float>(i), 0});
        a.addComponent<ms::content::HairAnchor>(Vec2{0.45f, -1});
    }
}

class AttachHair : public HairScene {
  protected:
    // Builds a scene as the play scene builder does: the model first, then the hair hook.
    void enter(int ponyscene, bool withAnchors = true) {
        // The suffix keeps a pony's scene with anchors and its scene without them under separate
        // names, hair_scene_3 and hair_scene_3_bare. The builder runs later, inside loadScene(),
        // so it captures both arguments by value.
        const std::string name = "hair_scene_" + std::to_string(ponyscene) + (withAnchors ? "" : "_bare");
        world.registerScene(name, [this, ponyscene, withAnchors] {
            eng::Object& cam = eng::Object::create(std::string(names::MainCamera));
            cam.setTag(eng::Camera::kMainTag);
            cam.setPosition({-1.5f, 8.8f, -100});
            camera = &cam.addComponent<eng::Camera>();
            camera->setOrthographic(true);
            camera->setOrthographicSize(10.125f);
            eng::Object::create(std::string(names::AudioWithFade));
            buildSkeleton(kHairPonyWords[ponyscene - 1], withAnchors);
            ms::content::attachPlayHair(ponyscene);
        });
        // Set before loading, so that anything reading the pony number while the scene is built
        // finds the right one.
        Pub_FindName::ponyscene = ponyscene;
        world.loadScene(name);
        frame();
    }

    static std::vector<eng::Object*> strands() { return eng::Object::findGameObjectsWithTag(tags::hairtag); }
    static bool isTail(const eng::Object& s) { return s.getComponent<ControlTail>() != nullptr; }
};

} // namespace

TEST_F(AttachHair, EveryPonyGetsAFullManeAndTailOfCompleteStrands) {
    for (int pony = 1; pony <= 5; ++pony) {
        // The capture opens before enter() so that errors logged while the scene is built are
        // counted too.
        eng::LogCapture log;
        enter(pony);
        const std::string ns = kHairPonyWords[pony - 1];
        int mane = 0, tail = 0;
        std::set<std::string> names;
        for (eng::Object* s : strands()) {
            const std::string what = s->name();
            (isTail(*s) ? tail : mane)++;
            EXPECT_TRUE(names.insert(s->name()).second)
                << what << ": strand names are unique (looks are saved by name)";
            EXPECT_EQ(s->layer(), layers::Hair) << what;
            ASSERT_NE(s->parent(), nullptr);
            EXPECT_EQ(s->parent()->tag(), tags::hairparent_tag) << what;
            EXPECT_LE(s->parent()->childCount(), 2) << what << ": a saved group records at most two strands";
            // Falling pieces drop in the grandparent's frame, which rests on the model's origin.
            ASSERT_NE(s->parent()->parent(), nullptr);
            expectNear(s->parent()->parent()->position(), eng::Object::find(ns + ":Geo")->position(), 1e-3f, what);

            auto* b = s->getComponent<CBezier>();
            ASSERT_NE(b, nullptr) << what;
            ASSERT_EQ(b->cubes.size(), 5u) << what;
            const char* markers[5] = {"cp0", "cp1", "cp2", "cp3", "cp4"};
            for (int m = 0; m < 5; ++m) {
                eng::Object* c = b->cubes[static_cast<std::size_t>(m)].get();
                ASSERT_NE(c, nullptr) << what;
                EXPECT_EQ(c->name(), markers[m]);
                EXPECT_EQ(c->parent(), s);
                // cp1, cp2 and cp4 are the handles: they carry the tag, a collider and the Control
                // layer, which is the layer CamHitHair is set to search. cp0 and cp3 must have
                // neither tag nor collider, so they cannot be grabbed.
                const bool handle = m == 1 || m == 2 || m == 4;
                EXPECT_EQ(c->tag(), handle ? tags::cp_tag : eng::Object::kUntagged) << what << " " << markers[m];
                EXPECT_EQ(c->getComponent<eng::BoxCollider>() != nullptr, handle) << what << " " << markers[m];
                if (handle) {
                    EXPECT_EQ(c->layer(), layers::Control);
                }
            }
            // Child order is not marker order: cp0 was just required to have no collider, so it
            // cannot be child 0.
            ASSERT_NE(s->child(0)->getComponent<eng::BoxCollider>(), nullptr)
                << what << ": the collider switch reads child 0";
            EXPECT_NE(s->getComponent<CustomLineRenderer>(), nullptr);
            EXPECT_NE(s->getComponent<eng::MeshRenderer>(), nullptr);
            EXPECT_NE(s->getComponent<HairColliderHide>(), nullptr);
            // The cast gives both branches of the conditional a common pointer type; BlowHairTail
            // and BlowHair pointers would not convert to each other.
            EXPECT_NE(isTail(*s) ? static_cast<eng::Component*>(s->getComponent<BlowHairTail>())
                                 : s->getComponent<BlowHair>(),
                      nullptr);
            EXPECT_NE(shaping(*s).prefab_fall.get(), nullptr) << what;

            // The starting shape is within the strand's reach and hangs over the play area.
            EXPECT_LE(b->p3().length(), 9.0f * b->hairlength + 1e-4f) << what;
            // Without a lower limit, a strand shrunk to nothing would pass the reach check above.
            // At 0.1 that check allows a distance of just 0.9.
            EXPECT_GT(b->hairlength, 0.1f) << what;
            const Vec3 tip = s->transformPoint(b->vec[20]);
            EXPECT_GT(tip.y, 2.5f) << what << ": tips stay above the toolbar";
            EXPECT_GT(tip.x, -16.0f) << what;
            EXPECT_LT(tip.x, 12.0f) << what;
        }
        // The skeleton has ten anchors outside the tail, nine on the crest and one for the
        // forelock, and five on the tail. The minimum of 12 and 6 strands therefore means that
        // some anchors must carry more than one.
        EXPECT_GE(mane, 12) << ns;
        EXPECT_LE(mane, 24) << ns;
        EXPECT_GE(tail, 6) << ns;
        EXPECT_LE(tail, 12) << ns;
        EXPECT_EQ(log.count(eng::LogLevel::Error), 0) << ns;
    }
}

TEST_F(AttachHair, EachPonyWearsItsOwnStyle) {
    std::set<std::pair<int, int>> looks; // (texture, mean mane length in tenths)
    for (int pony = 1; pony <= 5; ++pony) {
        enter(pony);
        float total = 0;
        int n = 0, texture = -1;
        for (eng::Object* s : strands()) {
            if (isTail(*s))
                continue;
            total += s->getComponent<CBezier>()->p3().length();
            texture = s->getComponent<CBezier>()->hairtexturenumber;
            ++n;
        }
        ASSERT_GT(n, 0);
        // The cast drops the fraction, so a mean length of 4.37 is stored as 43. Two ponies may
        // share a texture as long as their lengths differ in this number; if both values match,
        // the set ends up with fewer than five entries.
        looks.insert({texture, static_cast<int>(10.0f * total / static_cast<float>(n))});
    }
    EXPECT_EQ(looks.size(), 5u);
}

TEST_F(AttachHair, TheSceneGetsTheHairToolsTheTrailAndThePieceTemplate) {
    enter(1);
    eng::Object* tools = eng::Object::find("HairTools");
    ASSERT_NE(tools, nullptr);
    EXPECT_NE(tools->getComponent<Hair_Grow_ChangeTexture>(), nullptr);
    EXPECT_NE(tools->getComponent<UpdateMesh>(), nullptr);
    auto* cutter = tools->getComponent<CutHairs>();
    ASSERT_NE(cutter, nullptr);
    EXPECT_EQ(cutter->audioWithFade.get(), eng::Object::find(names::AudioWithFade));
    // The two tools search different layers: the cutter looks for whole strands on Hair, while the
    // grab below looks for handles on Control. With the masks swapped, each would miss its target.
    EXPECT_EQ(cutter->hairlayer, layers::mask(layers::Hair));
    auto* grab = camera->object().getComponent<CamHitHair>();
    ASSERT_NE(grab, nullptr);
    EXPECT_EQ(grab->hairlayer, layers::mask(layers::Control));
    eng::Object* trail = eng::Object::find("HairTrail");
    ASSERT_NE(trail, nullptr);
    EXPECT_NE(trail->getComponent<TrailRend>(), nullptr);

    const eng::Object* piece = eng::Resources::loadTemplate("hair/FallingHairPiece");
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(piece->getComponent<CBezierClone>(), nullptr);
    EXPECT_NE(piece->getComponent<eng::MeshRenderer>(), nullptr);
    const auto* line = piece->getComponent<CustomLineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->m_Points.size(), 20u);
    EXPECT_FLOAT_EQ(line->m_Points[0].width, 1.65f) << "pieces are as wide as strands";
}

TEST_F(AttachHair, AModelWithoutAnchorsGetsNoStrandsAndOneLine) {
    eng::LogCapture log;
    enter(3, false);
    EXPECT_TRUE(strands().empty());
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "hair anchors of NERD are missing"));
    // 9 lies outside the five known ponies. The hook is called directly in the scene already
    // loaded, and has to answer with a warning.
    eng::LogCapture unknown;
    ms::content::attachPlayHair(9);
    EXPECT_TRUE(unknown.contains(eng::LogLevel::Warning, "no hair for pony 9"));
}
