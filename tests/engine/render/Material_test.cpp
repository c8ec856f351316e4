/*
 * Checks that a material's property slots, its queue and blending, and its copying behave as
 * renderers rely on. The first tests use Material values directly. The fixture tests put materials
 * on MeshRenderer components in a World, where asking for material() or setting a tint swaps a
 * private copy into that renderer, while sharedMaterial() and tint() read without copying. A
 * change made through one renderer must therefore never show on another that was given the same
 * material.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {

TEST(Material, ColourAndMainTextureHaveDefaultsAndSlots) {
    Material m;
    EXPECT_EQ(m.color(), Color::white());
    EXPECT_TRUE(m.hasProperty("_Color"));
    EXPECT_TRUE(m.hasProperty("_MainTex"));
    EXPECT_FALSE(m.hasProperty("_Glossiness"));
    EXPECT_EQ(m.mainTextureScale(), (Vec2{1, 1}));
    m.setMainTextureOffset({1, 0.8f});
    m.setMainTextureScale({0.2f, 0.2f});
    EXPECT_EQ(m.getTextureOffset("_MainTex"), (Vec2{1, 0.8f}));
    EXPECT_EQ(m.textureSlot("_MainTex").scale, (Vec2{0.2f, 0.2f}));
    m.setFloat("_Cutoff", 0.3f);
    EXPECT_FLOAT_EQ(m.getFloat("_Cutoff"), 0.3f);
    // A property that was never set reads as zero instead of failing.
    EXPECT_FLOAT_EQ(m.getFloat("_Missing"), 0.0f);
}

TEST(Material, ShaderNameDecidesQueueAndBlending) {
    struct Case {
        const char* shader;
        bool transparent;
        BlendMode blend;
    };
    const Case cases[] = {
        {"Unlit/Texture", false, BlendMode::Opaque},
        {"Unlit/Color", false, BlendMode::Opaque},
        {"Unlit/Transparent", true, BlendMode::Alpha},
        {"Legacy Shaders/Transparent/Diffuse", true, BlendMode::Alpha},
        {"Sprites/Default", true, BlendMode::Alpha},
        {"UI/Default", true, BlendMode::Alpha},
        {"Particles/Additive", true, BlendMode::Additive},
    };
    for (const Case& c : cases) {
        Material m(c.shader);
        EXPECT_EQ(m.isTransparent(), c.transparent) << c.shader;
        EXPECT_EQ(m.blendMode(), c.blend) << c.shader;
    }
    // An explicit queue wins over the shader name: the opaque "Unlit/Texture" becomes transparent
    // and blends by alpha. Setting -1 drops the override, so the name decides again.
    Material forced("Unlit/Texture");
    forced.setRenderQueue(Material::kQueueTransparent);
    EXPECT_TRUE(forced.isTransparent());
    EXPECT_EQ(forced.blendMode(), BlendMode::Alpha);
    forced.setRenderQueue(-1);
    EXPECT_FALSE(forced.isTransparent());
}

TEST(Material, CopiesAreIndependentButShareTextures) {
    Material a("Unlit/Texture");
    auto tex = Ref<Texture>::make(2, 2);
    a.setMainTexture(tex);
    a.setColor({1, 0, 0, 1});
    // Colour and offset are copied by value, so b turning green leaves a red. The texture is a
    // counted reference, so both materials point at the same one.
    Material b = a;
    b.setColor({0, 1, 0, 1});
    b.setMainTextureOffset({0.5f, 0});
    EXPECT_EQ(a.color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(a.mainTextureOffset(), (Vec2{0, 0}));
    EXPECT_EQ(b.mainTexture(), tex);
}

class RendererMaterials : public ::testing::Test {
  protected:
    World world;
};

TEST_F(RendererMaterials, MaterialCopiesTheSharedOneOnFirstAccess) {
    auto shared = Ref<Material>::make("Unlit/Color");
    shared->setName("Body");
    Object& a = world.createObject("A");
    auto& ra = a.addComponent<MeshRenderer>(shared);
    Object& b = world.createObject("B");
    auto& rb = b.addComponent<MeshRenderer>(shared);

    EXPECT_EQ(ra.sharedMaterial(), shared);
    ra.setTint({0, 0, 1, 1}); // goes through material()
    EXPECT_NE(ra.sharedMaterial(), shared);
    EXPECT_EQ(ra.sharedMaterial()->name(), "Body (Instance)");
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(rb.tint(), Color::white());
    EXPECT_EQ(ra.tint(), (Color{0, 0, 1, 1}));
    // Further accesses keep the same copy.
    Ref<Material> own = ra.material();
    EXPECT_EQ(ra.material(), own);
    // Reading the tint does not copy.
    rb.tint();
    EXPECT_EQ(rb.sharedMaterial(), shared);
}

TEST_F(RendererMaterials, ObjectCopiesShareUntilTheyAskForTheirOwn) {
    Object& a = world.createObject("Sticker");
    auto& ra = a.addComponent<MeshRenderer>(Ref<Material>::make("Unlit/Color"));
    // Gives ra its own red instance before the object is copied, so red is what the copy starts
    // from. The copy's setTint must then split off once more, or ra would turn green too.
    ra.material()->setColor({1, 0, 0, 1});
    Object& copy = Object::instantiate(a);
    auto* rc = copy.getComponent<MeshRenderer>();
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->tint(), (Color{1, 0, 0, 1}));
    rc->setTint({0, 1, 0, 1});
    EXPECT_EQ(ra.tint(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(rc->tint(), (Color{0, 1, 0, 1}));
}

} // namespace
