/*
 * Serves canned answers over TLS from inside the test process. The constructor builds the key and
 * certificate, writes the certificate out, binds a loopback port and starts the thread; that
 * thread takes connections in turn, completes the handshake, reads the request head, records its
 * first line and sends the current body. The body and the request list are shared with the test
 * under a mutex, the stop and stall flags as atomics. If a setup step fails, the port stays 0 and
 * no thread runs, so ready() has to be checked before address() is used.
 */
#include "SheetTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kSheetServerPollMs = 20;
// Serves twice: as the receive timeout of an accepted connection and as the longest time a stalled
// one is held.
constexpr std::chrono::seconds kSheetServerStallLimit{3};

bool addSheetCertExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Issuer and subject are the same certificate because it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    // X509_add_ext stores a copy, so the extension is freed here whether or not it was added.
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A self-signed certificate for 127.0.0.1, valid for an hour, and its key.
bool makeSheetCertificate(EVP_PKEY*& key, X509*& cert) {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    if (!key || !cert)
        return false;
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    return addSheetCertExtension(cert, NID_subject_alt_name, "IP:127.0.0.1") &&
           addSheetCertExtension(cert, NID_basic_constraints, "critical,CA:TRUE") &&
           X509_sign(cert, key, EVP_sha256()) > 0;
}

} // namespace

SheetTestServer::SheetTestServer(std::filesystem::path certFile) : certFile_(std::move(certFile)) {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    const bool made = makeSheetCertificate(key, cert);
    SSL_CTX* ctx = made ? SSL_CTX_new(TLS_server_method()) : nullptr;
    bool ok = ctx && SSL_CTX_use_certificate(ctx, cert) == 1 && SSL_CTX_use_PrivateKey(ctx, key) == 1;
    if (ok) {
        std::filesystem::create_directories(certFile_.parent_path());
        FILE* f = std::fopen(certFile_.c_str(), "w");
        ok = f && PEM_write_X509(f, cert) == 1;
        if (f)
            std::fclose(f);
    }
    // The context holds its own references to both, and both calls accept null after a failed
    // setup.
    X509_free(cert);
    EVP_PKEY_free(key);
    // Stored before the check, so the destructor frees the context even when setup failed.
    ctx_ = ctx;
    if (!ok)
        return;

    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname reads the choice back.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 8) != 0 || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return;
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
}

SheetTestServer::~SheetTestServer() {
    // The thread uses the socket and the context, so it is stopped and joined before either is
    // released.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    if (listenFd_ >= 0)
        ::close(listenFd_);
    SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

std::string SheetTestServer::address(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void SheetTestServer::answer(std::string body) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
}

std::vector<std::string> SheetTestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void SheetTestServer::serve() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, kSheetServerPollMs) <= 0)
            continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0)
            continue;
        // Without this limit a silent client could block the handshake or a read for good, and the
        // destructor's join with it.
        timeval limit{static_cast<time_t>(kSheetServerStallLimit.count()), 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        handle(fd);
        ::close(fd);
    }
}

void SheetTestServer::handle(int fd) {
    if (stall_) {
        // Hold the connection open without a word until the client gives up (or the test ends).
        const auto until = std::chrono::steady_clock::now() + kSheetServerStallLimit;
        char scratch[256];
        while (!stop_ && std::chrono::steady_clock::now() < until) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, kSheetServerPollMs) > 0 && ::recv(fd, scratch, sizeof scratch, 0) <= 0)
                return;
        }
        return;
    }
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) == 1) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const int n = SSL_read(ssl, buf, sizeof buf);
            if (n <= 0)
                break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        std::string body;
        {
            std::lock_guard lock(mutex_);
            // With no line end in the request, find gives npos and the whole text is recorded.
            requests_.push_back(request.substr(0, request.find("\r\n")));
            // Copied so that the lock is not held during the network write.
            body = body_;
        }
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\n"
                                  "Content-Length: " +
                                  std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
        SSL_shutdown(ssl);
    }
    // Errors left by a failed handshake would otherwise stay in this thread's queue for the next
    // connection.
    ERR_clear_error();
    SSL_free(ssl);
}
