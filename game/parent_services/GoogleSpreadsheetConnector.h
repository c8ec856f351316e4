#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"

// Reads the rows of one worksheet of an online sheet through its web service: one HTTPS GET with the
// sheet id, worksheet name and password in the query, answered by a JSON array of row objects or by
// the JSON string "Incorrect Password.". The service address and password are stored settings, never
// part of the program, and neither the password nor the query is ever written to the log. Reads block
// the caller.
class GoogleSpreadsheetConnector {
  public:
    /// Stored-setting key of the service address (an https:// address).
    static constexpr std::string_view kUrlSetting = "SheetService_url";
    /// Stored-setting key of the service password.
    static constexpr std::string_view kPasswordSetting = "SheetService_password";

    /// A reader configured from the stored settings, with the platform's HTTPS client.
    GoogleSpreadsheetConnector();
    /// A reader with the given HTTPS client settings (certificates are checked whatever they say).
    explicit GoogleSpreadsheetConnector(eng::HttpClientOptions options);

    void Connect();
    std::string GetSpreadsheetData(std::string_view worksheetName, std::string_view spreadsheetId);
    nlohmann::json GetSpreadsheetDataAsJson(std::string_view worksheetName, std::string_view spreadsheetId);

    std::string webServiceUrl;
    std::string spreadsheetId;
    std::string worksheetName;
    std::string password;
    std::string currentStatus;
    nlohmann::json ssObjects = nlohmann::json::array();
    bool updating = false;
    std::string response;

  private:
    void Read();
    std::string requestAddress() const;

    std::unique_ptr<eng::HttpClient> client_;
};
