#pragma once

namespace eng {
class Object;
class World;
} // namespace eng

namespace ms::content {

/// Registers the gate screen template "GateCanvas" and the scene "GateCanvas", which shows the menu's
/// backdrop and opens a simple gate over it in the device's language, then says how the gate ended.
void registerGateCanvas(eng::World& world);
/// Builds the gate screen under root: its own camera over everything, a dimmed backdrop, the card with
/// the headline, the hint, the sum and the answer box, ten number keys and a close button, all on the UI
/// layer, with the LHGate component on root.
void buildGateCanvas(eng::Object& root);

} // namespace ms::content
