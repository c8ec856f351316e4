#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/media/Image.h"
#include "engine/render/Texture.h"

// The pictures of the gallery's photograph frames, decoded only while a frame is near the view and
// only as large as the frame shows them: a JPEG is shrunk by 1, 2, 4 or 8 while it decodes, on the
// engine's worker threads. Each photograph has one texture for its whole visit; it shows a plain
// placeholder until its picture arrives and again once the picture is dropped to keep the cache
// within its bound. A photograph that cannot be decoded stays a placeholder and is logged once.
// Main thread only (the decoding jobs work on their own copies).
class GalleryThumbnails {
  public:
    /// Pictures kept decoded at once (the frames of about three screens).
    static constexpr std::size_t kDefaultCapacity = 48;
    /// Decoding jobs running or queued at once, so a fast scroll does not queue the whole wall.
    static constexpr std::size_t kMaxJobs = 6;
    /// Largest photograph file read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
    /// The placeholder's colour, a soft cream like the frames' mats.
    static constexpr std::uint8_t kPlaceholderRgb[3] = {246, 236, 214};

    enum class State { Placeholder, Loading, Ready, Failed };

    explicit GalleryThumbnails(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}
    /// A copy starts empty with the same bound (components are copied with their fields).
    GalleryThumbnails(const GalleryThumbnails& other) : capacity_(other.capacity_) {}
    GalleryThumbnails& operator=(const GalleryThumbnails&) = delete;

    /// Forgets what was there and makes one placeholder texture per file of the folder.
    void assign(const std::filesystem::path& folder, const std::vector<std::string>& names);
    /// Number of photographs.
    int size() const { return static_cast<int>(entries_.size()); }
    /// The texture of photograph i (null when out of range).
    eng::Ref<eng::Texture> texture(int i) const;
    /// State of photograph i (Failed when out of range).
    State state(int i) const;
    /// Size of the decoded picture of photograph i, (0, 0) unless it is ready.
    eng::Vec2 pictureSize(int i) const;
    /// The shrink factor photograph i was decoded with (0 unless it is ready).
    int denominator(int i) const;

    /// Asks for photograph i to be shown about pixelsWide pixels wide; starts its decoding when it is
    /// not ready at a size enough for that and a job slot is free. Returns true once it is ready.
    bool want(int i, int pixelsWide);
    /// Takes in the decoded pictures and drops the least recently wanted ones beyond the bound;
    /// returns the photographs that became ready. Call once per frame after the want() calls.
    std::vector<int> poll();
    /// Drops photograph i's picture and forgets it (its file is gone).
    void forget(int i);
    /// Waits for every running job and takes its picture in (tests and benchmarks).
    void finishJobs();

    /// Number of pictures decoded at the moment.
    std::size_t readyCount() const;
    /// Number of decoding jobs running or queued.
    std::size_t jobCount() const { return jobs_; }

    /// The width and height a JPEG's frame header gives, or nothing for data that is not a JPEG.
    static std::optional<eng::Vec2> jpegSize(std::span<const std::uint8_t> data);
    /// The largest of 1, 2, 4 and 8 that still leaves a picture of imageWidth at least pixelsWide wide.
    static int chooseDenominator(int imageWidth, int pixelsWide);

  private:
    struct Decoded {
        std::optional<eng::Image> image;
        int denominator = 1;
        std::string error;
    };
    struct Entry {
        std::filesystem::path file;
        std::string name;
        eng::Ref<eng::Texture> texture;
        State state = State::Placeholder;
        int denominator = 0;  // of the ready picture
        int wantedPixels = 0; // of the latest want()
        std::uint64_t lastWanted = 0;
        std::future<Decoded> job;
        bool forgotten = false;
    };

    static Decoded decodeFile(const std::filesystem::path& file, int pixelsWide);
    void takeIn(int i, Decoded d, std::vector<int>& became);
    void dropPicture(Entry& e);

    std::size_t capacity_;
    std::vector<Entry> entries_;
    std::size_t jobs_ = 0;
    std::uint64_t tick_ = 0;
};
