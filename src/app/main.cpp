// quillory: plays in a window, or drives the game headless through a script.
#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/command_line.h"
#include "app/game_registry.h"
#include "app/runner.h"
#include "app/script_driver.h"
#include "engine/backend/null/null_backend.h"
#include "engine/data_dir.h"
#include "engine/debug.h"
#include "engine/http.h"
#include "engine/main_thread.h"
#include "engine/player_prefs.h"
#include "engine/random_source.h"
#include "engine/resources.h"
#include "ui/language_option.h"
#include "util/random.h"
#if QUILLORY_HAS_SDL
#include "engine/backend/sdl/image_codec.h"
#include "engine/backend/sdl/sdl_backend.h"
#endif

namespace {

// The result is never null. Only a headless run without --screenshot-dir asks for the null backend
// outright; every other run tries SDL first and falls back to the null backend when SDL is not
// built in or does not start.
std::unique_ptr<engine::Backend> MakeBackend(const app::CommandLine& cl) {
    const bool wantsPixels = cl.screenshotDir.has_value();
    if (cl.headless && !wantsPixels) {
        return std::make_unique<engine::NullBackend>();
    }
#if QUILLORY_HAS_SDL
    engine::SdlBackendOptions options;
    options.width = cl.windowWidth;
    options.height = cl.windowHeight;
    // A headless run gets this far only when it wants screenshots, so it needs a real renderer but
    // no visible window.
    options.offscreen = cl.headless;
    options.safeArea = cl.safeArea;
    if (auto b = engine::CreateSdlBackend(options)) {
        return b;
    }
    engine::Debug::LogError("quillory:: Could not start the SDL backend; running headless.");
#else
    engine::Debug::LogWarning("quillory:: Built without SDL; running headless.");
#endif
    return std::make_unique<engine::NullBackend>();
}

// Returns the process exit code: 2 for a bad command line, 1 when the content, profile or script
// cannot be opened, 0 otherwise. The setup steps depend on their order: content root, preferences,
// seeds and language all come before the first scene is loaded.
int Run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto cl = app::ParseCommandLine(args, error);
    if (!cl) {
        std::cerr << "quillory: " << error << '\n'
                  << app::Usage() << "Try 'quillory --help' for more.\n";
        return 2;
    }
    // A bad path counts only when the game is to run, so --help and --version still answer with
    // one on the line.
    if (const auto bad = app::CheckPaths(*cl);
        bad && cl->request == app::CommandLine::Request::Run) {
        std::cerr << "quillory: " << *bad << '\n';
        return 2;
    }
    if (cl->request == app::CommandLine::Request::Help) {
        std::cout << app::Help();
        return 0;
    }
    if (cl->request == app::CommandLine::Request::Version) {
        std::cout << app::VersionText();
        return 0;
    }

    // Declared before the backend and the runner, and so destroyed after both of them.
    engine::Engine engine;
    // Headless runs place the game in the --window size as a window would.
    engine.FitWindow(cl->windowWidth, cl->windowHeight, cl->safeArea);
    engine.headless = cl->headless;

    std::error_code ec;
    // This link exists on Linux. Elsewhere the call reports through `ec` instead of throwing, and
    // argv[0] stands in.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        exe = argv[0];
    }
    const auto content = engine::Resources::FindContentRoot(
        exe, cl->contentDir ? std::optional<std::filesystem::path>(*cl->contentDir) : std::nullopt);
    if (!content) {
        std::cerr << "quillory: no content folder found (use --content DIR)\n";
        return 1;
    }
    engine::Resources::SetContentRoot(*content);
    engine::PlayerPrefs::Open(cl->dataDir ? std::filesystem::path(*cl->dataDir)
                                          : engine::DefaultDataDir());
    // There are two separate generators, and --seed 7 gives 7 to both. Seeding only one would
    // leave the other's draws to vary between runs.
    if (cl->seed) {
        Tamsel::Random::SetSeedOverride(*cl->seed);
        engine::Random::InitState(*cl->seed);
    }

    if (cl->language) {
        language_option::SetRunLanguage(*cl->language);
    }

    std::unique_ptr<engine::Backend> backend = MakeBackend(*cl);
    engine.backend = backend.get();
#if QUILLORY_HAS_SDL
    // SDL_image decodes without a window, so downloaded icons show headless too.
    engine.imageDecoder = std::make_shared<engine::SdlImageDecoder>();
#endif
    // Headless runs draw only when a shot asks for the picture.
    app::Runner runner(engine, *backend, !cl->headless);
    app::FrameProfile profile;
    // The runner keeps only a pointer to `profile`, so the object has to stay in this scope for as
    // long as frames are run.
    if (cl->profileFile) {
        std::string profileError;
        if (!profile.Open(*cl->profileFile, profileError)) {
            std::cerr << "quillory: " << profileError << '\n';
            return 1;
        }
        runner.SetProfile(&profile);
    }

    app::GameOptions options;
    if (cl->settingsFile) {
        options.settingsFile = *cl->settingsFile;
    }
    const std::string first = app::RegisterGame(engine, options);
    if (!first.empty()) {
        engine.LoadScene(first);
    }

    if (cl->script) {
        app::ScriptDriver driver(
            runner, cl->screenshotDir ? std::optional<std::filesystem::path>(*cl->screenshotDir)
                                      : std::nullopt);
        // Answers go to standard output whichever way the script comes in, so messages meant for a
        // person belong on standard error, as the profile summary below does.
        if (*cl->script == "-") {
            driver.Run(std::cin, std::cout);
        } else {
            std::ifstream in(*cl->script);
            if (!in) {
                std::cerr << "quillory: cannot read script " << *cl->script << '\n';
                return 1;
            }
            driver.Run(in, std::cout);
        }
    } else {
        // The first frame has no earlier one to measure from and takes a sixtieth of a second;
        // each later one takes the delta the backend reports.
        double dt = 1.0 / 60.0;
        while (runner.Frame(dt)) {
            dt = backend->NextFrameDelta(engine);
        }
    }

    if (cl->profileFile) {
        profile.PrintSummary(std::cerr);
    }
    // The preferences are saved first, before anything is torn down. The objects are destroyed
    // while the backend is still attached, in case their teardown uses it.
    engine::PlayerPrefs::Save();
    engine::HttpRequest::ShutdownAll();
    engine::MainThread::Clear();
    engine.DestroyAll();
    // The engine outlives the backend by declaration order, so its pointer is cleared before the
    // backend is freed.
    engine.backend = nullptr;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a driving program that goes away must not kill us mid-save
    return Run(argc, argv);
}
