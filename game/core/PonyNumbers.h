#pragma once

// The pony numbers of the session's `ponyscene` (0 outside a play scene).
namespace ponyscenes {
inline constexpr int SPORTY = 1;
inline constexpr int GIRLY = 2;
inline constexpr int NERD = 3;
inline constexpr int HAFLINGER = 4;
inline constexpr int KID = 5;
} // namespace ponyscenes
