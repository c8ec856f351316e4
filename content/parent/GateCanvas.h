#pragma once

namespace eng {
class Object;
class Text;
class World;
} // namespace eng

namespace LarkhollowUtils {
class LHGateView;
}

namespace ms::content {

/// Registers the gate screen template "GateCanvas" and the scene "GateCanvas", which shows the menu's
/// backdrop and opens a simple gate over it in the device's language, then says how the gate ended.
void registerGateCanvas(eng::World& world);
/// True while a copy of the gate screen is open in the scene (it destroys itself when it closes).
bool gateScreenOpen();
/// Builds the gate screen under root: its own camera over everything, a dimmed backdrop, the card with
/// the headline, the hint, the sum and the answer box, ten number keys and a close button, all on the UI
/// layer, with the LHGate component on root.
void buildGateCanvas(eng::Object& root);

/// The texts of a gate card that its gate component fills.
struct GateCardTexts {
    eng::Text* headline = nullptr;
    eng::Text* task = nullptr;
    eng::Text* result = nullptr;
};
/// Builds the gate card under parent, centred on it in a 20-unit-high view: the dimmed backdrop, the
/// card, the headline, the localized hint, the sum, the answer box, the number pad and the close button,
/// all on the UI layer. Its keys send OnNumberClick and OnCloseClick up to the gate above them.
GateCardTexts buildGateCard(eng::Object& parent);
/// Builds the gate panel of the parent screens under parent: an object "GateView" with the LHGateView
/// component and its hidden container "GatePanel" holding a gate card with the localized headline.
/// The screen's camera (main camera) sees it; Show makes it appear.
LarkhollowUtils::LHGateView& buildGateViewPanel(eng::Object& parent);

} // namespace ms::content
