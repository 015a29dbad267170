// The level rules; see level_rules.h.
#include "core/level/level_rules.h"

#include <map>
#include <unordered_map>
#include <unordered_set>

#include "core/level/level_frame.h"
#include "core/level/link_rule.h"
#include "core/level/placement_rule.h"
#include "core/level/play_screen.h"
#include "core/level/slot_type.h"

namespace level_rules {
namespace {

// Checks a level in two stages and collects readable messages instead of stopping at the first
// broken rule. Check runs CheckSlots on the raw records and goes on to CheckBoard only if that
// passes, because the board rules rely on bounded coordinates and valid groups. Both stages append
// to the same list and share GroupCells, while At and SlotName word the positions in the messages.
std::string At(GridCoord c) {
    return std::to_string(c.x) + "," + std::to_string(c.y);
}

std::string SlotName(size_t index, const SlotData& s) {
    return "slot " + std::to_string(index) + " (" + ToString(s.Type()) + " at " + At(s.Coord()) +
           ")";
}

// The movable groups by number, each with its tiles' cells.
std::map<int32_t, std::vector<GridCoord>> GroupCells(const LevelData& level) {
    // An ordered map, because the gap check in CheckSlots needs the group numbers in ascending
    // order.
    std::map<int32_t, std::vector<GridCoord>> groups;
    for (const SlotData& s : level.sl) {
        if (!IsRiver(s.Type()) && s.g > 0) {
            groups[s.g].push_back(s.Coord());
        }
    }
    return groups;
}

}  // namespace

bool CheckSlots(const LevelData& level, std::vector<std::string>& faults) {
    // The result compares against this count, so messages already in the caller's list do not make
    // the check fail.
    const size_t before = faults.size();
    if (level.sl.empty()) {
        faults.push_back("no slots: a board needs at least one");
        return false;
    }
    // Returns before the loop: BuildRuleTiles scans earlier tiles for each slot, which at 2000
    // slots is already about two million comparisons.
    if (level.sl.size() > kMaxSlots) {
        faults.push_back(std::to_string(level.sl.size()) + " slots: more than " +
                         std::to_string(kMaxSlots) + " cannot be a board");
        return false;
    }
    for (size_t i = 0; i < level.sl.size(); ++i) {
        const SlotData& s = level.sl[i];
        if (NameOf(s.Type()).empty()) {
            faults.push_back(SlotName(i, s) + ": unknown kind");
        }
        if (!IsOnGrid(s.Coord())) {
            faults.push_back(SlotName(i, s) + ": outside the grid (columns " +
                             std::to_string(-kGridHalfColumns) + " ... " +
                             std::to_string(kGridHalfColumns - 1) + ", rows " +
                             std::to_string(-kGridHalfRows) + " ... " +
                             std::to_string(kGridHalfRows - 1) + ")");
        }
        // A river slot makes no tile, so its group number is ignored; its kind and place were
        // still checked above.
        if (IsRiver(s.Type())) {
            continue;
        }
        // An unknown kind counts as movable, so with group 0 it gets a second message here.
        if (IsStatic(s.Type()) && s.g != 0) {
            faults.push_back(SlotName(i, s) + ": fixed kind with group " + std::to_string(s.g) +
                             " (fixed kinds carry group 0)");
        } else if (IsMovable(s.Type()) && (s.g < 1 || s.g > kMaxGroupNumber)) {
            faults.push_back(SlotName(i, s) + ": movable kind with group " + std::to_string(s.g) +
                             " (movable kinds carry groups 1 ... n)");
        }
    }
    // Numbering is checked only once each group number is known to lie within its limits.
    if (faults.size() != before) {
        return false;
    }
    int32_t expect = 1;
    for (const auto& [number, cells] : GroupCells(level)) {
        // Groups 1 and 4 give one message, naming group 2 as missing; expect then jumps to 4, so a
        // following 5 is not reported again.
        if (number != expect) {
            faults.push_back("groups not numbered 1 ... n: group " + std::to_string(expect) +
                             " is missing before group " + std::to_string(number));
            expect = number;
        }
        ++expect;
    }
    return faults.size() == before;
}

bool CheckBoard(const LevelData& level, std::vector<std::string>& faults) {
    const size_t before = faults.size();
    const auto groups = GroupCells(level);
    if (groups.empty()) {
        faults.push_back("no movable group: nothing to play");
    }
    if (groups.size() > static_cast<size_t>(play_screen::kSpawnPointCount)) {
        faults.push_back(std::to_string(groups.size()) + " groups but only " +
                         std::to_string(play_screen::kSpawnPointCount) + " spawn points");
    }
    // The frame includes river slots, so a distant river widens the view against which the tiles
    // are judged.
    const LevelFrame frame = LevelFrame::Of(level.sl);
    std::vector<GridCoord> riverCells;
    std::unordered_set<GridCoord> rivers;
    for (const SlotData& s : level.sl) {
        if (IsRiver(s.Type())) {
            riverCells.push_back(s.Coord());
            rivers.insert(s.Coord());
        }
    }
    // Slots of the same cell and group make one tile, as on the board.
    std::unordered_map<GridCoord, SlotType> taken;
    // Slots sharing cell and group are already merged here, so a clash below means two different
    // groups on one cell.
    for (const RuleTile& t : BuildRuleTiles(level.sl)) {
        const std::string name = ToString(t.type) + " at " + At(t.coord);
        if (auto [it, fresh] = taken.emplace(t.coord, t.type); !fresh) {
            faults.push_back(name + ": cell already taken by " + ToString(it->second));
        }
        if (!FitsRiverRule(t.type, rivers.count(t.coord) != 0)) {
            faults.push_back(name + (IsBridge(t.type) ? ": bridge off a river cell"
                                                      : ": stands on a river cell"));
        }
        if (!frame.InBoardBand(t.coord)) {
            faults.push_back(name + ": outside the board band of the view");
        }
    }
    // Rivers are missing from the tile list, so their place in the band is checked separately.
    for (GridCoord c : riverCells) {
        if (!frame.InBoardBand(c)) {
            faults.push_back("SLOT_RIVER at " + At(c) + ": outside the board band of the view");
        }
    }
    // Measured at the solution cells, since only the extent of the group counts.
    for (const auto& [number, cells] : groups) {
        if (!frame.GroupFits(cells)) {
            faults.push_back("group " + std::to_string(number) +
                             ": too large for a spawn point at this view");
        }
    }
    return faults.size() == before;
}

std::vector<std::string> Check(const LevelData& level) {
    std::vector<std::string> faults;
    // The board faults are appended to the same list, so the result of CheckBoard is not needed.
    if (CheckSlots(level, faults)) {
        CheckBoard(level, faults);
    }
    return faults;
}

}  // namespace level_rules
