/*
 * Applies a packaged strand style shortly after the scene starts. start only schedules SetInfo by
 * its message name, which bindMessages ties to the method; SetInfo then picks a text, parses it
 * into jd and applies it to the strands found at that moment.
 */
#include "game/persistence/LoadStyle.h"

#include "engine/core/Log.h"
#include "game/core/Pub_FindName.h"
#include "game/persistence/LookText.h"
#include "game/persistence/PersistenceMessages.h"
#include "game/persistence/StrandLook.h"

void LoadStyle::bindMessages(eng::MessageTable<LoadStyle>& t) { t.on(msg::SetInfo, &LoadStyle::SetInfo); }

void LoadStyle::start() { invoke(msg::SetInfo, kStyleDelay); }

void LoadStyle::SetInfo() {
    // Read once, so the chosen text and the name used in the log agree.
    const bool pending = Pub_FindName::isautoload;
    const eng::Ref<eng::TextAsset>& text = pending ? styletext_autoload : styletext;
    if (!text) {
        eng::logWarning(std::string("LoadStyle: no ") + (pending ? "autoload style" : "style") + " text");
        return;
    }
    jd = look::readStrands(text->text(), pending ? "the autoload hair style" : "the hair style");
    if (jd)
        look::applyStrands(*jd, look::findStrands());
}
