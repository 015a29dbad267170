// The SDL backend's wiring. Subsystems are reference-counted by SDL, so each backend inits
// what it uses and quits exactly that on destruction; handles are released in reverse order
// of creation (textures, renderer, surface, window, then the subsystems).
//
// Off-screen mode uses SDL's "dummy" video driver (always built in, needs no display; unlike
// "offscreen" it needs no EGL) only for the clipboard and the event queue; drawing goes to a
// software renderer on an SDL_Surface. It opens no audio device and launches no programs:
// audio advances by game time and frames are exact, as headless runs need.
#include "engine/backend/sdl/sdl_backend.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/backend/sdl/audio_drivers.h"
#include "engine/backend/sdl/audio_output.h"
#include "engine/backend/sdl/frame_pacer.h"
#include "engine/backend/sdl/scene_drawer.h"
#include "engine/backend/sdl/sdl_handles.h"
#include "engine/backend/sdl/sdl_input.h"
#include "engine/debug.h"
#include "engine/engine.h"

namespace engine {
namespace sdl {

// Everything SDL the backend owns, declared in the order it is created.
struct Resources {
    Uint32 subsystems = 0;
    WindowPtr window;
    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<SceneDrawer> drawer;
    std::unique_ptr<AudioOutput> audio;
    ControllerPtr controller;
    std::unique_ptr<FramePacer> pacer;
    SdlInput input;

    ~Resources() {
        controller.reset();
        audio.reset();
        drawer.reset();
        renderer.reset();
        surface.reset();
        window.reset();
        if (subsystems != 0) {
            SDL_QuitSubSystem(subsystems);
        }
    }
};

}  // namespace sdl

namespace {

std::string Error(const char* what) {
    return std::string("SdlBackend:: ") + what + ": " + SDL_GetError();
}

bool InitSubsystem(sdl::Resources& res, Uint32 flag) {
    if (SDL_InitSubSystem(flag) != 0) {
        return false;
    }
    res.subsystems |= flag;
    return true;
}

}  // namespace

SdlBackend::SdlBackend(const SdlBackendOptions& o)
    : options(o), res(std::make_unique<sdl::Resources>()) {
    options.width = std::max(options.width, 1);
    options.height = std::max(options.height, 1);
}

SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend(options));
    if (!backend->Init()) {
        return nullptr;
    }
    return backend;
}

std::unique_ptr<Backend> CreateSdlBackend(const SdlBackendOptions& options) {
    return SdlBackend::Create(options);
}

bool SdlBackend::Init() {
    // Touches reach the game as touches; SDL must not also turn mouse clicks into touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!InitSubsystem(*res, SDL_INIT_EVENTS)) {
        Debug::LogError(Error("SDL cannot start"));
        return false;
    }
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");  // SDL_VIDEODRIVER in the environment wins
        if (!InitSubsystem(*res, SDL_INIT_VIDEO)) {
            Debug::LogWarning(Error("no video driver; the clipboard stays in the process"));
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        const Uint32 format =
            options.transparent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
        res->surface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, format));
        if (!res->surface) {
            Debug::LogError(Error("cannot create the off-screen surface"));
            return false;
        }
        res->renderer.reset(SDL_CreateSoftwareRenderer(res->surface.get()));
    } else {
        if (!InitSubsystem(*res, SDL_INIT_VIDEO)) {
            Debug::LogError(Error("no video driver"));
            return false;
        }
        res->window.reset(SDL_CreateWindow("Quillory", SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!res->window) {
            Debug::LogError(Error("cannot open a window"));
            return false;
        }
        const Uint32 flags =
            SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        res->renderer.reset(SDL_CreateRenderer(res->window.get(), -1, flags));
        if (!res->renderer) {
            Debug::LogWarning(Error("no accelerated renderer; drawing in software"));
            res->renderer.reset(SDL_CreateRenderer(res->window.get(), -1, SDL_RENDERER_SOFTWARE));
        }
        StartAudio();
        if (!InitSubsystem(*res, SDL_INIT_GAMECONTROLLER)) {
            Debug::LogWarning(Error("no game controller support"));
        }
    }
    if (!res->renderer) {
        Debug::LogError(Error("cannot create a renderer"));
        return false;
    }
    res->drawer = std::make_unique<sdl::SceneDrawer>(res->renderer.get(), options.fontPath);
    // A test switch: gather every frame and log a picture that changed without a mark.
    if (const char* check = std::getenv("QUILLORY_CHECK_MARKS"); check && *check == '1') {
        res->drawer->checkMarks = true;
    }
    int vsyncRate = 0;
    SDL_RendererInfo info{};
    SDL_DisplayMode mode{};
    if (res->window && SDL_GetRendererInfo(res->renderer.get(), &info) == 0 &&
        (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
        SDL_GetWindowDisplayMode(res->window.get(), &mode) == 0) {
        vsyncRate = mode.refresh_rate;
    }
    res->pacer = std::make_unique<sdl::FramePacer>(vsyncRate);
    return true;
}

void SdlBackend::StartAudio() {
    // A driver the player names (SDL_AUDIODRIVER) is used as it is.
    const bool named = SDL_GetHint(SDL_HINT_AUDIODRIVER) != nullptr;
#if defined(__linux__)
    const bool card = named || sdl::ListsSoundCard("/proc/asound/cards");
#else
    const bool card = true;
#endif
    if (!named) {
        std::vector<std::string> compiled;
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
            compiled.emplace_back(SDL_GetAudioDriver(i));
        }
        const std::string drivers = sdl::AudioDriversToTry(compiled, card);
        if (drivers.empty()) {
            Debug::LogWarning("SdlBackend:: no sound card; audio advances by game time");
            return;
        }
        SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
    }
    const bool started = InitSubsystem(*res, SDL_INIT_AUDIO);
    if (!named) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (started) {
        res->audio = sdl::AudioOutput::Open();
    } else if (!card) {
        Debug::LogWarning(
            "SdlBackend:: no sound card and no sound server; audio advances by game time");
    } else {
        Debug::LogWarning(Error("no sound device; audio advances by game time"));
    }
}

bool SdlBackend::HasAudioDevice() const {
    return res->audio != nullptr;
}
int SdlBackend::LastDrawCalls() const {
    return res->drawer->DrawCalls();
}
int SdlBackend::LastTriangles() const {
    return res->drawer->Triangles();
}

FrameStats SdlBackend::LastFrameStats() const {
    if (!presented) {
        return {};
    }
    return {res->drawer->Triangles(), res->drawer->DrawCalls()};
}

void SdlBackend::SyncScreenSize(Engine& engine) {
    int w = options.width, h = options.height;
    if (res->window) {
        SDL_GetWindowSize(res->window.get(), &w, &h);
    }
    engine.FitWindow(std::max(w, 1), std::max(h, 1), options.safeArea, options.bands);
    windowWidth = std::max(w, 1);
    windowHeight = std::max(h, 1);
}

SDL_Rect SdlBackend::GameAreaPixels(const Engine& engine) const {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(res->renderer.get(), &pw, &ph);
    // Window pixels to renderer pixels (more than one on a high-DPI screen).
    const double kx = static_cast<double>(pw) / windowWidth;
    const double ky = static_cast<double>(ph) / windowHeight;
    const GameArea& a = engine.gameArea;
    const auto x0 = static_cast<int>(std::lround(a.left * kx));
    const auto y0 = static_cast<int>(std::lround(a.top * ky));
    const auto x1 = static_cast<int>(std::lround((a.left + a.width) * kx));
    const auto y1 = static_cast<int>(std::lround((a.top + a.height) * ky));
    return {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
}

bool SdlBackend::PollEvents(Engine& engine) {
    if (firstPoll) {
        firstPoll = false;
#if defined(__ANDROID__) || defined(__IPHONEOS__)
        engine.isMobilePlatform = true;
#endif
    }
    SyncScreenSize(engine);
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    SyncScreenSize(engine);
                }
                // The system may have thrown the window's picture away: draw it again.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    repaint = true;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
                if (res->drawer) {
                    res->drawer->TargetsLost();
                }
                repaint = true;
                break;
            case SDL_RENDER_DEVICE_RESET:
                if (res->drawer) {
                    res->drawer->TexturesLost();
                }
                repaint = true;
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                res->controller.reset();  // the next rumble looks for another one
                break;
            default:
                res->input.Handle(e, engine, engine.gameArea, windowWidth, windowHeight);
                break;
        }
    }
    return open;
}

double SdlBackend::NextFrameDelta(Engine& engine) {
    const int fps = engine.targetFrameRate > 0 ? engine.targetFrameRate : 60;
    if (options.offscreen) {
        return 1.0 / fps;  // headless frames are exact
    }
    return res->pacer->Next(engine.targetFrameRate, presented);
}

void SdlBackend::Render(Engine& engine) {
    SyncScreenSize(engine);
    // A window shows its last picture until something in it changes; an off-screen surface
    // is drawn every time it is asked.
    const bool force = !res->window || repaint;
    const SDL_Rect area = GameAreaPixels(engine);
    presented = res->drawer->Draw(engine, force, &area);
    repaint = false;
    if (!presented) {
        return;
    }
    if (res->window) {
        SDL_RenderPresent(res->renderer.get());
    } else {
        SDL_RenderFlush(res->renderer.get());
    }
}

void SdlBackend::SyncAudio(Engine& engine, double deltaSeconds) {
    if (res->audio) {
        res->audio->Sync(engine.Audio());
    } else {
        engine.Audio().Advance(deltaSeconds);
    }
}

bool SdlBackend::Screenshot(Engine& engine, const std::filesystem::path& file) {
    SDL_Renderer* r = res->renderer.get();
    sdl::SurfacePtr shot;
    SDL_Surface* target = res->surface.get();
    // Headless runs draw only for a shot, and a window's back buffer is gone after present:
    // either way the current frame is drawn once here, unpresented.
    SyncScreenSize(engine);
    const SDL_Rect area = GameAreaPixels(engine);
    res->drawer->Draw(engine, true, &area);
    SDL_RenderFlush(r);
    // The back buffer now holds this unpresented picture; the window still shows the last
    // presented one, which the next frame presents again.
    repaint = res->window != nullptr;
    if (!target) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        shot.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888));
        if (!shot || SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_XRGB8888, shot->pixels,
                                          shot->pitch) != 0) {
            Debug::LogWarning(Error("cannot read the frame back"));
            return false;
        }
        target = shot.get();
    }
    if (IMG_SavePNG(target, file.string().c_str()) != 0) {
        Debug::LogWarning("SdlBackend:: cannot write screenshot " + file.string() + ": " +
                          IMG_GetError());
        return false;
    }
    return true;
}

void SdlBackend::SetClipboardText(const std::string& text) {
    clipboard = text;
    if ((res->subsystems & SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0) {
        Debug::LogWarning(Error("clipboard unavailable"));
    }
}

std::string SdlBackend::GetClipboardText() {
    if ((res->subsystems & SDL_INIT_VIDEO) == 0) {
        return clipboard;
    }
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

bool SdlBackend::OpenURL(const std::string& url) {
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
    });
    if (url.empty() || !printable) {
        Debug::LogWarning("SdlBackend:: refused to open a malformed URL");
        return false;
    }
    Debug::Log("Application:: OpenURL " + url);
    if (options.offscreen) {
        return true;  // headless runs never start programs
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Debug::LogWarning(Error("cannot open the URL"));
        return false;
    }
    return true;
}

std::vector<std::string> SdlBackend::PreferredLanguages() {
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return tags;
    }
    for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
        std::string tag = locale->language;
        if (locale->country != nullptr) {
            tag.append("-").append(locale->country);
        }
        tags.push_back(std::move(tag));
    }
    SDL_free(locales);
    return tags;
}

bool SdlBackend::Rumble(float strength, int milliseconds) {
    if ((res->subsystems & SDL_INIT_GAMECONTROLLER) == 0) {
        return false;
    }
    if (!res->controller || !SDL_GameControllerGetAttached(res->controller.get())) {
        res->controller.reset();
        for (int i = 0; i < SDL_NumJoysticks() && !res->controller; ++i) {
            if (SDL_IsGameController(i)) {
                res->controller.reset(SDL_GameControllerOpen(i));
            }
        }
    }
    if (!res->controller) {
        return false;
    }
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    return SDL_GameControllerRumble(res->controller.get(), level, level,
                                    static_cast<Uint32>(std::max(milliseconds, 0))) == 0;
}

}  // namespace engine
