// DefaultDataDir follows the XDG rules; each case sets the environment and restores it.
#include "engine/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Runs DefaultDataDir under different values of XDG_DATA_HOME and HOME and compares the resulting
// paths. A guard object per variable records the value on construction, changes it for each case
// and puts it back on destruction, so later tests in the process see the environment they started
// with.
class SavedEnv {
public:
    explicit SavedEnv(const char* name) : name(name) {
        if (const char* value = std::getenv(name)) {
            // Copied, because a later setenv may invalidate the pointer getenv returned.
            saved = value;
        }
    }
    ~SavedEnv() {
        if (saved) {
            setenv(name, saved->c_str(), 1);
        } else {
            // A variable that was absent is removed again, since absent and empty are different
            // states.
            unsetenv(name);
        }
    }
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    // Holds the pointer alone, so the name must outlive the guard; string literals do.
    const char* name;
    std::optional<std::string> saved;
};

struct DataDirCase {
    const char* label;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
};

TEST(DataDirTest, FollowsTheEnvironmentInOrder) {
    const SavedEnv xdg("XDG_DATA_HOME");
    const SavedEnv home("HOME");
    const DataDirCase cases[] = {
        {"xdg wins", "/x/data", "/home/u", "/x/data/quillory"},
        {"home without xdg", std::nullopt, "/home/u", "/home/u/.local/share/quillory"},
        {"empty xdg ignored", "", "/home/u", "/home/u/.local/share/quillory"},
        {"relative xdg ignored", "rel/data", "/home/u", "/home/u/.local/share/quillory"},
        {"nothing set", std::nullopt, std::nullopt, "./quillory-data"},
        {"empty home", std::nullopt, "", "./quillory-data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both variables are set in each case, nullopt meaning removed, so nothing is left from
        // the case before.
        xdg.Set(c.xdgDataHome);
        home.Set(c.home);
        EXPECT_EQ(engine::DefaultDataDir(), std::filesystem::path(c.expected));
    }
}

}  // namespace
