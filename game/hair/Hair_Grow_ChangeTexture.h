#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// The grower and the four hairstyle tools: while the pointer is down it finds the strands whose
// handles (the knot: whose roots) lie within the tool's radius and sends them "HairLengthAdd" (plus
// "HideShampooNow" to the strand and its children), "ChangeHairMat", "ChangeHairMatBack",
// "ChangeHairKnot" or "ChangeHairKnotSmall". Owns the hair texture set and publishes it at start.
class Hair_Grow_ChangeTexture : public eng::Component {
    ENG_COMPONENT(Hair_Grow_ChangeTexture)
  public:
    std::vector<eng::Handle<eng::Object>> gms;
    eng::Vec2 nowp;
    float dis = 0.0f;
    std::vector<eng::Ref<eng::Texture>> hairtexture;
    eng::Ref<eng::Texture> hairknot;
    eng::Ref<eng::Texture> hairknotsmall;

    /// The loose-hair textures, straight first (shared by every strand).
    static inline std::vector<eng::Ref<eng::Texture>> hairtextures;
    /// The braid texture.
    static inline eng::Ref<eng::Texture> hairknots;
    /// The small-knots texture.
    static inline eng::Ref<eng::Texture> hairknotsmalls;

    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    bool near(const eng::Object& o, eng::Vec3 pointer, float radius);
};
