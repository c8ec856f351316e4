#include "HttpsTestServer.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using eng::HttpClient;
using eng::HttpClientOptions;
using eng::HttpResult;
using eng::LogCapture;

TEST(UrlEncode, KeepsUnreservedCharactersAndEscapesTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"Sheet1", "Sheet1"},
        {"a-b_c.d~e", "a-b_c.d~e"},
        {"two words", "two%20words"},
        {"a+b", "a%2Bb"},
        {"k=v&x=y", "k%3Dv%26x%3Dy"},
        {"/?#%", "%2F%3F%23%25"},
        {"\xC3\xBC", "%C3%BC"},               // a two-byte UTF-8 letter, escaped byte by byte
        {"\xF0\x9F\x90\xB4", "%F0%9F%90%B4"}, // four bytes
        {"\x7F\x01", "%7F%01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::urlEncode(c.in), c.out) << c.in;
}

TEST(UrlForLog, DropsQueryFragmentAndCredentials) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"https://example.org/exec?ssid=1&pass=secret", "https://example.org/exec"},
        {"https://example.org/a#frag", "https://example.org/a"},
        {"https://user:secret@example.org/a?x", "https://example.org/a"},
        {"https://example.org/path@with-at", "https://example.org/path@with-at"},
        {"https://example.org", "https://example.org"},
        {"mailto:parents@example.org?subject=Hi", "mailto:parents@example.org"}, // no authority, nothing hidden
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::urlForLog(c.in), c.out) << c.in;
}

// One server serves the whole suite: making the certificate and starting Python is the slow part.
class HttpsClient : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = std::make_unique<HttpsTestServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override { ASSERT_TRUE(server_->ok()) << server_->error(); }

    static std::unique_ptr<HttpClient> trustingClient(HttpClientOptions options = {}) {
        options.extraCaFile = server_->certificateFile();
        return HttpClient::create(options);
    }

    static std::unique_ptr<HttpsTestServer> server_;
};
std::unique_ptr<HttpsTestServer> HttpsClient::server_;

TEST_F(HttpsClient, DefaultClientRefusesASelfSignedServer) {
    LogCapture log;
    const HttpResult result = HttpClient::create()->get(server_->url("/hello"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.body.empty());
    EXPECT_NE(result.error.find("certificate"), std::string::npos) << result.error;
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
}

TEST_F(HttpsClient, ClientTrustingTheCertificateGetsTheBody) {
    LogCapture log;
    const HttpResult result = trustingClient()->get(server_->url("/hello"));
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, HttpsTestServer::kHelloBody);
    EXPECT_TRUE(result.error.empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(HttpsClient, TrustedCertificateStillHasToNameTheHost) {
    // The certificate names 127.0.0.1 only, so the same server reached as "localhost" is refused.
    const HttpResult result = trustingClient()->get("https://localhost:" + std::to_string(server_->port()) + "/hello");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.error.find("localhost"), std::string::npos) << result.error;
}

TEST_F(HttpsClient, QueryValuesArriveIntactThroughUrlEncode) {
    const std::unique_ptr<HttpClient> client = trustingClient();
    for (const std::string& value : std::initializer_list<std::string>{"plain", "two words", "a+b=c&d", "100%", "/?#",
                                                                       "Gr\xC3\xBC\xC3\x9F"
                                                                       "e \xF0\x9F\x90\xB4",
                                                                       ""}) {
        const HttpResult result = client->get(server_->url("/echo?v=" + eng::urlEncode(value) + "&other=1"));
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.body, value);
    }
}

TEST_F(HttpsClient, RedirectIsFollowedUnlessSwitchedOff) {
    const HttpResult followed = trustingClient()->get(server_->url("/redirect"));
    EXPECT_TRUE(followed.ok) << followed.error;
    EXPECT_EQ(followed.body, HttpsTestServer::kHelloBody);

    HttpClientOptions options;
    options.followRedirects = false;
    const HttpResult stopped = trustingClient(options)->get(server_->url("/redirect"));
    EXPECT_FALSE(stopped.ok);
    EXPECT_EQ(stopped.status, 302);
}

TEST_F(HttpsClient, ErrorStatusIsAFailureThatKeepsStatusAndBody) {
    LogCapture log;
    const HttpResult result = trustingClient()->get(server_->url("/missing"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.status, 404);
    EXPECT_EQ(result.body, "not here");
    EXPECT_NE(result.error.find("404"), std::string::npos) << result.error;
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
}

TEST_F(HttpsClient, SlowServerRunsIntoTheTimeout) {
    HttpClientOptions options;
    options.timeout = std::chrono::milliseconds(300);
    const HttpResult result = trustingClient(options)->get(server_->url("/slow"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
}

TEST_F(HttpsClient, BodyOverTheLimitFailsTheRequest) {
    HttpClientOptions options;
    options.maxBodyBytes = 1000;
    const HttpResult limited = trustingClient(options)->get(server_->url("/big"));
    EXPECT_FALSE(limited.ok);
    EXPECT_TRUE(limited.body.empty());
    EXPECT_NE(limited.error.find("1000"), std::string::npos) << limited.error;

    const HttpResult full = trustingClient()->get(server_->url("/big"));
    EXPECT_TRUE(full.ok) << full.error;
    EXPECT_EQ(full.body.size(), 100000u);
}

TEST_F(HttpsClient, FailureLogLineLeavesTheQueryOut) {
    LogCapture log;
    HttpClient::create()->get(server_->url("/hello?ssid=abc&pass=hunter2"));
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_NE(log.entries()[0].text.find(server_->url("/hello")), std::string::npos) << log.entries()[0].text;
    EXPECT_EQ(log.entries()[0].text.find("hunter2"), std::string::npos) << log.entries()[0].text;
}

TEST(HttpClientErrors, UnreachableOrUnsupportedAddressesFailCleanly) {
    // A bound socket that never listens: connecting to it is refused at once, and no other
    // program can take the port while the test holds it.
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string closedPort = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    const std::unique_ptr<HttpClient> client = HttpClient::create();
    for (const std::string& url : {closedPort, std::string("ftp://127.0.0.1/file"), std::string("not a url")}) {
        LogCapture log;
        const HttpResult result = client->get(url);
        EXPECT_FALSE(result.ok) << url;
        EXPECT_EQ(result.status, 0) << url;
        EXPECT_FALSE(result.error.empty()) << url;
        EXPECT_EQ(log.entries().size(), 1u) << url;
    }
    close(sock);
}

} // namespace
