#pragma once
#include <string_view>

// Resource paths and text keys of the parent screens, shared by the scene builders, the components and
// the tests.
namespace parent_names {

// The gate screen template, copied into a scene by whoever asks a parent first.
inline constexpr std::string_view GateCanvas = "GateCanvas";

// Keys of the localization file "locale/localization".
inline constexpr std::string_view GateHeadline = "gate.headline";
inline constexpr std::string_view GateHint = "gate.hint";
inline constexpr std::string_view GatePassed = "gate.passed";
inline constexpr std::string_view GateClosed = "gate.closed";

} // namespace parent_names
