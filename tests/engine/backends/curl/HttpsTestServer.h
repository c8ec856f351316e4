#pragma once
#include <string>
#include <sys/types.h>

// A local HTTPS server for the client tests: a small Python program on 127.0.0.1 behind a
// self-signed certificate made with the openssl command. It stops when this object goes away,
// when the test process dies (its standard input closes), or after two minutes on its own.
//
// Paths: /hello (fixed UTF-8 text), /echo?v=... (the decoded value of v), /redirect (to /hello),
// /slow (answers after 3 s), /big (100000 bytes), anything else 404.
class HttpsTestServer {
  public:
    /// The body of /hello.
    static constexpr const char* kHelloBody = "Hello, pony! Gr\xC3\xBC\xC3\x9F"
                                              "e \xF0\x9F\x90\xB4";

    /// Makes the certificate and starts the server; check ok() afterwards.
    HttpsTestServer();
    /// Stops the server and removes its files.
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    /// True when the server is up and listening.
    bool ok() const { return port_ > 0; }
    /// Why start-up failed.
    const std::string& error() const { return error_; }
    /// The listening port on 127.0.0.1.
    int port() const { return port_; }
    /// The PEM certificate the server presents.
    std::string certificateFile() const { return dir_ + "/cert.pem"; }
    /// https://127.0.0.1:<port> followed by the path.
    std::string url(const std::string& path) const;

  private:
    bool makeCertificate();
    bool startServer();
    void stop();

    std::string dir_;
    std::string error_;
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
};
