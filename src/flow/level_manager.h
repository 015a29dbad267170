// LevelManager: the run-wide keeper of every chapter's level list, the selected level of each
// chapter (in memory), the highest cleared level of each (stored, only ever grows in play) and
// the hint count (stored). The lists are read one step a frame after Initialize.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/level/chapter_table.h"
#include "core/level/game_type.h"
#include "core/level/level_data.h"
#include "core/level/level_list.h"
#include "core/level/level_navigation.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "engine/single_instance.h"
#include "flow/level_records.h"
#include "ui/buttons/hint_source.h"

// OnUpdateHint comes with HintSource, the face the hint button sees.
// Every chapter is a row of `chapters`; the _Ch1/_Ch2 members are the chapters 1 and 2 of it.
class LevelManager : public HintSource, public engine::SingleInstance<LevelManager> {
public:
    static constexpr const char* kSavedLevelCh1Key = kChapters[0].saveKey;
    static constexpr const char* kSavedLevelCh2Key = kChapters[1].saveKey;
    static constexpr const char* kHintCountKey = "OPTION_AUDIO_PITCH";

    // The chapters kept; the game's table unless set (before Initialize) to another.
    ChapterTable chapters = kChapters;

    // Logs, selects the level after each chapter's saved one and starts the list routine.
    void Initialize();
    // Reads every level list again.
    void UpdateLevelListData();

    // Chapter `chapter`'s list as read, in file order; empty until the list routine read it.
    const std::vector<LevelListData>& Infos(int32_t chapter) const;
    int32_t SavedLevelOf(int32_t chapter) const;
    // Stores `value` when it beats the stored level, then submits the stored level.
    void SetSavedLevelOf(int32_t chapter, int32_t value);
    int32_t SelectedLevelOf(int32_t chapter) const;
    void SetSelectedLevelOf(int32_t chapter, int32_t value);
    int32_t LevelCountOf(int32_t chapter) const;
    bool IsLastLevelOf(int32_t chapter) const;
    // Store 0 as the chapter's saved level and drop its solve records; the selected level stays.
    void ResetProgressOf(int32_t chapter);

    // Solve records. A mark follows the unlock rule (levels 1 ... saved + 1 open); levels up
    // to the saved one count as solved even without a record (hint use unknown).
    LevelMark MarkOf(int32_t chapter, int32_t level) const;
    // Every level's mark, level 1 first, into `out` (its storage is reused).
    void MarksOf(int32_t chapter, std::vector<LevelMark>* out) const;
    // The fewest moves of a solve of the level; 0 when not known.
    int32_t FewestMovesOf(int32_t chapter, int32_t level) const;
    // Levels marked solved, with or without a hint.
    int32_t SolvedCountOf(int32_t chapter) const;
    // Keeps the best of the stored record and this solve; saved at once. The saved level is
    // the solve path's own step (SetSavedLevelOf).
    void RecordSolve(int32_t chapter, int32_t level, bool usedHint, int32_t moves);
    // The level file `entry` names, read from chapter `chapter`'s folder.
    std::optional<LevelData> GetLevelJsonDataOf(int32_t chapter, const LevelListData& entry) const;

    int32_t SavedLevel_Ch1() const { return SavedLevelOf(1); }
    int32_t SavedLevel_Ch2() const { return SavedLevelOf(2); }
    int32_t SavedLevel() const;
    void SetSavedLevel_Ch1(int32_t value) { SetSavedLevelOf(1, value); }
    void SetSavedLevel_Ch2(int32_t value) { SetSavedLevelOf(2, value); }
    void SetSavedLevel(int32_t value);

    int32_t SelectedLevel_Ch1() const { return SelectedLevelOf(1); }
    int32_t SelectedLevel_Ch2() const { return SelectedLevelOf(2); }
    int32_t SelectedLevel() const;
    void SetSelectedLevel_Ch1(int32_t value) { SetSelectedLevelOf(1, value); }
    void SetSelectedLevel_Ch2(int32_t value) { SetSelectedLevelOf(2, value); }
    void SetSelectedLevel(int32_t value);

    int32_t LevelCount_Ch1() const { return LevelCountOf(1); }
    int32_t LevelCount_Ch2() const { return LevelCountOf(2); }
    int32_t LevelCount() const;

    bool IsLastLevel_Ch1() const { return IsLastLevelOf(1); }
    bool IsLastLevel_Ch2() const { return IsLastLevelOf(2); }
    bool IsLastLevel() const;
    // The selected chapter's count, saved level and selected level, for level_navigation.
    level_navigation::ChapterPlace Place() const;

    // Hints left: the stored count, 5 for a new player. Setting stores, then raises OnUpdateHint.
    int32_t HintCount() const override;
    void SetHintCount(int32_t value);

    // The first entry of chapter `type`'s list numbered `level`; none when there is none.
    std::optional<LevelListData> GetLevelListData(GameType type, int32_t level) const;
    // The level numbered `level` of chapter `type`; none (with a log line) when the list has no
    // such entry, or when its file is missing or does not parse.
    std::optional<LevelData> GetLevelJsonData(GameType type, int32_t level) const;
    std::optional<LevelData> GetLevelJsonData_Ch1(const LevelListData& entry) const {
        return GetLevelJsonDataOf(1, entry);
    }
    std::optional<LevelData> GetLevelJsonData_Ch2(const LevelListData& entry) const {
        return GetLevelJsonDataOf(2, entry);
    }

    void ResetProgress_Ch1() { ResetProgressOf(1); }
    void ResetProgress_Ch2() { ResetProgressOf(2); }
    void ResetProcess();

private:
    struct ChapterState {
        std::vector<LevelListData> infos;
        int32_t selectedLevel = 0;
    };

    engine::Routine LoadInfos();
    // The chapter of the selected game type; the first chapter when it has none.
    int32_t SelectedChapter() const;
    static GameType SelectedType();
    static void SubmitScore(const char* leaderboard, int32_t score);
    ChapterState* StateOf(int32_t chapter);
    const ChapterState* StateOf(int32_t chapter) const;

    ChapterRecords RecordsOf(const ChapterInfo& row) const;

    std::map<int32_t, ChapterState> states;
    // Reading records remembers which bad values were already logged.
    mutable LevelRecords records;
    const std::vector<LevelListData> noInfos{};
};
