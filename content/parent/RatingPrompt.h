#pragma once

namespace eng {
class Object;
}

namespace ms::content {

/// Registers the rating prompt "Rating/RatePopUp_Iphone_02_<code>_Geo" for every app language code
/// (and "en"): its texts follow the loaded language, so every copy is built alike.
void registerRatingPrompts();
/// Builds the prompt under root, its content centred on the camera it is put under: a dimmed backdrop
/// "RatingBG" that closes it, the card with five stars, the localized question and line, the rate
/// button "Rate_Button" and the cross "Close_X", with J_MENU_Rating on root. The prompt sits on the
/// default layer, for the menu's main camera, which shows 20 units of height.
void buildRatingPrompt(eng::Object& root);

} // namespace ms::content
