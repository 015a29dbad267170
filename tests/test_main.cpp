// The test programs' main: a run context for the tests that use the run's services without
// an engine (every engine a test makes brings a fresh context of its own on top of it), and a
// temporary folder of this run's own, so that test programs running at the same time on one
// machine never write into each other's files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/context.h"

int main(int argc, char** argv) {
    std::filesystem::path ownTemp;
    const char* given = getenv("TEST_TMPDIR");
    if (given == nullptr || given[0] == '\0') {
        std::error_code ec;
        std::string pattern =
            (std::filesystem::temp_directory_path(ec) / "quillory-test-XXXXXX").string();
        if (!ec && mkdtemp(pattern.data()) != nullptr) {
            ownTemp = pattern;
            setenv("TEST_TMPDIR", pattern.c_str(), 1);
        }
    }
    testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        engine::Context context;
        result = RUN_ALL_TESTS();
    }
    if (!ownTemp.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(ownTemp, ignored);
    }
    return result;
}
