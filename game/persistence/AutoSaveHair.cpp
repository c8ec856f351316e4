/*
 * Moves strand looks between the scene and a text file. start has to run first, because it finds
 * the strands and builds the path that both messages use. Strands are changed only after the file
 * has been found, read and parsed, so a failure at any of these steps leaves them as they were.
 */
#include "game/persistence/AutoSaveHair.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/persistence/LookFiles.h"
#include "game/persistence/LookText.h"
#include "game/persistence/PersistenceMessages.h"
#include "game/persistence/StrandLook.h"

void AutoSaveHair::bindMessages(eng::MessageTable<AutoSaveHair>& t) {
    t.onRaw(msg::GetInfo, [](AutoSaveHair& self, const eng::Value&) { self.GetInfo(); });
    t.on(msg::SetInfo, &AutoSaveHair::SetInfo);
}

void AutoSaveHair::start() {
    gm = look::findStrands();
    filepath = eng::Files::persistentDataPath() + "/" + kFileName;
}

// Collecting and printing are given the same StrandForm; change both together, or the records and
// their printed form no longer match.
bool AutoSaveHair::GetInfo() {
    return look::writeText(filepath, look::writeStrands(look::collectStrands(gm, look::StrandForm::StyleFile),
                                                        look::StrandForm::StyleFile));
}

void AutoSaveHair::SetInfo() {
    if (!eng::Files::exists(look::locationOf(filepath))) {
        eng::logInfo("no doc exist");
        return;
    }
    const std::optional<std::string> text = look::readJoinedLines(filepath, look::kMaxDocumentBytes);
    if (!text)
        return;
    if (const auto strands = look::readStrands(*text, filepath))
        look::applyStrands(*strands, gm);
}
