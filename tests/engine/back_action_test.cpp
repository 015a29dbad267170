// The Back handlers: highest priority first, one press taken by one handler, and handlers
// that come and go while a press is being answered.
#include "engine/back_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "support/engine_fixture.h"

namespace {

// Handlers are added with a priority and a callback that says whether it took the press, and the
// tests log each callback that runs to check who was asked and in what order. Press asks from the
// highest priority down until a callback returns true, and returns whether one did. A press comes
// either straight from Press or as an Escape key that goes through the input and an engine step.
class BackActionsTest : public EngineFixture {
protected:
    engine::BackActions& Back() { return engine.Back(); }
    // The key goes down in one frame and up in the next, so a later call starts from a released
    // key.
    void PressEscape() {
        engine.Input().BeginFrame();
        engine.Input().Key(engine::KeyCode::Escape, true);
        engine.Step(1.0 / 60.0);
        engine.Input().BeginFrame();
        engine.Input().Key(engine::KeyCode::Escape, false);
        engine.Step(1.0 / 60.0);
    }
    std::vector<std::string> log;
};

TEST_F(BackActionsTest, TheHighestWillingHandlerTakesThePressAlone) {
    const struct {
        const char* name;
        int priority;
        bool takes;
    } handlers[] = {{"screen", 100, true},
                    {"box", 300, false},
                    {"ad", 600, false},
                    {"window", 200, true},
                    {"newer screen", 100, true}};
    for (const auto& h : handlers) {
        Back().Add(h.priority, [this, h] {
            log.push_back(h.name);
            return h.takes;
        });
    }
    PressEscape();
    // By priority the order is ad 600, box 300, window 200. The first two decline, window takes
    // the press, and neither handler at 100 is asked.
    EXPECT_EQ(log, (std::vector<std::string>{"ad", "box", "window"}));
    log.clear();
    Back().Press();
    EXPECT_EQ(log, (std::vector<std::string>{"ad", "box", "window"})) << "the same again";
}

TEST_F(BackActionsTest, EqualPrioritiesAskTheNewestFirst) {
    // The comma operator drops the result of emplace_back and makes true the handler's answer.
    Back().Add(100, [this] { return log.emplace_back("old"), true; });
    Back().Add(100, [this] { return log.emplace_back("new"), true; });
    EXPECT_TRUE(Back().Press());
    EXPECT_EQ(log, std::vector<std::string>{"new"});
}

TEST_F(BackActionsTest, AHandlerMayRemoveItselfAndAddAnother) {
    engine::BackActions::Token closing = 0;
    // The token is captured by reference because Add returns it only after the lambda is made; a
    // copy would still hold 0.
    closing = Back().Add(300, [this, &closing] {
        log.emplace_back("box");
        Back().Remove(closing);
        Back().Add(400, [this] { return log.emplace_back("late"), true; });
        return false;
    });
    Back().Add(100, [this] { return log.emplace_back("screen"), true; });
    EXPECT_TRUE(Back().Press());
    EXPECT_EQ(log, (std::vector<std::string>{"box", "screen"})) << "the new one waits a press";
    log.clear();
    // By now box has removed itself, and late at 400 takes the press before screen at 100 is
    // asked.
    EXPECT_TRUE(Back().Press());
    EXPECT_EQ(log, std::vector<std::string>{"late"});
}

TEST_F(BackActionsTest, ARegistrationLastsUntilResetOrDestroyed) {
    {
        engine::BackRegistration reg;
        reg.Set(100, [this] { return log.emplace_back("held"), true; });
        reg.Set(100, [this] { return log.emplace_back("again"), true; });  // replaces
        EXPECT_TRUE(Back().Press());
        EXPECT_EQ(log, std::vector<std::string>{"again"});
        reg.Reset();
        EXPECT_FALSE(Back().Press());
        // Left set on purpose, so that only the destructor at the end of the scope can empty the
        // list.
        reg.Set(100, [] { return true; });
    }
    EXPECT_TRUE(Back().Empty());
    PressEscape();  // nothing left to ask
}

}  // namespace
