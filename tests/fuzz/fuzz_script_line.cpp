// Fuzz target: the script driver's command lines, run against a headless engine with a small
// scene of UI. Every line must get its one answer without a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "app/script_driver.h"

#include <nlohmann/json.hpp>
#include "engine/backend/null/null_backend.h"
#include "engine/canvas.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

struct Driven {
    Driven() : runner(engine, backend, false), driver(runner, std::nullopt) {
        engine::Debug::SetEcho(false);
        engine.backend = &backend;
        engine.BeginBuild();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr, true);
        canvas->rectTransform()->Stretch();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject::CreateUI("Button", canvas)->rectTransform()->sizeDelta = {100, 40};
        engine.EndBuild();
    }

    engine::Engine engine;
    engine::NullBackend backend;
    app::Runner runner;
    app::ScriptDriver driver;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Driven driven;
    std::string line(reinterpret_cast<const char*>(data), size);
    // One command at a time, and none that steps more than a few frames: the parser is the
    // point, and a million empty frames would only slow the search down.
    if (line.find('\n') != std::string::npos) {
        return 0;
    }
    std::istringstream words(line);
    std::string command, count;
    words >> command >> count;
    if ((command == "frames" || command == "wait") && count.size() > 2) {
        return 0;
    }
    // `live` sleeps out real seconds (up to 10,000); its number is read as `wait` reads its own.
    if (command == "live") {
        return 0;
    }
    bool quit = false;
    const auto answer = driven.driver.Execute(line, quit);
    answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    engine::Debug::ClearCaptured();
    return 0;
}
