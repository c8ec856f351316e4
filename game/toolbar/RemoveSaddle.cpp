/*
 * Turns a press on a worn accessory into a loose copy of it. The name of the object hit, cut by a
 * prefix length that depends on the scene, picks the template and the tool; the worn object is
 * then hidden and the copy placed over it. The "camera" and "back" events pause and resume this
 * through hitbtnomove.
 */
#include "game/toolbar/RemoveSaddle.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/ToolCatalogue.h"
#include "game/toolbar/UI_Btn.h"

namespace {

constexpr float kWornRay = 100.0f;

template <std::size_t N> int wornIndexOf(const std::array<std::string_view, N>& order, std::string_view name) {
    const auto it = std::ranges::find(order, name);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

} // namespace

int RemoveSaddle::prefixLength(int ponyscene) {
    // Entry 0 is never read, since scenes outside 1 to 5 return 0 and keep the whole name. In
    // scene 4 the first 10 characters are dropped.
    constexpr std::array<int, 6> lengths = {0, 7, 6, 5, 10, 4};
    return ponyscene >= 1 && ponyscene <= 5 ? lengths[static_cast<std::size_t>(ponyscene)] : 0;
}

void RemoveSaddle::start() {
    backBtn_.hold(UI_Btn::BackBtn.connect([me = eng::Handle<RemoveSaddle>(this)](const std::string& value) {
        if (me)
            me->HitUIBt(value);
    }));
}

void RemoveSaddle::onDestroy() { backBtn_.reset(); }

void RemoveSaddle::HitUIBt(const std::string& value) {
    if (value == "camera")
        hitbtnomove = true;
    if (value == "back")
        hitbtnomove = false;
}

void RemoveSaddle::update() {
    if (NewPub::toolbar_num != groups::Accessories || hitbtnomove || !eng::Input::getMouseButtonDown(0))
        return;
    if (!play::raycastPointer(hit, kWornRay, saddlelayer))
        return;
    eng::Object* worn = hit.object();
    const std::string& full = worn->name();
    const std::size_t cut = static_cast<std::size_t>(prefixLength(Pub_FindName::ponyscene));
    // A name no longer than the prefix leaves nothing to look up, and substr would throw if the
    // cut lay past the end.
    if (full.size() <= cut)
        return;
    const std::string_view name = std::string_view(full).substr(cut);

    const eng::Object* prefab = nullptr;
    int tool = 0;
    // The position in the order list is also the index into the template array, so both have to be
    // kept in the same order.
    if (const int i = wornIndexOf(toolcat::kSaddlePrefabOrder, name); i >= 0) {
        prefab = saddleprefab[static_cast<std::size_t>(i)].get();
        tool = tools::Saddle;
    } else if (const int j = wornIndexOf(toolcat::kBlanketPrefabOrder, name); j >= 0) {
        prefab = blanketprefab[static_cast<std::size_t>(j)].get();
        tool = tools::Blanket;
    } else if (const int k = wornIndexOf(toolcat::kHeadstallPrefabOrder, name); k >= 0) {
        prefab = headstallprefab[static_cast<std::size_t>(k)].get();
        tool = tools::Headstall;
    } else {
        return;
    }
    worn->setActive(false);
    // A missing template still takes the accessory off and selects the tool; only the copy is
    // absent.
    if (prefab) {
        // The copy starts where the worn accessory was, at the copy's own depth.
        const eng::Vec3 at = worn->position();
        eng::Object& copy = eng::Object::instantiate(*prefab);
        eng::Vec3 p = copy.position();
        copy.setPosition({at.x, at.y, p.z});
    } else {
        eng::logWarning("RemoveSaddle: no dragged-copy template for " + std::string(name));
    }
    NewPub::toolnum = tool;
}
