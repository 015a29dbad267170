// Reading and writing content files; see content_store.h.
#include "content_store.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

// Finds, reads and writes the files of a content folder. ReadChapter goes from a chapter's list
// file to the level files it names, adding a fault for each problem and returning the levels that
// could be parsed. The overloads taking a chapter number look it up in kChapters and pass the row
// on to those taking a ChapterInfo. ReadText and WriteText report failure through their result and
// put the reason in why.
fs::path ContentStore::DefaultContent() {
    // Set by the build as an absolute path: __FILE__ may be relative under a compiler cache.
    return fs::path(QUILLORY_SOURCE_CONTENT);
}

fs::path ContentStore::ListFile(const fs::path& content, const ChapterInfo& chapter) {
    return content / (std::string(chapter.listFile) + ".json");
}

fs::path ContentStore::LevelFolder(const fs::path& content, const ChapterInfo& chapter) {
    return content / chapter.folder;
}

fs::path ContentStore::ListFile(const fs::path& content, int32_t chapter) {
    const ChapterInfo* row = FindChapter(kChapters, chapter);
    // An unknown chapter gives an empty path, which the caller has to test for.
    return row ? ListFile(content, *row) : fs::path();
}

fs::path ContentStore::LevelFolder(const fs::path& content, int32_t chapter) {
    const ChapterInfo* row = FindChapter(kChapters, chapter);
    return row ? LevelFolder(content, *row) : fs::path();
}

std::vector<ChapterLevel> ContentStore::ReadChapter(const fs::path& content, int32_t chapter,
                                                    std::vector<std::string>& faults) {
    if (const ChapterInfo* row = FindChapter(kChapters, chapter)) {
        return ReadChapter(content, *row, faults);
    }
    faults.push_back("chapter " + std::to_string(chapter) + ": not a chapter of the game");
    return {};
}

std::optional<std::string> ContentStore::ReadText(const fs::path& file, std::string& why) {
    std::error_code ec;
    // The error_code form does not throw; a folder or an unreadable path also ends up as "no such
    // file".
    if (!fs::is_regular_file(file, ec)) {
        why = "no such file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string, not a failure; it is left to the parser to judge.
    return text.str();
}

bool ContentStore::WriteText(const fs::path& file, const std::string& text, std::string& why) {
    std::error_code ec;
    // The error is not looked at here, because a folder that could not be made shows up when the
    // file is opened.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        why = "cannot be written";
        return false;
    }
    out << text;
    // Closing flushes the buffered text, so an error such as a full disk is seen by the test that
    // follows.
    out.close();
    if (!out) {
        why = "write failed";
        return false;
    }
    return true;
}

std::vector<ChapterLevel> ContentStore::ReadChapter(const fs::path& content,
                                                    const ChapterInfo& chapter,
                                                    std::vector<std::string>& faults) {
    std::vector<ChapterLevel> levels;
    const fs::path list = ListFile(content, chapter);
    std::string why;
    const std::optional<std::string> text = ReadText(list, why);
    if (!text) {
        faults.push_back(list.string() + ": " + why);
        return levels;
    }
    const auto items = ParseLevelList(*text, &why);
    if (!items) {
        faults.push_back(list.string() + ": " + why);
        return levels;
    }
    if (items->empty()) {
        faults.push_back(list.string() + ": no levels listed");
    }
    const auto count = static_cast<int32_t>(items->size());
    // Counts how often each number is listed; a sound list has 1 to count once each. A list of 1,
    // 1, 4 has count 3: 4 is outside, 1 is repeated, and 2 and 3 are missing.
    std::map<int32_t, int32_t> seen;
    for (const LevelListData& item : *items) {
        if (item.l < 1 || item.l > count) {
            faults.push_back(list.string() + ": level " + std::to_string(item.l) +
                             " outside 1 ... " + std::to_string(count));
        }
        // Testing for exactly 2 reports a number once, even if it is listed three times or more.
        if (++seen[item.l] == 2) {
            faults.push_back(list.string() + ": level " + std::to_string(item.l) +
                             " listed more than once");
        }
    }
    for (int32_t n = 1; n <= count; ++n) {
        if (seen.find(n) == seen.end()) {
            faults.push_back(list.string() + ": level " + std::to_string(n) + " missing");
        }
    }
    // Numbering faults do not stop the reading, and a bad entry is skipped alone, so one run can
    // report the problems of the whole chapter.
    for (const LevelListData& item : *items) {
        const fs::path file = LevelFolder(content, chapter) / item.p;
        if (item.p.empty()) {
            faults.push_back(list.string() + ": level " + std::to_string(item.l) +
                             " names no file");
            continue;
        }
        const std::optional<std::string> levelText = ReadText(file, why);
        if (!levelText) {
            faults.push_back(file.string() + ": " + why + " (level " + std::to_string(item.l) +
                             " of " + list.filename().string() + ")");
            continue;
        }
        std::optional<LevelData> data = ParseLevelData(*levelText, &why);
        if (!data) {
            faults.push_back(file.string() + ": " + why);
            continue;
        }
        // The number kept is the one from the list, not the one inside the file, so that Verify
        // can compare the two.
        levels.push_back({item.l, file, std::move(*data)});
    }
    return levels;
}
