// A headless game for play-screen tests: the run-wide managers, a small diamond grid, the
// transition cover and the message boxes as the splash scene makes them, then the real play
// scene on levels written per test. "MainScene" is the real menu, so a return to it can be
// seen uncovering the screen. Levels are chains on one column: a start, one single-tile group
// per link, an end; group g belongs at (0, g), so a test solves a level by dropping each.
#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/board/board_base.h"
#include "core/board/tile_base.h"
#include "core/grid/grid_controller.h"
#include "core/grid/virtual_grid.h"
#include "core/level/scene_names.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine_io/temp_dir.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "flow/play_controller.h"
#include "flow/puzzle_links.h"
#include "scenes/cell_template.h"
#include "scenes/main_scene.h"
#include "scenes/message_windows.h"
#include "scenes/play_scene.h"
#include "scenes/toast_notice.h"
#include "scenes/transition_cover.h"
#include "support/engine_fixture.h"
#include "ui/audio/audio_rig.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/option_manager.h"
#include "ui/theme/theme_manager.h"
#include "ui/transition_manager.h"
#include "ui/windows/action_panel.h"
#include "ui/windows/message_controller.h"
#include "ui/windows/message_window.h"
#include "util/array_control.h"
#include "util/random.h"

class PlayFixture : public EngineFixture {
protected:
    static constexpr uint32_t kSeed = 7;
    // Cover fade in, fade out and the widgets sliding in, with a little room.
    static constexpr double kLoadSeconds = 1.2;

    PlayFixture() {
        engine::PlayerPrefs::Open(dataDir.Path() / "data");
        engine::Resources::SetContentRoot(contentDir.Path());
        Tamsel::Random::SetSeedOverride(kSeed);
        Tamsel::ArrayControl::ResetRandom();
        engine.RegisterScene(scene_names::kPlay, [] { scenes::BuildPlayScene(); });
        engine.RegisterScene(scene_names::kMain, [] { scenes::BuildMainScene(); });
        WriteText(
            "Localization/en.json",
            R"({"Title_Info":"Info","Title_UseItem":"Use a hint","Title_Hint":"Out of hints",)"
            R"("Comment_Share":"Playing [0] at level [1]! [0]"})");
    }
    ~PlayFixture() override {
        Tamsel::Random::SetSeedOverride(std::nullopt);
        engine::PlayerPrefs::Close();
    }

    void WriteText(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = contentDir.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A level of `groups` links between a start at (0, 0) and an end at (0, groups + 1).
    static std::string ChainLevel(int chapter, int level, int groups) {
        std::string slots = R"({"t":10,"g":0,"x":0,"y":0})";
        for (int g = 1; g <= groups; ++g) {
            slots +=
                R"(,{"t":20,"g":)" + std::to_string(g) + R"(,"x":0,"y":)" + std::to_string(g) + "}";
        }
        slots += R"(,{"t":12,"g":0,"x":0,"y":)" + std::to_string(groups + 1) + "}";
        return R"({"c":)" + std::to_string(chapter) + R"(,"l":)" + std::to_string(level) +
               R"(,"sl":[)" + slots + "]}";
    }
    // Chapter 1 with `count` chain levels of `groups` groups each, and an empty chapter 2.
    void WriteChapter(int count, int groups = 1) {
        WriteChapterOf(1, count, groups);
        WriteText("Levels/chapter_2.json", R"({"items":[]})");
    }
    void WriteChapterOf(int chapter, int count, int groups = 1) {
        const std::string c = std::to_string(chapter);
        std::string items;
        for (int l = 1; l <= count; ++l) {
            items += (l > 1 ? "," : "") + std::string(R"({"l":)") + std::to_string(l) +
                     R"(,"p":"level_)" + std::to_string(l) + R"(.json"})";
            WriteText("Levels/Chapter_" + c + "/level_" + std::to_string(l) + ".json",
                      ChainLevel(chapter, l, groups));
        }
        WriteText("Levels/chapter_" + c + ".json", R"({"items":[)" + items + "]}");
    }

    // The splash scene's run-wide part, then the play scene at the selected level (the one
    // after the saved level unless `selected` says otherwise).
    void Boot(int savedLevel = 0, int hints = GameManager::DefaultHintCount, int selected = 0) {
        engine::PlayerPrefs::SetInt(LevelManager::kSavedLevelCh1Key, savedLevel);
        engine::PlayerPrefs::SetInt(LevelManager::kHintCountKey, hints);
        engine.BeginBuild();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<Managers>();
        managers->AddComponent<OptionManager>();
        managers->AddComponent<HapticManager>();
        managers->AddComponent<ThemeManager>()->ApplyPalette(kQuilloryPalette);
        CreateAudioManager(managers, Sounds());
        engine::GameObject::Create("GameManager", managers)->AddComponent<GameManager>();
        engine::GameObject::Create("LevelManager", managers)->AddComponent<LevelManager>();
        auto* grid = engine::GameObject::Create("GridController")->AddComponent<GridController>();
        LinkGrid(*grid);
        grid->GridSize = {12, 24};
        grid->SetCellTemplate(scenes::MakeCellTemplate(grid->TileSize));
        scenes::BuildTransitionCover();
        scenes::BuildMessageWindows();
        scenes::BuildToast();
        engine.EndBuild();
        for (engine::GameObject* keep :
             {managers, &grid->gameObject(), &TransitionManager::Instance()->gameObject(),
              &MessageController::Instance()->gameObject()}) {
            engine::DontDestroyOnLoad(keep);
        }
        TransitionManager::Instance()->Initialize();
        MessageController::Instance()->Initialize();
        Managers::Instance()->Initialize();
        GridController::Instance()->InitVirtualGrids();  // looked up while active, as at start-up
        Frames(6);                                       // the level lists
        if (selected > 0) {
            LevelManager::Instance()->SetSelectedLevel_Ch1(selected);
        }
        engine.LoadScene(scene_names::kPlay);
        Seconds(kLoadSeconds);
    }

    static sounds::SoundSet Sounds() {
        const auto clip = [](const char* name) {
            auto data = std::make_shared<engine::AudioClipData>();
            data->name = name;
            data->samples.assign(2 * 64, 0);
            return engine::AudioClip(data);
        };
        return {clip("Music"),  clip("Button"), clip("Notification"),
                clip("Refill"), clip("Clear"),  clip("Success"),
                clip("Pick"),   clip("Drop"),   clip("Fireworks")};
    }

    PlayController& Play() const { return *PlayController::Instance(); }
    LevelManager& Levels() const { return *LevelManager::Instance(); }
    BoardBase* Board() const { return Play().CurrentBoard(); }
    MessageWindow* Box() const { return MessageController::Instance()->CurrentWindow(); }
    ActionPanel* Panel() const { return ActionPanel::Instance(); }
    // The names of the panel's actions, top down.
    std::vector<std::string> PanelActions() const {
        std::vector<std::string> names;
        for (const ActionPanel::Action& a : Panel()->Actions()) {
            names.push_back(a.name);
        }
        return names;
    }
    // A tap on the panel's button named `name`, then its close animation.
    void PressPanel(const std::string& name) {
        CommonButton* pressed = nullptr;
        for (const auto& ref : Panel()->actionButtons) {
            if (ref && ref->gameObject().activeSelf() && ref->gameObject().name() == name) {
                pressed = ref.Get();
            }
        }
        ASSERT_NE(pressed, nullptr) << name;
        pressed->OnPointerClick();
        Seconds(0.4);
    }
    std::string BoxComment() const { return Box() != nullptr ? Box()->CommentText() : ""; }

    // A tap on a message box button, then its close animation.
    void PressBox(int button) {
        MessageWindow* box = Box();
        ASSERT_NE(box, nullptr);
        if (button == 1) {
            box->PerformClick1();
        } else {
            box->PerformClick2();
        }
        Seconds(0.4);
    }

    engine::Vec2 ScreenOf(engine::Vec3 world) const {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    template <class F>
    void Frame(F inject) {
        engine.Input().BeginFrame();
        inject(engine.Input());
        engine.Step(1.0 / 60.0);
        backend.SyncAudio(engine, 1.0 / 60.0);
    }
    // Presses on the tile of group `group`, drags it onto cell (0, group) and releases.
    void DropGroup(int group) {
        DragGroup(group,
                  ScreenOf(engine::Vec3{GridController::Instance()->GetGrid(0, group)->Center}));
    }
    // Presses on the tile of group `group`, drags it to screen point `to` and releases.
    void DragGroup(int group, engine::Vec2 to) {
        const TileBase* tile = nullptr;
        for (const auto& ref : Board()->Tiles) {
            if (ref && ref->Group() == group) {
                tile = ref.Get();
            }
        }
        ASSERT_NE(tile, nullptr) << "group " << group;
        const engine::Vec2 from = ScreenOf(tile->transform().position());
        Frame([&](engine::InputState& in) {
            in.MouseMove(from);
            in.MouseButton(0, true);
        });
        for (int i = 1; i <= 4; ++i) {
            const float f = static_cast<float>(i) / 4;
            Frame([&](engine::InputState& in) {
                in.MouseMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
            });
        }
        Frame([&](engine::InputState& in) {
            in.MouseMove(to);
            in.MouseButton(0, false);
        });
    }
    void Solve() {
        for (size_t g = 1; g <= Board()->TileGroups.size(); ++g) {
            DropGroup(static_cast<int>(g));
        }
    }

    TempDir dataDir;
    TempDir contentDir;
};
