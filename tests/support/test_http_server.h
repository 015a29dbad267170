// A tiny HTTP/1.1 server on 127.0.0.1 for every suite that downloads. One thread, one
// connection at a time. Routes set with Route() come first (exact path), then the fixed ones:
//   /hello                200 "hello, quillory"
//   /missing              404 "no such page"
//   /redirect/N           302 to /redirect/N-1; /redirect/0 is 200 "arrived"
//   /to-file              302 to file:///etc/passwd
//   /bytes/N              200 with N bytes and a Content-Length
//   /streamed/N           200 with N bytes, no length, ended by closing
//   /silent               reads the request and never answers
//   /loop                 302 to itself, for ever
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        // The answer is held back this long (other connections are served meanwhile).
        int delayMs = 0;
    };

    bool IsListening() const { return listenFd >= 0; }
    std::string Url(std::string_view path) const;
    // Serves `reply` at exactly `path` from now on; thread-safe.
    void Route(const std::string& path, Reply reply);
    // How many requests have reached `path` (routes and fixed paths alike).
    int Hits(const std::string& path) const;

private:
    struct Held {
        int fd;
        std::chrono::steady_clock::time_point due;
        std::string response;
    };

    void Serve();
    void Handle(int fd);
    void SendDue(bool all);

    int listenFd = -1;
    uint16_t port = 0;
    std::atomic<bool> stopping{false};
    std::vector<int> silentConnections;
    std::vector<Held> held;
    mutable std::mutex routesMutex;
    std::map<std::string, Reply> routes;
    std::map<std::string, int> hits;
    std::thread thread;
};
