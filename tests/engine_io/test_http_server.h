// A tiny HTTP/1.1 server on 127.0.0.1 for the HttpRequest tests. One thread, one connection
// at a time, fixed routes:
//   /hello                200 "hello, quillory"
//   /missing              404 "no such page"
//   /redirect/N           302 to /redirect/N-1; /redirect/0 is 200 "arrived"
//   /to-file              302 to file:///etc/passwd
//   /bytes/N              200 with N bytes and a Content-Length
//   /streamed/N           200 with N bytes, no length, ended by closing
//   /silent               reads the request and never answers
#pragma once

#include <atomic>
#include <cstdint>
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

    bool IsListening() const { return listenFd >= 0; }
    std::string Url(std::string_view path) const;

private:
    void Serve();
    void Handle(int fd);

    int listenFd = -1;
    uint16_t port = 0;
    std::atomic<bool> stopping{false};
    std::vector<int> silentConnections;
    std::thread thread;
};
