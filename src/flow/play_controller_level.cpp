// PlayController's level changes: next and previous over the unlocked levels, by the rules of
// core/level/level_navigation.h.
#include "core/level/level_navigation.h"
#include "flow/level_manager.h"
#include "flow/play_controller.h"

void PlayController::DoNextLevel() {
    // Made boards step by day or run, so they leave before the chapter's place is read.
    if (PlaysMadeBoard()) {
        StepMadeBoard(1);
        return;
    }
    const LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) {
        return;
    }
    const int32_t next = level_navigation::NextLevel(levels->Place());
    // The chapter's end is a marker, not a level; passed on, ProcessLoadLevel would select and
    // load it.
    if (next == level_navigation::kChapterEnd) {
        ShowChapterEnd();
        return;
    }
    ProcessLoadLevel(next);
}

void PlayController::DoPrevLevel() {
    if (PlaysMadeBoard()) {
        // Goes back a day on a daily board; the endless run ignores it.
        StepMadeBoard(-1);
        return;
    }
    if (const LevelManager* levels = LevelManager::Instance()) {
        ProcessLoadLevel(level_navigation::PrevLevel(levels->Place()));
    }
}
