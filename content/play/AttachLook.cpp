// Wires the look document into a play scene: AutoSave on the photo booth's page with its templates
// and default look, and the packaged hair style of the scenes that have one.
#include "content/play/AttachLook.h"

#include "content/pony/Ponies.h"
#include "content/washing/WashingTemplates.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextAsset.h"
#include "game/core/SceneNames.h"
#include "game/persistence/AutoSave.h"
#include "game/persistence/LoadStyle.h"
#include "game/persistence/StickerNames.h"

namespace ms::content {

namespace {

constexpr std::string_view kLookFolder = "looks/";
// The sporty pony's scene starts from a packaged hair style (the authoring files are named after it).
constexpr int kStyledPony = 1;
constexpr std::string_view kStyleName = "Sporty_Hair";
constexpr std::string_view kAutoloadSuffix = "_autoload";

void fillLookTemplates(AutoSave& save) {
    for (std::size_t k = 0; k < save.sticker_e.size(); ++k)
        save.sticker_e[k] = eng::Resources::loadTemplate(look::glitterTemplateName(static_cast<int>(k) + 1));
    for (const look::StickerKind& kind : look::kStickerKinds)
        if (!kind.glitter)
            save.sticker_f[static_cast<std::size_t>(kind.index)] = eng::Resources::loadTemplate(kind.name);
    for (std::size_t k = 0; k < save.shampoos.size(); ++k)
        save.shampoos[k] = eng::Resources::loadTemplate(kFoamTemplates[k]);
}

} // namespace

std::string defaultLookPath(std::string_view scene) { return std::string(kLookFolder) + std::string(scene); }

std::string hairStylePath(int ponyscene, bool autoload) {
    if (ponyscene != kStyledPony)
        return {};
    return std::string(kLookFolder) + std::string(kStyleName) + (autoload ? std::string(kAutoloadSuffix) : "");
}

void attachPlayLook(int ponyscene) {
    const PonyInfo* pony = ponyByNumber(ponyscene);
    if (!pony) {
        eng::logWarning("attachPlayLook: no pony " + std::to_string(ponyscene));
        return;
    }
    // The look component sits on the photo booth's object; a scene without the booth gets a holder of
    // that name, so the photograph code finds it where it looks.
    eng::Object* booth = eng::Object::findIncludingInactive(names::ToolbarPhoto);
    if (!booth)
        booth = &eng::Object::create(std::string(names::ToolbarPhoto));
    auto& save = booth->addComponent<AutoSave>();
    fillLookTemplates(save);
    save.defaulttext = eng::Resources::load<eng::TextAsset>(defaultLookPath(pony->scene));
    if (!save.defaulttext)
        eng::logWarning("attachPlayLook: no default look " + defaultLookPath(pony->scene));

    const std::string style = hairStylePath(ponyscene, false);
    if (style.empty())
        return;
    auto& loader = booth->addComponent<LoadStyle>();
    loader.styletext = eng::Resources::load<eng::TextAsset>(style);
    loader.styletext_autoload = eng::Resources::load<eng::TextAsset>(hairStylePath(ponyscene, true));
}

} // namespace ms::content
