// LevelManager: the run-wide keeper of both chapters' level lists, the selected level of each
// chapter (in memory), the highest cleared level of each (stored, only ever grows in play) and
// the hint count (stored). The lists are read one step a frame after Initialize.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/level/game_type.h"
#include "core/level/level_data.h"
#include "core/level/level_list.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "engine/single_instance.h"
#include "ui/buttons/hint_source.h"

// OnUpdateHint comes with HintSource, the face the hint button sees.
class LevelManager : public HintSource, public engine::SingleInstance<LevelManager> {
public:
    static constexpr const char* kSavedLevelCh1Key = "SAVED_LEVEL_CH1";
    static constexpr const char* kSavedLevelCh2Key = "SAVED_LEVEL_CH2";
    static constexpr const char* kHintCountKey = "OPTION_AUDIO_PITCH";

    // Both level lists as read, in file order; empty until the list routine has read them.
    std::vector<LevelListData> chapter1Infos;
    std::vector<LevelListData> chapter2Infos;

    // Logs, selects the level after each chapter's saved one and starts the list routine.
    void Initialize();
    // Reads both level lists again.
    void UpdateLevelListData();

    int32_t SavedLevel_Ch1() const;
    int32_t SavedLevel_Ch2() const;
    int32_t SavedLevel() const;
    // Stores `value` when it beats the stored level, then submits the stored level.
    void SetSavedLevel_Ch1(int32_t value);
    void SetSavedLevel_Ch2(int32_t value);
    void SetSavedLevel(int32_t value);

    int32_t SelectedLevel_Ch1() const { return selectedLevelCh1; }
    int32_t SelectedLevel_Ch2() const { return selectedLevelCh2; }
    int32_t SelectedLevel() const;
    void SetSelectedLevel_Ch1(int32_t value) { selectedLevelCh1 = value; }
    void SetSelectedLevel_Ch2(int32_t value) { selectedLevelCh2 = value; }
    void SetSelectedLevel(int32_t value);

    int32_t LevelCount_Ch1() const { return static_cast<int32_t>(chapter1Infos.size()); }
    int32_t LevelCount_Ch2() const { return static_cast<int32_t>(chapter2Infos.size()); }
    int32_t LevelCount() const;

    bool IsLastLevel_Ch1() const { return selectedLevelCh1 >= LevelCount_Ch1(); }
    bool IsLastLevel_Ch2() const { return selectedLevelCh2 >= LevelCount_Ch2(); }
    bool IsLastLevel() const;

    // Hints left: the stored count, 5 for a new player. Setting stores, then raises OnUpdateHint.
    int32_t HintCount() const override;
    void SetHintCount(int32_t value);

    // The first entry of chapter `type`'s list numbered `level`; none when there is none.
    std::optional<LevelListData> GetLevelListData(GameType type, int32_t level) const;
    // The level numbered `level` of chapter `type`; none (with a log line) when the list has no
    // such entry, or when its file is missing or does not parse.
    std::optional<LevelData> GetLevelJsonData(GameType type, int32_t level) const;
    std::optional<LevelData> GetLevelJsonData_Ch1(const LevelListData& entry) const;
    std::optional<LevelData> GetLevelJsonData_Ch2(const LevelListData& entry) const;

    // Store 0 as the chapter's saved level; the selected levels stay.
    void ResetProgress_Ch1();
    void ResetProgress_Ch2();
    void ResetProcess();

private:
    engine::Routine LoadInfos();
    static GameType SelectedType();
    static void SubmitScore(const char* leaderboard, int32_t score);

    int32_t selectedLevelCh1 = 0;
    int32_t selectedLevelCh2 = 0;
};
