#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/Url.h"

// A small blocking HTTP(S) client. The desktop backend uses libcurl; a browser build supplies
// its own implementation of HttpClient::create.

namespace eng {

/// Outcome of one request.
struct HttpResult {
    bool ok = false;   ///< true when a response with a 2xx status arrived in full
    int status = 0;    ///< the HTTP status of the last response, 0 when none arrived
    std::string body;  ///< the response body as sent (UTF-8 text for the services this game talks to)
    std::string error; ///< why the request failed; empty when ok
};

/// Settings fixed when a client is made.
struct HttpClientOptions {
    std::chrono::milliseconds timeout{20000};        ///< limit for the whole request, redirects included
    std::chrono::milliseconds connectTimeout{10000}; ///< limit for connecting and the TLS handshake
    std::string extraCaFile;                        ///< PEM file whose certificates are trusted besides the system ones
    bool followRedirects = true;                    ///< follow up to maxRedirects redirections
    int maxRedirects = 5;                           ///< redirections followed before giving up
    std::size_t maxBodyBytes = 16u * 1024u * 1024u; ///< larger bodies fail the request instead of filling memory
};

/// Fetches documents over HTTP and HTTPS. Server certificates and host names are always checked.
class HttpClient {
  public:
    /// Makes the platform's client with the given settings.
    static std::unique_ptr<HttpClient> create(HttpClientOptions options = {});

    /// Releases the client.
    virtual ~HttpClient() = default;

    /// Sends a GET request and waits for the whole answer. Failures come back in the result and
    /// write one warning line that names the address without its query (queries can hold secrets).
    virtual HttpResult get(const std::string& url) = 0;
};

/// A failed GET as every client reports it: `result` marked failed with `reason`, and one warning
/// line that names the address without its query or credentials.
HttpResult failedGet(std::string_view url, HttpResult result, std::string reason);

} // namespace eng
