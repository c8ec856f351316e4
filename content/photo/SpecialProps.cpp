// The circus and carousel props the photo booth copies into a play scene. The carousel's ride (child 0)
// carries the switch component; its horses hang two levels below it and its lever two levels below it
// on the stand that rises beside the pony, as the bobbing figures and the booth's tap expect.
#include "content/photo/SpecialProps.h"

#include <string>

#include "content/SceneKit.h"
#include "content/photo/BoothBackdropProps.h"
#include "content/photo/PropCurves.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/photo/BoothNames.h"
#include "game/photo/SpecialPropNames.h"
#include "game/photo/Special_Sin.h"
#include "game/photo/Special_Switch.h"

namespace ms::content {

namespace {

namespace pc = propcurves;
using eng::Object;
using eng::Vec2;
using eng::Vec3;

// The ride stands in front of the pony (its switch must take the tap); its scenery lies behind it.
constexpr float kRideZ = -50.0f;
constexpr float kSceneryDepth = 29.0f; // ride-local z of the platform, poles and roof (world -21)
constexpr float kFigureDepth = 28.0f;  // the horses, just in front of their poles
constexpr float kLightsDepth = 28.5f;
constexpr float kHorseX = 13.5f;
constexpr float kHorseY = 8.0f; // the horses' start height; phase 1 rests a unit below it, phase 3 above
constexpr Vec2 kHorseSize{6.4f, 4.3f};
constexpr Vec2 kPlatformSize{46.0f, 3.4f}; // wide enough for a 20:9 view
constexpr float kPlatformY = 2.6f;         // its top face under the hooves
constexpr Vec2 kRoofSize{46.0f, 7.5f};
constexpr float kRoofY = 17.6f;
constexpr int kBulbs = 9; // on the roof's scallop joints
constexpr float kBulbY = 15.7f;
constexpr float kBulbSize = 0.9f;
constexpr float kBulbTwinkle = 1.2f; // seconds of one twinkle of the lights
constexpr float kSwitchSize = 2.6f;

// Circus.
constexpr Vec2 kPodiumSize{26.0f, 5.5f};
constexpr float kPodiumY = 2.2f;
constexpr float kCircusDepth = -22.0f;
constexpr Vec2 kSpotSize{7.0f, 14.0f};
constexpr float kSpotSway = 4.0f;

constexpr int kCircusBackground = 1;

// A picture whose quad is mirrored left to right (the carousel horses face the way the pony does).
Object& mirroredPicture(std::string name, Object* parent, Vec3 local, Vec2 size, std::string_view texture,
                        eng::Color colour = eng::Color::white()) {
    Object& o = makeEmpty(std::move(name), parent, local);
    addMesh(o, croppedQuad(size, {1, 0}, {0, 1}), pictureMaterial(texture, colour));
    return o;
}

void carouselScenery(Object& ride) {
    Object& back = makeEmpty("Carrousel_Scenery", &ride, {0, 0, kSceneryDepth});
    makePicture("Carrousel_Platform", &back, {0, kPlatformY, 0.5f}, kPlatformSize, "Bakcground/Carrousel_platform");
    makePicture("Carrousel_CenterPole", &back, {0, 10.0f, 1.0f}, {1.2f, 14.0f}, "Bakcground/Carrousel_pole");
    for (float side : {-1.0f, 1.0f})
        makePicture(side < 0 ? "Carrousel_Pole_L" : "Carrousel_Pole_R", &back, {side * kHorseX, 9.5f, 0.6f},
                    {0.8f, 12.0f}, "Bakcground/Carrousel_pole");
    makePicture("Carrousel_Roof", &back, {0, kRoofY, 0}, kRoofSize, "Bakcground/Carrousel_roof");
}

void carouselFigures(Object& ride) {
    Object& figures = makeEmpty("Carrousel_Figures", &ride, {0, 0, kFigureDepth});
    struct Horse {
        const char* name;
        float x;
        int phase; // opposite phases: one horse rises while the other sinks
        eng::Color colour;
    };
    const Horse horses[] = {{"Carrousel_Horse_L", -kHorseX, 1, eng::Color::white()},
                            {"Carrousel_Horse_R", kHorseX, 3, {1.0f, 0.86f, 0.94f, 1}}};
    for (const Horse& h : horses) {
        Object& o =
            mirroredPicture(h.name, &figures, {h.x, kHorseY, 0}, kHorseSize, "Bakcground/Carrousel_horse", h.colour);
        o.addComponent<Special_Sin>().sinvalue = h.phase;
    }
}

void carouselLights(Object& ride) {
    Object& lights = makeEmpty("Carrousel_Lights", &ride, {0, kBulbY, kLightsDepth});
    auto clip = eng::Ref<eng::AnimationClip>::make("CarrouselTwinkle", kBulbTwinkle, true);
    for (int i = 0; i < kBulbs; ++i) {
        const float x = -0.5f * kRoofSize.x + kRoofSize.x * (10.0f + 77.5f * static_cast<float>(i)) / 640.0f;
        const std::string name = "Bulb_" + std::to_string(i);
        makePicture(name, &lights, {x, 0, 0}, {kBulbSize, kBulbSize}, "Bakcground/Carrousel_bulb_on");
        // Neighbouring bulbs glow in turn.
        const float shift = (i % 2) ? 0.5f : 0.0f;
        auto glow = pc::sampled(kBulbTwinkle, 12, [shift](float t) {
            return 0.95f + 0.3f * std::cos(pc::kTwoPi * (t / kBulbTwinkle + shift));
        });
        clip->addScaleCurves(name, glow, glow, {});
    }
    auto& player = lights.addComponent<eng::Animation>();
    player.addClip(clip);
    player.setPlayAutomatically(true);
}

eng::Ref<eng::AnimatorController> leverController() {
    auto lever = [](const char* name, bool on) {
        auto clip = eng::Ref<eng::AnimationClip>::make(name, 0.2f, false);
        clip->addActiveCurve("Lever_On", eng::AnimationCurve::constant(on ? 1.0f : 0.0f));
        clip->addActiveCurve("Lever_Off", eng::AnimationCurve::constant(on ? 0.0f : 1.0f));
        return clip;
    };
    auto c = eng::Ref<eng::AnimatorController>::make("CarrouselSwitch");
    c->addBool(specialprops::to_on).addBool(specialprops::to_off);
    c->addState("Off", lever("SwitchOff", false));
    c->addState("On", lever("SwitchOn", true));
    c->addTransition("Off", "On").whenTrue(specialprops::to_on);
    c->addTransition("On", "Off").whenTrue(specialprops::to_off);
    return c;
}

void carouselSwitch(Object& ride, Special_Switch& control) {
    // The stand starts below the toolbar's top; the switch component raises it when the ride is shown.
    Object& stand = makeEmpty(std::string(booth::kCarouselSwitch), &ride, {-5.38f, 2.0f, 0});
    makePicture("Switch_Base", &stand, {0, 0, 0}, {kSwitchSize, kSwitchSize}, "Bakcground/Carrousel_switch_base");
    Object& lever = makeEmpty(specialprops::SwitchCollider, &stand, {0, 0, -0.1f});
    lever.setLayer(layers::Booth);
    addBox(lever, {0, 0.2f}, {kSwitchSize * 0.95f, kSwitchSize}, 0.4f);
    makePicture("Lever_Off", &lever, {}, {kSwitchSize, kSwitchSize}, "Bakcground/Carrousel_switch_off");
    makePicture("Lever_On", &lever, {}, {kSwitchSize, kSwitchSize}, "Bakcground/Carrousel_switch_on").setActive(false);
    lever.addComponent<eng::Animator>(leverController());
    control.switchgm = &lever;
    control.theswitch = &stand;
}

void circusSpots(Object& stage) {
    auto clip = eng::Ref<eng::AnimationClip>::make("ZirkusSpotSway", kSpotSway, true);
    for (float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0 ? "Zirkus_Spot_L" : "Zirkus_Spot_R";
        // The cone hangs from its pivot at the top and sways about it.
        Object& spot = makeEmpty(name, &stage, {side * 9.0f, 19.5f, kCircusDepth - 1.0f});
        addMesh(spot, croppedQuad(kSpotSize, {0, 0}, {1, 1}, {0, -0.5f * kSpotSize.y}),
                pictureMaterial("Bakcground/Zirkus_spot"));
        const float base = side * 18.0f;
        clip->addRotationCurves(name, {}, {}, pc::sampled(kSpotSway, 16, [base, side](float t) {
                                    return base + side * 9.0f * std::sin(pc::kTwoPi * t / kSpotSway);
                                }));
    }
    auto& player = stage.addComponent<eng::Animation>();
    player.addClip(clip);
    player.setPlayAutomatically(true);
}

} // namespace

void buildCarouselProps(Object& root) {
    Object& ride = makeEmpty("Carrousel_Ride", &root, {0, 0, kRideZ});
    auto& control = ride.addComponent<Special_Switch>();
    carouselScenery(ride);
    carouselFigures(ride);
    carouselLights(ride);
    carouselSwitch(ride, control);
}

void buildCircusProps(Object& root) {
    Object& stage = makeEmpty("Zirkus_Stage", &root);
    makePicture("Zirkus_Podium", &stage, {0, kPodiumY, kCircusDepth}, kPodiumSize, "Bakcground/Zirkus_podium");
    circusSpots(stage);
    root.addComponent<BoothBackdropProps>().background = kCircusBackground;
}

void registerSpecialPropTemplates() {
    eng::Resources::addTemplate(specialprops::ZirkusTemplate, [](Object& root) { buildCircusProps(root); });
    eng::Resources::addTemplate(specialprops::CarrouselTemplate, [](Object& root) { buildCarouselProps(root); });
}

} // namespace ms::content
