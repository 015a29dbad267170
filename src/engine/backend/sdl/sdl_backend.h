// The SDL2 backend: a resizable, high-DPI aware window (or, off-screen, the software renderer
// drawing on a surface with no display), touch/mouse/key input, the audio device, clipboard,
// URL opening and controller rumble. The engine's screen is the window's game area (the whole
// window up to 3:4, else its centred 3:4 part with dark bands beside it) in window pixels,
// which is what scripts and touches use; drawing happens at the drawable size.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/game_area.h"

struct SDL_Rect;

namespace engine {

namespace sdl {
struct Resources;
}

struct SdlBackendOptions {
    int width = 540;
    int height = 960;
    bool offscreen = false;  // software renderer on an off-screen surface: no display needed
    // Off-screen only: the surface keeps an alpha channel, so the camera's background alpha
    // reaches the screenshot (icons on a clear ground).
    bool transparent = false;
    std::string fontPath;  // override
    bool vsync = true;
    // The strips of the window the platform keeps for itself, in window pixels.
    SafeInsets safeArea;
    // A target wider than 3:4 shows the game at 3:4 with bands; off for pictures that are no
    // phone screen (the square icon).
    bool bands = true;
};

class SdlBackend final : public Backend {
public:
    // The backend, or nullptr (with the reason logged) when SDL, the window or the renderer
    // cannot be set up.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool PollEvents(Engine& engine) override;
    double NextFrameDelta(Engine& engine) override;
    void Render(Engine& engine) override;
    void SyncAudio(Engine& engine, double deltaSeconds) override;
    bool Screenshot(Engine& engine, const std::filesystem::path& file) override;
    void SetClipboardText(const std::string& text) override;
    std::string GetClipboardText() override;
    bool OpenURL(const std::string& url) override;
    bool Rumble(float strength, int milliseconds) override;
    // SDL's preferred locales: the desktop's language settings, the browser's languages.
    std::vector<std::string> PreferredLanguages() override;
    const char* Name() const override { return "sdl"; }
    FrameStats LastFrameStats() const override;

    // The platform's insets changed (the web page reads them from the browser).
    void SetSafeArea(const SafeInsets& insets) { options.safeArea = insets; }

    bool HasAudioDevice() const;
    // Draw calls of the last frame (for the benchmark and tests).
    int LastDrawCalls() const;
    int LastTriangles() const;

private:
    explicit SdlBackend(const SdlBackendOptions& options);
    bool Init();
    // Starts SDL's audio and opens the output device; without one, audio runs on game time.
    void StartAudio();
    void SyncScreenSize(Engine& engine);
    // The engine's game area in renderer pixels.
    SDL_Rect GameAreaPixels(const Engine& engine) const;

    SdlBackendOptions options;
    std::unique_ptr<sdl::Resources> res;
    int windowWidth = 1;  // in window pixels, as last synced
    int windowHeight = 1;
    bool firstPoll = true;
    bool repaint = true;     // the window's picture is lost (first frame, expose, resize)
    bool presented = false;  // the last Render presented a new picture
    std::string clipboard;   // used when the system clipboard is unavailable
};

std::unique_ptr<Backend> CreateSdlBackend(const SdlBackendOptions& options);

}  // namespace engine
