#pragma once

// GLSL ES 3.00 sources of the renderer's programs (they run unchanged on WebGL2).

namespace eng::gles {

/// Vertex stage of the unlit mesh program: texture placement, vertex colour, model-view-projection.
inline constexpr const char* kUnlitVertex = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_mvp;
uniform vec4 u_texST;
uniform float u_flipV;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec2 uv = a_uv * u_texST.xy + u_texST.zw;
    // Ordinary textures are uploaded top row first, so their v runs downwards on the GPU.
    if (u_flipV > 0.5) uv.y = 1.0 - uv.y;
    v_uv = uv;
    v_color = a_color;
    gl_Position = u_mvp * vec4(a_pos, 1.0);
}
)";

/// Fragment stage of the unlit mesh program: texture * "_Color" * vertex colour.
inline constexpr const char* kUnlitFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_tex;
uniform vec4 u_color;
uniform float u_opaque;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    vec4 c = texture(u_tex, v_uv) * u_color * v_color;
    if (u_opaque > 0.5) c.a = 1.0;
    o_color = c;
}
)";

/// Vertex stage of the sprite program: the unlit one without vertex colours.
inline constexpr const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
uniform mat4 u_mvp;
uniform vec4 u_texST;
uniform float u_flipV;
out vec2 v_uv;
void main() {
    vec2 uv = a_uv * u_texST.xy + u_texST.zw;
    if (u_flipV > 0.5) uv.y = 1.0 - uv.y;
    v_uv = uv;
    gl_Position = u_mvp * vec4(a_pos, 1.0);
}
)";

/// Fragment stage of the sprite program, for the common draw whose vertex colours are all white and
/// whose alpha needs no forcing: texture * "_Color" and nothing per pixel beside (a software rasteriser
/// runs it noticeably faster than the unlit one).
inline constexpr const char* kSpriteFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_tex;
uniform vec4 u_color;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(u_tex, v_uv) * u_color; }
)";

/// Vertex stage of the full-screen post passes.
inline constexpr const char* kPostVertex = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
out vec2 v_uv;
void main() {
    v_uv = a_pos * 0.5 + 0.5;
    gl_Position = vec4(a_pos, 0.0, 1.0);
}
)";

/// Grey by luminance, blended with the original by u_amount. The source is read texel for texel
/// (u_origin: the source texel under the pass's first pixel), so no filtering is paid for.
inline constexpr const char* kGrayscaleFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_src;
uniform float u_amount;
uniform ivec2 u_origin;
out vec4 o_color;
void main() {
    vec4 c = texelFetch(u_src, ivec2(gl_FragCoord.xy) - u_origin, 0);
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    o_color = vec4(mix(c.rgb, vec3(l), u_amount), c.a);
}
)";

/// Sepia tone, blended with the original by u_amount; read like the grayscale pass.
inline constexpr const char* kSepiaFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_src;
uniform float u_amount;
uniform ivec2 u_origin;
out vec4 o_color;
void main() {
    vec4 c = texelFetch(u_src, ivec2(gl_FragCoord.xy) - u_origin, 0);
    vec3 s = vec3(dot(c.rgb, vec3(0.393, 0.769, 0.189)),
                  dot(c.rgb, vec3(0.349, 0.686, 0.168)),
                  dot(c.rgb, vec3(0.272, 0.534, 0.131)));
    o_color = vec4(mix(c.rgb, min(s, vec3(1.0)), u_amount), c.a);
}
)";

/// The glow's bright part, blurred: a 7 x 7 Gaussian of what is brighter than the threshold, read
/// straight from the picture (u_rect maps the pass onto the picture's viewport; u_step is the tap
/// spacing in the picture's texels). Each tap reads the one texel under it: the taps lie several texels
/// apart, so filtering them would only cost time. The pass draws a small picture, so its 49 taps stay
/// cheap; the division by the threshold's headroom is linear and done once.
inline constexpr const char* kBrightFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_src;
uniform float u_threshold;
uniform float u_headroom;
uniform vec4 u_rect;
uniform vec2 u_step;
in vec2 v_uv;
out vec4 o_color;
const float kW[4] = float[4](0.2707, 0.2167, 0.1113, 0.0366);
void main() {
    ivec2 size = textureSize(u_src, 0);
    ivec2 last = size - ivec2(1);
    vec2 texel = (u_rect.xy + v_uv * u_rect.zw) * vec2(size);
    vec3 s = vec3(0.0);
    for (int j = -3; j <= 3; ++j) {
        float wj = kW[abs(j)];
        for (int i = -3; i <= 3; ++i) {
            ivec2 p = clamp(ivec2(floor(texel + vec2(float(i), float(j)) * u_step)), ivec2(0), last);
            s += max(texelFetch(u_src, p, 0).rgb - vec3(u_threshold), vec3(0.0)) * (kW[abs(i)] * wj);
        }
    }
    o_color = vec4(s * u_headroom, 1.0);
}
)";

/// The tinted, blurred bright part (u_gain: tint times intensity, alpha 0), added onto the picture by
/// blending (one, one): the store clamps the sum as the original plus glow would be clamped, and the
/// picture's alpha stays. Used where the glow covers part of a picture only.
inline constexpr const char* kGlowCompositeFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_glow;
uniform vec4 u_gain;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(u_glow, v_uv) * u_gain; }
)";

/// The picture with its tinted, blurred bright part added (u_gain: tint times intensity), alpha kept,
/// written into a fresh picture in one pass: the picture read texel for texel, the small glow picture
/// filtered up. The store clamps the sum as blending the halo onto the picture would.
inline constexpr const char* kGlowFinalFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_src;
uniform sampler2D u_glow;
uniform vec3 u_gain;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec4 c = texelFetch(u_src, ivec2(gl_FragCoord.xy), 0);
    o_color = vec4(c.rgb + texture(u_glow, v_uv).rgb * u_gain, c.a);
}
)";

/// Plain copy (used to show the screen picture).
inline constexpr const char* kCopyFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_src;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(u_src, v_uv); }
)";

} // namespace eng::gles
