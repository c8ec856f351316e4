/*
 * Draws camera passes with OpenGL ES 3 into an offscreen screen picture or into render textures,
 * and keeps GL copies of the textures, meshes and targets it meets. A frame runs beginFrame, then
 * drawPass for each camera, then endFrame. drawPass clears, draws its items and runs its image
 * effects on the result, and endFrame copies the screen picture to the window. GL objects are made
 * on first use, refreshed when a version number differs, and dropped by a periodic sweep. Every
 * call needs the GL context to be current.
 */
#include "engine/backends/gles/GlesBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backends/gles/GlesShaders.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr int kFloatsPerVertex = 9; // position 3, uv 2, colour 4
// Together with the sweep interval below, a mesh is freed 121 to 180 frames after its last draw,
// because the age is only looked at on every 60th frame.
constexpr int kMeshKeepFrames = 120;
constexpr int kSweepEvery = 60;
constexpr int kGlowDownscale = 8;            // the glow's bright part is gathered at 1/8 of the size each way
constexpr float kGlowPixelsPerSpread = 8.0f; // blur deviation in screen pixels per unit of spread and round

// One shared instance, built on first use, that stands in for items without a material.
const Material& defaultMaterial() {
    static const Material m;
    return m;
}

// Acts on the texture bound to the active unit. GL's default minifying filter expects mipmaps, and
// none are uploaded here, so a texture that never got these parameters would be incomplete and
// sample as black.
void setTextureParams(GLenum filter, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

} // namespace

// Gives null when a program does not build. The half-made backend is then destroyed by the
// unique_ptr, which is why the destructor tests ids before deleting them.
std::unique_ptr<GlesBackend> GlesBackend::create() {
    std::unique_ptr<GlesBackend> b(new GlesBackend());
    if (!b->init())
        return nullptr;
    return b;
}

bool GlesBackend::MeshProgram::build(const char* name, const char* vertex, const char* fragment) {
    if (!program.build(name, vertex, fragment))
        return false;
    mvp = program.uniform("u_mvp");
    color = program.uniform("u_color");
    texST = program.uniform("u_texST");
    flip = program.uniform("u_flipV");
    opaque = program.uniform("u_opaque");
    // glUniform writes to the program in use, so it is made current first. The sampler's unit is
    // stored in the program, so setting it once lasts for every later draw.
    program.use();
    glUniform1i(program.uniform("u_tex"), 0);
    return true;
}

bool GlesBackend::init() {
    // The chain stops at the first program that fails, so the log names that one only.
    bool ok = unlit_.build("unlit", gles::kUnlitVertex, gles::kUnlitFragment) &&
              sprite_.build("sprite", gles::kSpriteVertex, gles::kSpriteFragment) &&
              grayscale_.build("grayscale", gles::kPostVertex, gles::kGrayscaleFragment) &&
              sepia_.build("sepia", gles::kPostVertex, gles::kSepiaFragment) &&
              bright_.build("glow bright pass", gles::kPostVertex, gles::kBrightFragment) &&
              glowComposite_.build("glow composite", gles::kPostVertex, gles::kGlowCompositeFragment) &&
              glowFinal_.build("glow", gles::kPostVertex, gles::kGlowFinalFragment) &&
              copy_.build("copy", gles::kPostVertex, gles::kCopyFragment);
    if (!ok) {
        logError("GlesBackend: the renderer's programs do not build on this context; nothing will be drawn");
        return false;
    }

    // A single white texel is bound when there is no usable texture, so untextured items run
    // through the same shaders as textured ones.
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    setTextureParams(GL_NEAREST, GL_REPEAT);

    // The corners in clip space, ordered lower left, lower right, upper left, upper right, as the
    // four-vertex triangle strip in drawFullscreen needs them.
    const float quad[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // This call records the buffer bound at this moment in the vertex array, so drawFullscreen has
    // to bind only quadVao_.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return true;
}

// Frees what the maps, scratch targets and fences hold. The programs are deleted afterwards by
// their own destructors, so the context has to outlive the whole object, not just this body.
GlesBackend::~GlesBackend() {
    for (GLsync f : inFlight_)
        if (f)
            glDeleteSync(f);
    for (auto& [id, e] : textures_)
        glDeleteTextures(1, &e.id);
    for (auto& [m, e] : meshes_) {
        glDeleteVertexArrays(1, &e.vao);
        glDeleteBuffers(1, &e.vbo);
        glDeleteBuffers(1, &e.ibo);
    }
    for (auto& [id, t] : targets_)
        freeTarget(t);
    for (Target& t : scratch_)
        freeTarget(t);
    freeTarget(screen_);
    if (white_)
        glDeleteTextures(1, &white_);
    if (quadVao_)
        glDeleteVertexArrays(1, &quadVao_);
    if (quadVbo_)
        glDeleteBuffers(1, &quadVbo_);
}

void GlesBackend::makeTarget(Target& t, int width, int height, int depthBits) {
    // Targets can be made in the middle of a pass (a material shows a render texture nobody drew yet),
    // so the pass's framebuffer and scissor are put back afterwards.
    GLint previousFbo = 0;
    // The caller's framebuffer is read from GL rather than passed in, since calls come from
    // passes, effects and beginFrame alike. The texture binding is not put back: callers bind
    // their texture after any call that may end up here.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    freeTarget(t);
    // A zero-sized attachment would make the framebuffer incomplete, so each side is at least 1.
    // The size is stored before attachDepth, which reads it for the depth buffer.
    t.width = std::max(1, width);
    t.height = std::max(1, height);
    t.depthBits = depthBits;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    setTextureParams(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (depthBits > 0)
        attachDepth(t, depthBits);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        logError("GlesBackend: a " + std::to_string(t.width) + " x " + std::to_string(t.height) +
                 " render target is incomplete on this context");
    // A fresh target shows opaque black until something is drawn into it.
    glDisable(GL_SCISSOR_TEST);
    // Only colour is cleared. A new depth buffer holds undefined values until a pass clears it.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
}

// Adds a depth buffer to the bound framebuffer of t, keeping its colour.
void GlesBackend::attachDepth(Target& t, int depthBits) {
    // Needs t.width and t.height already set. The stored depthBits are what drawPass and drawItems
    // look at to decide whether depth can be cleared and tested.
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    // More than 16 bits gives a 24-bit buffer, so requests of 24 and 32 end up the same; 16 or
    // fewer gives 16.
    glRenderbufferStorage(GL_RENDERBUFFER, depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, t.width,
                          t.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    t.depthBits = depthBits;
}

void GlesBackend::freeTarget(Target& t) {
    if (t.fbo)
        glDeleteFramebuffers(1, &t.fbo);
    if (t.color)
        glDeleteTextures(1, &t.color);
    if (t.depth)
        glDeleteRenderbuffers(1, &t.depth);
    // An fbo of 0 tells the lookups that the target has to be made again. depthBits is left alone;
    // makeTarget sets it afresh.
    t.fbo = t.color = t.depth = 0;
    t.width = t.height = 0;
}

GlesBackend::Target* GlesBackend::renderTarget(const RenderTexture& rt) {
    // The map creates an empty entry for a new id, which the test below then fills. A change of
    // version, depth or size remakes the target, and its old picture is lost.
    Target& t = targets_[rt.id()];
    if (!t.fbo || t.version != rt.version() || t.depthBits != rt.depth() || t.width != rt.width() ||
        t.height != rt.height()) {
        makeTarget(t, rt.width(), rt.height(), rt.depth());
        t.version = rt.version();
    }
    // sweep frees the target once this colour texture has no owners left, so the renderer itself
    // does not keep it alive.
    t.owner = rt.colorTexture().shared();
    t.lastUsed = frame_;
    return &t;
}

GlesBackend::Target* GlesBackend::renderTargetForTexture(const std::shared_ptr<Texture>& colour) {
    // Uses the same map as renderTarget, so a material shows the picture a camera drew. Only the
    // size is compared here: checking depth as well would throw away a target that a camera made
    // with a depth buffer.
    Target& t = targets_[colour->renderTargetId()];
    if (!t.fbo || t.width != colour->width() || t.height != colour->height()) {
        // Shown before any camera drew into it: make it now; a camera remakes it with its depth buffer.
        makeTarget(t, colour->width(), colour->height(), 0);
        t.version = 0;
    }
    t.owner = colour;
    t.lastUsed = frame_;
    return &t;
}

GlesBackend::Target& GlesBackend::scratch(int slot, int width, int height) {
    // Each slot holds one target, remade whenever another size is asked for. Its old contents stay
    // otherwise, so a caller has to overwrite every pixel before reading it.
    Target& t = scratch_[static_cast<std::size_t>(slot)];
    if (!t.fbo || t.width != width || t.height != height)
        makeTarget(t, width, height, 0);
    return t;
}

GLuint GlesBackend::textureFor(const Ref<Texture>& tex, bool& flipV) {
    // flipV reports the row order to the shader: false for the white pixel and for render targets,
    // true for uploaded pictures, whose bytes start with the top row.
    flipV = false;
    if (!tex)
        return white_;
    if (tex->isRenderTarget()) {
        // Render targets keep GL's bottom-up rows.
        Target* t = renderTargetForTexture(tex.shared());
        return t->color;
    }
    if (tex->width() <= 0 || tex->height() <= 0)
        return white_;
    // A texture whose CPU copy was freed after upload draws from its GPU copy alone.
    auto known = textures_.find(tex->id());
    // The versions must match for the GPU copy to count. When they differ and there are no bytes
    // to upload, the white pixel is drawn instead, even if an older copy exists.
    const bool upToDate = known != textures_.end() && known->second.version == tex->version();
    if (!upToDate && tex->dataSize() == 0)
        return white_;
    flipV = true;
    TextureEntry& e = known != textures_.end() ? known->second : textures_[tex->id()];
    e.lastUsed = frame_;
    if (!e.id) {
        glGenTextures(1, &e.id);
        // The owner is kept only to learn when the texture dies; sweep then deletes the GL copy.
        e.owner = tex.shared();
    }
    glBindTexture(GL_TEXTURE_2D, e.id);
    if (e.version != tex->version()) {
        // Rows are packed without padding. An RGB row of 5 pixels is 15 bytes, while GL's default
        // alignment of 4 would step 16 and skew the picture.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        bool rgb = tex->format() == TextureFormat::RGB24;
        glTexImage2D(GL_TEXTURE_2D, 0, rgb ? GL_RGB8 : GL_RGBA8, tex->width(), tex->height(), 0, rgb ? GL_RGB : GL_RGBA,
                     GL_UNSIGNED_BYTE, tex->data());
        e.version = tex->version();
        // Comes after glTexImage2D, which has taken its own copy of the bytes by the time it
        // returns, so the CPU copy may go from here on.
        tex->markUploaded();
        e.settings = 0;
    }
    // Filter and wrap have a version of their own, so changing them does not upload the pixels
    // again.
    if (e.settings != tex->settingsVersion()) {
        setTextureParams(tex->filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR,
                         tex->wrapMode() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        e.settings = tex->settingsVersion();
    }
    return e.id;
}

bool GlesBackend::textureOpaque(const Ref<Texture>& tex) {
    // No texture samples the white pixel; a render texture's alpha is not known on the CPU.
    return !tex || (!tex->isRenderTarget() && tex->fullyOpaque());
}

const GlesBackend::MeshProgram& GlesBackend::useMeshProgram(const MeshProgram& p, const MeshProgram*& current) {
    // Skips glUseProgram when the program is already in use. The caller owns current and has to
    // start it at null, because effects switch programs without updating it.
    if (current != &p) {
        p.program.use();
        current = &p;
    }
    return p;
}

GlesBackend::MeshEntry* GlesBackend::meshFor(const Mesh& mesh) {
    // Meshes are keyed by address and carry no owner, so their age since lastUsed decides when
    // sweep drops them.
    MeshEntry& e = meshes_[&mesh];
    e.lastUsed = frame_;
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        // A vertex is 9 floats, 36 bytes: position at byte 0, uv at byte 12 and colour at byte 20.
        // The order has to match the packing loop below.
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
        e.version = 0;
    }
    // Brings back the attribute layout and the index buffer together, as both are part of the
    // vertex array's state.
    glBindVertexArray(e.vao);
    // Only a new version number triggers an upload, so changed vertices, uvs, colours or triangles
    // show up only when mesh.version() changes too.
    if (e.version != mesh.version()) {
        const std::size_t n = mesh.vertices.size();
        // The buffer is a member so its memory is reused from mesh to mesh; its contents matter
        // only until glBufferData below.
        vertexScratch_.resize(n * kFloatsPerVertex);
        // Uvs or colours count only when there is one for every vertex. A shorter list is ignored
        // as a whole, giving zero uvs or white.
        const bool hasUv = mesh.uv.size() >= n;
        const bool hasColor = mesh.colors.size() >= n;
        float* out = vertexScratch_.data();
        // Both flags start true and one vertex can turn them off. drawItems uses them to skip
        // blending and to pick the simpler program, so a single vertex with alpha 0.9 clears both.
        e.opaqueColours = true;
        e.whiteColours = true;
        for (std::size_t i = 0; i < n; ++i) {
            const Vec3& p = mesh.vertices[i];
            Vec2 uv = hasUv ? mesh.uv[i] : Vec2{};
            Color c = hasColor ? mesh.colors[i] : Color::white();
            e.opaqueColours = e.opaqueColours && c.a >= 1.0f;
            e.whiteColours = e.whiteColours && c.a >= 1.0f && c.r >= 1.0f && c.g >= 1.0f && c.b >= 1.0f;
            out[0] = p.x;
            out[1] = p.y;
            out[2] = p.z;
            out[3] = uv.x;
            out[4] = uv.y;
            out[5] = c.r;
            out[6] = c.g;
            out[7] = c.b;
            out[8] = c.a;
            out += kFloatsPerVertex;
        }
        // Unlike the index buffer, the GL_ARRAY_BUFFER binding is not part of the vertex array, so
        // it has to be set again here.
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexScratch_.size() * sizeof(float)),
                     vertexScratch_.data(), GL_DYNAMIC_DRAW);
        // Indices past the vertex list would read outside the buffer; drop those triangles.
        std::vector<std::uint32_t> indices;
        const std::vector<std::uint32_t>* src = &mesh.triangles;
        const std::size_t triCount = mesh.triangles.size() / 3;
        // The common case uploads mesh.triangles directly. A count that is not a multiple of 3 or
        // an index of n or more takes the filtering path. With 4 vertices and indices 0 1 2, 0 2
        // 7, 3, only the first triangle is kept: 7 is out of range and the lone 3 is no triangle.
        bool clean = mesh.triangles.size() % 3 == 0;
        for (std::uint32_t i : mesh.triangles)
            clean = clean && i < n;
        if (!clean) {
            for (std::size_t t = 0; t < triCount; ++t) {
                const std::uint32_t* tri = &mesh.triangles[t * 3];
                if (tri[0] < n && tri[1] < n && tri[2] < n)
                    indices.insert(indices.end(), tri, tri + 3);
            }
            src = &indices;
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(src->size() * sizeof(std::uint32_t)), src->data(),
                     GL_DYNAMIC_DRAW);
        // May be 0 when nothing was left, and drawItems then skips the mesh.
        e.indexCount = static_cast<GLsizei>(src->size());
        e.version = mesh.version();
    }
    return &e;
}

// Call once before the frame's passes. The screen picture is remade only when its size changes,
// keeping the depth bits it had; otherwise it still shows the last frame until a pass clears or
// covers it.
void GlesBackend::beginFrame(int screenWidth, int screenHeight) {
    ++frame_;
    drawCalls_ = 0;
    // The screen picture gets a depth buffer only once a pass asks for a depth test: without one a
    // software rasteriser takes its fast path.
    if (!screen_.fbo || screen_.width != screenWidth || screen_.height != screenHeight)
        makeTarget(screen_, screenWidth, screenHeight, screen_.depthBits);
    // Without culling a quad is visible from both sides, for instance when a negative scale turns
    // it round.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
}

void GlesBackend::drawPass(const CameraPass& pass) {
    // May make the target, so it runs before the framebuffer is bound and before the viewport is
    // fitted to its size.
    Target* target = pass.target ? renderTarget(*pass.target) : &screen_;
    // The position is clamped first because the room left for the size depends on it. In a target
    // 100 wide, a viewport at x 60 with width 80 becomes 40 wide. Nothing left means no clear, no
    // items and no effects.
    PixelRect vp = pass.viewport;
    vp.x = std::clamp(vp.x, 0, target->width);
    vp.y = std::clamp(vp.y, 0, target->height);
    vp.width = std::clamp(vp.width, 0, target->width - vp.x);
    vp.height = std::clamp(vp.height, 0, target->height - vp.y);
    if (vp.width <= 0 || vp.height <= 0)
        return;

    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
    if (pass.depthTest && target == &screen_ && screen_.depthBits == 0) {
        // The first depth-tested pass on the screen adds the buffer. It is cleared before the
        // scissor is switched on, so later passes with other viewports find no undefined depth
        // either.
        attachDepth(screen_, 24);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // Read after the step above, so a depth buffer that was just attached is included.
    const GLbitfield depthBit = target->depthBits > 0 ? GL_DEPTH_BUFFER_BIT : 0;
    glViewport(vp.x, vp.y, vp.width, vp.height);
    // glClear ignores the viewport but obeys the scissor. Without it, a camera covering half the
    // screen would wipe the other half.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    // glClear obeys the write masks as well, so both have to be on before the clears below.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (pass.clear == CameraClearFlags::SolidColor) {
        glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        glClear(GL_COLOR_BUFFER_BIT | depthBit);
    } else if (pass.clear == CameraClearFlags::DepthOnly && depthBit) {
        glClear(depthBit);
    }
    drawItems(pass);
    // Effects draw into scratch targets with coordinates of their own. A scissor left at x 640
    // would cut away all of a glow picture that is 160 wide.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Effects run in list order, each one reading the picture the one before it left in the
    // target.
    for (const ImageEffectSettings& fx : pass.effects)
        runEffect(fx, *target, vp);
}

void GlesBackend::drawItems(const CameraPass& pass) {
    const bool depth = pass.depthTest && (pass.target ? pass.target->depth() > 0 : screen_.depthBits > 0);
    if (depth) {
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so of two items in the same plane the later one is drawn on top.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Null makes the first draw bind its program, whatever an effect or an earlier pass left in
    // use.
    const MeshProgram* program = nullptr;
    const Mat4 viewProj = pass.projection * pass.view;

    // Pictures still to be decoded start on the worker threads now, so they decode side by side while
    // the items before them are drawn.
    for (const DrawItem& item : pass.items)
        if (item.material)
            if (const Ref<Texture> t = item.material->mainTexture(); t && t->pixelsPending())
                t->prefetch();

    // current and depthWrite mirror GL's state so that only changes are sent. They have to start
    // out true: blending is switched off here, and drawPass has already switched depth writing on.
    BlendMode current = BlendMode::Opaque;
    glDisable(GL_BLEND);
    bool depthWrite = true;
    for (const DrawItem& item : pass.items) {
        if (!item.mesh)
            continue;
        const Material& mat = item.material ? *item.material : defaultMaterial();
        MeshEntry* m = meshFor(*item.mesh);
        if (!m || m->indexCount == 0)
            continue;

        TextureSlot slot = mat.textureSlot("_MainTex");
        bool flip = false;
        // May upload a texture or make a target, and both change the texture binding. The draw's
        // own texture is therefore bound after it, not inside it.
        GLuint tex = textureFor(slot.texture, flip);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, tex);

        const Mat4 mvp = viewProj * item.model;
        Color c = mat.color();
        // The two alphas multiply: a material at 0.5 on an item at 0.5 is drawn at 0.25.
        c.a *= item.alpha;
        // Straight alpha blending of a source with alpha 1 writes the source unchanged.
        const bool opaqueSource = c.a >= 1.0f && m->opaqueColours && textureOpaque(slot.texture);
        BlendMode blend = item.blend;
        if (blend == BlendMode::Alpha && opaqueSource)
            blend = BlendMode::Opaque;
        if (blend != current) {
            current = blend;
            if (current == BlendMode::Opaque) {
                glDisable(GL_BLEND);
            } else {
                glEnable(GL_BLEND);
                // Alpha has factors of its own so that coverage builds up: a source of 0.5 over
                // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The other mode adds colour weighted by source
                // alpha and leaves the target's alpha as it was.
                if (current == BlendMode::Alpha)
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                else
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            }
        }
        // Transparent items are still tested against depth but do not write it, so they cannot
        // hide items drawn after them.
        const bool wantWrite = !item.transparent;
        if (wantWrite != depthWrite) {
            depthWrite = wantWrite;
            glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
        }

        // White vertex colours change nothing, and an opaque draw needs its alpha forced only when the
        // picture or colour could leave it below 1.
        const bool forceAlpha = current == BlendMode::Opaque && !opaqueSource;
        // sprite_ is used only when vertex colours are white and alpha needs no forcing. An item
        // in Opaque mode with alpha 0.5 goes to unlit_ with u_opaque at 1.
        const MeshProgram& p = useMeshProgram(m->whiteColours && !forceAlpha ? sprite_ : unlit_, program);
        glUniformMatrix4fv(p.mvp, 1, GL_FALSE, mvp.m.data());
        glUniform4f(p.color, c.r, c.g, c.b, c.a);
        glUniform4f(p.texST, slot.scale.x, slot.scale.y, slot.offset.x, slot.offset.y);
        glUniform1f(p.flip, flip ? 1.0f : 0.0f);
        // The location is -1 in a program without this uniform.
        if (p.opaque >= 0)
            glUniform1f(p.opaque, forceAlpha ? 1.0f : 0.0f);
        glBindVertexArray(m->vao);
        glDrawElements(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
    glBindVertexArray(0);
}

// Fills the current viewport. The caller sets the framebuffer, viewport, program, uniforms and
// textures first.
void GlesBackend::drawFullscreen() {
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    ++drawCalls_;
}

void GlesBackend::copyRegion(GLuint fromFbo, const PixelRect& from, Target& to) {
    // Leaves the read and draw framebuffers bound to different targets, so the caller has to bind
    // its own afterwards. The scissor must be off, as it clips blits too.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fromFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.fbo);
    // Equal sizes copy pixel for pixel; filtering is needed only when the region is scaled.
    const bool same = from.width == to.width && from.height == to.height;
    glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, 0, 0, to.width, to.height,
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
}

// The blurred bright part of the viewport of target, gathered straight from the target's picture
// into a picture an eighth of the size each way (the halo is soft, and on a software GL every pass
// costs a flush whatever its size).
GlesBackend::Target& GlesBackend::glowPicture(const ImageEffectSettings& fx, const Target& target,
                                              const PixelRect& vp) {
    // A viewport of 1280 x 720 gives 160 x 90. The lower limit of 1 covers viewports less than 8
    // pixels across.
    const int qw = std::max(1, vp.width / kGlowDownscale), qh = std::max(1, vp.height / kGlowDownscale);
    // Slot 2, while runEffect writes to slot 0, so the halo stays intact as the second texture of
    // the final pass.
    Target& b = scratch(2, qw, qh);
    glViewport(0, 0, qw, qh);
    glBindFramebuffer(GL_FRAMEBUFFER, b.fbo);
    bright_.use();
    glUniform1i(bright_.uniform("u_src"), 0);
    const float threshold = std::clamp(fx.threshold, 0.0f, 1.0f);
    glUniform1f(bright_.uniform("u_threshold"), threshold);
    // Stretches what lies above the threshold back to the full range: 0.75 gives 1 / 0.25 = 4. At
    // a threshold of 1 the lower limit of 0.001 prevents a division by zero and gives 1000.
    glUniform1f(bright_.uniform("u_headroom"), 1.0f / std::max(1.0f - threshold, 0.001f));
    const float tw = static_cast<float>(target.width), th = static_cast<float>(target.height);
    // The viewport as fractions of the target's texture. The right half of a target 1280 wide
    // starts at 0.5 and is 0.5 wide.
    glUniform4f(bright_.uniform("u_rect"), static_cast<float>(vp.x) / tw, static_cast<float>(vp.y) / th,
                static_cast<float>(vp.width) / tw, static_cast<float>(vp.height) / th);
    // One round of blur spreads the halo by a Gaussian of kGlowPixelsPerSpread screen pixels per unit
    // of spread, and rounds add up as Gaussians do (deviations by the square root). The kernel's
    // own deviation is 1.5 taps, so the taps lie the wanted deviation over 1.5 apart.
    const float rounds = static_cast<float>(std::max(1, fx.blurIterations));
    // With 4 rounds and a spread of 1 this is 8 * 1 * 2 / 1.5, about 10.7 pixels between taps.
    // More rounds widen the spacing and cost no extra passes.
    const float spacing = kGlowPixelsPerSpread * std::max(0.0f, fx.blurSpread) * std::sqrt(rounds) / 1.5f;
    glUniform2f(bright_.uniform("u_step"), spacing, spacing);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.color);
    drawFullscreen();
    return b;
}

// The picture drawn into from (a scratch target of the same size) becomes target's; from keeps the
// old one for the next pass to draw over. The target's depth buffer moves along.
void GlesBackend::takePicture(Target& target, Target& from) {
    // Only ids change hands, so both pictures must have the same size. If the target had
    // framebuffer 5 and the scratch 9, the target now owns 9 and the scratch 5.
    std::swap(target.fbo, from.fbo);
    std::swap(target.color, from.color);
    // The depth id stayed with target, but GL still has the buffer attached to the old
    // framebuffer. It is detached there and attached to the new one, so later passes keep testing
    // against the same depths.
    if (target.depth) {
        glBindFramebuffer(GL_FRAMEBUFFER, from.fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }
}

void GlesBackend::runEffect(const ImageEffectSettings& fx, Target& target, const PixelRect& vp) {
    // An effect over the whole target (the usual filter camera) reads the target's picture and writes
    // a fresh one in a single pass, which then becomes the target's: nothing is copied. An effect over
    // part of a target works on that part in place.
    const bool whole = vp.x == 0 && vp.y == 0 && vp.width == target.width && vp.height == target.height;
    glActiveTexture(GL_TEXTURE0);
    if (fx.kind == ImageEffectKind::Glow) {
        Target& b = glowPicture(fx, target, vp);
        const Color gain{fx.tint.r * fx.intensity, fx.tint.g * fx.intensity, fx.tint.b * fx.intensity, 0.0f};
        if (whole) {
            Target& out = scratch(0, target.width, target.height);
            glBindFramebuffer(GL_FRAMEBUFFER, out.fbo);
            glViewport(0, 0, target.width, target.height);
            glowFinal_.use();
            glUniform1i(glowFinal_.uniform("u_src"), 0);
            glUniform1i(glowFinal_.uniform("u_glow"), 1);
            glUniform3f(glowFinal_.uniform("u_gain"), gain.r, gain.g, gain.b);
            glBindTexture(GL_TEXTURE_2D, target.color);
            // The halo goes on unit 1 beside the source on unit 0. Afterwards unit 1 is emptied
            // and unit 0 made active again, because the other code binds its textures on unit 0.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, b.color);
            drawFullscreen();
            glBindTexture(GL_TEXTURE_2D, 0);
            glActiveTexture(GL_TEXTURE0);
            takePicture(target, out);
            return;
        }
        // Part of the target: the halo is added onto it by blending.
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        glViewport(vp.x, vp.y, vp.width, vp.height);
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        // Adds the halo at full weight, since u_gain already holds tint times intensity, and keeps
        // the target's alpha.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        glowComposite_.use();
        glUniform1i(glowComposite_.uniform("u_glow"), 0);
        glUniform4f(glowComposite_.uniform("u_gain"), gain.r, gain.g, gain.b, 0.0f);
        glBindTexture(GL_TEXTURE_2D, b.color);
        drawFullscreen();
        glDisable(GL_BLEND);
        return;
    }

    // Every kind other than Glow and Sepia is drawn as grayscale.
    gles::GlProgram& prog = fx.kind == ImageEffectKind::Sepia ? sepia_ : grayscale_;
    Target& other = scratch(0, whole ? target.width : vp.width, whole ? target.height : vp.height);
    if (whole) {
        // The result goes to the scratch target because GL leaves it undefined to sample a texture
        // that is attached to the framebuffer being drawn to.
        glBindFramebuffer(GL_FRAMEBUFFER, other.fbo);
        glViewport(0, 0, target.width, target.height);
    } else {
        // Part of the target: a copy of the viewport is read and the result written back over it.
        copyRegion(target.fbo, vp, other);
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        glViewport(vp.x, vp.y, vp.width, vp.height);
    }
    prog.use();
    glUniform1i(prog.uniform("u_src"), 0);
    glUniform1f(prog.uniform("u_amount"), clamp01(fx.amount));
    // The copy holds the viewport's lower left pixel at its own 0, 0, so the shader is given that
    // offset. For a whole target both start at 0.
    glUniform2i(prog.uniform("u_origin"), whole ? 0 : vp.x, whole ? 0 : vp.y);
    glBindTexture(GL_TEXTURE_2D, whole ? target.color : other.color);
    drawFullscreen();
    if (whole)
        takePicture(target, other);
}

void GlesBackend::endFrame() {
    if (present_) {
        // A present size of 0 or less falls back to the screen picture's own size, which then
        // copies without filtering.
        const int pw = presentW_ > 0 ? presentW_ : screen_.width;
        const int ph = presentH_ > 0 ? presentH_ : screen_.height;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const bool same = pw == screen_.width && ph == screen_.height;
        glBlitFramebuffer(0, 0, screen_.width, screen_.height, 0, 0, pw, ph, GL_COLOR_BUFFER_BIT,
                          same ? GL_NEAREST : GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Sweeping walks all three maps, so it is done on every 60th frame only.
    if (frame_ % kSweepEvery == 0)
        sweep();
#ifdef __EMSCRIPTEN__
    // In a page the browser paces the frames itself, and WebGL takes no waits on the main thread.
    return;
#endif
    // Bound the frames in flight: wait for the one kFramesInFlight frames back.
    inFlight_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // Sends the commands and the new fence to the GPU now, so it works on this frame while the CPU
    // may wait for an older one.
    glFlush();
    // Fences queue oldest first. With a limit of 2, the third frame would wait for the first one
    // before returning.
    while (static_cast<int>(inFlight_.size()) > kFramesInFlight) {
        GLsync oldest = inFlight_.front();
        inFlight_.pop_front();
        if (oldest) {
            // Five seconds in nanoseconds. The wait's result is not looked at: after a timeout the
            // fence is deleted and the game goes on.
            constexpr GLuint64 kWaitNs = 5'000'000'000; // a stuck driver costs a frame, not the game
            glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNs);
            glDeleteSync(oldest);
        }
    }
}

void GlesBackend::sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // erase returns the next entry, so the iterator moves on only when nothing was removed.
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.owner.expired()) {
            freeTarget(it->second);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // A mesh last drawn in frame 300 is exactly 120 old in frame 420 and stays; the sweep in
        // frame 480 frees it. If it is drawn again later, meshFor uploads it anew.
        if (frame_ - it->second.lastUsed > kMeshKeepFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// Strict about the area: one reaching past the target is refused, not cut. out must hold width *
// height * 4 bytes, which arrive without padding and with the bottom row first.
bool GlesBackend::readPixelsRgba(const RenderTexture* source, PixelRect area, std::uint8_t* out) {
    // A render texture nobody drew into is made here and reads as opaque black.
    Target* t = source ? renderTarget(*source) : &screen_;
    if (!out || !t || !t->fbo || area.width <= 0 || area.height <= 0)
        return false;
    if (area.x < 0 || area.y < 0 || area.x + area.width > t->width || area.y + area.height > t->height)
        return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, out);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return true;
}

bool GlesBackend::readPixels(const RenderTexture* source, PixelRect area, Texture& dest, int destX, int destY) {
    // The pixels are written into the texture's CPU bytes, so a texture without any cannot receive
    // them.
    if (dest.isRenderTarget() || dest.dataSize() == 0)
        return false;
    Target* t = source ? renderTarget(*source) : &screen_;
    if (!t || !t->fbo)
        return false;
    // Here the area is cut to fit: in a target 100 wide, 50 pixels from x 80 become 20. Only an
    // area with nothing left fails.
    const int x0 = std::clamp(area.x, 0, t->width), y0 = std::clamp(area.y, 0, t->height);
    const int w = std::clamp(area.width, 0, t->width - x0), h = std::clamp(area.height, 0, t->height - y0);
    if (w <= 0 || h <= 0)
        return false;

    // GL is read as RGBA whatever dest holds, and the copy loop below picks the channels. The cast
    // comes first so the product is computed in size_t.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);

    // GL rows run bottom-up, like texel y; the texture keeps its bytes top row first.
    const int ch = dest.channels();
    std::uint8_t* out = dest.data();
    for (int r = 0; r < h; ++r) {
        const int y = destY + r;
        // Rows and columns that fall outside dest are skipped, so a picture may hang over any
        // edge, also with a negative destX or destY.
        if (y < 0 || y >= dest.height())
            continue;
        const std::uint8_t* row = rgba.data() + static_cast<std::size_t>(r) * w * 4;
        // Turns the row order round: in a texture 4 high, y 0 is byte row 3 and y 3 is byte row 0.
        std::uint8_t* dstRow = out + static_cast<std::size_t>(dest.height() - 1 - y) * dest.width() * ch;
        for (int i = 0; i < w; ++i) {
            const int x = destX + i;
            if (x < 0 || x >= dest.width())
                continue;
            // Copies the first ch of the 4 bytes, so a texture with 3 channels loses the alpha.
            std::memcpy(dstRow + static_cast<std::size_t>(x) * ch, row + static_cast<std::size_t>(i) * 4,
                        static_cast<std::size_t>(ch));
        }
    }
    dest.apply();
    return true;
}

} // namespace eng
