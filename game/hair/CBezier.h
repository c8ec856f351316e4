#pragma once
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/hair/Bezier.h"

class CustomLineRenderer;

/// Strand textures stack five length bands; a strand shows one band (v-scale).
inline constexpr float kHairTextureBand = 0.2f;
class ToolAudio;
class usingtool;

// The model of one lock of mane or tail: a cubic curve in the strand's local x-y plane, rooted at the
// object's origin, with handle p1 (relative to the root), handle p2 (relative to the end) and end p3,
// and a length factor. Each frame it samples the curve into the ribbon's points and moves the five
// markers along it; it also applies the hair-colour spray and the shampoo foam. Answers
// "ChangeHairTexture", "ChangeHairMat", "ChangeHairMatBack", "ChangeHairKnot", "ChangeHairKnotSmall",
// "ChangeHairMat_Auto", "UpdateVec" and its own "HairWait1"/"HairWait2"; sends "CheckMaxDis" to itself.
class CBezier : public eng::Component {
    ENG_COMPONENT(CBezier)
  public:
    static void bindMessages(eng::MessageTable<CBezier>& t);

    Bezier myBezier;
    eng::Handle<CustomLineRenderer> line;
    eng::Ref<eng::Material> material;
    float p1xsl = 0, p1ysl = 0;
    float p2xsl = 0, p2ysl = 0;
    float p3xsl = 0, p3ysl = 0;
    std::vector<eng::Handle<eng::Object>> cubes;
    int linecount = 20;
    std::vector<eng::Vec3> vec;
    float scalex = 1.0f;
    int hairtexturenumber = 0;
    float hairlength = 0.7f;
    std::array<eng::Handle<const eng::Object>, 4> shampooprefabs{};
    eng::Handle<eng::Object> locatorp1;
    int hairtexture_state = 0;
    bool hairwait1 = false;
    bool hairwait2 = false;
    eng::Handle<ToolAudio> m_ToolAudio;
    eng::Handle<usingtool> changehairstyle;

    void start() override;
    void update() override;
    void remapReferences(const eng::CloneMap& map) override;

    /// Texture tiling from the length: `scalex` and the "_MainTex" placement.
    void ChangeHairTexture();
    /// Wave iron: one texture curlier.
    void ChangeHairMat();
    /// Straightening iron: one texture straighter.
    void ChangeHairMatBack();
    /// Plait: braided look.
    void ChangeHairKnot();
    /// Knot: small knots, in the knot pose.
    void ChangeHairKnotSmall();
    /// Re-applies the texture of the stored texture state (look restore).
    void ChangeHairMat_Auto();
    /// Samples the curve into `vec` and the ribbon points only.
    void UpdateVec();
    void HairWait1();
    void HairWait2();

    /// The step function of the texture tiling: 1, 0.8, 0.6, 0.4 or 0.2 by length.
    static float scaleForLength(float hairlength);
    /// The pony's natural mane colour by `ponyscene`; white for an unknown pony.
    static eng::Color naturalHairColor(int ponyscene);
    /// This strand's own material (the renderer's), or null before start.
    eng::Material* strandMaterial() const;
    /// p1, p2, p3 as vectors.
    eng::Vec2 p1() const { return {p1xsl, p1ysl}; }
    eng::Vec2 p2() const { return {p2xsl, p2ysl}; }
    eng::Vec2 p3() const { return {p3xsl, p3ysl}; }
    void setP1(eng::Vec2 v) {
        p1xsl = v.x;
        p1ysl = v.y;
    }
    void setP2(eng::Vec2 v) {
        p2xsl = v.x;
        p2ysl = v.y;
    }
    void setP3(eng::Vec2 v) {
        p3xsl = v.x;
        p3ysl = v.y;
    }

  private:
    void sample(bool full);
    void sprayColour();
    void shampoo();
    void showTexture(const eng::Ref<eng::Texture>& texture);
};
