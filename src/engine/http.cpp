// libcurl behind HttpRequest. One worker thread per request drives a private multi handle,
// so Abort can wake a transfer that is waiting on a silent server at once. Workers never
// touch game state or the log; everything they learn reaches the main thread by Post.
#include "engine/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <iterator>
#include <thread>
#include <utility>

#include "engine/context.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/image_decoder.h"
#include "engine/image_header.h"
#include "engine/main_thread.h"

#ifndef QUILLORY_VERSION
#define QUILLORY_VERSION "0.0.0-dev"
#endif

namespace engine {

struct HttpRequest::Outcome {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
    std::shared_ptr<const TextureData> texture;
};

HttpRequest::Outcome HttpRequest::Failed(std::string error) {
    Outcome outcome;
    outcome.error = std::move(error);
    return outcome;
}

namespace {

constexpr const char* kAllowedProtocols = "http,https";

bool CurlReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

struct Worker {
    std::thread thread;
    std::weak_ptr<HttpRequest> request;
    std::shared_ptr<std::atomic<bool>> finished;
};

void StopAll(std::vector<Worker> workers) {
    for (auto& worker : workers) {
        if (auto request = worker.request.lock()) {
            request->Abort();
        }
    }
    for (auto& worker : workers) {
        if (worker.thread.joinable()) {
            worker.thread.join();
        }
    }
}

struct WorkerRegistry {
    std::mutex mutex;
    std::vector<Worker> workers;

    // Workers post to the main-thread queue; touching it first makes it outlive this
    // registry (a context ends its parts newest first), whose end still joins stragglers.
    WorkerRegistry() { MainThread::Pending(); }
    ~WorkerRegistry() { StopAll(std::move(workers)); }

    // Joins workers that have ended, so threads do not pile up over a long session.
    void ReapFinished() {
        std::vector<Worker> done;
        {
            std::lock_guard lock(mutex);
            auto ended = std::stable_partition(workers.begin(), workers.end(),
                                               [](const Worker& w) { return !w.finished->load(); });
            std::move(ended, workers.end(), std::back_inserter(done));
            workers.erase(ended, workers.end());
        }
        for (auto& worker : done) {
            worker.thread.join();
        }
    }
};

WorkerRegistry& Registry() {
    return CurrentPart<WorkerRegistry>();
}

HttpOptions Bounded(HttpOptions options) {
    const HttpOptions defaults;
    if (options.connectTimeoutMs <= 0) {
        options.connectTimeoutMs = defaults.connectTimeoutMs;
    }
    if (options.totalTimeoutMs <= 0) {
        options.totalTimeoutMs = defaults.totalTimeoutMs;
    }
    if (options.maxBytes == 0) {
        options.maxBytes = defaults.maxBytes;
    }
    options.maxRedirects = std::max(options.maxRedirects, 0L);
    return options;
}

struct Sink {
    std::string body;
    size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* aborted = nullptr;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->aborted->load()) {
        return 0;
    }
    if (n > sink->maxBytes - sink->body.size()) {
        sink->tooLarge = true;
        return 0;  // makes curl end the transfer with a write error
    }
    sink->body.append(data, n);
    return n;
}

// Scheme, host and path only: query strings and user info may carry tokens.
std::string LoggableUrl(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string out = "(unparsable URL)";
    if (parsed != nullptr && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* path = nullptr;
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(parsed, CURLUPART_HOST, &host, 0);
        curl_url_get(parsed, CURLUPART_PATH, &path, 0);
        out = std::string(scheme ? scheme : "") + "://" + (host ? host : "") + (path ? path : "");
        curl_free(scheme);
        curl_free(host);
        curl_free(path);
    }
    curl_url_cleanup(parsed);
    return out;
}

}  // namespace

HttpRequest::HttpRequest(PassKey, std::string url, HttpOptions options)
    : url(std::move(url)), options(Bounded(options)) {}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpOptions options) {
    return Start(std::make_shared<HttpRequest>(PassKey{}, std::move(url), options));
}

std::shared_ptr<HttpRequest> HttpRequest::GetTexture(std::string url, HttpOptions options,
                                                     TextureLimits limits) {
    auto request = std::make_shared<HttpRequest>(PassKey{}, std::move(url), options);
    request->wantsTexture = true;
    request->limits = limits;
    if (Engine* e = Engine::Current()) {
        request->decoder = e->imageDecoder;
    }
    return Start(std::move(request));
}

std::shared_ptr<HttpRequest> HttpRequest::Start(std::shared_ptr<HttpRequest> request) {
    WorkerRegistry& registry = Registry();
    registry.ReapFinished();

    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The worker answers to the run it started in; that run's end joins it first.
    Context* context = Context::Current();
    try {
        std::thread thread([request, finished, context]() mutable {
            RunWorker(std::move(request), context);
            finished->store(true);
        });
        std::lock_guard lock(registry.mutex);
        registry.workers.push_back({std::move(thread), request, finished});
    } catch (const std::system_error&) {
        std::weak_ptr<HttpRequest> weak = request;
        MainThread::Post([weak] {
            if (auto self = weak.lock()) {
                self->Deliver(Failed("cannot start a worker thread"));
            }
        });
    }
    return request;
}

void HttpRequest::ShutdownAll() {
    WorkerRegistry& registry = Registry();
    std::vector<Worker> workers;
    {
        std::lock_guard lock(registry.mutex);
        workers.swap(registry.workers);
    }
    StopAll(std::move(workers));
}

void HttpRequest::Abort() {
    aborted.store(true);
    std::lock_guard lock(wakeMutex);
    if (multi != nullptr) {
        curl_multi_wakeup(static_cast<CURLM*>(multi));
    }
}

void HttpRequest::RunWorker(std::shared_ptr<HttpRequest> request, Context* context) {
    Outcome outcome = request->Perform();
    if (outcome.ok && request->wantsTexture) {
        request->DecodeTexture(outcome);
    }
    // Only a weak handle goes into the queue: a request the game dropped is not revived.
    std::weak_ptr<HttpRequest> weak = request;
    auto deliver = [weak, outcome = std::move(outcome)] {
        if (auto self = weak.lock()) {
            self->Deliver(outcome);
        }
    };
    if (context != nullptr) {
        MainThread::Post(*context, std::move(deliver));
    } else {
        MainThread::Post(std::move(deliver));
    }
}

HttpRequest::Outcome HttpRequest::Perform() {
    if (!CurlReady()) {
        return Failed("HTTP is unavailable (libcurl did not initialise)");
    }
    if (url.find('\0') != std::string::npos) {
        return Failed("malformed URL");
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers(curl_multi_init(),
                                                                    curl_multi_cleanup);
    if (!easy || !transfers) {
        return Failed("cannot start a transfer");
    }

    Sink sink;
    sink.maxBytes = options.maxBytes;
    sink.aborted = &aborted;
    char curlError[CURL_ERROR_SIZE] = {};
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    // Refuses early when the server announces a larger body; WriteBody enforces it anyway.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Quillory/" QUILLORY_VERSION);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
#else
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif

    if (curl_multi_add_handle(transfers.get(), handle) != CURLM_OK) {
        return Failed("cannot start a transfer");
    }
    {
        std::lock_guard lock(wakeMutex);
        multi = transfers.get();
    }
    int running = 1;
    while (running > 0 && !aborted.load()) {
        if (curl_multi_perform(transfers.get(), &running) != CURLM_OK) {
            break;
        }
        if (running > 0) {
            // Wakes on socket activity, curl's own timers, or Abort's wakeup call.
            curl_multi_poll(transfers.get(), nullptr, 0, 1000, nullptr);
        }
    }
    CURLcode result = CURLE_FAILED_INIT;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(transfers.get(), &queued)) {
        if (message->msg == CURLMSG_DONE) {
            result = message->data.result;
        }
    }
    {
        std::lock_guard lock(wakeMutex);
        multi = nullptr;
    }
    curl_multi_remove_handle(transfers.get(), handle);

    Outcome outcome;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &outcome.status);
    if (aborted.load()) {
        outcome.error = "aborted";
    } else if (sink.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        outcome.error = "response too large";
    } else if (result != CURLE_OK) {
        outcome.error = curlError[0] != '\0' ? curlError : curl_easy_strerror(result);
    } else if (outcome.status < 200 || outcome.status > 299) {
        outcome.error = "HTTP " + std::to_string(outcome.status);
        outcome.body = std::move(sink.body);
    } else {
        outcome.ok = true;
        outcome.body = std::move(sink.body);
    }
    return outcome;
}

void HttpRequest::DecodeTexture(Outcome& outcome) const {
    const auto* data = reinterpret_cast<const uint8_t*>(outcome.body.data());
    const std::span<const uint8_t> body(data, outcome.body.size());
    const std::optional<ImageHeader> header = ReadImageHeader(body);
    std::string why;
    if (!header) {
        why = "not a PNG or JPEG image";
    } else if (header->width == 0 || header->height == 0 || header->width > limits.maxWidth ||
               header->height > limits.maxHeight) {
        why = "image of " + std::to_string(header->width) + "x" + std::to_string(header->height) +
              " pixels is over " + std::to_string(limits.maxWidth) + "x" +
              std::to_string(limits.maxHeight);
    } else if (!decoder) {
        why = "no image decoder";
    } else if (std::optional<TextureData> image = decoder->Decode(body, why)) {
        outcome.texture = std::make_shared<const TextureData>(std::move(*image));
        return;
    }
    outcome.ok = false;
    outcome.error = why;
    outcome.body.clear();
}

void HttpRequest::Deliver(const Outcome& outcome) {
    succeeded = outcome.ok;
    status = outcome.status;
    text = outcome.body;
    bytes.assign(text.begin(), text.end());
    error = outcome.error;
    texture = outcome.texture;
    isDone = true;
    if (!succeeded) {
        Debug::LogWarning("HttpRequest:: GET " + LoggableUrl(url) + " failed: " + error);
    }
}

}  // namespace engine
