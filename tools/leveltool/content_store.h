// Where the levels live and how they are read: each chapter's list file and level folder, as
// the chapter table names them. Reading never throws; every problem becomes a message that
// names the file and the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/level/chapter_table.h"
#include "core/level/level_data.h"
#include "core/level/level_list.h"

struct ChapterLevel {
    int32_t number = 0;
    std::filesystem::path file;
    LevelData data;
};

class ContentStore {
public:
    // The repository's content folder (next to the tool's sources).
    static std::filesystem::path DefaultContent();
    static std::filesystem::path ListFile(const std::filesystem::path& content,
                                          const ChapterInfo& chapter);
    static std::filesystem::path LevelFolder(const std::filesystem::path& content,
                                             const ChapterInfo& chapter);
    // The same by number in the game's table; an empty path for a number it does not hold.
    static std::filesystem::path ListFile(const std::filesystem::path& content, int32_t chapter);
    static std::filesystem::path LevelFolder(const std::filesystem::path& content, int32_t chapter);

    // The whole text of a file, or none with `why` set.
    static std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& why);
    static bool WriteText(const std::filesystem::path& file, const std::string& text,
                          std::string& why);

    // Reads a chapter: its list (numbers 1 ... count each once, files present) and every level
    // file it names that parses. Faults are appended; the levels that could be read are returned.
    static std::vector<ChapterLevel> ReadChapter(const std::filesystem::path& content,
                                                 const ChapterInfo& chapter,
                                                 std::vector<std::string>& faults);
    // The same by number in the game's table; a fault for a number it does not hold.
    static std::vector<ChapterLevel> ReadChapter(const std::filesystem::path& content,
                                                 int32_t chapter, std::vector<std::string>& faults);
};
