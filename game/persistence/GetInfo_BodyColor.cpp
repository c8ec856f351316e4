/*
 * Reads and writes a strand list without texture state. start must come first, since it fills the
 * strand handles and the path shared by both messages. SetInfo reads the file, parses it, clears
 * hasState on the records and hands them to applyStrands; GetInfo goes the other way, from scene
 * to file.
 */
#include "game/persistence/GetInfo_BodyColor.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/persistence/LookFiles.h"
#include "game/persistence/LookText.h"
#include "game/persistence/PersistenceMessages.h"
#include "game/persistence/StrandLook.h"

void GetInfo_BodyColor::bindMessages(eng::MessageTable<GetInfo_BodyColor>& t) {
    t.on(msg::SetInfo, &GetInfo_BodyColor::SetInfo);
    t.onRaw(msg::GetInfo, [](GetInfo_BodyColor& self, const eng::Value&) { self.GetInfo(); });
}

void GetInfo_BodyColor::start() {
    gm = look::findStrands();
    filepath = eng::Files::persistentDataPath() + "/" + kFileName;
}

void GetInfo_BodyColor::SetInfo() {
    if (!eng::Files::exists(look::locationOf(filepath))) {
        eng::logInfo("not have a doc");
        return;
    }
    const std::optional<std::string> text = look::readJoinedLines(filepath, look::kMaxDocumentBytes);
    if (!text)
        return;
    // This has to happen between parsing and applying: hasState defaults to true in StrandRecord,
    // and a record left that way would claim a texture state the list does not supply.
    if (auto strands = look::readStrands(*text, filepath)) {
        // The list carries no texture state: each strand keeps its own.
        for (look::StrandRecord& s : *strands)
            s.hasState = false;
        look::applyStrands(*strands, gm);
    }
}

bool GetInfo_BodyColor::GetInfo() {
    return look::writeText(filepath, look::writeStrands(look::collectStrands(gm, look::StrandForm::BodyColorList),
                                                        look::StrandForm::BodyColorList));
}
