// HttpRequest against a local server: statuses, redirect limits, the size cap, timeouts,
// refused schemes, and the rule that results appear only while the main thread drains.
#include "engine/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/context.h"
#include "engine/curl_library.h"
#include "engine/debug.h"
#include "engine/http_outcome.h"
#include "engine/main_thread.h"
#include "support/test_http_server.h"

namespace {

using engine::Debug;
using engine::HttpOptions;
using engine::HttpRequest;
using engine::MainThread;

// Sends requests to a local test server and checks what the request object reports once its result
// has been delivered. Workers do the transfer and queue the result; it shows on the request when
// MainThread::Drain runs, so the tests drain in a loop with an upper bound. The fixture clears the
// shared log and queue before a test and stops the workers after it. A separate table checks how
// URLs are shortened for the log.
constexpr int kMaxDrains = 2000;  // 10 s of 5 ms steps: far beyond any case's own limit

// Drains before it looks, because the drain is what makes IsDone true. Returns false after the
// last step instead of hanging, so callers assert on the result before they read the request.
bool DrainUntilDone(const HttpRequest& request) {
    for (int i = 0; i < kMaxDrains; ++i) {
        MainThread::Drain();
        if (request.IsDone()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::ClearCaptured();
        // Work left by an earlier test would upset the exact Pending count checked below.
        MainThread::Clear();
        ASSERT_TRUE(server.IsListening());
    }
    void TearDown() override {
        // Workers must stop before the queue is cleared: stopping them queues their results, which
        // would otherwise reach the next test. It also ends transfers before the server member is
        // destroyed.
        HttpRequest::ShutdownAll();
        MainThread::Clear();
    }

    TestHttpServer server;
};

HttpOptions SmallCap() {
    HttpOptions options;
    // Pairs with the cases of 1024 and 1025 bytes: the first just fits, the second is one byte
    // over.
    options.maxBytes = 1024;
    return options;
}

HttpOptions ShortTimeout() {
    HttpOptions options;
    // Well under the 10 s drain limit, so the request's own timeout is what ends the silent case.
    options.totalTimeoutMs = 300;
    return options;
}

// One request and its expected result. Status is 0 where no response arrived, as with a timeout or
// a refused scheme, and keeps the last status received where the transfer failed later, such as
// 302 for a refused redirect.
struct GetCase {
    const char* label;
    std::string path;  // on the test server, or a full URL when it has a scheme
    HttpOptions options;
    bool succeeded;
    long status;
    std::string errorPart;  // expected inside Error(); empty means Error() is empty
    std::string text;       // expected body where it matters
};

TEST_F(HttpTest, OutcomesMatchWhatTheServerDid) {
    const GetCase cases[] = {
        {"ok", "/hello", {}, true, 200, "", "hello, quillory"},
        {"not found keeps status and body", "/missing", {}, false, 404, "HTTP 404", "no such page"},
        {"redirects up to the limit", "/redirect/5", {}, true, 200, "", "arrived"},
        {"one redirect too many", "/redirect/6", {}, false, 302, "redirect", ""},
        {"body exactly at the cap", "/bytes/1024", SmallCap(), true, 200, "",
         std::string(1024, 'x')},
        {"announced body over the cap", "/bytes/1025", SmallCap(), false, 200, "response too large",
         ""},
        {"unannounced body over the cap", "/streamed/100000", SmallCap(), false, 200,
         "response too large", ""},
        {"silent server hits the total timeout", "/silent", ShortTimeout(), false, 0, "timed out",
         ""},
        {"redirect to a file is refused", "/to-file", {}, false, 302, "file", ""},
        {"file scheme is refused", "file:///etc/passwd", {}, false, 0, "file", ""},
        {"other schemes are refused", "dict://127.0.0.1/", {}, false, 0, "dict", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A path with a scheme goes out unchanged, which is how the file and dict cases get past
        // the server's base address.
        const std::string url =
            c.path.find("://") != std::string::npos ? c.path : server.Url(c.path);
        const auto request = HttpRequest::Get(url, c.options);
        ASSERT_TRUE(DrainUntilDone(*request));
        EXPECT_EQ(request->Url(), url);
        EXPECT_EQ(request->Succeeded(), c.succeeded);
        EXPECT_EQ(request->Status(), c.status);
        if (c.errorPart.empty()) {
            EXPECT_EQ(request->Error(), "");
        } else {
            // A part is enough, so the rest of the message may change freely.
            EXPECT_NE(request->Error().find(c.errorPart), std::string::npos) << request->Error();
        }
        // Empty text means the body is not compared here; the check below covers the failures that
        // must have none.
        if (!c.text.empty()) {
            EXPECT_EQ(request->Text(), c.text);
        }
        // Covers failures with status 0 or 200, such as a body that passed the cap midway. A 404
        // is excluded because its body arrived whole and is kept.
        if (!c.succeeded && c.status < 300) {
            EXPECT_EQ(request->Text(), "") << "no partial body may leak from a failed transfer";
        }
        EXPECT_EQ(std::string(request->Bytes().begin(), request->Bytes().end()), request->Text());
    }
}

TEST_F(HttpTest, ResultAppearsOnlyWhileTheMainThreadDrains) {
    const auto request = HttpRequest::Get(server.Url("/hello"));
    // Waits without draining, so the answer sits in the queue while the request must still look
    // unfinished.
    for (int i = 0; i < kMaxDrains && MainThread::Pending() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(MainThread::Pending(), 1u);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Text(), "");
    MainThread::Drain();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Text(), "hello, quillory");
}

TEST_F(HttpTest, AbortEndsATransferThatWouldWaitLong) {
    const auto request = HttpRequest::Get(server.Url("/silent"));
    // Without the abort the silent transfer would go on waiting. The result still comes through
    // the queue, so a drain is needed to see it.
    request->Abort();
    ASSERT_TRUE(DrainUntilDone(*request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "aborted");
}

TEST_F(HttpTest, ShutdownAllStopsEveryWorkerAndGetWorksAfterwards) {
    const auto held = HttpRequest::Get(server.Url("/silent"));
    // Shutdown must also cope with a worker whose request object no caller holds any more.
    HttpRequest::Get(server.Url("/silent"));  // dropped by its caller while in flight
    HttpRequest::ShutdownAll();
    // Every worker has been joined, so the held request's result is already queued.
    MainThread::Drain();
    EXPECT_TRUE(held->IsDone());
    EXPECT_EQ(held->Error(), "aborted");

    // Shutdown ends the current transfers but does not close the door on new ones.
    const auto again = HttpRequest::Get(server.Url("/hello"));
    ASSERT_TRUE(DrainUntilDone(*again));
    EXPECT_TRUE(again->Succeeded());
}

// A system without libcurl: every request ends, failed, with the reason in its error and one
// log line; the library is opened by the first request only, so a run that asks for nothing
// never needs it. A run with the library is unaffected.
TEST_F(HttpTest, WithoutTheLibraryRequestsFailWithTheReason) {
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "library present" : "library missing");
        engine::Context run;
        Debug::SetEcho(false);
        if (!present) {
            engine::CurrentPart<engine::CurlLibrary>().UseSoname("libquillory-missing-curl.so.4");
        }
        for (int i = 0; i < 2; ++i) {
            const auto request = HttpRequest::Get(server.Url("/hello"));
            ASSERT_TRUE(DrainUntilDone(*request));
            EXPECT_EQ(request->Succeeded(), present);
            if (!present) {
                EXPECT_NE(request->Error().find("HTTP is unavailable (cannot load "
                                                "libquillory-missing-curl.so.4"),
                          std::string::npos)
                    << request->Error();
                EXPECT_TRUE(Debug::Contains("/hello failed: HTTP is unavailable"));
            }
        }
        HttpRequest::ShutdownAll();
    }
}

TEST_F(HttpTest, FailureLogOmitsTheQueryString) {
    const auto request = HttpRequest::Get(server.Url("/missing?token=hunter2"));
    ASSERT_TRUE(DrainUntilDone(*request));
    // The path must appear without its query, which shows that the line was logged and just the
    // token left out.
    EXPECT_TRUE(Debug::Contains("/missing failed: HTTP 404"));
    EXPECT_FALSE(Debug::Contains("hunter2"));
}

}  // namespace

// Failures are logged; what reaches the log must never carry a URL's tokens or passwords.
TEST(HttpLoggableUrlTest, KeepsSchemeHostAndPathOnly) {
    // An @ marks user details before the first slash of the host part alone, so mail@box in a path
    // stays. A relative path has no host and loses just its query.
    const std::pair<const char*, const char*> cases[] = {
        {"https://host.example/a/b?token=secret#frag", "https://host.example/a/b"},
        {"https://user:pw@host.example/path", "https://host.example/path"},
        {"http://user@host.example", "http://host.example"},
        {"https://host.example/mail@box/x", "https://host.example/mail@box/x"},
        {"promo/catalogue.json?v=2", "promo/catalogue.json"},
    };
    for (const auto& [url, logged] : cases) {
        EXPECT_EQ(engine::LoggableUrl(url), logged) << url;
    }
}
