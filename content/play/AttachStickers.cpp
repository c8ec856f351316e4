// Wires the accessories page: every saddle, blanket and headstall icon hands out its dragged copy and
// knows the worn object it puts on and the icon shown after it; the stacks can cycle; worn accessories
// can be taken off again.
#include "content/play/AttachStickers.h"

#include <string>

#include "content/play/ToolbarIcons.h"
#include "content/pony/Ponies.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/core/SceneNames.h"
#include "game/toolbar/DragIconTool.h"
#include "game/toolbar/RemoveSaddle.h"
#include "game/toolbar/ShowNextSaddle.h"
#include "game/toolbar/ToolCatalogue.h"

namespace ms::content {

namespace {

// Wires one stack: the order of names is the order in which its icons follow one another. Anything
// not found is appended to missing, and the rest is still wired.
template <std::size_t N>
void wireAccessoryStack(std::string_view stackName, const std::array<std::string_view, N>& names, std::string_view pony,
                        std::string& missing) {
    eng::Object* stack = eng::Object::findIncludingInactive(stackName);
    // Icons are looked up as children of the stack, so without it none can be wired and only the
    // stack's name is reported.
    if (!stack) {
        missing += " " + std::string(stackName);
        return;
    }
    // The layer is set only on a component added here; one already present keeps its own. The icon
    // tools below differ: their fields are written in either case.
    if (!stack->getComponent<ShowNextSaddle>())
        stack->addComponent<ShowNextSaddle>().toollayer = layers::mask(layers::Tool);
    for (std::size_t i = 0; i < N; ++i) {
        eng::Object* icon = stack->findChild(names[i]);
        // A missing icon is skipped, and the icon before it gets a null nextgm, since the same
        // lookup fails there.
        if (!icon) {
            missing += " " + std::string(names[i]);
            continue;
        }
        DragIconTool* tool = icon->getComponent<DragIconTool>();
        if (!tool)
            tool = &icon->addComponent<DragIconTool>();
        tool->toollayer = layers::mask(layers::Tool);
        tool->accessoires_layer = layers::mask(layers::AccessoryArea);
        // The remainder closes the ring: with three names, 0 leads to 1, 1 to 2, and 2 back to 0.
        tool->nextgm = stack->findChild(names[(i + 1) % N]);
        // The worn object is named pony word, colon, icon name, so renaming an icon means renaming
        // the model's part and the template as well.
        tool->blankets = eng::Object::findIncludingInactive(std::string(pony) + ":" + std::string(names[i]));
        tool->theprefab = eng::Resources::loadTemplate(names[i]);
        // One note per icon: if both are missing, only "(worn)" is reported.
        if (!tool->blankets || !tool->theprefab)
            missing += " " + std::string(names[i]) + (tool->blankets ? " (template)" : " (worn)");
    }
}

// Slot i holds the template of order[i], so the order list alone decides what an index means. A
// template that fails to load is not reported here.
template <std::size_t N>
void fillPrefabs(std::array<eng::Handle<const eng::Object>, N>& prefabs, const std::array<std::string_view, N>& order) {
    for (std::size_t i = 0; i < N; ++i)
        prefabs[i] = eng::Resources::loadTemplate(order[i]);
}

} // namespace

void attachPlayStickers(int ponyscene) {
    const PonyInfo* pony = ponyByNumber(ponyscene);
    // An unknown pony does not stop the hook: the word is empty, the worn objects are then
    // searched as ":name", and failures end up in the warning.
    const std::string_view word = pony ? pony->word : std::string_view{};
    std::string missing;
    wireAccessoryStack(icons::kSaddleStack, icons::kSaddles, word, missing);
    wireAccessoryStack(icons::kBlanketStack, icons::kBlankets, word, missing);
    wireAccessoryStack(icons::kHeadstallStack, icons::kHeadstalls, word, missing);

    if (eng::Object* scripts = eng::Object::findIncludingInactive(names::ActionScripts)) {
        RemoveSaddle* remove = scripts->getComponent<RemoveSaddle>();
        // Reuses a component already on the object, so running the hook again does not add a
        // second one.
        if (!remove)
            remove = &scripts->addComponent<RemoveSaddle>();
        // This is the Accessory layer, not the AccessoryArea layer that the dragged icons use.
        remove->saddlelayer = layers::mask(layers::Accessory);
        fillPrefabs(remove->saddleprefab, toolcat::kSaddlePrefabOrder);
        fillPrefabs(remove->blanketprefab, toolcat::kBlanketPrefabOrder);
        fillPrefabs(remove->headstallprefab, toolcat::kHeadstallPrefabOrder);
    } else {
        missing += " " + std::string(names::ActionScripts);
    }
    // Each entry in missing begins with a space, so the list can follow "has no" directly.
    if (!missing.empty())
        eng::logWarning("attachPlayStickers: scene has no" + missing);
}

} // namespace ms::content
