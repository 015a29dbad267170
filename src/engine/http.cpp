// libcurl behind HttpRequest. One worker thread per request drives a private multi handle,
// so Abort can wake a transfer that is waiting on a silent server at once. Workers never
// touch game state or the log; everything they learn reaches the main thread by Post.
#include "engine/http.h"

#include <algorithm>
#include <iterator>
#include <thread>
#include <utility>

#include "engine/context.h"
#include "engine/curl_library.h"
#include "engine/http_outcome.h"
#include "engine/main_thread.h"

#ifndef QUILLORY_VERSION
#define QUILLORY_VERSION "0.0.0-dev"
#endif

namespace engine {

namespace {

constexpr const char* kAllowedProtocols = "http,https";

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
    // The same for the library the workers run, which must outlive them too.
    WorkerRegistry() {
        MainThread::Pending();
        CurrentPart<CurlLibrary>();
    }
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
    // The worker answers to the run it started in; that run's end joins it first. Its library
    // is the run's too, made before the registry, so it outlives the worker.
    Context* context = Context::Current();
    CurlLibrary* library = &CurrentPart<CurlLibrary>();
    try {
        std::thread thread([request, finished, context, library]() mutable {
            RunWorker(std::move(request), context, *library);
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
        curl->multiWakeup(static_cast<CURLM*>(multi));
    }
}

void HttpRequest::RunWorker(std::shared_ptr<HttpRequest> request, Context* context,
                            CurlLibrary& library) {
    Outcome outcome = request->Perform(library);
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

HttpRequest::Outcome HttpRequest::Perform(CurlLibrary& library) {
    const CurlApi* api = library.Load();
    if (api == nullptr) {
        return Failed("HTTP is unavailable (" + library.Error() + ")");
    }
    const CurlApi& c = *api;
    if (url.find('\0') != std::string::npos) {
        return Failed("malformed URL");
    }
    std::unique_ptr<CURL, decltype(c.easyCleanup)> easy(c.easyInit(), c.easyCleanup);
    std::unique_ptr<CURLM, decltype(c.multiCleanup)> transfers(c.multiInit(), c.multiCleanup);
    if (!easy || !transfers) {
        return Failed("cannot start a transfer");
    }

    Sink sink;
    sink.maxBytes = options.maxBytes;
    sink.aborted = &aborted;
    char curlError[CURL_ERROR_SIZE] = {};
    CURL* handle = easy.get();
    const auto set = c.easySetopt;
    set(handle, CURLOPT_URL, url.c_str());
    set(handle, CURLOPT_NOSIGNAL, 1L);
    set(handle, CURLOPT_ERRORBUFFER, curlError);
    set(handle, CURLOPT_WRITEFUNCTION, WriteBody);
    set(handle, CURLOPT_WRITEDATA, &sink);
    set(handle, CURLOPT_FOLLOWLOCATION, 1L);
    set(handle, CURLOPT_MAXREDIRS, options.maxRedirects);
    set(handle, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    set(handle, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    // Refuses early when the server announces a larger body; WriteBody enforces it anyway.
    set(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    set(handle, CURLOPT_USERAGENT, "Quillory/" QUILLORY_VERSION);
    // The library found at run time may be older than the header: a refused option falls back
    // to the older form, and a library that takes neither speaks no protocol at all.
    if (set(handle, CURLOPT_PROTOCOLS_STR, kAllowedProtocols) != CURLE_OK ||
        set(handle, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols) != CURLE_OK) {
        if (set(handle, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS)) !=
                CURLE_OK ||
            set(handle, CURLOPT_REDIR_PROTOCOLS,
                static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS)) != CURLE_OK) {
            return Failed("cannot limit the transfer to http and https");
        }
    }

    if (c.multiAddHandle(transfers.get(), handle) != CURLM_OK) {
        return Failed("cannot start a transfer");
    }
    {
        std::lock_guard lock(wakeMutex);
        multi = transfers.get();
        curl = api;
    }
    int running = 1;
    while (running > 0 && !aborted.load()) {
        if (c.multiPerform(transfers.get(), &running) != CURLM_OK) {
            break;
        }
        if (running > 0) {
            // Wakes on socket activity, curl's own timers, or Abort's wakeup call.
            c.multiPoll(transfers.get(), nullptr, 0, 1000, nullptr);
        }
    }
    CURLcode result = CURLE_FAILED_INIT;
    int queued = 0;
    while (CURLMsg* message = c.multiInfoRead(transfers.get(), &queued)) {
        if (message->msg == CURLMSG_DONE) {
            result = message->data.result;
        }
    }
    {
        std::lock_guard lock(wakeMutex);
        multi = nullptr;
    }
    c.multiRemoveHandle(transfers.get(), handle);

    Outcome outcome;
    c.easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &outcome.status);
    if (aborted.load()) {
        outcome.error = "aborted";
    } else if (sink.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        outcome.error = "response too large";
    } else if (result != CURLE_OK) {
        outcome.error = curlError[0] != '\0' ? curlError : c.easyStrerror(result);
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
