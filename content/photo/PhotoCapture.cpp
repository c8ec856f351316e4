// The capture camera, the shared photograph material and the framed preview of the booth photograph.
#include "content/photo/PhotoCapture.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/SceneKit.h"
#include "content/play/PlayLayout.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/GrayscaleEffect.h"
#include "engine/render/SepiaEffect.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"
#include "game/photo/BoothNames.h"
#include "game/photo/PhotoTools.h"
#include "game/photo/PicturePreview.h"
#include "game/photo/ScreenCaptureCamera.h"

namespace ms::content {

namespace {

using eng::Object;

// The interface the photographs leave out: the buttons, the swatch strip and the exit dialog. The toolbar
// is hidden by the photograph's own steps; its layers stay drawn, since stickers and rosettes on the
// pony share the icons' layer.
constexpr std::uint32_t kCaptureHiddenLayers =
    layers::mask(layers::UI) | layers::mask(layers::Swatch) | layers::mask(layers::Exit);
constexpr float kCaptureBackdropSize = 400.0f;
constexpr float kCaptureFrameZ = -0.2f;  // the frames in front of the backdrop
constexpr float kCaptureBorderZ = 0.05f; // a frame's wooden border just behind its photograph

// The frames by screen shape: the photograph's width over its height.
struct PreviewFrameShape {
    eng::Handle<eng::Renderer> PicturePreview::*field;
    const char* name;
    float aspect;
    const char* art; // the painted wooden frame of this shape, its opening the photograph
};
constexpr std::array<PreviewFrameShape, 3> kPreviewFrameShapes = {{
    {&PicturePreview::iPadFrame, "iPadFrame", 4.0f / 3.0f, "booth/PreviewFrame_4bi3"},
    {&PicturePreview::iphone4Frame, "iphone4Frame", 3.0f / 2.0f, "booth/PreviewFrame_3bi2"},
    {&PicturePreview::iphone5Frame, "iphone5Frame", 16.0f / 9.0f, "booth/PreviewFrame_16bi9"},
}};

// The photograph material every preview frame shows (the booth's picimg), shared by all scenes.
const eng::Ref<eng::Material>& photographMaterial() {
    static const eng::Ref<eng::Material> m = pictureMaterial("", eng::Color::white(), kOpaqueShader);
    return m;
}

// Stands the preview in front of the main camera and scales its frames with the view.
class PicturePreviewPlacement : public eng::Component {
    ENG_COMPONENT(PicturePreviewPlacement)
  public:
    void awake() override {
        eng::Camera* cam = eng::Camera::main();
        if (!cam)
            return;
        const eng::Vec3 at = cam->object().position();
        object().setPosition({at.x, at.y, layout::kPreviewZ});
        const float k = cam->orthographicSize() / layout::kPreviewViewHalfHeight;
        object().setLocalScale({k, k, 1});
        // Each frame is made for its shape's usual screen; a wider or narrower screen of the same shape
        // stretches its frame to the photograph's own proportions.
        const float aspect = static_cast<float>(std::max(1, eng::Screen::width())) /
                             static_cast<float>(std::max(1, eng::Screen::height()));
        for (const PreviewFrameShape& shape : kPreviewFrameShapes)
            if (eng::Object* frame = object().findChild(shape.name))
                frame->setLocalScale({aspect / shape.aspect, 1, 1});
    }
};

void buildPreviewFrame(Object& root, PicturePreview& preview, const PreviewFrameShape& shape) {
    const float h = layout::kPreviewPhotoHeight;
    const eng::Vec2 photo{h * shape.aspect, h};
    Object& frame = makeEmpty(shape.name, &root, {0, 0, kCaptureFrameZ});
    addQuad(frame, photo, photographMaterial());
    // Taps on the photograph stop at the frame; only the backdrop around it closes the preview.
    frame.setLayer(layers::Booth);
    addBox(frame, {}, photo + eng::Vec2{2.0f * layout::kPreviewBorder, 2.0f * layout::kPreviewBorder}, 0.2f);
    const float b = 2.0f * layout::kPreviewBorder;
    makePicture(std::string(shape.name) + "_Border", &frame, {0, 0, kCaptureBorderZ}, photo + eng::Vec2{b, b},
                shape.art);
    auto* r = frame.getComponent<eng::Renderer>();
    r->setEnabled(false);
    frame.setActive(false);
    preview.*shape.field = r;
}

void buildPicturePreview(Object& root) {
    auto& preview = root.addComponent<PicturePreview>();
    root.addComponent<PicturePreviewPlacement>();
    preview.layerUI = layers::mask(layers::Booth);
    Object& dark = makeEmpty("PicturePreviewDark", &root);
    addQuad(dark, {kCaptureBackdropSize, kCaptureBackdropSize},
            pictureMaterial("", eng::Color{0, 0, 0, layout::kPreviewBackdropAlpha}));
    Object& tapArea = makeEmpty(std::string(booth::kPreviewBackdrop), &dark);
    tapArea.setLayer(layers::Booth);
    addBox(tapArea, {}, {kCaptureBackdropSize, kCaptureBackdropSize}, 0.2f);
    preview.darkBG = &dark;
    for (const PreviewFrameShape& shape : kPreviewFrameShapes)
        buildPreviewFrame(root, preview, shape);
}

// The capture camera rides on the main camera, sees what it sees without the interface and carries
// the filter camera's effects, which it switches like them when a photograph is taken.
ScreenCaptureCamera* buildCaptureCamera() {
    Object* main = Object::findIncludingInactive(names::MainCamera);
    eng::Camera* mainCam = main ? main->getComponent<eng::Camera>() : nullptr;
    if (!mainCam) {
        eng::logWarning("attachPlayPhotoCapture: no main camera; photographs stay empty");
        return nullptr;
    }
    Object& o = makeEmpty(std::string(booth::kCaptureCamera), main);
    auto& cam = o.addComponent<eng::Camera>();
    cam.setOrthographic(true);
    cam.setOrthographicSize(mainCam->orthographicSize());
    cam.setNearClipPlane(mainCam->nearClipPlane());
    cam.setFarClipPlane(mainCam->farClipPlane());
    cam.setBackgroundColor(mainCam->backgroundColor());
    cam.setCullingMask(mainCam->cullingMask() & ~kCaptureHiddenLayers);
    cam.setDepth(-1.0f);
    if (Object* filter = Object::findIncludingInactive(names::Camera_Filter)) {
        if (auto* g = filter->getComponent<eng::GrayscaleEffect>())
            o.addComponent<eng::GrayscaleEffect>(*g).setEnabled(false);
        if (auto* g = filter->getComponent<eng::GlowEffect>())
            o.addComponent<eng::GlowEffect>(*g).setEnabled(false);
        if (auto* s = filter->getComponent<eng::SepiaEffect>())
            o.addComponent<eng::SepiaEffect>(*s).setEnabled(false);
    }
    auto& capture = o.addComponent<ScreenCaptureCamera>();
    capture.mainCam = &cam;
    capture.followCam = mainCam;
    capture.filterCam = Object::findIncludingInactive(names::Camera_Filter);
    return &capture;
}

} // namespace

void attachPlayPhotoCapture() {
    if (!eng::Resources::templateExists(booth::kPreviewTemplate))
        eng::Resources::addTemplate(booth::kPreviewTemplate, buildPicturePreview);
    Object* page = Object::findIncludingInactive(names::ToolbarPhoto);
    PhotoTools* tools = page ? page->getComponent<PhotoTools>() : nullptr;
    ScreenCaptureCamera* capture = buildCaptureCamera();
    if (!tools)
        return;
    tools->screenCaptureCamera = capture;
    tools->picimg = photographMaterial();
    tools->picpreview = std::string(booth::kPreviewTemplate);
}

} // namespace ms::content
