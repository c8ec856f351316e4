#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace eng {

/// How a material's pixels combine with what is already drawn.
enum class BlendMode {
    Opaque,   ///< replaces the destination; alpha is ignored
    Alpha,    ///< straight alpha blending
    Additive, ///< adds colour weighted by alpha
};

/// A texture slot of a material: the texture and its placement (uv * scale + offset).
struct TextureSlot {
    Ref<Texture> texture; ///< the texture, or null
    Vec2 offset{0, 0};    ///< added to the scaled texture coordinate
    Vec2 scale{1, 1};     ///< multiplies the texture coordinate
};

/// Surface description used by renderers: a shader name and named colour, float and texture properties.
///
/// Every material has the colour "_Color" (white unless set) and the texture slot "_MainTex". The shader
/// name decides the default render queue and blending: names containing "Transparent", "Fade", "Sprites/",
/// "UI/" or "Particles/" draw in the transparent queue with alpha blending, names containing "Additive"
/// blend additively; everything else is opaque. Copying a material gives an independent copy that shares
/// the textures.
class Material {
  public:
    /// Render queue of opaque geometry.
    static constexpr int kQueueGeometry = 2000;
    /// Render queue of transparent geometry.
    static constexpr int kQueueTransparent = 3000;
    /// Queues at or above this draw in the transparent pass, sorted back to front.
    static constexpr int kTransparentThreshold = 2500;

    /// A material using the named shader.
    explicit Material(std::string shader = "Unlit/Texture");
    /// Copies all properties.
    Material(const Material&) = default;
    /// Copies all properties.
    Material& operator=(const Material&) = default;

    /// The shader name.
    const std::string& shader() const { return shader_; }
    /// Changes the shader (and with it the default queue and blending).
    void setShader(std::string shader) { shader_ = std::move(shader); }
    /// The material's name.
    const std::string& name() const { return name_; }
    /// Sets the name.
    void setName(std::string n) { name_ = std::move(n); }

    /// The main colour "_Color".
    Color color() const { return getColor("_Color"); }
    /// Sets "_Color".
    void setColor(Color c) { setColor("_Color", c); }
    /// The main texture "_MainTex".
    Ref<Texture> mainTexture() const { return getTexture("_MainTex"); }
    /// Sets "_MainTex".
    void setMainTexture(Ref<Texture> t) { setTexture("_MainTex", std::move(t)); }
    /// Offset of "_MainTex".
    Vec2 mainTextureOffset() const { return getTextureOffset("_MainTex"); }
    /// Sets the offset of "_MainTex".
    void setMainTextureOffset(Vec2 o) { setTextureOffset("_MainTex", o); }
    /// Scale of "_MainTex".
    Vec2 mainTextureScale() const { return getTextureScale("_MainTex"); }
    /// Sets the scale of "_MainTex".
    void setMainTextureScale(Vec2 s) { setTextureScale("_MainTex", s); }

    /// True when a colour, float or texture property of that name exists.
    bool hasProperty(std::string_view name) const;
    /// A colour property (white when absent).
    Color getColor(std::string_view name) const;
    /// Sets a colour property.
    void setColor(std::string_view name, Color c);
    /// A float property (0 when absent).
    float getFloat(std::string_view name) const;
    /// Sets a float property.
    void setFloat(std::string_view name, float v);
    /// A texture property (null when absent).
    Ref<Texture> getTexture(std::string_view name) const;
    /// Sets a texture property.
    void setTexture(std::string_view name, Ref<Texture> t);
    /// Offset of a texture slot ((0, 0) when absent).
    Vec2 getTextureOffset(std::string_view name) const;
    /// Sets the offset of a texture slot.
    void setTextureOffset(std::string_view name, Vec2 o);
    /// Scale of a texture slot ((1, 1) when absent).
    Vec2 getTextureScale(std::string_view name) const;
    /// Sets the scale of a texture slot.
    void setTextureScale(std::string_view name, Vec2 s);
    /// The whole slot of a texture property (an empty slot when absent).
    TextureSlot textureSlot(std::string_view name) const;

    /// The render queue: set explicitly, or the shader's default.
    int renderQueue() const;
    /// Overrides the render queue; a negative value goes back to the shader's default.
    void setRenderQueue(int q) { queue_ = q; }
    /// True when the material draws in the transparent pass.
    bool isTransparent() const { return renderQueue() >= kTransparentThreshold; }
    /// Blending: the shader's default, or Alpha for an opaque shader moved into the transparent queue.
    BlendMode blendMode() const;

    /// The queue a shader name implies.
    static int defaultQueueFor(std::string_view shader);
    /// The blending a shader name implies.
    static BlendMode defaultBlendFor(std::string_view shader);

  private:
    std::string shader_;
    std::string name_;
    int queue_ = -1;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

} // namespace eng
