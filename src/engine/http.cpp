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
#include "engine/http_outcome.h"
#include "engine/main_thread.h"

#ifndef QUILLORY_VERSION
#define QUILLORY_VERSION "0.0.0-dev"
#endif

namespace engine {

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

}  // namespace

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

}  // namespace engine
