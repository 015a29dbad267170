// BoardStore: the board in play of each chapter, of the daily boards and of the endless run,
// each kept in the preferences under its own key as one string value (stored_board.h) so a
// board opened again after a quit, a scene change or a killed process goes on where it was
// left. Every write is flushed at once through the preferences' crash-safe save. A key keeps
// one board: the latest one played. A stored board that does
// not read, or that was played on other content than its level file holds now, is forgotten
// with one log line when a level opens; another level's board waits for that level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/level/stored_board.h"

class BoardStore {
public:
    // The preferences key of chapter `chapter`'s board.
    static std::string KeyOf(int32_t chapter);

    static void Write(const std::string& key, const StoredBoard& board);
    // Forgets the stored board under `key` when it is the board of `level`: another level's
    // board waits for that level, as a look at an earlier level must not cost it.
    static void Forget(const std::string& key, int32_t level);
    // The stored board of `level`, when there is one that reads.
    static std::optional<StoredBoard> Peek(const std::string& key, int32_t level);
    // The stored board of `level` whose level record has `digest`. A board of that level that
    // does not match, or any string that does not read, is forgotten with a log line, and
    // `dropped` set; a board of another level stays.
    static std::optional<StoredBoard> Take(const std::string& key, int32_t level, uint64_t digest,
                                           bool* dropped = nullptr);

private:
    static void Drop(const std::string& key);
};
