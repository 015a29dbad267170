// The content check; see content_checker.h.
#include "content_checker.h"

#include "content_store.h"
#include "level_checker.h"
#include "level_shape.h"

std::vector<std::string> ContentChecker::Verify(const std::filesystem::path& content,
                                                const SolveLimits& limits, ChapterTable chapters) {
    std::vector<std::string> faults;
    for (const ChapterInfo& row : chapters) {
        const int32_t chapter = row.number;
        const std::vector<ChapterLevel> levels = ContentStore::ReadChapter(content, row, faults);
        std::vector<LevelShape> shapes;
        for (const ChapterLevel& level : levels) {
            const std::string name = level.file.string();
            if (level.data.c != chapter) {
                faults.push_back(name + ": chapter tag " + std::to_string(level.data.c) +
                                 " in chapter " + std::to_string(chapter));
            }
            if (level.data.l != level.number) {
                faults.push_back(name + ": level number " + std::to_string(level.data.l) +
                                 " but listed as " + std::to_string(level.number));
            }
            for (const std::string& f :
                 LevelChecker::Check(level.data, level.number, limits).faults) {
                faults.push_back(name + ": " + f);
            }
            shapes.push_back(LevelShape::Of(level.data));
            for (size_t i = 0; i + 1 < shapes.size(); ++i) {
                if (shapes[i] == shapes.back()) {
                    faults.push_back(name + ": same puzzle as " + levels[i].file.string());
                }
            }
        }
    }
    return faults;
}
