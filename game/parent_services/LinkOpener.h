#pragma once
#include <optional>
#include <string>
#include <string_view>

// Opens the links of the parent screens. Web and mail addresses (http, https, mailto) go to the
// platform's link opener as they are; an address "page:<name>" names a page shipped with the game
// ("pages/<name>.html" under the asset folders), which explains offline what the link would show and
// is opened as a file address. Anything else is refused with a log line that leaves out the query.
class LinkOpener {
  public:
    /// Scheme of the shipped pages.
    static constexpr std::string_view kPageScheme = "page:";

    /// Opens the address; false (logged) when it is refused or the opener could not start.
    static bool open(std::string_view url);
    /// The file address of a shipped page ("page:<name>"), or nothing when the name is not a plain
    /// page name or no such page is shipped.
    static std::optional<std::string> shippedPage(std::string_view url);
};
