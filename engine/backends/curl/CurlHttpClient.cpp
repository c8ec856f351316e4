// HttpClient on libcurl's easy interface.

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <string>
#include <utility>

namespace eng {
namespace {

// curl_global_init is not safe to race with other threads, so it runs once, before the first
// client exists, and its counterpart runs at exit.
struct CurlGlobal {
    CURLcode status;
    CurlGlobal() : status(curl_global_init(CURL_GLOBAL_DEFAULT)) {}
    ~CurlGlobal() {
        if (status == CURLE_OK)
            curl_global_cleanup();
    }
};

bool curlReady() {
    static CurlGlobal global;
    return global.status == CURLE_OK;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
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
        if (!curlReady())
            return fail(url, std::move(result), "libcurl failed to initialise");
        // A fresh handle per request: this keeps the client free of state shared between calls.
        std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
        if (!curl)
            return fail(url, std::move(result), "libcurl handle unavailable");
        CURL* h = curl.get();

        char errorBuffer[CURL_ERROR_SIZE] = {};
        BodySink sink{&result.body, options_.maxBodyBytes};
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &writeBody);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
        // Without NOSIGNAL, name-resolution timeouts use SIGALRM, which is unsafe with threads.
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
        curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, ""); // every encoding this libcurl can decode
        curl_easy_setopt(h, CURLOPT_USERAGENT, "ManeStreet/0.1");
        // Certificate and host-name checks are never switched off, whatever the options say.
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options_.extraCaFile.empty()) {
            // The file replaces libcurl's CA bundle while its CA directory (the system store on
            // Debian) stays in use, so the system roots remain trusted next to the extra ones.
            curl_easy_setopt(h, CURLOPT_CAINFO, options_.extraCaFile.c_str());
        }
        if (options_.followRedirects) {
            curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
            curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        }

        const CURLcode code = curl_easy_perform(h);
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        if (code != CURLE_OK) {
            result.body.clear();
            std::string reason = sink.overflowed
                                     ? "response body larger than " + std::to_string(options_.maxBodyBytes) + " bytes"
                                 : errorBuffer[0] ? std::string(errorBuffer)
                                                  : std::string(curl_easy_strerror(code));
            return fail(url, std::move(result), reason);
        }
        if (status < 200 || status > 299) {
            return fail(url, std::move(result), "HTTP status " + std::to_string(status));
        }
        result.ok = true;
        return result;
    }

  private:
    static HttpResult fail(const std::string& url, HttpResult result, std::string reason) {
        logWarning("HttpClient: GET " + urlForLog(url) + " failed: " + reason);
        result.ok = false;
        result.error = std::move(reason);
        return result;
    }

    HttpClientOptions options_;
};

} // namespace

std::unique_ptr<HttpClient> HttpClient::create(HttpClientOptions options) {
    return std::make_unique<CurlHttpClient>(std::move(options));
}

} // namespace eng
