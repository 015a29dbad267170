// PlayController at the chapter's end: a panel whose buttons say what they do, in place of a
// yes-or-no box whose cross would have restarted the chapter.
#include <string>
#include <vector>

#include "assets/theme_palette.h"
#include "core/level/chapter_table.h"
#include "core/level/text_places.h"
#include "engine/debug.h"
#include "flow/board_play.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/play_controller.h"
#include "platform/localization/localization.h"
#include "ui/windows/action_panel.h"
#include "util/common.h"

namespace {

// The first chapter after the one on screen, in table order and wrapping, that still has a
// level to solve; none when every other chapter is done (or has no levels).
const ChapterInfo* ChapterToOffer(const LevelManager& levels, GameType current) {
    const ChapterTable table = levels.chapters;
    size_t at = 0;
    while (at < table.size() && table[at].type != current) {
        ++at;
    }
    for (size_t step = 1; step < table.size(); ++step) {
        const ChapterInfo& c = table[(at + step) % table.size()];
        if (levels.SavedLevelOf(c.number) < levels.LevelCountOf(c.number)) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace

void PlayController::ShowChapterEnd() {
    LevelManager* levels = LevelManager::Instance();
    GameManager* game = GameManager::Instance();
    ActionPanel* panel = ActionPanel::Instance();
    if (levels == nullptr || game == nullptr || panel == nullptr) {
        engine::Debug::LogWarning("PlayController:: No chapter's end panel on this screen.");
        return;
    }
    std::vector<ActionPanel::Action> actions;
    if (const ChapterInfo* other = ChapterToOffer(*levels, game->SelectedGameType())) {
        const GameType type = other->type;
        actions.push_back(
            {"OtherChapterButton",
             FillPlaces(Localization::Get("Action_OtherChapter"), {std::to_string(other->number)}),
             engine::Bound(this, [type](PlayController& p) { p.PlayChapter(type); }),
             kQuilloryPalette.green});
    }
    actions.push_back({"OtherGamesButton", Localization::Get("Action_OtherGames"),
                       [] {
                           if (const GameManager* g = GameManager::Instance()) {
                               Tamsel::Common::OpenUrl(g->AppStore());
                           }
                       },
                       kQuilloryPalette.purple});
    actions.push_back({"EndlessButton", Localization::Get("Action_Endless"),
                       engine::Bound(this,
                                     [](PlayController& p) {
                                         if (BoardPlay* made = BoardPlay::Instance()) {
                                             made->ChooseEndless();
                                             p.ProcessLoadLevel(0);
                                         }
                                     }),
                       kQuilloryPalette.orange});
    actions.push_back({"ReplayChapterButton", Localization::Get("Action_ReplayChapter"),
                       engine::Bound(this, [](PlayController& p) { p.ProcessLoadLevel(1); }),
                       kQuilloryPalette.skyblue});
    // The text claims the chapter solved only when it is.
    const bool solved = levels->SavedLevel() >= levels->LevelCount();
    panel->Open(Localization::Get("Title_Info"),
                Localization::Get(solved ? "Comment_AllLevelCleared" : "Comment_LastLevel"),
                std::move(actions));
}

void PlayController::PlayChapter(GameType type) {
    GameManager* game = GameManager::Instance();
    const LevelManager* levels = LevelManager::Instance();
    if (game == nullptr || levels == nullptr) {
        return;
    }
    game->SetSelectedGameType(type);
    if (BoardPlay* made = BoardPlay::Instance()) {
        made->ChooseChapters();
    }
    // Each chapter keeps its own selection: the one after its highest solved level.
    ProcessLoadLevel(levels->SelectedLevel());
}
