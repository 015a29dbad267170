// Asynchronous HTTP GET for the game (the promotion catalogue and its icons). Each request
// runs libcurl (opened on the first request, engine/curl_library.h) on its own worker thread; the
// result is handed to the main thread, so the game only ever sees a request change state during
// MainThread::Drain().
//
// Only http and https are spoken, redirects are limited, the body is capped while it
// arrives, and both the connect and the whole transfer have a deadline. ShutdownAll()
// stops every transfer before the engine goes away.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/image_header.h"
#include "engine/sprite.h"

namespace engine {

class Context;
class CurlLibrary;
class ImageDecoder;
struct CurlApi;

struct HttpOptions {
    // Values of 0 or less fall back to these defaults, so no request is ever unbounded.
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    size_t maxBytes = 4 << 20;
    // A negative count means no redirects at all.
    long maxRedirects = 5;
    // False when the caller writes the failure into a line of its own (with LoggedAddress),
    // so that one failure leaves one line.
    bool logFailure = true;
};

class HttpRequest {
    struct PassKey {};

public:
    // Starts the transfer and returns at once. Every request completes, through the
    // main-thread queue, even one refused before it starts (an unsupported scheme).
    static std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
    // The same, with the body decoded into a texture on the worker by the engine's image
    // decoder. Bodies that are not PNG or JPEG, or whose header is larger than `limits`, fail.
    static std::shared_ptr<HttpRequest> GetTexture(std::string url, HttpOptions options = {},
                                                   TextureLimits limits = {});
    // Aborts every running transfer and joins its worker. Their results (error "aborted")
    // are still posted; engine shutdown clears the queue. Get works again afterwards.
    static void ShutdownAll();

    HttpRequest(PassKey, std::string url, HttpOptions options);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Main-thread view: these change only while the main-thread queue drains.
    bool IsDone() const { return isDone; }
    // Done, transferred, and a 2xx status.
    bool Succeeded() const { return succeeded; }
    // The HTTP status of the last response, 0 when none arrived.
    long Status() const { return status; }
    const std::string& Text() const { return text; }
    const std::vector<uint8_t>& Bytes() const { return bytes; }
    // Empty on success; "response too large", "aborted", "HTTP 404", or curl's reason.
    const std::string& Error() const { return error; }
    const std::string& Url() const { return url; }
    // The address as logs show it: no user name, password, query or fragment.
    std::string LoggedAddress() const;
    // The decoded image of a texture request that succeeded; none otherwise.
    const std::shared_ptr<const TextureData>& Texture() const { return texture; }

    // Stops the transfer soon, from any thread; the request then completes with "aborted".
    void Abort();

private:
    struct Outcome;
    static Outcome Failed(std::string error);

    static std::shared_ptr<HttpRequest> Start(std::shared_ptr<HttpRequest> request);
    static void RunWorker(std::shared_ptr<HttpRequest> request, Context* context,
                          CurlLibrary& library);
    Outcome Perform(CurlLibrary& library);
    void DecodeTexture(Outcome& outcome) const;
    void Deliver(const Outcome& outcome);

    const std::string url;
    const HttpOptions options;
    // Texture requests only: the decoder taken from the engine when the request was made.
    std::shared_ptr<const ImageDecoder> decoder;
    TextureLimits limits;
    bool wantsTexture = false;

    bool isDone = false;
    bool succeeded = false;
    long status = 0;
    std::string text;
    std::vector<uint8_t> bytes;
    std::string error;
    std::shared_ptr<const TextureData> texture;

    // Worker side: Abort wakes the worker's poll through `multi` while it exists.
    std::atomic<bool> aborted{false};
    std::mutex wakeMutex;
    void* multi = nullptr;
    const CurlApi* curl = nullptr;  // with `multi`
};

}  // namespace engine
