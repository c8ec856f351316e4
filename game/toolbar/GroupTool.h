#pragma once

class SelectTools;

// Re-entering a toolbar group without a fresh icon choice (a page swipe settles, the photo booth's back
// button, the exit screen is dismissed) brings back the group's remembered tool.
namespace grouptool {

/// Sets toolnum to the group's remembered tool (remembered::toolOfGroup); scissors and razor get the strand colliders
/// back, the sprays show the swatch strip on their slot (when select is given).
void restore(int group, SelectTools* select);

} // namespace grouptool
