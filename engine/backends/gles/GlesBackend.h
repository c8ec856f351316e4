#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backends/gles/GlProgram.h"
#include "engine/render/RenderBackend.h"

namespace eng {

/// The OpenGL ES 3.0 renderer. Needs a current GLES 3.0 (or WebGL2) context when created and used.
///
/// Cameras that draw to the screen draw into an off-screen screen picture, which endFrame() copies to the
/// context's default framebuffer; so windowed and headless runs draw the same pixels and the screen can be
/// read back. Blending is straight alpha on colour and "one, one minus source alpha" on alpha, so an
/// opaque destination stays opaque. An alpha-blended draw that cannot let anything behind it show (a
/// fully opaque picture, alpha 1 in material, group and vertex colours) is drawn with blending off: it
/// gives the same pixels, and a software rasteriser draws it several times faster. Meshes and textures are uploaded
/// when their version changes and forgotten some frames after they were last drawn (or at once when their texture is
/// freed). An image effect over a whole target reads the target's picture and writes a fresh one, which
/// then becomes the target's (its depth buffer moves along), so no picture is copied for it.
class GlesBackend : public RenderBackend {
  public:
    /// Builds the programs; null (with a log line) when the context cannot run them.
    static std::unique_ptr<GlesBackend> create();
    /// Frees every GL object (the context must still be current).
    ~GlesBackend() override;
    GlesBackend(const GlesBackend&) = delete;
    GlesBackend& operator=(const GlesBackend&) = delete;

    /// Starts a frame and sizes the screen picture.
    void beginFrame(int screenWidth, int screenHeight) override;
    /// Draws one camera pass.
    void drawPass(const CameraPass& pass) override;
    /// Copies the screen picture to the default framebuffer (when presenting is on).
    void endFrame() override;
    /// Reads back a render texture or the screen picture.
    bool readPixels(const RenderTexture* source, PixelRect area, Texture& dest, int destX, int destY) override;
    /// Reads back packed RGBA rows, bottom first, straight into out.
    bool readPixelsRgba(const RenderTexture* source, PixelRect area, std::uint8_t* out) override;

    /// Size of the default framebuffer the screen picture is copied to (0: the screen size).
    void setPresentSize(int width, int height) {
        presentW_ = width;
        presentH_ = height;
    }
    /// Turns the copy to the default framebuffer on or off (off for pure off-screen use).
    void setPresentEnabled(bool on) { present_ = on; }
    /// Number of draw calls issued in the last frame.
    int drawCalls() const { return drawCalls_; }
    /// Frames that may be queued on the GPU before a new frame waits for the oldest one to finish; off
    /// screen nothing else waits for a software renderer, and queued frames would pile up in memory.
    static constexpr int kFramesInFlight = 2;

  private:
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        int depthBits = 0;
        std::uint64_t version = 0;
        std::weak_ptr<Texture> owner; // the render texture's colour buffer (empty for internal targets)
        int lastUsed = 0;
    };
    struct TextureEntry {
        std::weak_ptr<Texture> owner;
        GLuint id = 0;
        std::uint64_t version = 0, settings = 0;
        int lastUsed = 0;
    };
    struct MeshEntry {
        GLuint vao = 0, vbo = 0, ibo = 0;
        std::uint64_t version = 0;
        GLsizei indexCount = 0;
        bool opaqueColours = true; // every vertex colour has alpha 1 (or the mesh has none)
        bool whiteColours = true;  // every vertex colour is opaque white (or the mesh has none)
        int lastUsed = 0;
    };

    // Uniform locations of a mesh program.
    struct MeshProgram {
        gles::GlProgram program;
        GLint mvp = -1, color = -1, texST = -1, flip = -1, opaque = -1;
        bool build(const char* name, const char* vertex, const char* fragment);
    };

    GlesBackend() = default;
    bool init();
    static void makeTarget(Target& t, int width, int height, int depthBits);
    static void attachDepth(Target& t, int depthBits);
    static void freeTarget(Target& t);
    Target& screenTarget() { return screen_; }
    Target* renderTarget(const RenderTexture& rt);
    Target* renderTargetForTexture(const std::shared_ptr<Texture>& colour);
    Target& scratch(int slot, int width, int height);
    GLuint textureFor(const Ref<Texture>& tex, bool& flipV);
    static bool textureOpaque(const Ref<Texture>& tex);
    const MeshProgram& useMeshProgram(const MeshProgram& p, const MeshProgram*& current);
    MeshEntry* meshFor(const Mesh& mesh);
    void drawItems(const CameraPass& pass);
    void runEffect(const ImageEffectSettings& fx, Target& target, const PixelRect& vp);
    Target& glowPicture(const ImageEffectSettings& fx, const Target& target, const PixelRect& vp);
    void takePicture(Target& target, Target& from);
    void drawFullscreen();
    void copyRegion(GLuint fromFbo, const PixelRect& from, Target& to);
    void sweep();

    MeshProgram unlit_, sprite_;
    gles::GlProgram grayscale_, sepia_, bright_, glowComposite_, glowFinal_, copy_;
    GLuint white_ = 0;
    GLuint quadVao_ = 0, quadVbo_ = 0;
    Target screen_;
    std::unordered_map<std::uint64_t, Target> targets_;
    std::array<Target, 3> scratch_{};
    std::unordered_map<std::uint64_t, TextureEntry> textures_;
    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::vector<float> vertexScratch_;
    int frame_ = 0;
    int presentW_ = 0, presentH_ = 0;
    bool present_ = true;
    int drawCalls_ = 0;
    std::deque<GLsync> inFlight_; // one fence per frame, oldest first
};

} // namespace eng
