#pragma once

namespace eng {

/// Where the game runs. The numbers are stable: game code compares them (0 is the desktop host,
/// where the pointer is a mouse), so values are only ever appended.
enum class PlatformCode : int {
    DesktopHost = 0,   ///< a desktop development or host build (mouse input)
    MacPlayer = 1,     ///< a macOS player build
    WindowsPlayer = 2, ///< a Windows player build
    WindowsHost = 7,   ///< a Windows development host
    IPhonePlayer = 8,  ///< an iPhone or iPad
    Android = 11,      ///< an Android phone or tablet
    LinuxPlayer = 13,  ///< a Linux player build
    LinuxHost = 16,    ///< a Linux development host
    WebPlayer = 17,    ///< a browser build
};

/// True for the phone and tablet platforms, where the pointer is a finger.
constexpr bool isTouchDevice(PlatformCode p) { return p == PlatformCode::IPhonePlayer || p == PlatformCode::Android; }

} // namespace eng
