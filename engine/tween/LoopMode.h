#pragma once

namespace eng {

/// How a tween repeats once it reaches its end.
enum class LoopMode {
    None,     ///< plays once
    Loop,     ///< starts again from its start value
    PingPong, ///< plays backwards, then forwards again; each leg counts as one play
};

} // namespace eng
