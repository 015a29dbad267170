// The rules a level must keep before anything is built from it, shared by the game's level
// reader and the level tool. The slot rules come first: every kind named, every slot on the
// grid, fixed kinds in group 0 and movable ones in groups 1 ... n without gaps. Only a level
// that keeps them is worth the board rules (at least one group, no more groups than spawn
// points, every tile on its own cell, rivers kept, the board inside its band and each group
// small enough for a spawn point). Nothing here does arithmetic on a value it has not bounded.
// Pure: no engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/level/level_data.h"

namespace level_rules {

// Group numbers above this are refused outright: no board holds that many groups, and it keeps
// every count over group numbers far from overflow.
inline constexpr int32_t kMaxGroupNumber = 1000;

// More slots than this are refused before they are looked at: the rules and the board compare
// slots pairwise, and the shipped levels hold a few dozen.
inline constexpr size_t kMaxSlots = 2000;

// Appends one message per broken slot rule; true when none was broken.
bool CheckSlots(const LevelData& level, std::vector<std::string>& faults);
// Appends one message per broken board rule. Only for a level that passed CheckSlots.
bool CheckBoard(const LevelData& level, std::vector<std::string>& faults);
// Both, the board rules only when the slot rules hold: empty for a level the game can play.
std::vector<std::string> Check(const LevelData& level);

}  // namespace level_rules
