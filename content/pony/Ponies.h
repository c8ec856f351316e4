#pragma once
#include <array>
#include <string_view>

namespace ms::content {

/// One of the five ponies: its number, words, play scene and animated root.
struct PonyInfo {
    int ponyscene;             ///< 1 SPORTY … 5 KID
    std::string_view word;     ///< pony word and model namespace ("SPORTY")
    std::string_view scene;    ///< its play scene ("s_sporty")
    std::string_view ponyname; ///< its animated root object ("SPORTY_11")
    std::string_view label;    ///< the pony's name as shown to the child
};

// clang-format off
inline constexpr std::array<PonyInfo, 5> kPonies = {{
    {1, "SPORTY",    "s_sporty",    "SPORTY_11",               "Sporty"},
    {2, "GIRLY",     "s_girly",     "04_GIRLY_02_noAreaLoc",   "Girly"},
    {3, "NERD",      "s_nerd",      "05_NERD_01_noAreaLoc",    "Nerd"},
    {4, "HAFLINGER", "s_halfinger", "Haflinger_idle01_noArea", "Haflinger"},
    {5, "KID",       "s_kid",       "KID_idle01_noArea",       "Kid"},
}};
// clang-format on

/// The pony of a ponyscene number (1 … 5), or null.
constexpr const PonyInfo* ponyByNumber(int ponyscene) {
    return ponyscene >= 1 && ponyscene <= 5 ? &kPonies[static_cast<std::size_t>(ponyscene - 1)] : nullptr;
}

} // namespace ms::content
