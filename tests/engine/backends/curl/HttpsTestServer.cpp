#include "HttpsTestServer.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* kServerScript = R"PY(
import http.server, os, ssl, sys, threading, time, urllib.parse

HELLO = sys.argv[3].encode("utf-8", "surrogateescape")

class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def reply(self, status, body, headers=()):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/hello":
            self.reply(200, HELLO)
        elif url.path == "/echo":
            values = urllib.parse.parse_qs(url.query, keep_blank_values=True).get("v", [""])
            self.reply(200, values[0].encode("utf-8", "surrogateescape"))
        elif url.path == "/redirect":
            self.reply(302, b"", [("Location", "/hello")])
        elif url.path == "/slow":
            time.sleep(3)
            self.reply(200, b"late")
        elif url.path == "/big":
            self.reply(200, b"x" * 100000)
        else:
            self.reply(404, b"not here")

class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    def handle_error(self, request, client_address):
        pass  # clients that refuse the certificate hang up mid-handshake; that is expected

def exit_when_parent_goes():
    sys.stdin.buffer.read()
    os._exit(0)

context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server = Server(("127.0.0.1", 0), Handler)
server.socket = context.wrap_socket(server.socket, server_side=True)
threading.Thread(target=exit_when_parent_goes, daemon=True).start()
threading.Timer(120, lambda: os._exit(0)).start()
print(server.server_address[1], flush=True)
server.serve_forever()
)PY";

// Waits for a child to end, at most the given time; true when it has been reaped.
bool waitFor(pid_t pid, std::chrono::milliseconds limit, int* status) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const pid_t done = waitpid(pid, status, WNOHANG);
        if (done == pid || (done < 0 && errno == ECHILD))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string testOutputDir() {
    if (const char* out = std::getenv("MS_TEST_OUTPUT"); out && *out)
        return out;
    return std::string(MS_BINARY_DIR "/test-output");
}

} // namespace

HttpsTestServer::HttpsTestServer() {
    std::error_code ec;
    std::filesystem::create_directories(testOutputDir(), ec);
    std::string pattern = testOutputDir() + "/https-server-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        error_ = "cannot make a folder under " + testOutputDir();
        return;
    }
    dir_ = pattern;
    if (makeCertificate())
        startServer();
}

HttpsTestServer::~HttpsTestServer() {
    stop();
    if (!dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

std::string HttpsTestServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

bool HttpsTestServer::makeCertificate() {
    // A P-256 key is quick to make; the address in subjectAltName is what host checking matches.
    const std::string key = dir_ + "/key.pem", cert = certificateFile();
    std::vector<std::string> args{"openssl",
                                  "req",
                                  "-x509",
                                  "-newkey",
                                  "ec",
                                  "-pkeyopt",
                                  "ec_paramgen_curve:prime256v1",
                                  "-nodes",
                                  "-keyout",
                                  key,
                                  "-out",
                                  cert,
                                  "-days",
                                  "2",
                                  "-subj",
                                  "/CN=127.0.0.1",
                                  "-addext",
                                  "subjectAltName=IP:127.0.0.1"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "openssl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        error_ = "cannot run openssl";
        return false;
    }
    int status = 0;
    if (!waitFor(pid, std::chrono::seconds(30), &status)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        error_ = "openssl did not finish";
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !std::filesystem::exists(cert)) {
        error_ = "openssl could not make the certificate";
        return false;
    }
    return true;
}

bool HttpsTestServer::startServer() {
    const std::string script = dir_ + "/server.py";
    std::ofstream(script) << kServerScript;

    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
        error_ = "cannot make pipes";
        return false;
    }
    std::vector<std::string> args{"python3", script, certificateFile(), dir_ + "/key.pem", kHelloBody};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    const int spawned = posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    stdinFd_ = toChild[1];
    if (spawned != 0) {
        pid_ = -1;
        close(fromChild[0]);
        error_ = "cannot run python3";
        return false;
    }

    // The server prints its port once it listens; give it ten seconds.
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (line.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd fd{fromChild[0], POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[64];
        const ssize_t n = read(fromChild[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    close(fromChild[0]);
    port_ = std::atoi(line.c_str());
    if (port_ <= 0) {
        error_ = "the server did not report its port";
        stop();
        return false;
    }
    return true;
}

void HttpsTestServer::stop() {
    if (stdinFd_ >= 0) {
        close(stdinFd_); // the server exits when its standard input closes
        stdinFd_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        if (!waitFor(pid_, std::chrono::seconds(3), &status)) {
            kill(pid_, SIGKILL);
            waitFor(pid_, std::chrono::seconds(3), &status);
        }
        pid_ = -1;
    }
    port_ = 0;
}
