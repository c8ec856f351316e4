// The engine's sample scene: a few objects, a tween, a delayed call and a raycast from the pointer,
// each of which logs what happened so a headless run shows the engine at work.
#include "content/sample/EngineSample.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/SceneNames.h"

namespace sample_msg {
ENG_MESSAGE(SayHello);
ENG_MESSAGE(TweenDone);
} // namespace sample_msg

namespace {

// Turns its object about z at a steady rate.
class SampleSpinner : public eng::Component {
    ENG_COMPONENT(SampleSpinner)
  public:
    float degreesPerSecond = 45.0f;
    // Scaling by the frame time keeps the rate independent of frame length: 45 degrees per second
    // over 0.02 s turns 0.9 degrees.
    void update() override { transform().rotate({0, 0, degreesPerSecond * eng::World::current().time().deltaTime}); }
};

// Bobs its object up and down.
class SampleBobber : public eng::Component {
    ENG_COMPONENT(SampleBobber)
  public:
    float height = 0.5f;
    float speed = 2.0f;
    // Remembers the resting place once; update offsets from it rather than from the current
    // position, so the movement cannot drift.
    void start() override { base_ = transform().localPosition(); }
    void update() override {
        const float t = eng::World::current().time().time;
        // With the defaults the offset swings between -0.5 and 0.5, and a full bob takes 2π / 2,
        // about 3.14 s.
        transform().setLocalPosition(base_ + eng::Vec3{0, std::sin(t * speed) * height, 0});
    }

  private:
    eng::Vec3 base_;
};

// Logs pointer hits on the sample's objects, a delayed call and a tween's completion.
class SampleDirector : public eng::Component {
    ENG_COMPONENT(SampleDirector)
  public:
    static void bindMessages(eng::MessageTable<SampleDirector>& t) {
        // Links each message to its method: SayHello is sent by the delayed invoke in start,
        // TweenDone by the sun's tween.
        t.on(sample_msg::SayHello, &SampleDirector::SayHello).on(sample_msg::TweenDone, &SampleDirector::TweenDone);
    }
    void start() override {
        eng::logInfo("sample: scene started; a delayed call is due in 1 s");
        invoke(sample_msg::SayHello, 1.0f);
        if (eng::Object* sun = eng::Object::find("Sun")) {
            // The completion message goes to the director's own object, not to the sun that moves,
            // since the handler lives here.
            eng::Tween::moveLocalX(sun, 5.0f, 2.0f)
                .ease(eng::Ease::InOutSine)
                .onComplete(&object(), sample_msg::TweenDone);
        }
    }
    // Turns a press into a ray through the main camera. Only the objects that buildEngineSample
    // gives a BoxCollider can be hit, so a press on the ground, the rainbow strip or the front
    // pane alone logs a miss.
    void update() override {
        if (!eng::Input::pointerDown())
            return;
        eng::Camera* cam = eng::Camera::main();
        if (!cam)
            return;
        eng::RaycastHit hit;
        eng::Vec3 p = eng::Input::pointerPosition();
        if (eng::Physics::raycast(cam->screenPointToRay(p), hit, 100.0f)) {
            eng::logInfo("sample: pointer at (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) +
                         ") hit \"" + hit.object()->name() + "\"");
            eng::Tween::scale(hit.object(), 1.3f, 0.2f).ease(eng::Ease::OutBack).loop(eng::LoopMode::PingPong, 2);
        } else {
            eng::logInfo("sample: pointer at (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) +
                         ") hit nothing");
        }
    }
    void SayHello() {
        eng::logInfo("sample: delayed call ran at t = " + std::to_string(eng::World::current().time().time));
    }
    void TweenDone() { eng::logInfo("sample: the sun finished its tween"); }
};

// Bakes the size into the mesh and leaves the object's scale alone, so collider sizes added later
// are in the same units. Returning the object lets callers chain addComponent.
eng::Object& quad(const char* name, eng::Vec3 pos, eng::Vec2 size, eng::Color colour,
                  const char* shader = "Unlit/Color") {
    eng::Object& o = eng::Object::create(name);
    o.setLocalPosition(pos);
    o.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad(size.x, size.y)));
    auto mat = eng::Ref<eng::Material>::make(shader);
    mat->setColor(colour);
    o.addComponent<eng::MeshRenderer>(mat);
    return o;
}

void buildEngineSample() {
    eng::Object& cam = eng::Object::create(std::string(names::MainCamera));
    cam.setTag(eng::Camera::kMainTag);
    cam.setLocalPosition({0, 0, -10});
    auto& c = cam.addComponent<eng::Camera>();
    c.setOrthographic(true);
    c.setOrthographicSize(5.0f);
    c.setBackgroundColor({0.96f, 0.86f, 0.9f, 1.0f});

    quad("Ground", {0, -4, 1}, {40, 2}, {0.45f, 0.75f, 0.35f, 1});
    quad("Sun", {-5, 3, 2}, {2, 2}, {1.0f, 0.85f, 0.2f, 1}).addComponent<SampleSpinner>();

    // A rainbow strip with per-vertex colours.
    eng::Object& strip = eng::Object::create("Rainbow");
    strip.setLocalPosition({0, 1.5f, 0.5f});
    auto mesh = eng::Ref<eng::Mesh>::make(eng::Mesh::quad(8, 1));
    // One colour per corner of the quad; they are written straight into the mesh, so markChanged
    // must follow.
    mesh->colors = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}};
    mesh->markChanged();
    strip.addComponent<eng::MeshFilter>(mesh);
    strip.addComponent<eng::MeshRenderer>(eng::Ref<eng::Material>::make("Unlit/Color"));

    // Overlapping see-through panes, sorted back to front.
    quad("PaneBack", {1.5f, -1, 0.2f}, {3, 3}, {0.2f, 0.4f, 1.0f, 0.6f}, "Unlit/Transparent");
    quad("PaneFront", {2.5f, -1.5f, 0.1f}, {3, 3}, {1.0f, 0.3f, 0.5f, 0.6f}, "Unlit/Transparent")
        .addComponent<SampleBobber>();
    quad("Spinner", {-2, -1.5f, 0}, {1.5f, 1.5f}, {0.55f, 0.25f, 0.8f, 1})
        .addComponent<SampleSpinner>()
        .degreesPerSecond = -90.0f;

    // The result of find is used directly, so the quads must already exist under these names. The
    // same 2 by 2 box fits the sun exactly, reaches 0.25 past each edge of the 1.5 wide spinner
    // and leaves a 0.5 rim of the 3 wide back pane unresponsive.
    for (const char* name : {"Sun", "Spinner", "PaneBack"})
        eng::Object::find(name)->addComponent<eng::BoxCollider>(eng::Vec3{}, eng::Vec3{2, 2, 0.2f});
    // Created after the quads, so the sun exists by the time start looks it up.
    eng::Object::create("Director").addComponent<SampleDirector>();

    eng::Object& title = eng::Object::create("Title");
    title.setLocalPosition({0, 3.5f, 0});
    auto& text = title.addComponent<eng::Text>("Mane Street");
    // With 64 pixels per unit, a font size of 64 makes the title about one world unit tall;
    // changing only one of the two rescales it.
    text.setFontSize(64);
    text.setPixelsPerUnit(64);
    text.setColor({0.5f, 0.15f, 0.4f, 1});
}

} // namespace

// Only hands the builder over; no object is created by this call.
void registerEngineSample(eng::World& world) { world.registerScene("EngineSample", buildEngineSample); }
