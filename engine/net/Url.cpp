#include "engine/net/Url.h"

#include <algorithm>

namespace eng {

std::string urlEncode(std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 0x0F]);
        }
    }
    return out;
}

std::string urlForLog(std::string_view url) {
    std::string_view kept = url.substr(0, url.find_first_of("?#"));
    // Credentials in the authority ("https://user:secret@host/") are left out as well. An address
    // without one ("mailto:someone@host") keeps its '@': that is the address, not a password.
    const std::size_t schemeEnd = kept.find("://");
    if (schemeEnd == std::string_view::npos)
        return std::string(kept);
    const std::size_t authorityStart = schemeEnd + 3;
    const std::size_t authorityEnd = std::min(kept.find('/', authorityStart), kept.size());
    const std::size_t at = kept.substr(0, authorityEnd).rfind('@');
    if (at != std::string_view::npos && at >= authorityStart) {
        return std::string(kept.substr(0, authorityStart)) + std::string(kept.substr(at + 1));
    }
    return std::string(kept);
}

} // namespace eng
