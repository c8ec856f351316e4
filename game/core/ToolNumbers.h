#pragma once

// Tool numbers (NewPub::toolnum) and toolbar groups (NewPub::toolbar_num) of the play scenes, shared
// by the toolbar, the tool-handling components, the scene builders and the tests.
namespace tools {

inline constexpr int None = 0;
// Group 0, cleaning.
inline constexpr int Sponge = 11;
inline constexpr int Shampoo = 12;
inline constexpr int Brush = 13;
inline constexpr int HairDryer = 14;
// Group 1, haircut.
inline constexpr int Comb = 21;
inline constexpr int Scissors = 22;
inline constexpr int Razor = 23;
inline constexpr int HairGrower = 24;
// Group 2, hairstyle.
inline constexpr int WaveIron = 31;
inline constexpr int StraightIron = 32;
inline constexpr int Plait = 33;
inline constexpr int Knot = 34;
// Group 3, colour lab.
inline constexpr int HairSpray = 41;
inline constexpr int BodySpray = 43;
// Group 4, the glitter stickers 1 … 6.
inline constexpr int Glitter1 = 51;
inline constexpr int Glitter2 = 52;
inline constexpr int Glitter3 = 53;
inline constexpr int Glitter4 = 54;
inline constexpr int Glitter5 = 55;
inline constexpr int Glitter6 = 56;
// Group 5, accessories.
inline constexpr int Saddle = 61;
inline constexpr int Blanket = 62;
inline constexpr int Headstall = 63;
inline constexpr int Rosette = 64;
inline constexpr int LegTape = 65;
// Group 6.
inline constexpr int PhotoBooth = 71;
// The shower hose while it is held.
inline constexpr int ShowerHose = 100;

/// The tool of glitter sticker k (1 … 6).
constexpr int glitter(int k) { return Glitter1 - 1 + k; }

} // namespace tools

namespace groups {

inline constexpr int Clean = 0;
inline constexpr int Haircut = 1;
inline constexpr int Hairstyle = 2;
inline constexpr int ColourLab = 3;
inline constexpr int Stickers = 4;
inline constexpr int Accessories = 5;
inline constexpr int PhotoBooth = 6;
/// The number of toolbar groups (pages).
inline constexpr int Count = 7;

} // namespace groups
