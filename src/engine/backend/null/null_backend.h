// The headless backend: exact 1/60 s frames, no window, no sound card. Audio advances by game
// time so "is playing" ends when a clip ends; URLs, clipboard and rumble are recorded so that
// tests and the automation interface can see what the game asked for.
#pragma once

#include <string>
#include <vector>

#include "engine/backend.h"

namespace engine {

class NullBackend : public Backend {
public:
    bool PollEvents(Engine&) override { return true; }
    double NextFrameDelta(Engine&) override { return 1.0 / 60.0; }
    void Render(Engine&) override {}
    void SyncAudio(Engine& engine, double deltaSeconds) override;
    bool Screenshot(Engine&, const std::filesystem::path&) override { return false; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string GetClipboardText() override { return clipboard; }
    bool OpenURL(const std::string& url) override;
    bool Rumble(float, int) override { return false; }
    std::vector<std::string> PreferredLanguages() override { return preferredLanguages; }
    const char* Name() const override { return "null"; }

    // What the system would report; none unless a test sets it, so a run repeats anywhere.
    std::vector<std::string> preferredLanguages;

    const std::vector<std::string>& OpenedUrls() const { return urls; }

private:
    std::string clipboard;
    std::vector<std::string> urls;
};

}  // namespace engine
