// A headless engine with fresh preferences, the shipped content (for the localised texts),
// the option, audio, haptic and theme managers as the splash scene makes them, and helpers to
// build UI under a canvas, read the effects started and tap the screen.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "audio/audio_fixture.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/graphic.h"
#include "engine/resources.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/theme/theme_manager.h"

class UiFixture : public AudioFixture {
protected:
    UiFixture() { engine::Resources::SetContentRoot(QUILLORY_CONTENT_DIR); }
    ~UiFixture() override { engine::Resources::SetContentRoot({}); }

    void SetUp() override {
        BuildManagers();
        haptics = engine::GameObject::Create("HapticManager")->AddComponent<HapticManager>();
        engine.Audio().TakeStarted();
    }

    void AddTheme() {
        theme = engine::GameObject::Create("ThemeManager")->AddComponent<ThemeManager>();
        theme->ApplyPalette(kQuilloryPalette);
    }

    engine::GameObject& Canvas(int sortingOrder = 0) {
        engine::GameObject* obj = engine::GameObject::Create("Canvas", nullptr, true);
        obj->rectTransform()->Stretch();
        obj->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return *obj;
    }
    // A UI object of `size` with an image that catches touches.
    engine::GameObject& Panel(const std::string& name, engine::GameObject& parent,
                              engine::Vec2 size = {150, 150}) {
        engine::GameObject* obj = engine::GameObject::CreateUI(name, &parent);
        obj->rectTransform()->sizeDelta = size;
        obj->AddComponent<engine::Image>();
        return *obj;
    }

    // Effect names started since the last call.
    std::vector<std::string> Effects() { return engine.Audio().TakeStarted(); }
    int Count(const std::vector<std::string>& names, const std::string& name) {
        int n = 0;
        for (const auto& s : names) {
            n += s == name ? 1 : 0;
        }
        return n;
    }

    // A press on one frame and a release on the next at a screen point (mouse path).
    void Tap(engine::Vec2 screen) {
        Phase(screen, true);
        Phase(screen, false);
    }
    void TapCentreOf(const engine::GameObject& obj) {
        Tap(obj.rectTransform()->ScreenRect().Center());
    }

    HapticManager* haptics = nullptr;
    ThemeManager* theme = nullptr;

private:
    void Phase(engine::Vec2 screen, bool down) {
        engine.Input().BeginFrame();
        engine.Input().MouseMove(screen);
        engine.Input().MouseButton(0, down);
        engine.Step(1.0 / 60.0);
        backend.SyncAudio(engine, 1.0 / 60.0);
    }
};
