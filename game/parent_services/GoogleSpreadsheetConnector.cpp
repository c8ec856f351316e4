/*
 * Fetches worksheet rows with a blocking GET and keeps the outcome in public fields. The
 * GetSpreadsheetData calls store the sheet names, then Connect guards against re-entry and Read
 * does the request. Read leaves the raw body in response, parsed rows in ssObjects and a readable
 * result in currentStatus, so callers can check the status after a call.
 */
#include "game/parent_services/GoogleSpreadsheetConnector.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "game/parent_services/StoredText.h"

namespace {

// The quotes belong to the value, because it is compared with the raw JSON body before any
// parsing.
constexpr std::string_view kSheetWrongPassword = "\"Incorrect Password.\"";
constexpr std::size_t kSheetLoggedResponseBytes = 200;

bool isSheetServiceHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size())
        return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// A short, single-line excerpt of an answer for the error log.
std::string sheetResponseExcerpt(std::string_view text) {
    std::string out(text.substr(0, kSheetLoggedResponseBytes));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    // The suffix gives the full size: a 5000-byte answer is logged as its first 200 bytes plus
    // "... (5000 bytes)".
    if (text.size() > kSheetLoggedResponseBytes)
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace

GoogleSpreadsheetConnector::GoogleSpreadsheetConnector() : GoogleSpreadsheetConnector(eng::HttpClientOptions{}) {}

GoogleSpreadsheetConnector::GoogleSpreadsheetConnector(eng::HttpClientOptions options)
    : webServiceUrl(parent_settings::readText(kUrlSetting, "")),
      password(parent_settings::readText(kPasswordSetting, "")), client_(eng::HttpClient::create(std::move(options))) {}

void GoogleSpreadsheetConnector::Connect() {
    // A call made while a read is in progress returns at once and leaves the fields as they are.
    if (updating)
        return;
    updating = true;
    Read();
}

std::string GoogleSpreadsheetConnector::GetSpreadsheetData(std::string_view worksheet, std::string_view spreadsheet) {
    worksheetName = worksheet;
    spreadsheetId = spreadsheet;
    Connect();
    return response;
}

nlohmann::json GoogleSpreadsheetConnector::GetSpreadsheetDataAsJson(std::string_view worksheet,
                                                                    std::string_view spreadsheet) {
    GetSpreadsheetData(worksheet, spreadsheet);
    return ssObjects;
}

// An address that already has a '?' is extended with '&', otherwise the query starts with '?'.
// Encoding keeps a '&' or '=' inside a name or the password from splitting the query.
std::string GoogleSpreadsheetConnector::requestAddress() const {
    const char joiner = webServiceUrl.find('?') == std::string::npos ? '?' : '&';
    return webServiceUrl + joiner + "ssid=" + eng::urlEncode(spreadsheetId) +
           "&sheet=" + eng::urlEncode(worksheetName) + "&pass=" + eng::urlEncode(password) + "&action=GetData";
}

void GoogleSpreadsheetConnector::Read() {
    // The log names the service without its query: the query carries the password.
    eng::logInfo("Retrieving data for url=" + eng::urlForLog(webServiceUrl));
    // Tested before the request is built, since the query would otherwise carry the password over
    // an unencrypted connection.
    if (!isSheetServiceHttps(webServiceUrl)) {
        currentStatus = "Connection error: the sheet service address is not an https:// address.";
        eng::logError("[GoogleSpreadsheetConnector] " + currentStatus);
        updating = false;
        return;
    }
    eng::HttpResult answer = client_->get(requestAddress());
    if (!answer.ok) {
        // The client has logged why (without the query); the caller sees it in the status.
        currentStatus = "Connection error: " + answer.error;
        // Emptied so that GetSpreadsheetData does not return the body of an earlier read as this
        // one's.
        response.clear();
        updating = false;
        return;
    }
    response = std::move(answer.body);
    currentStatus = "Connection stablished, parsing data...";
    // Must come before parsing: the message is a valid JSON string but no array, so it would be
    // reported as a data error.
    if (response == kSheetWrongPassword) {
        currentStatus = "Connection error: Incorrect Password.";
        eng::logError(currentStatus);
    } else {
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // array and so takes the error branch.
        nlohmann::json rows = nlohmann::json::parse(response, nullptr, false);
        if (rows.is_array()) {
            ssObjects = std::move(rows);
            currentStatus = "Data Successfully Retrieved!";
        } else {
            currentStatus = "Data error: could not parse retrieved data as json.";
            eng::logError(currentStatus);
            eng::logError("[GoogleSpreadsheetConnector] Response: " + sheetResponseExcerpt(response));
        }
    }
    // Each way out of Read clears the flag; left set, it would make Connect ignore later calls.
    updating = false;
}
