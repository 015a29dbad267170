// Backend: what the program's loop needs from a platform layer. The headless backend steps
// exact 1/60 s frames without a window or sound card; the SDL backend opens a window, draws,
// mixes audio and talks to the system (clipboard, URLs, rumble).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Engine;

// What the last drawn frame sent (zero for a frame that drew nothing).
struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Feeds this frame's input into the engine (after InputState::BeginFrame). Returns false
    // when the user asked to quit (window closed).
    virtual bool PollEvents(Engine& engine) = 0;
    // Waits as the frame pacing wants and returns the delta time for the next frame.
    virtual double NextFrameDelta(Engine& engine) = 0;
    // Draws the current frame (a no-op headless without screenshots).
    virtual void Render(Engine& engine) = 0;
    // Hands the audio voices to the output, or advances them by game time.
    virtual void SyncAudio(Engine& engine, double deltaSeconds) = 0;
    // Draws the current frame and writes it as PNG; false when this backend cannot draw.
    virtual bool Screenshot(Engine& engine, const std::filesystem::path& file) = 0;

    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string GetClipboardText() = 0;
    virtual bool OpenURL(const std::string& url) = 0;
    // Rumbles a connected game controller; false when there is none.
    virtual bool Rumble(float strength, int milliseconds) = 0;
    // The system's preferred languages as locale tags, best first ("de-DE", "pt_BR"); empty
    // where the system tells none.
    virtual std::vector<std::string> PreferredLanguages() { return {}; }
    virtual const char* Name() const = 0;
    virtual FrameStats LastFrameStats() const { return {}; }
};

}  // namespace engine
