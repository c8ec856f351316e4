#pragma once

// Re-entering a toolbar group without a fresh icon choice (a page swipe settles, the photo booth's back
// button, the exit screen is dismissed) brings back the tool last chosen in it.
namespace remembered {

/// The tool a group comes back with: its remembered tool (Pub_FindName::ToolNum_1 … ToolNum_4) when
/// that belongs to the group, else the group's first tool; tools::None for a group without one.
int toolOfGroup(int group);

} // namespace remembered
