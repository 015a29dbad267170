// Raw sockets on purpose: the tests need a server that can misbehave (never answer, send
// more than announced) in ways a real server library would not allow.
#include "support/test_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace {

// A small HTTP server for tests that runs on one background thread and handles connections one
// after another. Serve accepts a connection and Handle reads the request path, counts the hit and
// picks the answer, first from the routes set by the test and then from built-in paths. Most
// answers go out at once and the connection closes; delayed ones wait in held until SendDue finds
// them due, and silent ones stay open until destruction. The mutex guards routes and hits, which
// the test thread also uses. The held and silent lists belong to the server thread until it is
// joined.
constexpr int kPollMs = 20;
// The limit for each wait for more data, not for the whole request. The server handles nothing
// else meanwhile.
constexpr int kRequestWaitMs = 2000;

// send may take only part of the data, so the loop continues from what was accepted. MSG_NOSIGNAL
// turns a closed connection into an error return; without it SIGPIPE could end the whole test
// process.
void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;  // the client gave up, which some tests want
        }
        sent += static_cast<size_t>(n);
    }
}

// Returns the request target, or an empty string if two spaces never arrive. The search covers all
// text so far because the blank line ending the headers may be split between two reads. A timeout
// or a closed connection stops the reading, and whatever has arrived is still parsed.
std::string ReadRequestPath(int fd) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd waiter{fd, POLLIN, 0};
        if (poll(&waiter, 1, kRequestWaitMs) <= 0) {
            break;
        }
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const size_t start = request.find(' ');
    // For "GET /hello HTTP/1.1" the spaces are at 3 and 10, giving 6 characters from position 4.
    // With no first space, start + 1 wraps to 0, which is harmless because both results are
    // checked next.
    const size_t end = request.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) {
        return {};
    }
    return request.substr(start + 1, end - start - 1);
}

// extraHeaders must end each header with its own line break, as none is added. Without a length
// the client can only tell the end of the body by the connection closing.
std::string Response(int status, const std::string& reason, const std::string& body,
                     const std::string& extraHeaders = "", bool withLength = true) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
    if (withLength) {
        out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    out += extraHeaders + "Connection: close\r\n\r\n" + body;
    return out;
}

// Changes text only on a match, so a chain of tests can try several prefixes on one view:
// "/bytes/500" becomes "500".
bool StripPrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

TestHttpServer::TestHttpServer() {
    listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so tests running side by side do not collide.
    // getsockname then reads back the number chosen.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listenFd < 0 || bind(listenFd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listenFd, 16) != 0 ||
        getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listenFd >= 0) {
            close(listenFd);
        }
        // After a failed set-up no thread is started, and -1 tells the destructor there is no
        // socket to close.
        listenFd = -1;
        return;
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
}

TestHttpServer::~TestHttpServer() {
    // The thread must be joined before the sockets are closed, since it may still be polling or
    // adding to the silent list.
    stopping.store(true);
    if (thread.joinable()) {
        thread.join();
    }
    for (int fd : silentConnections) {
        close(fd);
    }
    if (listenFd >= 0) {
        close(listenFd);
    }
}

std::string TestHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

// The whole target must match, including any query. A route wins over a built-in path of the same
// name, and setting it again replaces the reply for later requests.
void TestHttpServer::Route(const std::string& path, Reply reply) {
    std::lock_guard lock(routesMutex);
    routes[path] = std::move(reply);
}

// Requests are counted when read, before any answer, so delayed, silent and unknown paths count
// too.
int TestHttpServer::Hits(const std::string& path) const {
    std::lock_guard lock(routesMutex);
    auto it = hits.find(path);
    return it == hits.end() ? 0 : it->second;
}

void TestHttpServer::SendDue(bool all) {
    const auto now = std::chrono::steady_clock::now();
    // Moves the due replies to the tail, keeping arrival order. With A due at 50 ms and B at 10
    // ms, a call at 20 ms sends and erases B and leaves A. With all set, everything is sent.
    auto due = std::stable_partition(held.begin(), held.end(),
                                     [&](const Held& h) { return !all && h.due > now; });
    for (auto it = due; it != held.end(); ++it) {
        SendAll(it->fd, it->response);
        shutdown(it->fd, SHUT_WR);
        close(it->fd);
    }
    held.erase(due, held.end());
}

void TestHttpServer::Serve() {
    while (!stopping.load()) {
        SendDue(false);
        pollfd waiter{listenFd, POLLIN, 0};
        // The short timeout lets the loop notice stopping and due replies even when nobody
        // connects. A delayed reply may therefore go out somewhat after its time.
        if (poll(&waiter, 1, kPollMs) <= 0) {
            continue;
        }
        const int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) {
            Handle(fd);
        }
    }
    // Sends what is still held without waiting for its delay, which also closes those connections.
    SendDue(true);
}

void TestHttpServer::Handle(int fd) {
    const std::string path = ReadRequestPath(fd);
    std::string_view rest = path;
    std::string response;
    Reply routed;
    bool isRouted = false;
    {
        // The reply is copied under the lock and sent after its release, so a slow client cannot
        // block the test thread in Route or Hits.
        std::lock_guard lock(routesMutex);
        ++hits[path];
        auto it = routes.find(path);
        if (it != routes.end()) {
            routed = it->second;
            isRouted = true;
        }
    }
    if (isRouted) {
        const std::string reason = routed.status < 300   ? "OK"
                                   : routed.status < 400 ? "Redirect"
                                                         : "Error";
        response = Response(routed.status, reason, routed.body,
                            "Content-Type: " + routed.contentType + "\r\n");
        if (routed.delayMs > 0) {
            // The connection now belongs to held, so this returns without closing it and the loop
            // can serve others during the delay.
            held.push_back(
                {fd, std::chrono::steady_clock::now() + std::chrono::milliseconds(routed.delayMs),
                 std::move(response)});
            return;
        }
    } else if (path == "/hello") {
        response = Response(200, "OK", "hello, quillory");
    } else if (path.rfind("/missing", 0) == 0) {
        response = Response(404, "Not Found", "no such page");
    } else if (path == "/to-file") {
        response = Response(302, "Found", "", "Location: file:///etc/passwd\r\n");
    } else if (StripPrefix(rest, "/redirect/")) {
        // "/redirect/2" leads to 1, then 0, then "arrived": two redirects and three requests. Text
        // that is not a number counts as 0 and arrives at once.
        const int hops = std::atoi(std::string(rest).c_str());
        response = hops > 0 ? Response(302, "Found", "",
                                       "Location: /redirect/" + std::to_string(hops - 1) + "\r\n")
                            : Response(200, "OK", "arrived");
    } else if (StripPrefix(rest, "/bytes/")) {
        response = Response(200, "OK", std::string(std::atoi(std::string(rest).c_str()), 'x'));
    } else if (StripPrefix(rest, "/streamed/")) {
        const std::string body(std::atoi(std::string(rest).c_str()), 'x');
        response = Response(200, "OK", body, "", /*withLength=*/false);
    } else if (path == "/loop") {
        response = Response(302, "Found", "", "Location: /loop\r\n");
    } else if (path == "/silent") {
        // Kept open with no answer, so the client waits until its own timeout or the server's
        // destruction.
        silentConnections.push_back(fd);
        return;
    } else {
        response = Response(400, "Bad Request", "");
    }
    SendAll(fd, response);
    // Ends the sending side, which marks the end of the body for a streamed reply that announced
    // no length.
    shutdown(fd, SHUT_WR);
    close(fd);
}
