// Flow automation state: read through the managers' Instance() on every answer.
#include "flow/flow_automation.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation.h"
#include "flow/board_generator.h"
#include "flow/board_play_automation.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/level_select.h"

using nlohmann::ordered_json;

namespace {

// One value per chapter, in the order of the manager's chapter table.
template <class Read>
ordered_json PerChapter(Read read) {
    // The reader gets the chapter's own number, not its place in the table. No manager reads null;
    // an empty table reads as an empty array.
    const LevelManager* lm = LevelManager::Instance();
    if (lm == nullptr) {
        return nullptr;
    }
    ordered_json values = ordered_json::array();
    for (const ChapterInfo& chapter : lm->chapters) {
        values.push_back(read(*lm, chapter.number));
    }
    return values;
}

// "board daily YYYY-MM-DD" or "board endless SEED STEP": asks the generator for that board.
ordered_json RequestBoard(const std::vector<std::string>& args) {
    BoardGenerator* generator = BoardGenerator::Instance();
    if (generator == nullptr) {
        return engine::Automation::Error("board: no board generator in this scene");
    }
    // Takes plain digits up to a limit. Signs, spaces and empty text are refused, and the length
    // check counts leading zeros. At most 12 digits reach std::stoull, so the largest value is
    // 999999999999, which fits 64 bits and cannot make it throw.
    auto whole = [](const std::string& text, uint64_t most) -> std::optional<uint64_t> {
        if (text.empty() || text.size() > 12 ||
            text.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        const uint64_t v = std::stoull(text);
        return v <= most ? std::optional<uint64_t>(v) : std::nullopt;
    };
    // Stays empty for an unknown kind, a wrong count of arguments, or a bad date or number, so
    // each of these ends in the one usage error below.
    std::optional<BoardRequest> request;
    if (args.size() == 2 && args[0] == "daily") {
        if (const auto date = ParseUtcDate(args[1])) {
            request = BoardRequest::Daily(*date);
        }
    } else if (args.size() == 3 && args[0] == "endless") {
        const auto seed = whole(args[1], 999'999'999'999ull);
        // The limit keeps the cast to int32_t below from losing anything: 1000001 has few enough
        // digits but is still refused.
        const auto step = whole(args[2], 1'000'000);
        if (seed && step) {
            request = BoardRequest::Endless(*seed, static_cast<int32_t>(*step));
        }
    }
    if (!request) {
        return engine::Automation::Error(
            "board: usage board daily YYYY-MM-DD | board endless SEED STEP");
    }
    generator->Request(*request);
    // Names what was asked for, not a finished board; the boards state tells how far the making
    // is.
    return {{"request", request->Name()}};
}

}  // namespace

// The registered callbacks hold no pointer to a manager, so this may run before one exists, and
// they still work after one is replaced.
void AddFlowAutomationState(engine::Automation& automation) {
    automation.AddState("chapter", [] {
        const GameManager* gm = GameManager::Instance();
        return gm ? ordered_json(ToString(gm->SelectedGameType())) : ordered_json(nullptr);
    });
    automation.AddState("selectedLevel", [] {
        return PerChapter([](const LevelManager& lm, int32_t c) { return lm.SelectedLevelOf(c); });
    });
    automation.AddState("savedLevel", [] {
        return PerChapter([](const LevelManager& lm, int32_t c) { return lm.SavedLevelOf(c); });
    });
    automation.AddState("levelSelect", [] {
        const LevelSelect* select = LevelSelect::Instance();
        if (select == nullptr || !select->IsOpen()) {
            // A missing or closed list answers with open alone, not null, so a script must check
            // open before it reads the other keys.
            return ordered_json{{"open", false}};
        }
        // Made an array up front, so a list showing no cells reads as an empty array and not null.
        ordered_json shown = ordered_json::array();
        select->ForEachShown([&shown](const LevelCell& cell) {
            shown.push_back({{"level", cell.Level()}, {"mark", ToString(cell.Mark())}});
        });
        return ordered_json{{"open", true},
                            {"chapter", select->Chapter()},
                            {"scroll", select->Scroll()},
                            {"maxScroll", select->MaxScroll()},
                            {"next", select->Next()},
                            {"shown", shown}};
    });
    automation.AddState("boards", [] {
        const BoardGenerator* g = BoardGenerator::Instance();
        if (g == nullptr) {
            return ordered_json(nullptr);
        }
        // Sixteen hex digits and the end mark need 17 bytes. The digest goes out as text because
        // many JSON readers hold numbers as doubles, which are exact only up to 53 bits; 255 reads
        // 00000000000000ff.
        char digest[20];
        std::snprintf(digest, sizeof digest, "%016llx",
                      static_cast<unsigned long long>(g->LastDigest()));
        return ordered_json{{"phase", ToString(g->CurrentPhase())},
                            {"request", g->RequestName()},
                            {"made", g->BoardsMade()},
                            {"digest", digest}};
    });
    automation.AddCommand("board", RequestBoard);
    AddBoardPlayAutomation(automation);
    // A script reads the board once it is made, however fast the machine.
    automation.AddSettle([] {
        // Without a generator there is no board to wait for, so the settle ends at once.
        if (BoardGenerator* g = BoardGenerator::Instance()) {
            g->Settle();
        }
    });
    automation.AddState("hintCount", [] {
        const LevelManager* lm = LevelManager::Instance();
        return lm ? ordered_json(lm->HintCount()) : ordered_json(nullptr);
    });
}
