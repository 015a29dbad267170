// A headless engine with what the main menu leans on: the transition cover, a game manager and
// a grid that live through scene loads, the real "MainScene" and a marker "PlayScene".
#pragma once

#include <string>

#include "core/grid/grid_controller.h"
#include "core/level/scene_names.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "flow/game_manager.h"
#include "flow/main_controller.h"
#include "flow/puzzle_links.h"
#include "scenes/main_scene.h"
#include "scenes/transition_cover.h"
#include "support/engine_fixture.h"
#include "ui/buttons/start_button.h"
#include "ui/transition_manager.h"

class MenuFixture : public EngineFixture {
protected:
    MenuFixture() {
        engine.BeginBuild();
        cover = scenes::BuildTransitionCover();
        engine::GameObject* gameObj = engine::GameObject::Create("GameManager");
        game = gameObj->AddComponent<GameManager>();
        engine::DontDestroyOnLoad(gameObj);
        grid = engine::GameObject::Create("GridController");
        LinkGrid(*grid->AddComponent<GridController>());
        engine.EndBuild();
        cover->Initialize();
        // As at start-up: the first look-ups keep both across scene loads.
        TransitionManager::Instance();
        GridController::Instance();
        engine.RegisterScene(scene_names::kMain, scenes::BuildMainScene);
        engine.RegisterScene(scene_names::kPlay, [] { engine::GameObject::Create("PlayMarker"); });
    }

    MainController* EnterMenu() {
        engine.LoadScene(scene_names::kMain);
        return MainController::Instance();
    }
    float CoverAlpha() const { return cover->GetOverlay()->Base()->color->a; }
    static float ScaleOf(const engine::Ref<engine::GameObject>& obj) {
        return obj->transform().localScale().x;
    }
    // Frames until `pred` holds, at most `limit`; the number of frames stepped.
    template <class Pred>
    int FramesUntil(Pred pred, int limit = 600) {
        int n = 0;
        while (!pred() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    StartButton* FindStart(MainController& main, GameType type) const {
        for (const auto& ref : main.StartButtons()) {
            if (ref && ref->Type == type) {
                return ref.Get();
            }
        }
        return nullptr;
    }

    TransitionManager* cover = nullptr;
    GameManager* game = nullptr;
    engine::GameObject* grid = nullptr;
};
