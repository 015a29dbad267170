// LevelManager: level lists, progress and the hint count. Stored values go through SaveData,
// which flushes at once.
#include "flow/level_manager.h"

#include <algorithm>

#include "engine/debug.h"
#include "engine/resources.h"
#include "flow/game_manager.h"
#include "flow/level_list_json.h"
#include "services/gameservice/game_service_manager.h"
#include "util/json_helper.h"
#include "util/save_data.h"

using Tamsel::Save::SaveData;

namespace {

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
    }
    return data;
}

}  // namespace

GameType LevelManager::SelectedType() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->SelectedGameType() : GameType::Bridge;
}

void LevelManager::Initialize() {
    engine::Debug::Log("Initialize LevelManager...");
    selectedLevelCh1 = SavedLevel_Ch1() + 1;
    selectedLevelCh2 = SavedLevel_Ch2() + 1;
    StartCoroutine(LoadInfos());
}

void LevelManager::UpdateLevelListData() {
    StartCoroutine(LoadInfos());
}

engine::Routine LevelManager::LoadInfos() {
    std::optional<std::string> text = engine::Resources::LoadText("Levels/chapter_1");
    co_await engine::NextFrame();
    chapter1Infos = JSONHelper::FromJson<LevelListData>(text.value_or(""));
    co_await engine::NextFrame();
    text = engine::Resources::LoadText("Levels/chapter_2");
    co_await engine::NextFrame();
    chapter2Infos = JSONHelper::FromJson<LevelListData>(text.value_or(""));
    co_await engine::NextFrame();
    // A player who has cleared every level of a chapter resumes at its last one.
    selectedLevelCh1 = std::min(selectedLevelCh1, LevelCount_Ch1());
    selectedLevelCh2 = std::min(selectedLevelCh2, LevelCount_Ch2());
}

int32_t LevelManager::SavedLevel_Ch1() const {
    return SaveData::GetInt(kSavedLevelCh1Key, 0);
}
int32_t LevelManager::SavedLevel_Ch2() const {
    return SaveData::GetInt(kSavedLevelCh2Key, 0);
}
int32_t LevelManager::SavedLevel() const {
    return SelectedType() == GameType::Tangram ? SavedLevel_Ch2() : SavedLevel_Ch1();
}

void LevelManager::SetSavedLevel_Ch1(int32_t value) {
    if (SavedLevel_Ch1() < value) {
        SaveData::SetInt(kSavedLevelCh1Key, value);
    }
    SubmitScore("Chapter_1", SavedLevel_Ch1());
}

void LevelManager::SetSavedLevel_Ch2(int32_t value) {
    if (SavedLevel_Ch2() < value) {
        SaveData::SetInt(kSavedLevelCh2Key, value);
    }
    SubmitScore("Chapter_2", SavedLevel_Ch2());
}

void LevelManager::SetSavedLevel(int32_t value) {
    if (SelectedType() == GameType::Tangram) {
        SetSavedLevel_Ch2(value);
    } else {
        SetSavedLevel_Ch1(value);
    }
}

void LevelManager::SubmitScore(const char* leaderboard, int32_t score) {
    if (GameServiceManager* service = GameServiceManager::Instance()) {
        service->SubmitScore(leaderboard, int64_t{score});
    }
}

int32_t LevelManager::SelectedLevel() const {
    return SelectedType() == GameType::Tangram ? selectedLevelCh2 : selectedLevelCh1;
}

void LevelManager::SetSelectedLevel(int32_t value) {
    if (SelectedType() == GameType::Tangram) {
        selectedLevelCh2 = value;
    } else {
        selectedLevelCh1 = value;
    }
}

int32_t LevelManager::LevelCount() const {
    return SelectedType() == GameType::Tangram ? LevelCount_Ch2() : LevelCount_Ch1();
}

bool LevelManager::IsLastLevel() const {
    return SelectedType() == GameType::Tangram ? IsLastLevel_Ch2() : IsLastLevel_Ch1();
}

int32_t LevelManager::HintCount() const {
    return SaveData::GetInt(kHintCountKey, GameManager::DefaultHintCount);
}

void LevelManager::SetHintCount(int32_t value) {
    SaveData::SetInt(kHintCountKey, value);
    if (OnUpdateHint.HasListeners()) {
        OnUpdateHint.Invoke(value);
    }
}

std::optional<LevelListData> LevelManager::GetLevelListData(GameType type, int32_t level) const {
    const std::vector<LevelListData>* list = nullptr;
    if (type == GameType::Bridge) {
        list = &chapter1Infos;
    } else if (type == GameType::Tangram) {
        list = &chapter2Infos;
    } else {
        return std::nullopt;
    }
    auto it = std::find_if(list->begin(), list->end(),
                           [level](const LevelListData& d) { return d.l == level; });
    if (it == list->end()) {
        return std::nullopt;
    }
    return *it;
}

std::optional<LevelData> LevelManager::GetLevelJsonData(GameType type, int32_t level) const {
    const std::optional<LevelListData> entry = GetLevelListData(type, level);
    if (!entry) {
        engine::Debug::Log("Could not found " + ToString(type) + "'s " + std::to_string(level) +
                           " data.");
        return std::nullopt;
    }
    // The file comes from the folder of the chapter whose list gave the entry.
    return type == GameType::Tangram ? GetLevelJsonData_Ch2(*entry) : GetLevelJsonData_Ch1(*entry);
}

std::optional<LevelData> LevelManager::GetLevelJsonData_Ch1(const LevelListData& entry) const {
    return ReadLevelFile("Levels/Chapter_1/" + entry.p);
}

std::optional<LevelData> LevelManager::GetLevelJsonData_Ch2(const LevelListData& entry) const {
    return ReadLevelFile("Levels/Chapter_2/" + entry.p);
}

void LevelManager::ResetProgress_Ch1() {
    SaveData::SetInt(kSavedLevelCh1Key, 0);
}
void LevelManager::ResetProgress_Ch2() {
    SaveData::SetInt(kSavedLevelCh2Key, 0);
}

void LevelManager::ResetProcess() {
    if (SelectedType() == GameType::Tangram) {
        ResetProgress_Ch2();
    } else {
        ResetProgress_Ch1();
    }
}
