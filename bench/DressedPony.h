#pragma once
// Puts glitter stickers on a play scene's pony the way a saved look puts them back, and one accessory
// of each family (saddle, blanket, headstall) on.
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/toolbar/ToolCatalogue.h"
#include "game/toolbar/ToolbarMessages.h"

namespace bench {

inline constexpr float kStickerOnBodyZ = -20.0f;

/// `stickers` glitters spread over the pony's body locators; with `dressed`, a saddle, a blanket and a
/// headstall worn. `pony` is the model's word ("SPORTY").
inline void dressPony(std::string_view pony, int stickers, bool dressed) {
    const std::string ns = std::string(pony) + ":";
    if (eng::Object* locators = eng::Object::find(ns + "BodyLocators"))
        for (int i = 0; i < stickers; ++i) {
            const std::string name = "E_STICKERSGLITTERS_Flat" + std::to_string(1 + i % 6) + "p";
            eng::Object* loc = locators->child((i * 7) % locators->childCount());
            eng::Object& s = eng::Object::instantiate(*eng::Resources::loadTemplate(name), loc);
            s.sendMessage(msg::ChangeP, eng::Vec3{0, 0, kStickerOnBodyZ});
        }
    if (!dressed)
        return;
    const std::string_view firsts[] = {toolcat::kSaddles[1], toolcat::kBlankets[4], toolcat::kHeadstalls[2]};
    for (std::string_view name : firsts)
        if (eng::Object* worn = eng::Object::findIncludingInactive(ns + std::string(name)))
            worn->setActive(true);
}

} // namespace bench
