#pragma once
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A one-thread HTTPS server on 127.0.0.1 for the sheet reader's tests: it makes its own key and
// self-signed certificate (for the address 127.0.0.1) when it starts, writes the certificate to a PEM
// file a client may trust, and answers every request with the body it was given, or never answers
// while stalling is on.
class SheetTestServer {
  public:
    /// Starts listening on a free port; the certificate goes to certFile.
    explicit SheetTestServer(std::filesystem::path certFile);
    /// Stops the thread.
    ~SheetTestServer();
    SheetTestServer(const SheetTestServer&) = delete;
    SheetTestServer& operator=(const SheetTestServer&) = delete;

    /// True when the socket, key and certificate are ready.
    bool ready() const { return port_ != 0; }
    /// "https://127.0.0.1:<port>" followed by the path.
    std::string address(const std::string& path = "/exec") const;
    /// The body sent to the next requests (as a 200 answer).
    void answer(std::string body);
    /// While on, connections are accepted but never answered.
    void stall(bool on) { stall_ = on; }
    /// The request lines ("GET /exec?... HTTP/1.1") received so far.
    std::vector<std::string> requests() const;

  private:
    void serve();
    void handle(int fd);

    std::filesystem::path certFile_;
    void* ctx_ = nullptr; // SSL_CTX, kept opaque so that the tests need no OpenSSL headers
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> stall_{false};
    mutable std::mutex mutex_;
    std::string body_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
