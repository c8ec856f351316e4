/*
 * Keeps one texture per photograph and swaps its contents between a tiny placeholder and a decoded
 * picture. want stamps an entry and may submit a job, which runs decodeFile on copies of the path
 * and width and hands its result back through a future. poll or finishJobs collects that result on
 * the calling thread, where takeIn fills the texture. The jobs never touch the entries, so these
 * need no lock. Calling want before poll lets the dropping step see the current frame's stamps.
 */
#include "game/gallery/GalleryThumbnails.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/media/ImageCodec.h"
#include "engine/render/TextureImage.h"

namespace {

eng::Image thumbnailPlaceholder() {
    eng::Image img = eng::Image::filled(2, 2, 3);
    for (std::size_t k = 0; k < img.pixels.size(); ++k)
        img.pixels[k] = GalleryThumbnails::kPlaceholderRgb[k % 3];
    return img;
}

// A whole JPEG ends with its end marker (some writers add a little padding after it). Cut-short files
// are told apart here, so that they give the gallery's own log line and not the decoder's as well.
bool hasJpegEnd(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kTrailing = 1024;
    const std::size_t from = bytes.size() > kTrailing ? bytes.size() - kTrailing : 0;
    // k is the second byte of the pair and is compared before it is decremented. Ten bytes give k
    // from 9 down to 1, so k - 1 stays in range, and empty data ends the loop at once.
    for (std::size_t k = bytes.size(); k-- > from + 1;)
        if (bytes[k - 1] == 0xFF && bytes[k] == 0xD9)
            return true;
    return false;
}

} // namespace

void GalleryThumbnails::assign(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    // Running jobs are waited for first, while the entries their results go to still exist.
    finishJobs();
    entries_.clear();
    entries_.resize(names.size());
    const eng::Image placeholder = thumbnailPlaceholder();
    for (std::size_t i = 0; i < names.size(); ++i) {
        Entry& e = entries_[i];
        e.file = folder / names[i];
        e.name = names[i];
        e.texture = eng::imageToTexture(placeholder);
        e.texture->setName(names[i]);
        e.texture->setFilterMode(eng::FilterMode::Bilinear);
        // Once on the GPU a picture needs no copy in memory; a dropped or new one is put in whole.
        e.texture->setKeepPixels(false);
    }
}

eng::Ref<eng::Texture> GalleryThumbnails::texture(int i) const {
    return i >= 0 && i < size() ? entries_[static_cast<std::size_t>(i)].texture : nullptr;
}

GalleryThumbnails::State GalleryThumbnails::state(int i) const {
    return i >= 0 && i < size() ? entries_[static_cast<std::size_t>(i)].state : State::Failed;
}

eng::Vec2 GalleryThumbnails::pictureSize(int i) const {
    // The placeholder's own 2 by 2 size is not given out as a picture size.
    if (state(i) != State::Ready)
        return {};
    const eng::Texture& t = *entries_[static_cast<std::size_t>(i)].texture;
    return {static_cast<float>(t.width()), static_cast<float>(t.height())};
}

int GalleryThumbnails::denominator(int i) const {
    return state(i) == State::Ready ? entries_[static_cast<std::size_t>(i)].denominator : 0;
}

bool GalleryThumbnails::want(int i, int pixelsWide) {
    if (i < 0 || i >= size())
        return false;
    Entry& e = entries_[static_cast<std::size_t>(i)];
    // A forgotten or failed photograph gets no further job until assign builds new entries.
    if (e.forgotten || e.state == State::Failed)
        return false;
    // Stamp and width are renewed even while a job runs, but that job keeps the width it was
    // submitted with.
    e.lastWanted = ++tick_;
    e.wantedPixels = std::max(1, pixelsWide);
    if (e.state == State::Loading)
        return false;
    if (e.state == State::Ready) {
        // A picture decoded smaller than the frame now needs is decoded again, larger.
        const int full = static_cast<int>(e.texture->width()) * e.denominator;
        // For example, a picture 2048 wide decoded at 8 has a texture 256 wide, so full is 2048. A
        // request for 500 pixels chooses 4 (512 wide), which is less than 8, so a larger decode is
        // due.
        if (chooseDenominator(full, e.wantedPixels) >= e.denominator)
            return true;
    }
    // With no slot free, a ready picture that is too small stays in use, and a later call can ask
    // again.
    if (jobs_ >= kMaxJobs)
        return e.state == State::Ready;
    const std::filesystem::path file = e.file;
    const int pixels = e.wantedPixels;
    e.job = eng::WorkerPool::shared().submit([file, pixels] { return decodeFile(file, pixels); });
    // A ready entry stays Ready during its larger decode, so the present picture remains visible
    // and usable.
    if (e.state != State::Ready)
        e.state = State::Loading;
    ++jobs_;
    return e.state == State::Ready;
}

std::vector<int> GalleryThumbnails::poll() {
    std::vector<int> became;
    for (int i = 0; i < size(); ++i) {
        Entry& e = entries_[static_cast<std::size_t>(i)];
        // A future is no longer valid after get(), so a result is taken once. The zero wait only
        // asks whether the job is done and does not hold up the frame.
        if (!e.job.valid() || e.job.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            continue;
        --jobs_;
        takeIn(i, e.job.get(), became);
    }
    // Keep the bound: the pictures wanted longest ago go first.
    std::vector<Entry*> ready;
    for (Entry& e : entries_)
        if (e.state == State::Ready)
            ready.push_back(&e);
    if (ready.size() > capacity_) {
        std::sort(ready.begin(), ready.end(),
                  [](const Entry* a, const Entry* b) { return a->lastWanted < b->lastWanted; });
        // With a capacity of 48 and 50 ready pictures k takes 0 and 1, so the two with the oldest
        // stamps go. Adding to k avoids an unsigned subtraction.
        for (std::size_t k = 0; k + capacity_ < ready.size(); ++k)
            dropPicture(*ready[k]);
    }
    return became;
}

void GalleryThumbnails::takeIn(int i, Decoded d, std::vector<int>& became) {
    Entry& e = entries_[static_cast<std::size_t>(i)];
    // The photograph was forgotten while its job ran, so the result is discarded.
    if (e.forgotten)
        return;
    if (!d.image) {
        eng::logWarning("GetPhoto_AutoSave: the photograph \"" + e.name + "\" shows an empty frame: " + d.error);
        // A failed larger decode can find an older picture here, which goes too. dropPicture sets
        // the state to Placeholder, so Failed must be set after it.
        dropPicture(e);
        e.state = State::Failed;
        return;
    }
    // The texture is filled in place, so references already handed out by texture() show the new
    // picture.
    eng::loadImageInto(*e.texture, *d.image);
    e.denominator = d.denominator;
    e.state = State::Ready;
    became.push_back(i);
}

void GalleryThumbnails::dropPicture(Entry& e) {
    // Only a ready entry's texture holds a picture; the others already show the placeholder and
    // need no upload.
    if (e.state == State::Ready)
        eng::loadImageInto(*e.texture, thumbnailPlaceholder());
    e.state = State::Placeholder;
    e.denominator = 0;
}

void GalleryThumbnails::forget(int i) {
    if (i < 0 || i >= size())
        return;
    Entry& e = entries_[static_cast<std::size_t>(i)];
    dropPicture(e);
    e.forgotten = true;
}

// Blocks until the results are in. The capacity is not applied here, so surplus pictures stay
// until the next poll.
void GalleryThumbnails::finishJobs() {
    std::vector<int> became;
    for (int i = 0; i < size(); ++i) {
        Entry& e = entries_[static_cast<std::size_t>(i)];
        if (!e.job.valid())
            continue;
        e.job.wait();
        --jobs_;
        takeIn(i, e.job.get(), became);
    }
}

std::size_t GalleryThumbnails::readyCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.state == State::Ready; }));
}

GalleryThumbnails::Decoded GalleryThumbnails::decodeFile(const std::filesystem::path& file, int pixelsWide) {
    Decoded out;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out.error = "cannot open the file";
        return out;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(1 << 18);
    char buffer[1 << 16];
    // The size is tested before each 64 KiB read, so an oversized file is given up at most one
    // buffer past the limit. The last, short read ends the loop, but gcount still gives its bytes.
    while (in && bytes.size() <= kMaxFileBytes) {
        in.read(buffer, sizeof buffer);
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    }
    if (bytes.empty()) {
        out.error = "the file is empty";
        return out;
    }
    if (bytes.size() > kMaxFileBytes) {
        out.error = "the file is too large";
        return out;
    }
    // The header's width is needed before decoding, because the shrink factor is chosen from it.
    const std::optional<eng::Vec2> size = jpegSize(bytes);
    if (!size) {
        out.error = "not a JPEG picture";
        return out;
    }
    if (!hasJpegEnd(bytes)) {
        out.error = "the picture is cut short";
        return out;
    }
    out.denominator = chooseDenominator(static_cast<int>(size->x), pixelsWide);
    out.image = eng::decodeJpeg(bytes, out.denominator);
    if (!out.image)
        out.error = "the picture is damaged or cut short";
    return out;
}

// Walks from segment to segment up to the first frame header without decoding. At each turn at
// stands on the 0xFF that begins a marker; anything else there means the data is not usable.
std::optional<eng::Vec2> GalleryThumbnails::jpegSize(std::span<const std::uint8_t> data) {
    if (data.size() < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= data.size()) {
        if (data[at] != 0xFF)
            return std::nullopt;
        const std::uint8_t marker = data[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // These markers stand alone. Reading a length after them would take the next marker's
        // bytes for a number.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        // The length is big-endian and counts its own two bytes, hence the minimum of 2. The
        // marker's two bytes come on top: a segment at 2 with length 16 leads to 20.
        const std::size_t length = (std::size_t{data[at + 2]} << 8) | data[at + 3];
        if (length < 2)
            return std::nullopt;
        // Frame headers: SOF0 ... SOF15 except DHT (C4), JPG (C8) and DAC (CC).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Height comes before width, and the last byte read is at + 8, so nine bytes are
            // needed.
            if (at + 9 > data.size())
                return std::nullopt;
            const int h = (data[at + 5] << 8) | data[at + 6];
            const int w = (data[at + 7] << 8) | data[at + 8];
            if (w <= 0 || h <= 0)
                return std::nullopt;
            return eng::Vec2{static_cast<float>(w), static_cast<float>(h)};
        }
        if (marker == 0xDA || marker == 0xD9) // scan or end before any frame header
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

int GalleryThumbnails::chooseDenominator(int imageWidth, int pixelsWide) {
    for (int d : {8, 4, 2}) {
        // Rounds up, so 1001 pixels shrunk by 8 count as 126. For a width of 1000 and 300 wanted
        // pixels, 8 gives 125, 4 gives 250 and 2 gives 500, so 2 is chosen. A picture narrower
        // than the request falls through to 1.
        const int shrunk = (imageWidth + d - 1) / d;
        if (shrunk >= pixelsWide)
            return d;
    }
    return 1;
}
