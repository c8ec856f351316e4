#include "engine/net/HttpClient.h"

#include <utility>

#include "engine/core/Log.h"

namespace eng {

HttpResult failedGet(std::string_view url, HttpResult result, std::string reason) {
    logWarning("HttpClient: GET " + urlForLog(url) + " failed: " + reason);
    result.ok = false;
    result.error = std::move(reason);
    return result;
}

} // namespace eng
