// The browser's entry point: the same game, backend and script driver as the desktop binary,
// driven by the browser's animation frames instead of a loop. The page (src/app/web/pre.js)
// has mounted and loaded the saved data folder before main() runs, and holds the game's
// handle to pass it back on every call it makes: there is no global game here.
//
// Automation: quillory_command runs one script command and answers its JSON line. With
// ?automation=1 in the page's address every animation frame is exactly 1/60 s of game time,
// as headless runs are; otherwise frames measure real time, capped at 0.1 s.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_registry.h"
#include "app/runner.h"
#include "app/script_driver.h"
#include "core/level/scene_names.h"
#include "engine/backend/sdl/image_codec.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/backend/web/web_storage.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/http.h"
#include "engine/input.h"
#include "engine/main_thread.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"

namespace {

constexpr double kMaxFrameSeconds = 0.1;
constexpr const char* kWebSettings = "/web/settings.json";

struct WebGame {
    engine::Engine engine;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<app::Runner> runner;
    std::unique_ptr<app::ScriptDriver> driver;
    bool automation = false;
    bool backPending = false;
    bool firstFrameMarked = false;
    bool menuMarked = false;
    double lastNow = 0;
    std::string answer;  // the last command's answer, read by the page before the next call
};

// clang-format off
EM_JS(int, quillory_page_automation, (), {
    return new URLSearchParams(location.search).get('automation') === '1' ? 1 : 0;
});
EM_JS(int, quillory_page_coarse_pointer, (), {
    return matchMedia('(pointer: coarse)').matches ? 1 : 0;
});
EM_JS(void, quillory_page_ready, (WebGame* game), { Module.quilloryReady(game); });
EM_JS(void, quillory_page_safe_area, (int* out), {
    const s = Module.quillorySafeArea || [0, 0, 0, 0];
    for (let i = 0; i < 4; i++) HEAP32[(out >> 2) + i] = s[i] | 0;
});
EM_JS(void, quillory_page_failed, (const char* why), {
    Module.quilloryFailed(UTF8ToString(why));
});
EM_JS(void, quillory_page_mark, (const char* name), { Module.quilloryMark(UTF8ToString(name)); });
EM_JS(void, quillory_page_frame_work, (double ms, int drawCalls, int triangles), {
    Module.quilloryFrameWork(ms, drawCalls, triangles);
});
// clang-format on

void Tick(void* handle) {
    WebGame& game = *static_cast<WebGame*>(handle);
    const double start = emscripten_get_now();
    double dt = app::ScriptDriver::kFrame;
    if (!game.automation) {
        dt = std::clamp((start - game.lastNow) / 1000.0, 0.0, kMaxFrameSeconds);
    }
    game.lastNow = start;
    int insets[4] = {};
    quillory_page_safe_area(insets);
    game.backend->SetSafeArea({insets[0], insets[1], insets[2], insets[3]});
    const bool back = game.backPending;
    game.backPending = false;
    game.runner->Frame(dt, [back](engine::InputState& in) {
        if (back) {
            in.Key(engine::KeyCode::Escape, true);
        }
    });
    if (back) {
        game.engine.Input().Key(engine::KeyCode::Escape, false);
    }
    if (!game.firstFrameMarked) {
        game.firstFrameMarked = true;
        quillory_page_mark("firstFrame");
    }
    if (!game.menuMarked && game.engine.ActiveSceneName() == scene_names::kMain) {
        game.menuMarked = true;
        quillory_page_mark("mainMenu");
    }
    quillory_page_frame_work(emscripten_get_now() - start, game.backend->LastDrawCalls(),
                             game.backend->LastTriangles());
}

}  // namespace

extern "C" {

// One script command; the answer stays valid until the next command.
EMSCRIPTEN_KEEPALIVE const char* quillory_command(WebGame* game, const char* line) {
    bool quit = false;
    const auto answer = game->driver->Execute(line ? line : "", quit);
    game->answer = answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return game->answer.c_str();
}

// The browser's Back: the game's Escape on the next frame.
EMSCRIPTEN_KEEPALIVE void quillory_back(WebGame* game) {
    game->backPending = true;
}

}  // extern "C"

namespace {

int Start() {
    // Lives as long as the page: the browser's frames keep calling into it after main returns.
    auto* game = new WebGame();  // NOLINT(cppcoreguidelines-owning-memory)
    game->automation = quillory_page_automation() != 0;
    game->engine.isMobilePlatform = quillory_page_coarse_pointer() != 0;

    engine::Resources::SetContentRoot("/content");
    engine::PlayerPrefs::Open(engine::web::kDataDir);

    engine::SdlBackendOptions options;
    options.width = game->engine.screenWidth;
    options.height = game->engine.screenHeight;
    game->backend = engine::SdlBackend::Create(options);
    if (!game->backend) {
        engine::Debug::LogError("quillory:: the browser cannot draw the game (no WebGL?)");
        quillory_page_failed("the browser cannot draw the game (no WebGL?)");
        return 1;
    }
    game->engine.backend = game->backend.get();
    game->engine.imageDecoder = std::make_shared<engine::SdlImageDecoder>();
    game->runner = std::make_unique<app::Runner>(game->engine, *game->backend, true);
    game->driver = std::make_unique<app::ScriptDriver>(*game->runner, std::nullopt);

    app::GameOptions gameOptions;
    std::error_code ec;
    if (std::filesystem::is_regular_file(kWebSettings, ec)) {
        gameOptions.settingsFile = kWebSettings;  // the catalogue on the page's own origin
    }
    const std::string first = app::RegisterGame(game->engine, gameOptions);
    if (!first.empty()) {
        game->engine.LoadScene(first);
    }
    game->lastNow = emscripten_get_now();
    quillory_page_ready(game);
    emscripten_set_main_loop_arg(Tick, game, 0, false);
    return 0;
}

}  // namespace

int main() {
    try {
        return Start();
    } catch (const std::exception& e) {
        // The page says the game stopped; the reason goes to the console.
        const std::string why = std::string("the game could not start: ") + e.what();
        engine::Debug::LogError("quillory:: " + why);
        quillory_page_failed(why.c_str());
        return 1;
    }
}
