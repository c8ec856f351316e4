// The HTTP client of the browser build: the browser's own request machinery, so HTTPS, certificates and
// host names are the browser's (and the page's cross-origin rules apply). The callers wait for the whole
// answer, and a page's frame cannot wait for a promise, so the request is a synchronous XMLHttpRequest.
// Such a request takes its body only as text: a user-defined character set keeps each byte as one
// character. The page cannot set a time limit on it (the browser's own limits apply) and redirects are
// always followed; bodies over the size limit fail the request as on the desktop.
#include <emscripten/emscripten.h>

#include <string>
#include <utility>

#include "engine/net/HttpClient.h"

namespace eng {

namespace {

// What the page's request came to; the body waits in Module.msWebHttpBody until it is taken.
enum WebHttpOutcome : int { kWebHttpAnswered = 0, kWebHttpNoAnswer = 1, kWebHttpTooLarge = 2, kWebHttpRefused = 3 };

EM_JS(int, msWebHttpSend, (const char* url, double maxBytes, int* status, int* length), {
    Module['msWebHttpBody'] = null;
    HEAP32[status >> 2] = 0;
    HEAP32[length >> 2] = 0;
    var xhr = new XMLHttpRequest();
    try {
        xhr.open('GET', UTF8ToString(url), false);
        xhr.overrideMimeType('text/plain; charset=x-user-defined');
        xhr.send(null);
    } catch (e) {
        // A network failure, a refused address or a cross-origin answer without permission.
        return e && e.name == 'SyntaxError' ? 3 : 1;
    }
    if (!xhr.status)
        return 1;
    HEAP32[status >> 2] = xhr.status;
    var text = xhr.responseText || "";
    if (text.length > maxBytes)
        return 2;
    var body = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++)
        body[i] = text.charCodeAt(i) & 0xff;
    Module['msWebHttpBody'] = body;
    HEAP32[length >> 2] = body.length;
    return 0;
});

EM_JS(void, msWebHttpTake, (char* out, int length), {
    var body = Module['msWebHttpBody'];
    if (body && length > 0)
        HEAPU8.set(body.subarray(0, length), out);
    Module['msWebHttpBody'] = null;
});

class WebHttpClient : public HttpClient {
  public:
    explicit WebHttpClient(HttpClientOptions options) : options_(std::move(options)) {}

    HttpResult get(const std::string& url) override {
        HttpResult result;
        int status = 0;
        int length = 0;
        const int outcome = msWebHttpSend(url.c_str(), static_cast<double>(options_.maxBodyBytes), &status, &length);
        result.status = status;
        switch (outcome) {
        case kWebHttpAnswered:
            break;
        case kWebHttpTooLarge:
            return failedGet(url, std::move(result),
                             "response body larger than " + std::to_string(options_.maxBodyBytes) + " bytes");
        case kWebHttpRefused:
            return failedGet(url, std::move(result), "the browser refuses the address");
        default:
            return failedGet(url, std::move(result), "no answer (network, address or cross-origin permission)");
        }
        result.body.resize(static_cast<std::size_t>(length));
        msWebHttpTake(result.body.data(), length);
        if (status < 200 || status > 299)
            return failedGet(url, std::move(result), "HTTP status " + std::to_string(status));
        result.ok = true;
        return result;
    }

  private:
    HttpClientOptions options_;
};

} // namespace

std::unique_ptr<HttpClient> HttpClient::create(HttpClientOptions options) {
    return std::make_unique<WebHttpClient>(std::move(options));
}

} // namespace eng

// The page's tests fetch Module.httpTestUrl through the game's client; the outcome goes to
// Module.onHttpResult.
EM_JS(int, msWebHttpTestUrl, (char* out, int capacity),
      { return stringToUTF8(String(Module['httpTestUrl'] || ""), out, capacity); });

extern "C" EMSCRIPTEN_KEEPALIVE void msWebTestHttpGet() {
    std::string url(2048, '\0');
    url.resize(static_cast<std::size_t>(msWebHttpTestUrl(url.data(), static_cast<int>(url.size()))));
    const eng::HttpResult r = eng::HttpClient::create()->get(url);
    EM_ASM(
        {
            if (Module['onHttpResult'])
                Module['onHttpResult']({ok : !!$0, status : $1, body : UTF8ToString($2, $3), error : UTF8ToString($4)});
        },
        r.ok, r.status, r.body.c_str(), static_cast<int>(r.body.size()), r.error.c_str());
}
