/*
 * Derives a target's name from its driver's name, finds that object and switches its renderer.
 */
#include "game/core/VisTarget.h"

#include "engine/render/Renderer.h"

namespace vis {

std::string removeAll(std::string name, std::string_view suffix) {
    // An empty suffix is found at every position and erases nothing, so the loop below would never
    // end.
    if (suffix.empty())
        return name;
    // Searches again from the cut, where the following text has moved: "a_Vis_Vis" becomes "a".
    for (std::size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at))
        name.erase(at, suffix.size());
    return name;
}

std::string targetName(const std::string& driverName, std::initializer_list<std::string_view> suffixes) {
    // Order matters: with "_VIS" before "_Vis", "eye_Vis_VIS" gives "eye_Vis".
    for (std::string_view s : suffixes) {
        std::string t = removeAll(driverName, s);
        if (t != driverName)
            return t;
    }
    return {};
}

eng::Object* findTarget(const std::string& name) { return name.empty() ? nullptr : eng::Object::find(name); }

void show(eng::Object* target, bool on) {
    if (!target)
        return;
    if (auto* r = target->getComponent<eng::Renderer>(); r && r->enabled() != on)
        r->setEnabled(on);
}

} // namespace vis
