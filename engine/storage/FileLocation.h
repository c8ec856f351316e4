#pragma once
#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

/// Where a Files operation acts. Plain text means a path relative to the data folder ("10001girly.jpg",
/// "styles/a.txt"); it is checked before use, so a name that came from outside cannot leave the folder.
/// An absolute path must be asked for explicitly with FileLocation::absolute.
class FileLocation {
  public:
    /// A path relative to the data folder.
    template <class S>
    requires std::convertible_to<const S&, std::string_view> FileLocation(const S& relativePath)
        : text_(std::string_view(relativePath)) {}

    /// An absolute path (a relative one is refused when used).
    static FileLocation absolute(const std::filesystem::path& path) {
        FileLocation l{std::string_view(path.native())};
        l.absolute_ = true;
        return l;
    }

    /// The path as given.
    const std::string& text() const { return text_; }
    /// True for a location made with absolute().
    bool isAbsolute() const { return absolute_; }

  private:
    std::string text_;
    bool absolute_ = false;
};

} // namespace eng
