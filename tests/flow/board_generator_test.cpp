// The run-wide board generator: the worker makes the board the order names on a thread and in
// slices alike; a job dropped mid-work ends without an outcome and the worker can take the
// next; the generator drops a job whose owner has gone, keeps made boards ready, and reports
// what it did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "flow/board_generator.h"
#include "flow/board_worker.h"
#include "support/engine_fixture.h"

namespace {

uint64_t Expected(const BoardOrder& order) {
    const auto board = BoardMaker::Make(order);
    return board ? BoardDigest(*board) : 0;
}

// An order that keeps a worker busy: every candidate has more solutions than it allows.
BoardOrder EndlessWork() {
    BoardOrder order = EndlessOrder(7, kEndlessTopStep);
    order.recipe.maxSolutions = 0;
    order.recipe.attempts = 1'000'000;
    return order;
}

class BoardWorkerTest : public ::testing::TestWithParam<BoardWorker::Mode> {};

TEST_P(BoardWorkerTest, MakesTheBoardTheOrderNames) {
    BoardWorker worker(GetParam());
    const BoardOrder orders[] = {DailyOrder({2027, 1, 10}), EndlessOrder(42, 36)};
    for (const BoardOrder& order : orders) {
        worker.Start(order);
        // Sliced: a frame's share at a time, as the browser runs it.
        while (GetParam() == BoardWorker::Mode::Slices && worker.Busy()) {
            worker.Pump(BoardGenerator::kFrameSlice);
        }
        worker.WaitIdle();
        const auto outcome = worker.TakeOutcome();
        ASSERT_TRUE(outcome.has_value());
        ASSERT_TRUE(outcome->board.has_value());
        EXPECT_EQ(BoardDigest(*outcome->board), Expected(order));
        EXPECT_FALSE(worker.TakeOutcome().has_value()) << "an outcome is taken once";
    }
}

TEST_P(BoardWorkerTest, ADroppedJobEndsWithoutOutcomeAndTheNextOneIsMade) {
    BoardWorker worker(GetParam());
    worker.Start(EndlessWork());
    worker.Pump(BoardGenerator::kFrameSlice);
    EXPECT_TRUE(worker.Busy());
    worker.Cancel();
    worker.WaitIdle();
    EXPECT_FALSE(worker.Busy());
    EXPECT_FALSE(worker.TakeOutcome().has_value());
    // A new job replaces one still in the making.
    worker.Start(EndlessWork());
    const BoardOrder next = EndlessOrder(1, 3);
    worker.Start(next);
    worker.WaitIdle();
    const auto outcome = worker.TakeOutcome();
    ASSERT_TRUE(outcome.has_value() && outcome->board.has_value());
    EXPECT_EQ(BoardDigest(*outcome->board), Expected(next));
}

TEST_P(BoardWorkerTest, EndsCleanlyMidJob) {
    // The destructor stops the thread within one candidate and joins it.
    auto worker = std::make_unique<BoardWorker>(GetParam());
    worker->Start(EndlessWork());
    worker->Pump(BoardGenerator::kFrameSlice);
    worker.reset();
    SUCCEED();
}

INSTANTIATE_TEST_SUITE_P(Modes, BoardWorkerTest,
                         ::testing::Values(BoardWorker::Mode::Thread, BoardWorker::Mode::Slices),
                         [](const auto& info) {
                             return info.param == BoardWorker::Mode::Thread ? "Thread" : "Slices";
                         });

class BoardGeneratorTest : public EngineFixture {
protected:
    BoardGeneratorTest() {
        generator = engine::GameObject::Create("BoardGenerator")->AddComponent<BoardGenerator>();
        generator->OnBoardReady.Add(
            [this](const std::string& name) { readyNames.push_back(name); });
    }
    // Frames until the job is done; the worker's own pace never decides a result.
    void FramesUntilDone() {
        while (generator->CurrentPhase() == BoardGenerator::Phase::Working) {
            generator->Settle();
            Frames(1);
        }
    }
    BoardGenerator* generator = nullptr;
    std::vector<std::string> readyNames;
};

TEST_F(BoardGeneratorTest, MakesKeepsAndReportsBoards) {
    EXPECT_EQ(generator->CurrentPhase(), BoardGenerator::Phase::Idle);
    const BoardRequest today = BoardRequest::Daily({2027, 1, 4});
    generator->Request(today);
    FramesUntilDone();
    ASSERT_EQ(generator->CurrentPhase(), BoardGenerator::Phase::Ready);
    ASSERT_NE(generator->Board(today), nullptr);
    EXPECT_EQ(generator->LastDigest(), Expected(DailyOrder({2027, 1, 4})));
    EXPECT_EQ(generator->RequestName(), "daily 2027-01-04");
    // The next endless board is made while the day's board stays ready.
    const BoardRequest next = BoardRequest::Endless(42, 1);
    generator->Request(next);
    FramesUntilDone();
    EXPECT_NE(generator->Board(today), nullptr);
    EXPECT_NE(generator->Board(next), nullptr);
    // Asked again, a kept board is ready at once.
    generator->Request(today);
    EXPECT_EQ(generator->CurrentPhase(), BoardGenerator::Phase::Ready);
    EXPECT_EQ(generator->BoardsMade(), 2);
    EXPECT_EQ(readyNames,
              (std::vector<std::string>{"daily 2027-01-04", "endless 42 1", "daily 2027-01-04"}));
}

TEST_F(BoardGeneratorTest, AJobIsDroppedOnceItsOwnerIsGone) {
    engine::GameObject* scene = engine::GameObject::Create("PlayScreen");
    // Even a job the thread may have finished is dropped: the owner is looked at first.
    generator->Request(BoardRequest::Endless(7, 3), scene);
    engine::Destroy(scene);
    Frames(2);
    EXPECT_EQ(generator->CurrentPhase(), BoardGenerator::Phase::Idle);
    EXPECT_TRUE(engine::Debug::Contains("endless 7 3 dropped"));
    EXPECT_TRUE(readyNames.empty());
}

}  // namespace
