#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace eng {

/// A text or raw data asset (localization tables, style files) loaded by resource path.
class TextAsset {
  public:
    /// An empty asset.
    TextAsset() = default;
    /// Wraps the content.
    explicit TextAsset(std::string content) : content_(std::move(content)) {}

    /// The content as text.
    const std::string& text() const { return content_; }
    /// The same content as bytes.
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(content_.data()), content_.size()};
    }

  private:
    std::string content_;
};

} // namespace eng
