#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Authoring aid for hair styles: GetInfo writes the scene's strands to "Sporty_Hair.txt" in the data
// folder (every number in float form, one colour fewer per strand than the look document), SetInfo
// applies that file back. Answers "GetInfo" and "SetInfo"; the game shows no buttons for them.
class AutoSaveHair : public eng::Component {
    ENG_COMPONENT(AutoSaveHair)
  public:
    static void bindMessages(eng::MessageTable<AutoSaveHair>& t);

    /// The file's name in the data folder.
    static constexpr const char* kFileName = "Sporty_Hair.txt";

    void start() override;
    /// Writes the style file; false (logged) when it could not be written.
    bool GetInfo();
    /// Applies the style file.
    void SetInfo();

    std::vector<eng::Handle<eng::Object>> gm;
    std::string filepath;
};
