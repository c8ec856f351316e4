// HttpClient on libcurl's easy interface.

#include "engine/backends/dynlib/SharedLibrary.h"
#include "engine/net/HttpClient.h"

// Plain declarations: the type-checking macros would hide the calls through the function table.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#undef CURL_DISABLE_TYPECHECK

#include <memory>
#include <string>
#include <utility>

namespace eng {
namespace {
// libcurl is opened on the first request, not when the game starts: with what it pulls in (TLS,
// Kerberos, LDAP, ...) it is a few dozen shared libraries the first frame does not need. Every
// libcurl function the client calls goes through this table.
struct CurlApi {
    decltype(&::curl_easy_cleanup) curl_easy_cleanup = nullptr;
    decltype(&::curl_easy_getinfo) curl_easy_getinfo = nullptr;
    decltype(&::curl_easy_init) curl_easy_init = nullptr;
    decltype(&::curl_easy_perform) curl_easy_perform = nullptr;
    decltype(&::curl_easy_setopt) curl_easy_setopt = nullptr;
    decltype(&::curl_easy_strerror) curl_easy_strerror = nullptr;
    decltype(&::curl_global_cleanup) curl_global_cleanup = nullptr;
    decltype(&::curl_global_init) curl_global_init = nullptr;
};

// The table, filled on the first call; null, with the reason in `why`, when the library or a function
// is missing (the same answer on every later call).
const CurlApi* loadCurl(std::string& why) {
    static SharedLibrary lib;
    static CurlApi api;
    static std::string failure;
    static const bool loaded = [] {
        // The soname of libcurl 7 and 8; Debian's GnuTLS build has its own name.
        lib = SharedLibrary::open({"libcurl.so.4", "libcurl-gnutls.so.4"}, failure);
        if (!lib)
            return false;
        lib.keepLoaded(); // to the end of the run: the clean-up at exit may come after these statics go
        auto need = [](auto& fn, const char* symbol) {
            if (!lib.bind(fn, symbol) && failure.empty())
                failure = lib.name() + " has no function " + symbol;
        };
        need(api.curl_easy_cleanup, "curl_easy_cleanup");
        need(api.curl_easy_getinfo, "curl_easy_getinfo");
        need(api.curl_easy_init, "curl_easy_init");
        need(api.curl_easy_perform, "curl_easy_perform");
        need(api.curl_easy_setopt, "curl_easy_setopt");
        need(api.curl_easy_strerror, "curl_easy_strerror");
        need(api.curl_global_cleanup, "curl_global_cleanup");
        need(api.curl_global_init, "curl_global_init");
        return failure.empty();
    }();
    why = failure;
    return loaded ? &api : nullptr;
}

// The table once it has loaded: curlReady() is true only after loadCurl() found it.
const CurlApi& curlApi() {
    std::string unused;
    return *loadCurl(unused);
}

// curl_global_init is not safe to race with other threads, so it runs once, before the first
// client exists, and its counterpart runs at exit.
struct CurlGlobal {
    CURLcode status;
    CurlGlobal() : status(curlApi().curl_global_init(CURL_GLOBAL_DEFAULT)) {}
    ~CurlGlobal() {
        if (status == CURLE_OK)
            curlApi().curl_global_cleanup();
    }
};

bool curlReady(std::string& why) {
    if (!loadCurl(why))
        return false;
    static CurlGlobal global;
    if (global.status != CURLE_OK)
        why = "libcurl failed to initialise";
    return global.status == CURLE_OK;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curlApi().curl_easy_cleanup(handle); }
};

struct BodySink {
    std::string* body;
    std::size_t limit;
    bool overflowed = false;
};

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    if (sink->body->size() + bytes > sink->limit) {
        sink->overflowed = true;
        return 0; // a short count makes curl abort the transfer with CURLE_WRITE_ERROR
    }
    sink->body->append(data, bytes);
    return bytes;
}

class CurlHttpClient final : public HttpClient {
  public:
    explicit CurlHttpClient(HttpClientOptions options) : options_(std::move(options)) {}

    HttpResult get(const std::string& url) override {
        HttpResult result;
        if (std::string why; !curlReady(why))
            return failedGet(url, std::move(result), why);
        // A fresh handle per request: this keeps the client free of state shared between calls.
        std::unique_ptr<CURL, CurlDeleter> curl(curlApi().curl_easy_init());
        if (!curl)
            return failedGet(url, std::move(result), "libcurl handle unavailable");
        CURL* h = curl.get();

        char errorBuffer[CURL_ERROR_SIZE] = {};
        BodySink sink{&result.body, options_.maxBodyBytes};
        curlApi().curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
        curlApi().curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curlApi().curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        curlApi().curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curlApi().curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &writeBody);
        curlApi().curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
        // Without NOSIGNAL, name-resolution timeouts use SIGALRM, which is unsafe with threads.
        curlApi().curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curlApi().curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
        curlApi().curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
        curlApi().curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, ""); // every encoding this libcurl can decode
        curlApi().curl_easy_setopt(h, CURLOPT_USERAGENT, "ManeStreet/0.1");
        // Certificate and host-name checks are never switched off, whatever the options say.
        curlApi().curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curlApi().curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options_.extraCaFile.empty()) {
            // The file replaces libcurl's CA bundle while its CA directory (the system store on
            // Debian) stays in use, so the system roots remain trusted next to the extra ones.
            curlApi().curl_easy_setopt(h, CURLOPT_CAINFO, options_.extraCaFile.c_str());
        }
        if (options_.followRedirects) {
            curlApi().curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
            curlApi().curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
            curlApi().curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        }

        const CURLcode code = curlApi().curl_easy_perform(h);
        long status = 0;
        curlApi().curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        if (code != CURLE_OK) {
            result.body.clear();
            std::string reason = sink.overflowed
                                     ? "response body larger than " + std::to_string(options_.maxBodyBytes) + " bytes"
                                 : errorBuffer[0] ? std::string(errorBuffer)
                                                  : std::string(curlApi().curl_easy_strerror(code));
            return failedGet(url, std::move(result), reason);
        }
        if (status < 200 || status > 299) {
            return failedGet(url, std::move(result), "HTTP status " + std::to_string(status));
        }
        result.ok = true;
        return result;
    }

  private:
    HttpClientOptions options_;
};

} // namespace

std::unique_ptr<HttpClient> HttpClient::create(HttpClientOptions options) {
    return std::make_unique<CurlHttpClient>(std::move(options));
}

} // namespace eng
