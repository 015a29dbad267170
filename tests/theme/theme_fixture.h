// A headless engine with fresh preferences in a temporary folder and a theme manager carrying
// the game's palette, for the theme tests.
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"
#include "ui/theme/theme_manager.h"

class ThemeFixture : public EngineFixture {
protected:
    ThemeFixture() {
        prefsDir = std::filesystem::temp_directory_path() /
                   ("quillory-theme-" + std::to_string(std::random_device{}()));
        engine::PlayerPrefs::Open(prefsDir);
        engine::tween::Init();
        CreateManager();
    }
    ~ThemeFixture() override {
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(prefsDir);
    }

    // A fresh scene with only the theme manager (the stored theme is kept).
    void Rebuild() {
        engine.DestroyAll();
        CreateManager();
    }
    void CreateManager() {
        manager = engine::GameObject::Create("ThemeManager")->AddComponent<ThemeManager>();
        manager->ApplyPalette(kQuilloryPalette);
    }

    std::filesystem::path prefsDir;
    ThemeManager* manager = nullptr;
};
