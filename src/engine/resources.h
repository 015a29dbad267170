// Text resources shipped with the game (level lists, level files, settings), read by a path
// relative to the content folder. A resource path can never reach outside that folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // The largest text resource read. The largest valid ones are far below it: a level of the
    // 2,000 slots the level rules allow is about 150 KB, a level list of 1,000 levels about
    // 60 KB, a localisation table a few tens of KB.
    static constexpr size_t kMaxTextBytes = 1u << 20;

    static void SetContentRoot(std::filesystem::path root);
    // The folder set last; empty until SetContentRoot is called.
    static const std::filesystem::path& ContentRoot();

    // "Levels/chapter_1" reads <root>/Levels/chapter_1, else .json, else .txt appended.
    // Absolute paths, ".." components, backslashes and NUL are refused with a warning;
    // a missing resource, one that is not a regular file and one above kMaxTextBytes log a
    // warning too. Either way the result is nullopt.
    static std::optional<std::string> LoadText(std::string_view path);

    // The content folder to use: `overrideDir` when given (nullopt if it is no folder), else
    // the first existing of <exe dir>/content (the build folder's link) and
    // <exe dir>/../share/quillory/content (an install), nothing else.
    // `executable` should be the real program path (/proc/self/exe), not a bare argv[0].
    static std::optional<std::filesystem::path> FindContentRoot(
        const std::filesystem::path& executable,
        const std::optional<std::filesystem::path>& overrideDir);
};

}  // namespace engine
