/*
 * Runs the spreadsheet reader against a local HTTPS server that gives a prepared answer and
 * records the request lines it receives. After a request the checks look at the reader's public
 * state, the recorded requests and the captured log. A good answer replaces the rows, while a
 * failed one sets an error status and keeps the earlier rows. SetUp points the settings at the
 * test's own data folder before a reader is built, because the reader's constructor takes its
 * address and password from them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "SheetTestServer.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/parent_services/GoogleSpreadsheetConnector.h"

namespace {

// The &, the space and the = would break the query if sent raw, so a lost escape shows up in the
// recorded request.
constexpr const char* kSheetPassword = "p&ss word=1";
constexpr const char* kSheetRows = R"([{"name":"Sporty","colour":"red"},{"name":"Girly","colour":"pink"}])";

// Every test has its own folder: CTest runs them side by side, each with its own server.
std::filesystem::path sheetTestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::path(MS_BINARY_DIR) / "test-output" / "sheet_reader" / info->name();
}

class SheetReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        ASSERT_TRUE(server.ready());
        eng::Files::setDataFolder(sheetTestFolder() / "data");
        eng::Settings::reload();
    }
    void TearDown() override {
        eng::Settings::reload();
        eng::Files::setDataFolder({});
        eng::setLogToStderr(true);
    }
    // A reader that trusts the server's certificate and gives up quickly.
    GoogleSpreadsheetConnector trustingReader() const {
        eng::HttpClientOptions o;
        // The same path the fixture gives to `server`, so this reader accepts that server's
        // certificate.
        o.extraCaFile = (sheetTestFolder() / "server.pem").string();
        o.timeout = std::chrono::milliseconds(1500);
        o.connectTimeout = std::chrono::milliseconds(1000);
        GoogleSpreadsheetConnector reader(o);
        reader.webServiceUrl = server.address();
        reader.password = kSheetPassword;
        return reader;
    }
    // Nothing the reader logged names the password or the query.
    void expectNoSecretsLogged() const {
        // Looks for the password raw and escaped, the query's first key and the sheet name; the
        // last check has meaning for tests that ask for "Ponies 2".
        for (const eng::LogEntry& e : log.entries()) {
            EXPECT_EQ(e.text.find("p&ss"), std::string::npos) << e.text;
            EXPECT_EQ(e.text.find("p%26ss"), std::string::npos) << e.text;
            EXPECT_EQ(e.text.find("ssid="), std::string::npos) << e.text;
            EXPECT_EQ(e.text.find("Ponies 2"), std::string::npos) << e.text;
        }
    }

    SheetTestServer server{sheetTestFolder() / "server.pem"};
    eng::LogCapture log;
};

TEST_F(SheetReaderTest, GoodRowsAreParsedAndTheQueryIsEncoded) {
    server.answer(kSheetRows);
    GoogleSpreadsheetConnector reader = trustingReader();
    // The slash and question mark must become %2F and %3F, and ä its two UTF-8 bytes %C3%A4; the
    // space is sent as %20.
    const nlohmann::json rows = reader.GetSpreadsheetDataAsJson("Ponies 2", "sheet/ä?");
    ASSERT_TRUE(rows.is_array());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]["colour"], "pink");
    EXPECT_EQ(reader.ssObjects, rows);
    EXPECT_EQ(reader.response, kSheetRows);
    EXPECT_EQ(reader.currentStatus, "Data Successfully Retrieved!");
    EXPECT_FALSE(reader.updating);
    EXPECT_EQ(reader.worksheetName, "Ponies 2");
    EXPECT_EQ(reader.spreadsheetId, "sheet/ä?");

    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0],
              "GET /exec?ssid=sheet%2F%C3%A4%3F&sheet=Ponies%202&pass=p%26ss%20word%3D1&action=GetData HTTP/1.1");
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "Retrieving data for url=" + server.address()));
    expectNoSecretsLogged();
}

TEST_F(SheetReaderTest, AWrongPasswordOrBadJsonKeepsTheEarlierRows) {
    server.answer(kSheetRows);
    GoogleSpreadsheetConnector reader = trustingReader();
    reader.GetSpreadsheetData("Ponies 2", "abc");
    ASSERT_EQ(reader.ssObjects.size(), 2u);

    struct Case {
        const char* body;
        const char* status;
    };
    // The first body is valid JSON, a lone string, and is reported as a connection error without
    // its quotes. The same words without quotes are no JSON, the second body is cut off, and the
    // third parses but is an object instead of an array of rows.
    const Case cases[] = {
        {"\"Incorrect Password.\"", "Connection error: Incorrect Password."},
        {"[{\"name\": \"Spor", "Data error: could not parse retrieved data as json."},
        {"{\"name\": \"Sporty\"}", "Data error: could not parse retrieved data as json."},
        {"Incorrect Password.", "Data error: could not parse retrieved data as json."},
    };
    for (const Case& c : cases) {
        server.answer(c.body);
        // Without this an earlier round's message could satisfy the log check, as three cases
        // share one status.
        log.clear();
        // The raw body is returned even when it is refused; `ssObjects` still holds the two rows
        // of the first request.
        EXPECT_EQ(reader.GetSpreadsheetData("Ponies 2", "abc"), c.body);
        EXPECT_EQ(reader.currentStatus, c.status) << c.body;
        EXPECT_TRUE(log.contains(eng::LogLevel::Error, c.status)) << c.body;
        EXPECT_EQ(reader.ssObjects.size(), 2u) << c.body;
        EXPECT_FALSE(reader.updating);
        expectNoSecretsLogged();
    }
}

TEST_F(SheetReaderTest, AnUntrustedCertificateIsRefused) {
    server.answer(kSheetRows);
    GoogleSpreadsheetConnector reader; // the system's trust store only
    reader.webServiceUrl = server.address();
    reader.password = kSheetPassword;
    // A marker row, to show that a failed connection leaves the earlier rows in place.
    reader.ssObjects = nlohmann::json::array({1});
    reader.GetSpreadsheetData("Ponies 2", "abc");
    EXPECT_TRUE(server.requests().empty()) << "no request may pass an unchecked handshake";
    // rfind with position 0 tests for a prefix; the rest of the text depends on the connection
    // error.
    EXPECT_EQ(reader.currentStatus.rfind("Connection error: ", 0), 0u) << reader.currentStatus;
    EXPECT_EQ(reader.response, "");
    EXPECT_EQ(reader.ssObjects, nlohmann::json::array({1}));
    EXPECT_FALSE(reader.updating);
    expectNoSecretsLogged();
}

TEST_F(SheetReaderTest, AServerThatNeverAnswersTimesOut) {
    server.stall(true);
    eng::HttpClientOptions o;
    o.extraCaFile = (sheetTestFolder() / "server.pem").string();
    o.timeout = std::chrono::milliseconds(300);
    GoogleSpreadsheetConnector reader(o);
    reader.webServiceUrl = server.address();
    reader.password = kSheetPassword;
    const auto started = std::chrono::steady_clock::now();
    reader.GetSpreadsheetData("Ponies 2", "abc");
    // Ten times the 300 ms limit, which leaves room for a slow machine yet still catches a reader
    // that waits far too long.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    EXPECT_EQ(reader.currentStatus.rfind("Connection error: ", 0), 0u) << reader.currentStatus;
    EXPECT_FALSE(reader.updating);
    expectNoSecretsLogged();
}

TEST_F(SheetReaderTest, AddressAndPasswordComeFromTheStoredSettings) {
    eng::Settings::setString(GoogleSpreadsheetConnector::kUrlSetting, server.address());
    eng::Settings::setString(GoogleSpreadsheetConnector::kPasswordSetting, kSheetPassword);
    GoogleSpreadsheetConnector reader;
    EXPECT_EQ(reader.webServiceUrl, server.address());
    EXPECT_EQ(reader.password, kSheetPassword);

    // With nothing stored the address is empty, and Connect() refuses it with the same status as a
    // non-https one.
    eng::Settings::deleteAll();
    GoogleSpreadsheetConnector unset;
    EXPECT_EQ(unset.webServiceUrl, "");
    unset.Connect();
    EXPECT_EQ(unset.currentStatus, "Connection error: the sheet service address is not an https:// address.");
}

TEST_F(SheetReaderTest, OnlyHttpsAddressesAreAsked) {
    server.answer(kSheetRows);
    GoogleSpreadsheetConnector reader = trustingReader();
    for (std::string url : {"http://127.0.0.1:1/exec", "file:///etc/passwd", "https://", "ftp://example.org"}) {
        reader.webServiceUrl = url;
        reader.Connect();
        EXPECT_EQ(reader.currentStatus, "Connection error: the sheet service address is not an https:// address.")
            << url;
        EXPECT_FALSE(reader.updating);
    }
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
