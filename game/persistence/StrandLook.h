#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "game/persistence/LookDocument.h"

// The strand side of a look: records read from the strands of a scene and applied back to them. Used
// by the look document and by the hair style files.
namespace look {

/// Object name of the shower hose, which carries the strand tag but is no hair.
inline constexpr std::string_view kWaterpipeName = "Waterpipe";

/// One record per live strand of the list that carries a strand model (the hose left out). The look
/// document keeps L/2 colours of a ribbon with L drawn colours; the authoring files one fewer.
std::vector<StrandRecord> collectStrands(const std::vector<eng::Handle<eng::Object>>& strands, StrandForm form);

/// Applies the records: each goes to the strand of its name (from the list, else any active object of
/// that name with a strand model), whose controls, texture, point colours, length and scale it sets,
/// then "ChangeHairTexture" and "ChangeHairMat_Auto". Records naming no strand are skipped; returns
/// how many were applied.
int applyStrands(const std::vector<StrandRecord>& records, const std::vector<eng::Handle<eng::Object>>& strands);

/// Every active object with the strand tag, as handles.
std::vector<eng::Handle<eng::Object>> findStrands();

} // namespace look
