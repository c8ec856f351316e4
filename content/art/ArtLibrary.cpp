/*
 * Maps picture names to texture files through a manifest and hands out their textures.
 * registerArt() has to run first: it finds the art folder, picks 1x or 2x for each picture by how
 * large the screen shows it, and registers a loader; the lookups read the state it fills.
 * artTexture() checks that the file exists and starts like a PNG, then returns a texture whose
 * pixels are decoded only when needed. A bad or unknown picture is logged once and gives null
 * until registerArt() starts over.
 */
#include "content/art/ArtLibrary.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/play/PlayLayout.h"
#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Resources.h"

namespace ms::content {

namespace {

namespace fs = std::filesystem;

constexpr const char* kManifest = "manifest.json";
constexpr float kPixelsPerUnit1x = 24.0f;
constexpr std::string_view kHairFolder = "hair/";
constexpr std::string_view kIconFolder = "icons/";
// 1x is chosen while the screen shows at most this many pixels per 1x pixel: the art is flat colour
// with soft outlines, which bilinear filtering enlarges this far without visible blur.
constexpr float kMaxUpscale = 1.75f;

struct Picture {
    fs::path file1x, file2x;
    fs::path chosen;  // the file registered, at the chosen density
    // Stays in 1x pixels whichever file is chosen, so world sizes do not change with the density.
    eng::Vec2 size1x; // pixels
};

struct ArtState {
    fs::path root;
    // This set only silences repeated warnings, while a name in failed is not tried again at all.
    std::set<std::string, std::less<>> unknownLogged;
    std::set<std::string, std::less<>> failed;
    std::map<std::string, Picture, std::less<>> pictures;
    std::map<std::string, fs::path, std::less<>> rigs;
};

ArtState& state() {
    static ArtState s;
    return s;
}

bool hasManifest(const fs::path& dir) {
    std::error_code ec;
    // An empty dir would otherwise find a manifest in the working directory. The error_code
    // overload turns file system errors into false instead of an exception.
    return !dir.empty() && fs::is_regular_file(dir / kManifest, ec);
}

// A folder given loosely (the textures folder itself, the assets folder or a build folder).
fs::path manifestFolderUnder(const fs::path& dir) {
    for (const fs::path& p : {dir, dir / "textures", dir / "assets" / "textures"})
        if (hasManifest(p))
            return p;
    return {};
}

fs::path executableFolder() {
    std::error_code ec;
    // This link exists on Linux; where it cannot be read, the folder is empty and findArtRoot()
    // skips it.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : exe.parent_path();
}

Picture readPicture(const nlohmann::json& entry) {
    Picture p;
    // An absent density, or one that is not an object, leaves its path empty, which registerArt()
    // takes as a cue to use the other one.
    auto density = [&](const char* key, fs::path& file) {
        auto it = entry.find(key);
        if (it == entry.end() || !it->is_object())
            return;
        file = it->value("file", std::string{});
        if (std::string(key) == "1x")
            p.size1x = {it->value("width", 0.0f), it->value("height", 0.0f)};
    };
    density("1x", p.file1x);
    density("2x", p.file2x);
    return p;
}

// Runs on a worker thread: reads and decodes one picture file.
std::optional<eng::Image> decodeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        eng::logWarning("Art: cannot open " + file.string());
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return eng::decodeImage(bytes);
}

// The picture decodes when it is first drawn or read; a file that then proves unreadable leaves an
// empty texture and a log line from the decoder.
eng::Ref<eng::Texture> pendingTexture(const fs::path& file, const std::string& path, eng::TextureWrap wrap) {
    auto t = eng::Ref<eng::Texture>::make();
    t->setName(path);
    t->setWrapMode(wrap);
    t->setFilterMode(eng::FilterMode::Bilinear);
    t->setKeepPixels(false);
    // The source runs later and on another thread, so it captures its own copy of the path.
    t->setPixelSource([file] { return decodeFile(file); });
    return t;
}

bool startsLikePng(const fs::path& file) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(file, std::ios::binary);
    char head[8] = {};
    if (!in.read(head, sizeof head))
        return false;
    for (int i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(head[i]) != kSignature[i])
            return false;
    return true;
}

void registerLoader(const std::string& path, const fs::path& file) {
    // Hair pictures can tile; clamping keeps the edges of the others from blending with their
    // opposite side.
    const eng::TextureWrap wrap = path.starts_with(kHairFolder) ? eng::TextureWrap::Repeat : eng::TextureWrap::Clamp;
    // A picture that failed once is not tried (nor logged) again.
    eng::Resources::addLoader<eng::Texture>(
        path, [file, path, wrap]() -> eng::Ref<eng::Texture> { return pendingTexture(file, path, wrap); });
}

// 0 unless MS_ART_SCALE asks for one density.
int envScale() {
    const char* v = std::getenv("MS_ART_SCALE");
    if (!v)
        return 0;
    const std::string_view s(v);
    // Other values, such as "2x", count as unset.
    return s == "1" ? 1 : s == "2" ? 2 : 0;
}

// Pixels per world unit of the play view on the current screen.
float screenPixelsPerUnit() {
    const float h = static_cast<float>(eng::Screen::height());
    const float halfHeight = layout::fitScreen().halfHeight;
    // halfHeight is half the view, so 1080 pixels at a half height of 10 give 54 pixels per unit.
    // Without a usable size the fallback is 48, which selects 2x for pictures shown at their own
    // size.
    return h > 0 && halfHeight > 0 ? h / (2.0f * halfHeight) : 2.0f * kPixelsPerUnit1x;
}

// The widest a picture is shown, in world units: toolbar icons at the icon size, everything else
// at its own size (1x pixels / 24).
float shownWidth(std::string_view path, const Picture& p) {
    if (path.starts_with(kIconFolder))
        return layout::kIconSize;
    return p.size1x.x / kPixelsPerUnit1x;
}

} // namespace

int chooseDensity(float pixels1x, float shownWidth, float screenPixelsPerUnit) {
    if (pixels1x <= 0 || shownWidth <= 0)
        return 2;
    // A picture 24 pixels wide and shown 1 unit wide has a limit of 42 screen pixels per unit: 40
    // takes 1x, 54 takes 2x. Shown at half a unit, the same picture has a limit of 84.
    return screenPixelsPerUnit <= kMaxUpscale * (pixels1x / shownWidth) ? 1 : 2;
}

fs::path findArtRoot(const fs::path& hint) {
    // A given hint is final: without a manifest under it the search ends with an empty path.
    // MS_ASSET_DIR, by contrast, falls through to the next place when it leads nowhere.
    if (!hint.empty())
        return manifestFolderUnder(hint);
    if (const char* env = std::getenv("MS_ASSET_DIR"))
        if (fs::path p = manifestFolderUnder(env); !p.empty())
            return p;
    for (const fs::path& r : eng::Resources::assetRoots())
        if (fs::path p = manifestFolderUnder(r); !p.empty())
            return p;
    if (fs::path exe = executableFolder(); !exe.empty())
        for (const fs::path& d : {exe / "assets", exe.parent_path() / "assets"})
            if (fs::path p = manifestFolderUnder(d); !p.empty())
                return p;
#ifdef MS_CONTENT_ASSETS_DIR
    if (fs::path p = manifestFolderUnder(fs::path(MS_CONTENT_ASSETS_DIR)); !p.empty())
        return p;
#endif
    return {};
}

int registerArt(const ArtOptions& options) {
    ArtState& s = state();
    // Starting from an empty state also forgets old failures, so files repaired since then are
    // tried again.
    s = ArtState{};
    const fs::path root = findArtRoot(options.root);
    if (root.empty()) {
        eng::logWarning(
            "Art: no texture manifest found (build target ms_art, or set MS_ASSET_DIR); pictures stay blank");
        return 0;
    }
    nlohmann::json manifest;
    try {
        std::ifstream in(root / kManifest);
        manifest = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        eng::logError("Art: cannot read " + (root / kManifest).string() + ": " + e.what());
        return 0;
    }
    // Set only after the manifest has parsed, because artTexture() takes an empty root as the sign
    // that registration failed.
    s.root = root;
    // MS_ART_SCALE=1 or 2 picks one density without a code change.
    const int fixedScale = options.scale == 1 || options.scale == 2 ? options.scale : envScale();
    // Read once here, so a later change of screen size does not alter the densities already
    // chosen.
    const float screenDensity = screenPixelsPerUnit();
    int count = 0;
    if (auto tex = manifest.find("textures"); tex != manifest.end() && tex->is_object()) {
        for (auto it = tex->begin(); it != tex->end(); ++it) {
            Picture p = readPicture(it.value());
            const int scale =
                fixedScale ? fixedScale : chooseDensity(p.size1x.x, shownWidth(it.key(), p), screenDensity);
            const fs::path& wanted = scale == 1 ? p.file1x : p.file2x;
            const fs::path& chosen = wanted.empty() ? (scale == 1 ? p.file2x : p.file1x) : wanted;
            // Neither density has a file: the entry is not counted, and hasArt() will not know it.
            if (chosen.empty())
                continue;
            p.chosen = root / chosen;
            registerLoader(it.key(), p.chosen);
            s.pictures[it.key()] = p;
            ++count;
        }
    }
    if (auto rigs = manifest.find("rigs"); rigs != manifest.end() && rigs->is_object())
        for (auto it = rigs->begin(); it != rigs->end(); ++it)
            if (it->is_string())
                s.rigs[it.key()] = root / it->get<std::string>();
    return count;
}

const fs::path& artRoot() { return state().root; }

fs::path rigFile(std::string_view pony) {
    const ArtState& s = state();
    auto it = s.rigs.find(pony);
    return it == s.rigs.end() ? fs::path{} : it->second;
}

// True means the manifest lists a file for the picture, not that the file exists.
bool hasArt(std::string_view path) { return state().pictures.contains(path); }

eng::Vec2 artWorldSize(std::string_view path) {
    const ArtState& s = state();
    auto it = s.pictures.find(path);
    // A 1x size of 48 by 24 pixels gives 2 by 1 units.
    return it == s.pictures.end() ? eng::Vec2{} : it->second.size1x * (1.0f / kPixelsPerUnit1x);
}

eng::Ref<eng::Texture> artTexture(std::string_view path) {
    if (path.empty())
        return nullptr;
    ArtState& s = state();
    if (s.root.empty())
        return eng::Resources::load<eng::Texture>(path); // registerArt already said why
    if (s.failed.contains(path))
        return nullptr;
    auto it = s.pictures.find(path);
    if (it == s.pictures.end()) {
        if (s.unknownLogged.emplace(path).second)
            eng::logWarning("Art: no picture \"" + std::string(path) + "\" in the manifest");
        return nullptr;
    }
    const fs::path& file = it->second.chosen;
    std::error_code ec;
    // The loader returns a texture even for a bad file, because decoding is put off, so problems
    // are looked for here. Presence is tested first and decides the message. These tests read the
    // disk again for a picture that has already been loaded.
    const char* problem = !fs::is_regular_file(file, ec) ? "is missing"
                          : !startsLikePng(file)         ? "is not a PNG"
                                                         : nullptr;
    if (problem) {
        eng::logWarning("Art: picture \"" + std::string(path) + "\" " + problem + " (" + file.string() + ")");
        s.failed.emplace(path);
        return nullptr;
    }
    eng::Ref<eng::Texture> t = eng::Resources::load<eng::Texture>(path);
    // A load that gives null is remembered too, so later calls return early.
    if (!t)
        s.failed.emplace(path);
    return t;
}

} // namespace ms::content
