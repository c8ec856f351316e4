#include "game/parent_services/LinkOpener.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Resources.h"

namespace {

constexpr std::string_view kShippedPagesFolder = "pages";
constexpr std::string_view kShippedPageExtension = ".html";

// A page name is letters, digits, '_' and '-': no separators, dots or anything a shell or a file
// address would read specially.
bool isPlainPageName(std::string_view name) {
    if (name.empty())
        return false;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

// File addresses keep every byte that is not plainly safe in a path percent-encoded.
std::string fileAddressOf(const std::filesystem::path& file) {
    std::string out = "file://";
    for (char c : file.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '_' || c == '-' || c == '.';
        if (plain)
            out += c;
        else
            out += eng::urlEncode(std::string_view(&c, 1));
    }
    return out;
}

} // namespace

std::optional<std::string> LinkOpener::shippedPage(std::string_view url) {
    if (!url.starts_with(kPageScheme))
        return std::nullopt;
    const std::string_view name = url.substr(kPageScheme.size());
    if (!isPlainPageName(name))
        return std::nullopt;
    const std::string file = std::string(name) + std::string(kShippedPageExtension);
    for (const std::filesystem::path& root : eng::Resources::assetRoots()) {
        std::error_code ec;
        const std::filesystem::path candidate = root / kShippedPagesFolder / file;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            const std::filesystem::path absolute = std::filesystem::absolute(candidate, ec);
            if (!ec)
                return fileAddressOf(absolute.lexically_normal());
        }
    }
    return std::nullopt;
}

bool LinkOpener::open(std::string_view url) {
    if (url.starts_with(kPageScheme)) {
        const std::optional<std::string> page = shippedPage(url);
        if (!page) {
            eng::logWarning("[LinkOpener] No shipped page for \"" + eng::urlForLog(url) + "\"");
            return false;
        }
        // The page is the game's own file: it goes to the opener directly, since the platform's
        // check lets only web and mail addresses through.
        if (!eng::Platform::services().openURL(*page)) {
            eng::logError("[LinkOpener] Could not open the shipped page \"" + std::string(url) + "\"");
            return false;
        }
        return true;
    }
    return eng::Platform::openURL(url);
}
