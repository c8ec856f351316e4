#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Authoring aid: applies the strand list in "List_BodyColor.txt" of the data folder (controls,
// texture number, point colours, length and scale; the texture state is left as it is). Its writer,
// GetInfo, writes that list; nothing in the game calls it. Answers "SetInfo" and "GetInfo".
class GetInfo_BodyColor : public eng::Component {
    ENG_COMPONENT(GetInfo_BodyColor)
  public:
    static void bindMessages(eng::MessageTable<GetInfo_BodyColor>& t);

    /// The file's name in the data folder.
    static constexpr const char* kFileName = "List_BodyColor.txt";

    void start() override;
    /// Applies the list (the "set" step).
    void SetInfo();
    /// Writes the list; false (logged) when it could not be written.
    bool GetInfo();

    std::vector<eng::Handle<eng::Object>> gm;
    std::string filepath;
};
