/*
 * Builds the credits screen from an orthographic camera, a backdrop, a chain of page cards, the
 * parade strip, a back button and a black cover. Registration adds the input blocker template and
 * hands the world a callback that builds the scene. Cards and page roots pass the turn along
 * through their notify targets, and CreditsPlay gets the button, its pressed picture and the
 * cover, so it is wired last. The camera looks along +z, so a smaller z is nearer, and the depth
 * constants below decide what lies over what.
 */
#include "content/credits/CreditsScene.h"

#include <array>
#include <string>

#include "content/SceneKit.h"
#include "content/SoundAssets.h"
#include "content/credits/CreditsParade.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/SceneNames.h"
#include "game/flow/CreditsPlay.h"
#include "game/flow/ExitNames.h"
#include "game/flow/H_UI_DarkObj.h"
#include "game/flow/J_MENU_ScreenState.h"
#include "game/flow/animChain1.h"
#include "game/flow/animChain2.h"

namespace ms::content {

namespace {

using eng::Object;

// From near to far: the cover at -98, the blocker at -97, the parade strip at -2, the pages at 0,
// the skip collider at 10 and the backdrop at 20. A changed depth has to keep this order.
constexpr float kCreditsCameraZ = -100.0f;
constexpr float kCreditsHalfHeight = 5.5f;
// The view is 11 units high, so a width of 28.8 fills screens up to an aspect of about 2.6 (28.8 /
// 11).
constexpr eng::Vec2 kCreditsBackdropSize{28.8f, 12.0f};
constexpr float kCreditsBackdropZ = 20.0f;
// Above the parade along the bottom, clear of the back button on 4:3 screens.
constexpr eng::Vec2 kCreditsCardSize{9.92f, 5.88f};
// Centred at y 1 with a height of 5.88, the card spans y -1.94 to 3.94 and so stays above the
// parade band, whose top is at -2.4.
constexpr eng::Vec3 kCreditsCardAt{0, 1.0f, 0};
constexpr float kCreditsSkipZ = 10.0f; // behind the pages: taps anywhere skip the staying page
constexpr eng::Vec2 kCreditsCover{80.0f, 60.0f};
constexpr float kCreditsDarkZ = -98.0f;
constexpr float kCreditsBlockerZ = -97.0f;
constexpr float kCreditsButtonSize = 1.6f;
constexpr float kCreditsFadeIn = 1.0f;
constexpr float kCreditsFadeOut = 0.8f;

// One row per page; the order of the rows is the order in which the pages are linked.
struct CreditsPage {
    const char* page; // the page root, fading out after its stay
    const char* card; // the card inside it, fading in
    const char* art;
    float stay;
};
// The first card's name is where the player starts the chain.
constexpr std::array<CreditsPage, 5> kCreditsPages = {{
    {"PAGE1", "PAGE1_CharacterDesign", "credits/Page1_Team", 3.5f},
    {"PAGE2", "PAGE2_Libraries", "credits/Page2_Libraries", 6.0f},
    {"PAGE3", "PAGE3_Tools", "credits/Page3_Tools", 4.0f},
    {"PAGE4", "PAGE4_Fonts", "credits/Page4_Fonts", 5.0f},
    {"PAGE5", "PAGE5_Thanks", "credits/Page5_Thanks", 3.0f},
}};

void addInputBlockerTemplate() {
    // Keeps an existing template of this name, so registering a second time does not add it twice.
    if (eng::Resources::templateExists(creditsnames::InputBlocker))
        return;
    eng::Resources::addTemplate(creditsnames::InputBlocker, [](Object& root) {
        // Just behind the black cover and in front of the parade, pages and buttons, so the box
        // lies before their colliders.
        root.setLocalPosition({0, 0, kCreditsBlockerZ});
        addBox(root, {}, kCreditsCover, 0.1f);
    });
}

Object& makeCreditsCamera() {
    Object& cam = makeEmpty(std::string(names::MainCamera), nullptr, {0, 0, kCreditsCameraZ});
    cam.setTag(eng::Camera::kMainTag);
    auto& c = cam.addComponent<eng::Camera>();
    c.setOrthographic(true);
    c.setOrthographicSize(kCreditsHalfHeight);
    c.setBackgroundColor({0.8f, 0.9f, 1.0f, 1});
    return cam;
}

// The pages, each a root that stays and fades out, holding a card that fades in; linked in order.
void buildCreditsPages() {
    // Kept from the first pass for the second, because a page's successor does not exist yet while
    // that page is being built.
    std::array<Object*, kCreditsPages.size()> roots{};
    std::array<animChain1*, kCreditsPages.size()> cards{};
    for (std::size_t i = 0; i < kCreditsPages.size(); ++i) {
        const CreditsPage& p = kCreditsPages[i];
        Object& root = makeEmpty(p.page);
        // Starts with alpha 0: the card stays invisible until its animChain1 brightens it.
        Object& card = makePicture(p.card, &root, kCreditsCardAt, kCreditsCardSize, p.art, {1, 1, 1, 0});
        auto& in = card.addComponent<animChain1>();
        in.m_tmToBright = kCreditsFadeIn;
        in.m_iNotifyEvent = 0;
        // The card reports to its own root, whose animChain2 holds the stay and the fade to dark.
        in.m_goNotify = &root;
        auto& stay = root.addComponent<animChain2>();
        stay.m_StayTime = p.stay;
        stay.m_tmToDark = kCreditsFadeOut;
        roots[i] = &root;
        cards[i] = &in;
    }
    // Links root i to card i + 1, so the chain runs card 1, root 1, card 2, root 2 and so on. The
    // bound i + 1 < size leaves the last root without a target, which ends the chain. Each root
    // received its animChain2 in the loop above, so the lookup finds one.
    for (std::size_t i = 0; i + 1 < kCreditsPages.size(); ++i)
        roots[i]->getComponent<animChain2>()->m_goNotify = &cards[i + 1]->object();
}

} // namespace

void buildCreditsScene() {
    makeCreditsCamera();
    makeEmpty("ScreenState").addComponent<J_MENU_ScreenState>();
    makePicture("CreditsBackground", nullptr, {0, 0, kCreditsBackdropZ}, kCreditsBackdropSize,
                "credits/Credits_background");
    Object& skip = makeEmpty(std::string(creditsnames::SkipCollider), nullptr, {0, 0, kCreditsSkipZ});
    addBox(skip, {}, kCreditsCover, 0.1f);
    buildCreditsPages();
    buildCreditsParade();

    Object& back = makePicture(std::string(creditsnames::BackButton), nullptr, {},
                               {kCreditsButtonSize, kCreditsButtonSize}, "ui/BackButton");
    // The tap box is 1.44 units wide, slightly smaller than the 1.6 unit picture.
    addBox(back, {}, eng::Vec2{kCreditsButtonSize, kCreditsButtonSize} * 0.9f, 0.4f);
    auto& sound = back.addComponent<eng::AudioSource>();
    sound.setClip(soundFieldClip("TapSound", "m_acTapCommon"));
    sound.setPlayOnAwake(false);
    Object& pressedLook =
        makePicture("BackButtonActive", &back, {0, 0, -0.1f}, {kCreditsButtonSize, kCreditsButtonSize},
                    "Exit/Button_Cancel_pressed", {0.2f, 0.5f, 1.0f, 0.6f});
    // Hides the picture through its renderer while the object itself stays active; it lies 0.1 in
    // front of the normal button.
    pressedLook.getComponent<eng::Renderer>()->setEnabled(false);

    Object& dark = makeEmpty(std::string(names::DarkObj), nullptr, {0, 0, kCreditsDarkZ});
    addQuad(dark, kCreditsCover, pictureMaterial("", eng::Color::black()));
    dark.addComponent<H_UI_DarkObj>();

    // Comes after the button, the pressed picture and the cover because it needs references to all
    // three.
    auto& player = makeEmpty(std::string(creditsnames::Player)).addComponent<CreditsPlay>();
    player.backBtn = &back;
    player.backBtnActive = &pressedLook;
    player.darkObj = &dark;
}

void registerCreditsScene(eng::World& world) {
    addInputBlockerTemplate();
    world.registerScene(std::string(creditsnames::Scene), [] { buildCreditsScene(); });
}

} // namespace ms::content
