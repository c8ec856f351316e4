#pragma once
#include <cstdint>
#include <string>

namespace eng {

/// The data folder of the browser build: a folder of the in-memory file system that is kept in the
/// page's IndexedDB. mount() loads it before the game starts; afterwards every change the engine's file
/// access makes is copied back at the end of the frame, so a kept look survives a reload. Each file
/// still arrives whole: the files are written (and renamed into place) in memory first, and a copy back
/// takes whole files only.
class WebStorage {
  public:
    /// Mounts the folder and starts reading it from IndexedDB; ready() turns true when it is in.
    static void mount(const std::string& folder);
    /// True once the stored files are in place (or the browser has no IndexedDB: the folder stays in memory).
    static bool ready();
    /// Copies the folder back when files changed since the last copy (and no copy is running).
    static void syncIfChanged();
    /// True while a copy back runs.
    static bool syncing();
    /// Copies finished since start-up.
    static int syncCount();
};

} // namespace eng
