#pragma once
#include <memory>
#include <string>

namespace eng {

/// The page's canvas with a WebGL 2 context. Its drawing buffer follows the element's size on the page
/// times the device pixel ratio, and eng::Screen follows the drawing buffer.
class WebCanvas {
  public:
    /// Makes a WebGL 2 context on the element (a CSS selector) current; null with a log line when the
    /// browser has none. keepPixels keeps each frame's pixels readable by the page after it was shown.
    static std::unique_ptr<WebCanvas> create(const std::string& selector = "#canvas", bool keepPixels = false);
    /// Destroys the context.
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    /// Resizes the drawing buffer to the element's size times the pixel ratio when either changed, and
    /// updates eng::Screen; true when the size changed.
    bool follow();
    /// Drawing buffer width in pixels.
    int width() const { return width_; }
    /// Drawing buffer height in pixels.
    int height() const { return height_; }
    /// Drawing buffer pixels per CSS pixel.
    float pixelRatio() const { return ratio_; }
    /// Waits until everything drawn so far is done (frame-time measurements).
    void finish();
    /// The element's CSS selector.
    const std::string& selector() const { return selector_; }

  private:
    WebCanvas() = default;
    std::string selector_;
    int context_ = 0;
    int width_ = 0, height_ = 0;
    float ratio_ = 1.0f;
};

} // namespace eng
