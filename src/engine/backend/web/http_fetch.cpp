// HttpRequest in the browser: the page's own fetch() does the transfer on the browser's side,
// so no thread is needed; the answer comes back through the main-thread queue as on the
// desktop. The same limits hold: http(s) only (relative URLs resolve against the page), a
// total deadline, a body cap enforced while it streams in, and no redirects when none are
// allowed (the browser bounds them otherwise).
#include <emscripten.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/context.h"
#include "engine/http_outcome.h"
#include "engine/main_thread.h"

// clang-format off
EM_JS(void, quillory_fetch_start, (int id, const char* urlText, double timeoutMs, double maxBytes,
                                   int allowRedirects), {
    const live = Module.quilloryFetches || (Module.quilloryFetches = {});
    const controller = new AbortController();
    const entry = { controller: controller, reason: "" };
    const stop = (reason) => { if (!entry.reason) entry.reason = reason; controller.abort(); };
    entry.stop = stop;
    entry.timer = setTimeout(() => stop("timed out after " + timeoutMs + " ms"), timeoutMs);
    live[id] = entry;
    const finish = (status, bytes, error) => {
        clearTimeout(entry.timer);
        if (live[id] !== entry) return;
        delete live[id];
        const data = bytes && bytes.length ? _malloc(bytes.length) : 0;
        if (data) HEAPU8.set(bytes, data);
        const errorBytes = lengthBytesUTF8(error) + 1;
        const errorText = _malloc(errorBytes);
        stringToUTF8(error, errorText, errorBytes);
        _quillory_fetch_done(id, status, data, data ? bytes.length : 0, errorText);
        if (data) _free(data);
        _free(errorText);
    };
    let url;
    try {
        url = new URL(UTF8ToString(urlText), document.baseURI);
    } catch (e) {
        // Deferred so that finish, and through it the C++ completion, runs after
        // quillory_fetch_start has returned and not inside it.
        setTimeout(() => finish(0, null, "malformed URL"), 0);
        return;
    }
    if (url.protocol !== "http:" && url.protocol !== "https:") {
        setTimeout(() => finish(0, null, "only http and https are allowed"), 0);
        return;
    }
    fetch(url.href, { signal: controller.signal, credentials: "omit",
                      redirect: allowRedirects ? "follow" : "error" })
        .then(async (response) => {
            const chunks = [];
            let total = 0;
            const reader = response.body.getReader();
            for (;;) {
                const part = await reader.read();
                if (part.done) break;
                total += part.value.length;
                // Checked before the chunk is stored: with a cap of 1000, chunks of 600 and 500
                // stop at 1100, while exactly 1000 passes. stop() records the reason first, so the
                // catch reports that and not the empty Error.
                if (total > maxBytes) { stop("response too large"); throw new Error(); }
                chunks.push(part.value);
            }
            const body = new Uint8Array(total);
            let at = 0;
            for (const c of chunks) { body.set(c, at); at += c.length; }
            finish(response.status, body, "");
        })
        .catch((e) => finish(0, null, entry.reason || String((e && e.message) || e)));
});

// Only requests the abort. The rejected promise leads to finish later, which removes the entry and
// calls back into C++; an id that has already finished is ignored.
EM_JS(void, quillory_fetch_abort, (int id), {
    const entry = Module.quilloryFetches && Module.quilloryFetches[id];
    if (entry) entry.stop("aborted");
});

EM_JS(void, quillory_fetch_abort_all, (), {
    for (const id in (Module.quilloryFetches || {})) Module.quilloryFetches[id].stop("aborted");
});
// clang-format on

namespace engine {
namespace {

using Completion = std::function<void(long status, std::string body, std::string error)>;

// `pending` holds the completion of each running transfer until it is taken out once. `ids` lets
// Abort find the transfer from the request's address, which serves as a key and is never
// dereferenced.
struct Transfers {
    int nextId = 1;
    std::unordered_map<int, Completion> pending;
    std::unordered_map<const HttpRequest*, int> ids;
};

Transfers& Live() {
    return CurrentPart<Transfers>();
}

}  // namespace

// The completion is registered before the transfer starts, so an answer always finds it. From
// there the path is quillory_fetch_done, the completion, the main-thread queue and finally
// Deliver.
std::shared_ptr<HttpRequest> HttpRequest::Start(std::shared_ptr<HttpRequest> request) {
    Transfers& live = Live();
    const int id = live.nextId++;
    std::weak_ptr<HttpRequest> weak = request;
    const HttpRequest* key = request.get();
    live.ids[key] = id;
    live.pending[id] = [weak, key, id](long status, std::string body, std::string error) {
        const auto known = Live().ids.find(key);
        // A new request may sit at the address of one already destroyed. If transfer 3 ends after
        // transfer 7 took over its address, the ids differ and 7 keeps its entry.
        if (known != Live().ids.end() && known->second == id) {
            Live().ids.erase(known);
        }
        // Only a weak handle goes into the queue: a request the game dropped is not revived.
        MainThread::Post([weak, status, body = std::move(body), error = std::move(error)] {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            Outcome outcome = Failed(error);
            outcome.status = status;
            // Tested first, so an abort wins even over a complete answer that was already waiting
            // in the queue.
            if (self->aborted.load()) {
                outcome.error = "aborted";
            } else if (outcome.error.empty() && (status < 200 || status > 299)) {
                // A 404 reports "HTTP 404" and still carries its body, so the caller can read the
                // server's explanation.
                outcome.error = "HTTP " + std::to_string(status);
                outcome.body = body;
            } else if (outcome.error.empty()) {
                outcome.ok = true;
                outcome.body = body;
                if (self->wantsTexture) {
                    self->DecodeTexture(outcome);
                }
            }
            self->Deliver(outcome);
        });
    };
    // The JavaScript side reads the URL up to the first NUL, so an embedded one would silently
    // fetch a shortened address.
    if (request->url.find('\0') != std::string::npos) {
        Completion done = std::move(live.pending[id]);
        live.pending.erase(id);
        done(0, {}, "malformed URL");
        return request;
    }
    // The URL is copied into a JavaScript string during this call, so the pointer need not outlive
    // it. Of maxRedirects only zero or positive matters here: 0 makes a redirect fail the fetch.
    quillory_fetch_start(
        id, request->url.c_str(), static_cast<double>(request->options.totalTimeoutMs),
        static_cast<double>(request->options.maxBytes), request->options.maxRedirects > 0 ? 1 : 0);
    return request;
}

void HttpRequest::ShutdownAll() {
    quillory_fetch_abort_all();
}

// The flag is set before the look-up because the transfer may already be over and its id gone; the
// queued outcome then still turns into "aborted".
void HttpRequest::Abort() {
    aborted.store(true);
    const auto it = Live().ids.find(this);
    if (it != Live().ids.end()) {
        quillory_fetch_abort(it->second);
    }
}

}  // namespace engine

// Called from finish, which frees both buffers as soon as this returns, so the bytes are copied
// here. The body is built with its length because it may contain NULs.
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_fetch_done(int id, int status, const char* data,
                                                         int length, const char* error) {
    auto& pending = engine::Live().pending;
    const auto it = pending.find(id);
    if (it == pending.end()) {
        return;
    }
    // Moved out and erased before the call, so a completion runs at most once and the map is free
    // to change while it runs.
    engine::Completion done = std::move(it->second);
    pending.erase(it);
    done(status, data ? std::string(data, static_cast<size_t>(length)) : std::string(),
         error ? std::string(error) : std::string());
}
