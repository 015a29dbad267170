// The banner end to end: scripts/serve-promo serves the sample catalogue on 127.0.0.1 and
// writes the settings copy; the real binary, headless, shows the banner, rotates it after
// 5 s, and a tap records the entry's link (a headless run never starts a program).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/binary_runner.h"
#include "e2e/play_session.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

// The sample server as a child process; stopped (by its own id) when the test ends.
class PromoServer {
public:
    explicit PromoServer(const std::filesystem::path& out) {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        const std::string script =
            (std::filesystem::path(QUILLORY_CONTENT_DIR).parent_path() / "scripts" / "serve-promo")
                .string();
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::execl(script.c_str(), script.c_str(), "--out", out.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(fds[1]);
        // The first line is "--settings FILE"; the site is up once it is printed.
        std::string line;
        char c = 0;
        pollfd waiter{fds[0], POLLIN, 0};
        while (::poll(&waiter, 1, 20000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') {
            line += c;
        }
        ::close(fds[0]);
        settingsOption = line;
    }
    ~PromoServer() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    PromoServer(const PromoServer&) = delete;
    PromoServer& operator=(const PromoServer&) = delete;

    std::string settingsOption;

private:
    pid_t pid = -1;
};

bool LogHas(const json& state, const std::string& text) {
    for (const auto& line : state["log"]) {
        if (line.get<std::string>().find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The shipped settings name no catalogue: the game reaches the menu and starts a level without
// ever loading the HTTP library.
TEST(PromoBannerEndToEnd, WithNoCatalogueTheHttpLibraryIsNeverLoaded) {
    TempDir data;
    PlaySession game({"--data-dir", data.Path().string(), "--content", QUILLORY_CONTENT_DIR});
    for (const char* step : {"wait 4", "tapui StartButton_Bridge", "wait 2"}) {
        ASSERT_TRUE(game.Send(step)["ok"].get<bool>()) << step;
    }
    const json state = game.Send("state");
    EXPECT_EQ(state["scene"], "PlayScene");
    EXPECT_FALSE(state["promo"]["ready"].get<bool>());
    EXPECT_FALSE(game.HasMapped("libcurl"));
    EXPECT_TRUE(game.HasMapped("libSDL2")) << "the check reads the game's own maps";
    game.Send("quit");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(PromoBannerEndToEnd, ShowsRotatesAndOpensTheEntryOnShow) {
    TempDir site;
    TempDir data;
    PromoServer server(site.Path());
    ASSERT_EQ(server.settingsOption.rfind("--settings ", 0), 0u) << server.settingsOption;
    const std::string settings = server.settingsOption.substr(std::string("--settings ").size());

    PlaySession game({"--data-dir", data.Path().string(), "--content", QUILLORY_CONTENT_DIR,
                      "--settings", settings});
    // Headless frames outrun any network: pace them like a phone's until the catalogue and
    // every icon are in (the deadline only stops a hang), and at least 4 s for the menu.
    const auto arrived = [](const json& promo) {
        if (!promo["ready"].get<bool>()) {
            return false;
        }
        for (const json& entry : promo["entries"]) {
            if (!entry["icon"].get<bool>()) {
                return false;
            }
        }
        return true;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    json first;
    for (int frame = 0; frame < 240 || !arrived(game.Send("state")["promo"]); ++frame) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << game.Send("state")["promo"];
        ASSERT_TRUE(game.Send("frames 1")["ok"].get<bool>());
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    // A catalogue later than the menu waits for the menu's next appearance (a busy machine):
    // the options window going and coming brings it.
    if (!game.Send("state")["promo"]["sliding"].get<bool>()) {
        for (const char* step : {"tapui OptionButton", "wait 1", "tapui CloseButton", "wait 1"}) {
            game.Send(step);
        }
    }
    first = game.Send("state")["promo"];
    EXPECT_TRUE(game.HasMapped("libcurl")) << "opened by the first request";
    game.Send("wait 5");
    const json second = game.Send("state")["promo"];
    const size_t effectsBefore = game.Send("state")["audio"]["effects"].size();
    const json tap = game.Send("tapui BannerButton");
    game.Send("frames 2");
    const json tapped = game.Send("state");
    game.Send("quit");
    ASSERT_EQ(game.Finish(), 0);

    ASSERT_TRUE(first["ready"].get<bool>()) << first.dump();
    EXPECT_TRUE(first["sliding"].get<bool>());
    ASSERT_EQ(first["entries"].size(), 3u) << "the sample's own entry is dropped";
    for (const json& entry : first["entries"]) {
        EXPECT_NE(entry["sku"], "QUILLORYGAME");
        EXPECT_TRUE(entry["icon"].get<bool>()) << entry.dump();
        EXPECT_EQ(entry["download"].get<std::string>().rfind("http://127.0.0.1:", 0), 0u);
    }
    // Five seconds on, the rotation has moved exactly one entry on.
    const int shown = first["index"].get<int>();
    const int next = (shown + 1) % 3;
    EXPECT_EQ(first["title"], first["entries"][shown]["title"]);
    EXPECT_EQ(second["index"], next);
    EXPECT_EQ(second["title"], first["entries"][next]["title"]);

    EXPECT_TRUE(tap["ok"].get<bool>()) << tap.dump();
    const std::string link = first["entries"][next]["download"];
    EXPECT_TRUE(LogHas(tapped, "Application:: OpenURL " + link)) << tapped["log"].dump();
    const json& effects = tapped["audio"]["effects"];
    for (size_t i = effectsBefore; i < effects.size(); ++i) {
        EXPECT_NE(effects[i], "Button") << "the banner's tap makes no click sound";
    }
}

TEST(PromoBannerEndToEnd, TheShippedSettingsSendNoRequest) {
    TempDir data;
    const BinaryRun run =
        RunQuillory("wait 4\nstate\nquit\n",
                    "--data-dir " + data.Path().string() + " --content " + QUILLORY_CONTENT_DIR);
    ASSERT_EQ(run.answers.size(), 3u);
    const json& state = run.answers[1];
    EXPECT_FALSE(state["promo"]["ready"].get<bool>());
    EXPECT_FALSE(state["promo"]["sliding"].get<bool>());
    EXPECT_TRUE(LogHas(state, "No catalogue address is set"));
    EXPECT_FALSE(LogHas(state, "HttpRequest::"));
}

}  // namespace
