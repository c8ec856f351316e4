#pragma once

class H_UI_DarkObj;
class MenuPlay;

namespace eng {
class Object;
}

namespace ms::content {

/// Puts the parent services into the menu being built: the parent screens (the "Grown-ups" button, the
/// parent area, the banners and their gate) over it, the rating prompt's loader and click on its camera,
/// and, once per run, the background counter that outlives the menu. The menu then leaves the quit key
/// to the open parent area, takes no taps while the area shows or a gate is open, and leaves taps on
/// a banner alone; the grown-ups button fades out with the menu's fade, and the parent screens take no
/// taps while the menu is leaving or visiting the store.
void addMenuParentServices(eng::Object& camera, MenuPlay& menu, H_UI_DarkObj& fade);

/// True while something drawn above the menu has the pointer: a banner, the open parent area, its gate
/// or the gate screen.
bool menuPointerTakenAbove();

/// Connects the app's trips to the background and back to the background counters (once; later calls
/// do nothing).
void connectAppLifecycleToCounters();

} // namespace ms::content
