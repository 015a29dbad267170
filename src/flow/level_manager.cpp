// LevelManager: level lists, progress and the hint count. Stored values go through SaveData,
// which flushes at once.
#include "flow/level_manager.h"

#include <algorithm>
#include <limits>

#include "core/level/level_rules.h"
#include "engine/debug.h"
#include "engine/resources.h"
#include "flow/game_manager.h"
#include "flow/level_list_json.h"
#include "services/gameservice/game_service_manager.h"
#include "util/json_helper.h"
#include "util/save_data.h"

using Tamsel::Save::SaveData;

namespace {

// Loads, parses, then checks the rules, giving none at the first step that fails. A file that
// cannot be loaded returns without a log line here; the two later failures log theirs.
std::optional<LevelData> ReadLevelFile(const std::string& path) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        return std::nullopt;
    }
    std::string error;
    std::optional<LevelData> data = ParseLevelData(*text, &error);
    if (!data) {
        engine::Debug::LogWarning("LevelManager:: Could not read level file \"" + path +
                                  "\": " + error);
        return std::nullopt;
    }
    // A level that breaks the rules would build a blank, stuck or screen-covering board.
    const std::vector<std::string> faults = level_rules::Check(*data);
    // Only the first fault is spelled out: three faults log the first and "(and 2 more)".
    if (!faults.empty()) {
        engine::Debug::LogWarning(
            "LevelManager:: Level file \"" + path + "\" cannot be played: " + faults.front() +
            (faults.size() > 1 ? " (and " + std::to_string(faults.size() - 1) + " more)" : ""));
        return std::nullopt;
    }
    return data;
}

}  // namespace

GameType LevelManager::SelectedType() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->SelectedGameType() : GameType::Bridge;
}

// The number 0 stands for an empty table; the per-chapter methods then find no row and read as 0
// or do nothing.
int32_t LevelManager::SelectedChapter() const {
    if (const ChapterInfo* chapter = FindChapter(chapters, SelectedType())) {
        return chapter->number;
    }
    return chapters.empty() ? 0 : chapters.front().number;
}

// Creates the state on first use, but only for a chapter in the table, so an unknown number never
// adds an entry.
LevelManager::ChapterState* LevelManager::StateOf(int32_t chapter) {
    if (FindChapter(chapters, chapter) == nullptr) {
        return nullptr;
    }
    return &states[chapter];
}

// The const lookup cannot insert, so it gives null until something has written to the chapter;
// readers turn that into 0 or the empty list.
const LevelManager::ChapterState* LevelManager::StateOf(int32_t chapter) const {
    const auto it = states.find(chapter);
    return it == states.end() ? nullptr : &it->second;
}

void LevelManager::Initialize() {
    engine::Debug::Log("Initialize LevelManager...");
    // The lists are not read yet, so this selection may lie past a chapter's end; LoadInfos
    // corrects it once the counts are known.
    for (const ChapterInfo& chapter : chapters) {
        SetSelectedLevelOf(chapter.number,
                           level_navigation::FirstUnsolvedLevel(SavedLevelOf(chapter.number)));
    }
    StartCoroutine(LoadInfos());
}

void LevelManager::UpdateLevelListData() {
    StartCoroutine(LoadInfos());
}

engine::Routine LevelManager::LoadInfos() {
    // The loops keep to the table as it stood at the start, because `chapters` could be set anew
    // while the routine waits for a frame.
    const ChapterTable table = chapters;
    for (const ChapterInfo& chapter : table) {
        const std::optional<std::string> text = engine::Resources::LoadText(chapter.listFile);
        co_await engine::NextFrame();
        std::vector<LevelListData> infos = JSONHelper::FromJson<LevelListData>(text.value_or(""));
        // The state is looked up after the wait, against the current table; a chapter no longer in
        // it has its list dropped.
        if (ChapterState* state = StateOf(chapter.number)) {
            state->infos = std::move(infos);
        }
        co_await engine::NextFrame();
    }
    // A player who has cleared every level of a chapter resumes at its last one; a selection
    // from a damaged store never falls below the first.
    for (const ChapterInfo& chapter : table) {
        // With 20 levels and 20 saved, Initialize selected 21 and this brings it back to 20. It
        // must follow the loading loop, which supplies the counts.
        SetSelectedLevelOf(chapter.number,
                           level_navigation::ClampToChapter(SelectedLevelOf(chapter.number),
                                                            LevelCountOf(chapter.number)));
    }
}

// The reference points into live state that a later list read replaces, so copy what must outlast
// a frame.
const std::vector<LevelListData>& LevelManager::Infos(int32_t chapter) const {
    const ChapterState* state = StateOf(chapter);
    return state ? state->infos : noInfos;
}

// A stored level is clamped to 0 ... the chapter's count (below INT32_MAX before the lists are
// read), so a damaged or edited value can neither overflow nor lock the chapter.
int32_t LevelManager::SavedLevelOf(int32_t chapter) const {
    const ChapterInfo* row = FindChapter(chapters, chapter);
    if (row == nullptr) {
        return 0;
    }
    const int32_t count = LevelCountOf(chapter);
    // A count of 0 is taken as a list not yet read. With 50 levels a stored 70 reads as 50; before
    // the list is in, it reads as 70. The store itself is not rewritten.
    const int32_t top = count > 0 ? count : std::numeric_limits<int32_t>::max() - 1;
    return std::clamp(SaveData::GetInt(row->saveKey, 0), 0, top);
}

void LevelManager::SetSavedLevelOf(int32_t chapter, int32_t value) {
    const ChapterInfo* row = FindChapter(chapters, chapter);
    if (row == nullptr) {
        return;
    }
    // With 12 stored, a value of 5 writes nothing, yet 12 is still submitted below. The score is
    // read back through the clamp, so it never exceeds a known level count.
    if (SavedLevelOf(chapter) < value) {
        SaveData::SetInt(row->saveKey, value);
    }
    SubmitScore(row->leaderboard, SavedLevelOf(chapter));
}

int32_t LevelManager::SelectedLevelOf(int32_t chapter) const {
    const ChapterState* state = StateOf(chapter);
    return state ? state->selectedLevel : 0;
}

void LevelManager::SetSelectedLevelOf(int32_t chapter, int32_t value) {
    if (ChapterState* state = StateOf(chapter)) {
        state->selectedLevel = value;
    }
}

int32_t LevelManager::LevelCountOf(int32_t chapter) const {
    return static_cast<int32_t>(Infos(chapter).size());
}

bool LevelManager::IsLastLevelOf(int32_t chapter) const {
    // The comparison also holds for a selection past the end, and for one of 0 or more while the
    // list is empty.
    return SelectedLevelOf(chapter) >= LevelCountOf(chapter);
}

void LevelManager::ResetProgressOf(int32_t chapter) {
    if (const ChapterInfo* row = FindChapter(chapters, chapter)) {
        // Written straight to the store because SetSavedLevelOf refuses to lower a level.
        SaveData::SetInt(row->saveKey, 0);
        records.Forget(row->recordsKey);
    }
}

ChapterRecords LevelManager::RecordsOf(const ChapterInfo& row) const {
    return records.Read(row.recordsKey);
}

LevelMark LevelManager::MarkOf(int32_t chapter, int32_t level) const {
    const ChapterInfo* row = FindChapter(chapters, chapter);
    if (row == nullptr) {
        return LevelMark::Locked;
    }
    return level_records::MarkOf(RecordsOf(*row), level, LevelCountOf(chapter),
                                 SavedLevelOf(chapter));
}

// Clears `out` first, so an unknown chapter leaves it empty rather than holding the previous
// chapter's marks.
void LevelManager::MarksOf(int32_t chapter, std::vector<LevelMark>* out) const {
    out->clear();
    const ChapterInfo* row = FindChapter(chapters, chapter);
    if (row == nullptr) {
        return;
    }
    // Records, count and saved level are read once for the whole loop; calling MarkOf per level
    // would read the store again each time.
    const ChapterRecords stored = RecordsOf(*row);
    const int32_t count = LevelCountOf(chapter);
    const int32_t saved = SavedLevelOf(chapter);
    for (int32_t level = 1; level <= count; ++level) {
        out->push_back(level_records::MarkOf(stored, level, count, saved));
    }
}

int32_t LevelManager::FewestMovesOf(int32_t chapter, int32_t level) const {
    const ChapterInfo* row = FindChapter(chapters, chapter);
    return row ? level_records::RecordOf(RecordsOf(*row), level).fewestMoves : 0;
}

int32_t LevelManager::SolvedCountOf(int32_t chapter) const {
    const ChapterInfo* row = FindChapter(chapters, chapter);
    if (row == nullptr) {
        return 0;
    }
    return level_records::SolvedCount(RecordsOf(*row), LevelCountOf(chapter),
                                      SavedLevelOf(chapter));
}

void LevelManager::RecordSolve(int32_t chapter, int32_t level, bool usedHint, int32_t moves) {
    if (const ChapterInfo* row = FindChapter(chapters, chapter)) {
        records.RecordSolve(row->recordsKey, level, usedHint, moves);
    }
}

int32_t LevelManager::SavedLevel() const {
    return SavedLevelOf(SelectedChapter());
}

void LevelManager::SetSavedLevel(int32_t value) {
    SetSavedLevelOf(SelectedChapter(), value);
}

void LevelManager::SubmitScore(const char* leaderboard, int32_t score) {
    // Without a service instance the score is dropped here; nothing is queued for later.
    if (GameServiceManager* service = GameServiceManager::Instance()) {
        service->SubmitScore(leaderboard, int64_t{score});
    }
}

int32_t LevelManager::SelectedLevel() const {
    return SelectedLevelOf(SelectedChapter());
}

void LevelManager::SetSelectedLevel(int32_t value) {
    SetSelectedLevelOf(SelectedChapter(), value);
}

int32_t LevelManager::LevelCount() const {
    return LevelCountOf(SelectedChapter());
}

bool LevelManager::IsLastLevel() const {
    return IsLastLevelOf(SelectedChapter());
}

level_navigation::ChapterPlace LevelManager::Place() const {
    // The order must match the fields of ChapterPlace: count, saved, selected. All three are
    // int32_t, so the compiler would not notice a swap.
    return {LevelCount(), SavedLevel(), SelectedLevel()};
}

int32_t LevelManager::HintCount() const {
    // Nothing raises the count above a recharge's, so a stored value outside is damage.
    return std::clamp(SaveData::GetInt(kHintCountKey, GameManager::DefaultHintCount), 0,
                      GameManager::DefaultHintCount);
}

void LevelManager::SetHintCount(int32_t value) {
    // Stored before the event, so a listener that calls HintCount sees the new count.
    SaveData::SetInt(kHintCountKey, value);
    if (OnUpdateHint.HasListeners()) {
        OnUpdateHint.Invoke(value);
    }
}

std::optional<LevelListData> LevelManager::GetLevelListData(GameType type, int32_t level) const {
    const ChapterInfo* row = FindChapter(chapters, type);
    if (row == nullptr) {
        return std::nullopt;
    }
    const std::vector<LevelListData>& list = Infos(row->number);
    // Matches the entry's own number, not its position, so gaps or another order in the list do no
    // harm. The caller gets a copy, which outlives a re-read of the list.
    auto it = std::find_if(list.begin(), list.end(),
                           [level](const LevelListData& d) { return d.l == level; });
    if (it == list.end()) {
        return std::nullopt;
    }
    return *it;
}

std::optional<LevelData> LevelManager::GetLevelJsonData(GameType type, int32_t level) const {
    const std::optional<LevelListData> entry = GetLevelListData(type, level);
    // A found entry proves the chapter has a row, which is why the lookup at the end is
    // dereferenced without a check.
    if (!entry) {
        engine::Debug::Log("Could not found " + ToString(type) + "'s " + std::to_string(level) +
                           " data.");
        return std::nullopt;
    }
    // The file comes from the folder of the chapter whose list gave the entry.
    return GetLevelJsonDataOf(FindChapter(chapters, type)->number, *entry);
}

std::optional<LevelData> LevelManager::GetLevelJsonDataOf(int32_t chapter,
                                                          const LevelListData& entry) const {
    const ChapterInfo* row = FindChapter(chapters, chapter);
    if (row == nullptr) {
        return std::nullopt;
    }
    // The entry is not looked up in the chapter's list; its `p` is appended to the folder as it
    // stands, with no extension added.
    return ReadLevelFile(std::string(row->folder) + "/" + entry.p);
}

void LevelManager::ResetProcess() {
    ResetProgressOf(SelectedChapter());
}
