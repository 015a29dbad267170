// generate: reads a recipe and writes its levels into a content folder.
#pragma once

#include <filesystem>
#include <ostream>

class LevelGenerator {
public:
    // Returns the exit code: 0 when every level of the recipe was written.
    static int Run(const std::filesystem::path& recipe, const std::filesystem::path& content,
                   std::ostream& out, std::ostream& err);
};
