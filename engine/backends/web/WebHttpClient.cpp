// The HTTP client of the browser build. A page cannot wait for a request while the game's frame runs,
// and the game's callers expect an answer at once, so this client answers every request with a failure
// (one warning line) until the services move to asynchronous requests.
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace eng {

namespace {

class WebHttpClient : public HttpClient {
  public:
    HttpResult get(const std::string& url) override {
        HttpResult r;
        r.error = "web requests are not available in the browser build";
        logWarning("HttpClient: " + urlForLog(url) + ": " + r.error);
        return r;
    }
};

} // namespace

std::unique_ptr<HttpClient> HttpClient::create(HttpClientOptions) { return std::make_unique<WebHttpClient>(); }

} // namespace eng
