// Adds the session-state, toolbar, button and fade components to a freshly built play scene and wires
// their scene references by object name.
#include <array>
#include <string>
#include <string_view>

#include "content/AttachKit.h"
#include "content/play/PlayHooks.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/SetVisByVisObj.h"
#include "game/core/ToolNumbers.h"
#include "game/core/Vis.h"
#include "game/core/Vis01.h"
#include "game/flow/H_UI_DarkDelay.h"
#include "game/toolbar/SelectTools.h"
#include "game/toolbar/TheApple.h"
#include "game/toolbar/ToolBarControl.h"
#include "game/toolbar/ToolCatalogue.h"
#include "game/toolbar/UI_Btn.h"

namespace ms::content {

namespace {

// Scene objects these components are wired to. The toolbar paths, icon names, buttons and cameras are
// the game's fixed names; the markers, borders, dot, swatch objects and props are this scene layout's.
constexpr const char* kPageParent = "ToolBarRoot/PagePOSRoot/PosParent/PageRoot/PageParent";
constexpr const char* kPosPrefix = "ToolBarRoot/PagePOSRoot/PosParent/Pos";
constexpr const char* kPageParentObj = "PageParentObj";
constexpr const char* kLeftBorder = "LeftBorder";
constexpr const char* kRightBorder = "RightBorder";
constexpr const char* kWhiteDot = "WhiteDot";
constexpr const char* kMarkerPrefix = "SelectionMarker";
constexpr const char* kBackground = "Background";
constexpr const char* kKidApple = "kidapple";
constexpr const char* kBoothProp = "TheApple";
constexpr const char* kGlitterTemplatePrefix = "E_STICKERSGLITTERS_Flat";

// Looks objects up by name and remembers the ones that are missing, for one log line.
class Finder {
  public:
    // Inactive objects are found as well, so parts that start hidden can still be wired. A missing
    // name gives null, which callers either store as an empty reference or take as the sign to
    // leave early. A name that is looked up by several attach functions, such as the toolbar, is
    // listed once per failed lookup.
    eng::Object* operator()(std::string_view name) {
        eng::Object* o = eng::Object::findIncludingInactive(name);
        if (!o)
            missing_ += (missing_.empty() ? "" : ", ") + std::string(name);
        return o;
    }
    // The same lookup without a record, for objects whose absence is acceptable or already
    // reported; callers must handle null.
    eng::Object* optional(std::string_view name) { return eng::Object::findIncludingInactive(name); }
    // Logs nothing when every required name was found. It only knows the lookups made so far, so
    // it has to run after the last of them.
    void report() const {
        if (!missing_.empty())
            eng::logWarning("attachPlayCore: scene has no " + missing_);
    }

  private:
    std::string missing_;
};

// Icons come out in catalogue order. A missing icon still takes up its entry as an empty handle,
// so later icons keep their positions.
std::vector<eng::Handle<eng::Object>> groupIcons(Finder& find, int group) {
    std::vector<eng::Handle<eng::Object>> icons;
    // Group 3 lists the body spray first: it is the group's starting tool.
    if (group == groups::ColourLab) {
        icons.emplace_back(find("D3_COLOURLAB_SprayBodyIcon"));
        icons.emplace_back(find("D1_COLOURLAB_SprayBodyIconhair"));
        // Leaving here bypasses the catalogue scan, which would otherwise add that group's entries
        // behind these two.
        return icons;
    }
    for (const auto& t : toolcat::kIcons)
        if (t.group == group)
            icons.emplace_back(find(std::string(t.icon)));
    return icons;
}

void attachSession(Finder& find) {
    eng::Object* scripts = find(names::ActionScripts);
    if (!scripts)
        return;
    ensureComponent<Pub_FindName>(*scripts);
    NewPub& pub = ensureComponent<NewPub>(*scripts);
    // The swatch names end in 0 to 11, matching the array index.
    for (int k = 0; k < 12; ++k)
        pub.startselectcolor[k] = find(std::string(names::D_COLOURLAB_SwatchStart) + std::to_string(k));
}

void attachSelectTools(Finder& find) {
    eng::Object* bar = find(names::Toolbar);
    if (!bar)
        return;
    SelectTools& s = ensureComponent<SelectTools>(*bar);
    s.toollayer = layers::mask(layers::Tool);
    s.colors = find(names::SwatchStrip);
    // Slots count from 0 but template names from 1: slot 0 loads "E_STICKERSGLITTERS_Flat1p".
    for (std::size_t k = 0; k < s.E_STICKERSGLITTERS.size(); ++k)
        s.E_STICKERSGLITTERS[k] = eng::Resources::loadTemplate(kGlitterTemplatePrefix + std::to_string(k + 1) + "p");
    // The container of the glitter stickers is reached through its first icon instead of by a name
    // of its own; without that icon the field keeps its default.
    if (eng::Object* first = find(std::string(toolcat::kGlitterIcons[0])))
        s.e_sticker = first->parent();
    // One catalogue name serves both arrays: at each index the scene icon and the template it
    // belongs to share the name, so the two must stay in step.
    for (std::size_t i = 0; i < s.group4.size(); ++i) {
        s.group4[i] = find(std::string(toolcat::kRosetteIcons[i]));
        s.group4prefab[i] = eng::Resources::loadTemplate(toolcat::kRosetteIcons[i]);
    }
    s.group0 = groupIcons(find, groups::Clean);
    s.group1 = groupIcons(find, groups::Haircut);
    s.group2 = groupIcons(find, groups::Hairstyle);
    s.group3 = groupIcons(find, groups::ColourLab);
    // Unlike the groups above, this one holds the selection markers, "SelectionMarker0" upwards,
    // and no tool icons.
    for (std::size_t i = 0; i < s.group5.size(); ++i)
        s.group5[i] = find(kMarkerPrefix + std::to_string(i));
}

void attachToolBarControl(Finder& find) {
    eng::Object* root = find(names::PageRoot);
    if (!root)
        return;
    ToolBarControl& c = ensureComponent<ToolBarControl>(*root);
    c.pageParent = find(kPageParent);
    for (std::size_t i = 0; i < c.Pos.size(); ++i)
        c.Pos[i] = find(kPosPrefix + std::to_string(i));
    eng::Object* reference = find.optional(kPageParentObj);
    c.pageParentObj = reference ? reference : c.pageParent.get();
    c.leftBorder = find(kLeftBorder);
    c.rightBorder = find(kRightBorder);
    c.whilteDot = find(kWhiteDot);
    c.toolbar = find(names::Toolbar);
    c.layerTool = layers::mask(layers::Tool);
}

// Passes null through, so a camera lookup that failed ends as an empty reference.
eng::Camera* cameraOf(eng::Object* o) { return o ? o->getComponent<eng::Camera>() : nullptr; }

void attachButtons(Finder& find) {
    eng::Object* statics = find(names::A_StaticObj);
    if (!statics)
        return;
    UI_Btn& b = ensureComponent<UI_Btn>(*statics);
    b.bt_home = find(names::HoneButton);
    b.bt_cam = find(names::CameraButton);
    b.ui_layer = layers::mask(layers::UI);
    b.toolbar = find(names::Toolbar);
    b.toolbardot = find(kWhiteDot);
    b.toolbarcam = find(names::ToolbarPhoto);
    b.background = find(kBackground);
    // The picture is taken from the background's current material; if the object, its renderer or
    // the material is absent, backgroundpic stays at its default.
    if (eng::Object* bg = b.background.get())
        if (auto* r = bg->getComponent<eng::Renderer>(); r && r->sharedMaterial())
            b.backgroundpic = r->sharedMaterial()->mainTexture();
    b.kidapple = find.optional(kKidApple);
    b.filtercam = cameraOf(find(names::Camera_Filter));
    b.maincam = cameraOf(find(names::MainCamera));
    // The component sits on the static object and merely points at the prop; a scene without the
    // prop gets no such component.
    if (eng::Object* prop = find.optional(kBoothProp))
        ensureComponent<TheApple>(*statics).gm = prop;
}

void attachFade(Finder& find) {
    eng::Object* dark = find(names::DarkObj);
    if (!dark)
        return;
    // Looked up as optional because attachButtons already records this name when it is missing.
    ensureComponent<H_UI_DarkDelay>(*dark).target = find.optional(names::A_StaticObj);
}

// The strict size comparison keeps the subtraction from wrapping round and rejects a name that is
// nothing but the suffix: "Ear_Vis" (7 characters) matches "_Vis" (4), while "_Vis" alone does
// not.
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() > suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The models' animation drivers are named after the part they show plus a suffix that picks the rule.
void attachVisDrivers() {
    eng::World::current().forEachObject([](eng::Object& o) {
        // An object that already carries one of the three drivers is left alone, so none ends up
        // with two competing rules or a duplicate.
        if (o.getComponent<Vis>() || o.getComponent<Vis01>() || o.getComponent<SetVisByVisObj>())
            return;
        // The three suffixes differ only in letter case, so renaming an object from "_Vis" to
        // "_vis" changes its driver.
        if (endsWith(o.name(), "_Vis"))
            o.addComponent<Vis>();
        else if (endsWith(o.name(), "_VIS"))
            o.addComponent<Vis01>();
        else if (endsWith(o.name(), "_vis"))
            o.addComponent<SetVisByVisObj>();
    });
}

} // namespace

// The scene number is ignored: the wiring is the same for every pony. One Finder is shared by all
// the steps so that their missing names end up in a single warning.
void attachPlayCore(int) {
    Finder find;
    attachSession(find);
    attachSelectTools(find);
    attachToolBarControl(find);
    attachButtons(find);
    attachFade(find);
    attachVisDrivers();
    find.report();
}

} // namespace ms::content
