// A headless play screen for board tests: camera with its controller, theme, options, sound
// pool, haptics, the touch gate, a small diamond grid, and a play controller with the six
// spawn points of the play screen. Levels are written as tables of slots; input is injected
// between frames through the mouse path or the touch path.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/board/board_base.h"
#include "core/board/finger.h"
#include "core/board/spawn_group.h"
#include "core/board/tile_base.h"
#include "core/board/tile_group.h"
#include "core/board/tile_icon.h"
#include "core/grid/grid_controller.h"
#include "core/grid/virtual_grid.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine_io/temp_dir.h"
#include "scenes/board_template.h"
#include "support/engine_fixture.h"
#include "support/headless_play_screen.h"
#include "ui/audio/audio_manager.h"
#include "ui/audio/audio_output_source.h"
#include "ui/haptics/haptic_manager.h"
#include "util/array_control.h"
#include "util/random.h"

// One slot as the tables write it: kind, group, x, y.
struct SlotRow {
    int t, g, x, y;
};

inline LevelData MakeLevel(std::initializer_list<SlotRow> rows, int chapter = 1, int number = 1) {
    LevelData data;
    data.c = chapter;
    data.l = number;
    for (const SlotRow& r : rows) {
        data.sl.push_back({r.t, r.g, r.x, r.y});
    }
    return data;
}

class BoardFixture : public EngineFixture {
protected:
    static constexpr uint32_t kSeed = 20240611;

    BoardFixture() {
        engine::PlayerPrefs::Open(dataDir.Path() / "data");
        Tamsel::Random::SetSeedOverride(kSeed);
        Tamsel::ArrayControl::ResetRandom();
        BuildScene();
    }
    ~BoardFixture() override {
        Tamsel::Random::SetSeedOverride(std::nullopt);
        engine::PlayerPrefs::Close();
    }

    // The play screen with sound (six effect outputs) and haptics, on a small grid.
    void BuildScene() {
        AudioManager* audio = nullptr;
        HeadlessPlayScreenSetup setup;
        setup.gridSize = GridCoord{12, 24};
        setup.addManagers = [&audio](engine::GameObject& managers) {
            engine::GameObject* audioObj = engine::GameObject::Create("AudioManager", &managers);
            audio = audioObj->AddComponent<AudioManager>();
            audio->pick = Clip("Pick");
            audio->drop = Clip("Drop");
            audio->success = Clip("Success");
            audio->clear = Clip("Clear");
            for (int i = 0; i < 6; ++i) {
                engine::GameObject* out = engine::GameObject::Create("Effect", audioObj);
                out->AddComponent<engine::AudioSource>();
                out->AddComponent<AudioOutputSource>(AudioType::Audio);
            }
            engine::GameObject::Create("HapticManager", &managers)->AddComponent<HapticManager>();
        };
        art = BuildHeadlessPlayScreen(engine, setup).art;
        audio->Initialize();
        HapticManager::Instance()->Initialize();
    }

    static engine::AudioClip Clip(const std::string& name) {
        auto clip = std::make_shared<engine::AudioClipData>();
        clip->name = name;
        clip->samples.assign(2 * 64, 0);
        return clip;
    }

    BoardBase* Build(const LevelData& data) {
        board = scenes::MakeBoard(art);
        board->CreateTiles(data);
        Frames(1);
        TakeSounds();
        TakeHaptics();
        return board;
    }

    TileBase* Tile(size_t i) const { return board->Tiles.at(i).Get(); }
    GridController& Grid() const { return *GridController::Instance(); }
    VirtualGrid* Cell(int x, int y) const { return Grid().GetGrid(x, y); }

    static engine::Vec2 ScreenOf(engine::Vec3 world) {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    static engine::Vec2 ScreenOf(engine::Vec2 world) { return ScreenOf(engine::Vec3{world}); }

    // One frame with `inject` feeding the input after the frame's edges were cleared.
    template <class F>
    void Frame(F inject) {
        engine.Input().BeginFrame();
        inject(engine.Input());
        engine.Step(1.0 / 60.0);
        backend.SyncAudio(engine, 1.0 / 60.0);
    }
    void Press(engine::Vec2 p) {
        Frame([&](engine::InputState& in) {
            if (useTouch) {
                in.TouchEvent(0, p, engine::TouchPhase::Began);
            } else {
                in.MouseMove(p);
                in.MouseButton(0, true);
            }
        });
    }
    void Move(engine::Vec2 p) {
        Frame([&](engine::InputState& in) {
            if (useTouch) {
                in.TouchEvent(0, p, engine::TouchPhase::Moved);
            } else {
                in.MouseMove(p);
            }
        });
    }
    void Release(engine::Vec2 p) {
        Frame([&](engine::InputState& in) {
            if (useTouch) {
                in.TouchEvent(0, p, engine::TouchPhase::Ended);
            } else {
                in.MouseMove(p);
                in.MouseButton(0, false);
            }
        });
    }
    void UseTouch(bool touch) {
        useTouch = touch;
        engine.isMobilePlatform = touch;
    }

    // Presses on `tile`, drags it in a few steps to world point `to` and releases there.
    void DragTo(const TileBase* tile, engine::Vec2 to, int steps = 4) {
        const engine::Vec2 from = ScreenOf(tile->transform().position());
        const engine::Vec2 end = ScreenOf(to);
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            Move({from.x + (end.x - from.x) * f, from.y + (end.y - from.y) * f});
        }
        Release(end);
    }
    // Drags `tile` so that it lands on the centre of cell (x, y).
    void DragToCell(const TileBase* tile, int x, int y) { DragTo(tile, Cell(x, y)->Center); }

    std::vector<std::string> TakeSounds() { return engine.Audio().TakeStarted(); }
    std::vector<HapticType> TakeHaptics() {
        HapticManager* h = HapticManager::Instance();
        std::vector<HapticType> out = h->Recorded();
        h->ClearRecorded();
        return out;
    }

    static std::string Layer(const TileBase* tile) { return tile->Base->sortingLayerName(); }

    TempDir dataDir;
    std::shared_ptr<const scenes::BoardArt> art;
    BoardBase* board = nullptr;
    bool useTouch = false;
};
