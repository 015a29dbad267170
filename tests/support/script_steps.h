// Test helper: runs a script, one command a line (empty lines skipped), through a driver in the
// test's own process; the first command that is refused is the failure.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/script_driver.h"

inline ::testing::AssertionResult RunScript(app::ScriptDriver& driver, const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            continue;
        }
        bool quit = false;
        const auto answer = driver.Execute(line, quit);
        if (answer["ok"] != true) {
            return ::testing::AssertionFailure() << line << ": " << answer.dump();
        }
    }
    return ::testing::AssertionSuccess();
}
