// BoardStore: one string value a key in the preferences.
#include "flow/board_store.h"

#include "engine/debug.h"
#include "engine/player_prefs.h"

std::string BoardStore::KeyOf(int32_t chapter) {
    return "BOARD_CH" + std::to_string(chapter);
}

void BoardStore::Write(const std::string& key, const StoredBoard& board) {
    const std::string text = EncodeStoredBoard(board);
    // A release that changed nothing (a tap on a group) costs the disk nothing.
    if (engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::GetString(key) == text) {
        return;
    }
    engine::PlayerPrefs::SetString(key, text);
    engine::PlayerPrefs::Save();
}

void BoardStore::Drop(const std::string& key) {
    if (engine::PlayerPrefs::HasKey(key)) {
        engine::PlayerPrefs::DeleteKey(key);
        engine::PlayerPrefs::Save();
    }
}

// Goes through Peek, so a text that does not read stays, as another level's board does; Take is
// what clears an unreadable one.
void BoardStore::Forget(const std::string& key, int32_t level) {
    if (Peek(key, level)) {
        Drop(key);
    }
}

// Only looks: whatever it finds, the stored text stays. The digest is not compared, so a board
// returned here can still be refused by Take.
std::optional<StoredBoard> BoardStore::Peek(const std::string& key, int32_t level) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    std::optional<StoredBoard> board = DecodeStoredBoard(engine::PlayerPrefs::GetString(key));
    if (!board || board->level != level) {
        return std::nullopt;
    }
    return board;
}

std::optional<StoredBoard> BoardStore::Take(const std::string& key, int32_t level, uint64_t digest,
                                            bool* dropped) {
    if (dropped != nullptr) {
        *dropped = false;
    }
    if (!engine::PlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    std::string why;
    const std::optional<StoredBoard> board =
        DecodeStoredBoard(engine::PlayerPrefs::GetString(key), &why);
    // The level is compared before the digest: with level 12 stored, a Take for level 5 would find
    // a foreign digest too, and would drop a board that level 12 can still use.
    if (board && board->level != level) {
        return std::nullopt;  // another level's board waits for that level
    }
    if (board && board->digest == digest) {
        return board;
    }
    // A board that reads but gets here has the right level and the wrong digest; otherwise the
    // reason is the one the decoder gave.
    if (board) {
        why = "its level file has changed";
    }
    engine::Debug::LogWarning("BoardStore:: The stored board " + key + " is dropped: " + why + ".");
    Drop(key);
    if (dropped != nullptr) {
        *dropped = true;
    }
    return std::nullopt;
}
