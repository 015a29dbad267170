// BoardPlay: the run-wide keeper of the boards made on the device — the daily calendar (the days
// solved, the streak) and the endless run (its seed and step) — and of what the play screen plays
// next: a chapter's level, a day's board or the endless run's next board. Both records live in
// the prefs store as versioned strings; one that does not read is logged once and never written
// over when a later build wrote it. "Today" is the UTC day of the engine's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/level/daily_record.h"
#include "core/level/endless_record.h"
#include "engine/component.h"
#include "engine/single_instance.h"
#include "flow/board_generator.h"

class BoardPlay : public engine::Component, public engine::SingleInstance<BoardPlay> {
public:
    static constexpr const char* kDailyKey = "DAILY_SOLVED";
    static constexpr const char* kEndlessKey = "ENDLESS_RUN";
    // The board in play of the daily boards (one, of the day last played) and of the run.
    static constexpr const char* kDailyBoardKey = "BOARD_DAILY";
    static constexpr const char* kEndlessBoardKey = "BOARD_ENDLESS";
    static constexpr const char* kStreakLeaderboard = "Daily_Streak";
    static constexpr const char* kEndlessLeaderboard = "Endless_Step";

    enum class Source { Chapter, Daily, Endless };

    BoardPlay() : engine::Component(false) {}

    Source CurrentSource() const { return source; }
    bool PlaysMadeBoard() const { return source != Source::Chapter; }
    // The board to ask the generator for; none while a chapter's level is played.
    std::optional<BoardRequest> Request() const;

    void ChooseChapters() { source = Source::Chapter; }
    // Chooses the board of `day`; refused (logged, false) for a day after today.
    bool ChooseDaily(int64_t day);
    // Chooses the run's next board, starting a run when none is kept.
    void ChooseEndless();
    // The day before or after the one chosen, kept within the calendar (today and the 29 days
    // before it); false when it would leave it.
    bool MoveDay(int32_t delta);
    bool CanMoveDay(int32_t delta) const;

    int64_t Today() const;
    int64_t ChosenDay() const { return day; }
    daily_record::SolvedDays SolvedDays() const;
    int32_t Streak() const;
    endless_record::Run EndlessRun() const;

    // The board on screen was solved: the day is marked or the run steps on, stored at once and
    // reported to the game service. Nothing while a chapter's level is played.
    void RecordSolve();

private:
    daily_record::Decoded LoadDaily() const;
    endless_record::Decoded LoadEndless() const;
    // Logs once per value that a stored record does not read: kept when a newer build wrote
    // it, else `otherwise` says what happens instead.
    static void ReportUnread(const char* key, const std::string& text, bool newer,
                             const char* otherwise, std::string* reported);
    static void Submit(const char* leaderboard, int64_t score);

    Source source = Source::Chapter;
    int64_t day = 0;
    // The value last reported as unreadable, per key, so a bad value logs one line.
    mutable std::string reportedDaily;
    mutable std::string reportedEndless;
};
