#pragma once
#include <string>

namespace eng {

/// The page that hosts the browser build: its settings for the game (set on the page's Module object
/// before the game starts), the frame loop the browser drives, and reports back to the page.
class WebPage {
  public:
    /// Calls frame once per display refresh from now on (the browser's animation frames).
    static void runFrames(void (*frame)());
    /// Stops calling the frame function.
    static void stopFrames();
    /// Module.keepPixels: keep each frame readable by the page after it was shown (tests).
    static bool keepPixels();
    /// Module.finishFrames: each frame waits for its drawing to finish, so its time includes the drawing.
    static bool finishFrames();
    /// Module.startScene: the scene to start with instead of the game's first one (empty: none).
    static std::string startScene();
    /// Module.noPictureCopy: booth photographs are not offered as downloads.
    static bool noPictureCopy();
    /// Calls Module.onGameReport(what, value) when the page has one.
    static void report(const char* what, double value);
    /// Milliseconds since the page started navigating.
    static double now();
};

} // namespace eng
