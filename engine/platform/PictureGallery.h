#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace eng {

/// The user's own picture collection outside the game: the desktop copies a photograph into the
/// Pictures folder, a web build offers it as a download. Nothing is installed by default (the app
/// installs the platform's one), so tests and tools never write outside their data folder. The
/// copy can be switched off for the whole run (a command-line option). Main thread only.
class PictureGallery {
  public:
    virtual ~PictureGallery() = default;
    /// Hands over a JPEG under a title ("Mane Street 1"); returns where it went (a path, a download
    /// name) or nullopt when it could not be kept (the gallery logs one line).
    virtual std::optional<std::string> addPicture(std::span<const std::uint8_t> jpeg, std::string_view title) = 0;

    /// The installed gallery, or null.
    static PictureGallery* current();
    /// Installs a gallery (null removes it).
    static void install(std::unique_ptr<PictureGallery> gallery);
    /// Switches the copies off (or on again) for the run.
    static void setSwitchedOff(bool off);
    /// True when the copies were switched off for the run.
    static bool switchedOff();
};

/// Reads an environment variable (null when unset); lets tests give their own environment.
using EnvironmentLookup = std::function<const char*(const char*)>;

/// The desktop gallery: JPEG copies in a subfolder of the user's Pictures folder, numbered
/// "<title> <n>.jpg" from 1, never overwriting a file that is there (a taken name moves on to the next
/// number). Each copy is written to a temporary file first and then linked to its name.
class DesktopPictureFolder : public PictureGallery {
  public:
    /// Copies go into `subfolder` of the Pictures folder found in the environment.
    explicit DesktopPictureFolder(std::string subfolder, EnvironmentLookup env = {});
    /// Copies go into this folder.
    explicit DesktopPictureFolder(std::filesystem::path folder);

    std::optional<std::string> addPicture(std::span<const std::uint8_t> jpeg, std::string_view title) override;

    /// The folder the copies go into.
    const std::filesystem::path& folder() const { return folder_; }

    /// The user's Pictures folder: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
    /// $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config; "$HOME" in it is expanded), else ~/Pictures.
    /// Nullopt when there is no home to start from.
    static std::optional<std::filesystem::path> picturesFolder(const EnvironmentLookup& env);
    /// The folder named by the XDG_PICTURES_DIR line of a user-dirs.dirs text, or nullopt.
    static std::optional<std::filesystem::path> parseUserDirs(std::string_view text, const std::string& home);

  private:
    std::filesystem::path folder_;
    bool warned_ = false;
};

} // namespace eng
