/*
 * Keeps a material's colours, floats and texture slots in three maps keyed by property name, and
 * works out the queue and blending from the shader name on each call. Getters answer an absent
 * name with a default and do not insert it, while setters create the property, so setting a value
 * is what makes hasProperty true. blendMode goes through isTransparent and renderQueue, so an
 * explicit queue can change the blending too.
 */
#include "engine/render/Material.h"

namespace eng {

namespace {
bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
} // namespace

Material::Material(std::string shader) : shader_(std::move(shader)) {
    colors_.emplace("_Color", Color::white());
    textures_.emplace("_MainTex", TextureSlot{});
}

bool Material::hasProperty(std::string_view name) const {
    return colors_.find(name) != colors_.end() || floats_.find(name) != floats_.end() ||
           textures_.find(name) != textures_.end();
}

Color Material::getColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::white() : it->second;
}

void Material::setColor(std::string_view name, Color c) {
    // The maps compare with std::less<>, so this lookup takes the string_view directly; a
    // std::string key is built only for a new name.
    auto it = colors_.find(name);
    if (it == colors_.end())
        colors_.emplace(std::string(name), c);
    else
        it->second = c;
}

float Material::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::setFloat(std::string_view name, float v) {
    auto it = floats_.find(name);
    if (it == floats_.end())
        floats_.emplace(std::string(name), v);
    else
        it->second = v;
}

TextureSlot Material::textureSlot(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? TextureSlot{} : it->second;
}

Ref<Texture> Material::getTexture(std::string_view name) const { return textureSlot(name).texture; }
Vec2 Material::getTextureOffset(std::string_view name) const { return textureSlot(name).offset; }
Vec2 Material::getTextureScale(std::string_view name) const { return textureSlot(name).scale; }

void Material::setTexture(std::string_view name, Ref<Texture> t) {
    auto it = textures_.find(name);
    if (it == textures_.end())
        it = textures_.emplace(std::string(name), TextureSlot{}).first;
    it->second.texture = std::move(t);
}

// Placing an absent slot creates it with a null texture, so hasProperty is then true although
// getTexture still returns null.
void Material::setTextureOffset(std::string_view name, Vec2 o) {
    auto it = textures_.find(name);
    if (it == textures_.end())
        it = textures_.emplace(std::string(name), TextureSlot{}).first;
    it->second.offset = o;
}

void Material::setTextureScale(std::string_view name, Vec2 s) {
    auto it = textures_.find(name);
    if (it == textures_.end())
        it = textures_.emplace(std::string(name), TextureSlot{}).first;
    it->second.scale = s;
}

int Material::renderQueue() const { return queue_ >= 0 ? queue_ : defaultQueueFor(shader_); }

BlendMode Material::blendMode() const {
    BlendMode b = defaultBlendFor(shader_);
    // An "Unlit/Texture" material given queue 3000 passes the 2500 threshold and becomes Alpha; an
    // additive shader stays Additive in whatever queue.
    if (b == BlendMode::Opaque && isTransparent())
        return BlendMode::Alpha;
    return b;
}

int Material::defaultQueueFor(std::string_view shader) {
    return defaultBlendFor(shader) == BlendMode::Opaque ? kQueueGeometry : kQueueTransparent;
}

BlendMode Material::defaultBlendFor(std::string_view shader) {
    // Tested first because such a name can match the next list as well: "Particles/Additive" must
    // give Additive, not Alpha.
    if (contains(shader, "Additive"))
        return BlendMode::Additive;
    if (contains(shader, "Transparent") || contains(shader, "Fade") || contains(shader, "Sprites/") ||
        contains(shader, "UI/") || contains(shader, "Particles/"))
        return BlendMode::Alpha;
    return BlendMode::Opaque;
}

} // namespace eng
