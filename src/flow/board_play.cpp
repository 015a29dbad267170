/*
 * Holds which board is played next and keeps the stored records of daily solves and the endless
 * run. A Choose call sets the source, Request turns it into an order for the generator, and
 * RecordSolve updates the record of that same source. The records are not cached: LoadDaily and
 * LoadEndless decode the stored string on each use, and a save replaces it whole. RecordSolve
 * stores first and then reports the streak or step to the game service.
 */
#include "flow/board_play.h"

#include <algorithm>
#include <string>

#include "engine/debug.h"
#include "engine/random_source.h"
#include "engine/utc_clock.h"
#include "services/gameservice/game_service_manager.h"
#include "util/save_data.h"

using Tamsel::Save::SaveData;

std::optional<BoardRequest> BoardPlay::Request() const {
    switch (source) {
        case Source::Daily:
            return BoardRequest::Daily(DateOfDay(day));
        case Source::Endless: {
            // The step comes from the store, so once RecordSolve has advanced the run, the next
            // Request names the following board.
            const endless_record::Run run = EndlessRun();
            return BoardRequest::Endless(run.seed, run.step);
        }
        case Source::Chapter:
            break;
    }
    return std::nullopt;
}

int64_t BoardPlay::Today() const {
    return engine::UtcClock::Today();
}

// A refusal changes neither the source nor the day, so the earlier choice stands.
bool BoardPlay::ChooseDaily(int64_t wanted) {
    const int64_t today = Today();
    if (!daily_record::IsPlayable(wanted, today)) {
        engine::Debug::LogWarning("BoardPlay:: The board of " + ToString(DateOfDay(wanted)) +
                                  " is not open yet (today is " + ToString(DateOfDay(today)) +
                                  ").");
        return false;
    }
    source = Source::Daily;
    day = wanted;
    return true;
}

void BoardPlay::ChooseEndless() {
    source = Source::Endless;
    const endless_record::Decoded read = LoadEndless();
    // A readable run is carried on. A record from a newer version is left in place, and EndlessRun
    // then hands out a default Run; any other fault leads to a fresh run that overwrites the text.
    if (read.run || read.fault == endless_record::DecodeFault::NewerVersion) {
        return;
    }
    // A new run: its seed names every board of it.
    const uint64_t seed = static_cast<uint64_t>(engine::Random::Range(1, 1'000'000)) * 1'000'000 +
                          static_cast<uint64_t>(engine::Random::Range(0, 1'000'000));
    SaveData::SetString(kEndlessKey, endless_record::Encode({seed, 0}));
    engine::Debug::Log("BoardPlay:: A new endless run, seed " + std::to_string(seed) + ".");
}

bool BoardPlay::CanMoveDay(int32_t delta) const {
    const int64_t to = day + delta;
    const int64_t today = Today();
    // With 30 calendar days and today at 100, days 71 to 100 are allowed and 70 is not. Today is
    // read afresh, so the window moves on at UTC midnight.
    return source == Source::Daily && to <= today && to > today - daily_record::kCalendarDays;
}

bool BoardPlay::MoveDay(int32_t delta) {
    if (!CanMoveDay(delta)) {
        return false;
    }
    day += delta;
    return true;
}

daily_record::SolvedDays BoardPlay::SolvedDays() const {
    return LoadDaily().days;
}

int32_t BoardPlay::Streak() const {
    return daily_record::Streak(SolvedDays(), Today());
}

endless_record::Run BoardPlay::EndlessRun() const {
    return LoadEndless().run.value_or(endless_record::Run{});
}

void BoardPlay::RecordSolve() {
    if (source == Source::Daily) {
        daily_record::Decoded read = LoadDaily();
        // Nothing is stored or submitted here, since a save would overwrite the newer record.
        if (read.fault == daily_record::DecodeFault::NewerVersion) {
            return;
        }
        const int64_t today = Today();
        const daily_record::SolveOutcome outcome = daily_record::AddSolve(&read.days, day, today);
        if (outcome == daily_record::SolveOutcome::Future) {
            // The clock went back while the board was played.
            engine::Debug::LogWarning("BoardPlay:: The board of " + ToString(DateOfDay(day)) +
                                      " was solved before its day; it is not kept.");
            return;
        }
        // Solving a day again adds nothing and needs no write, unless the stored text had a fault;
        // then it is replaced by a readable record.
        if (outcome == daily_record::SolveOutcome::Added ||
            read.fault != daily_record::DecodeFault::None) {
            SaveData::SetString(kDailyKey, daily_record::Encode(read.days));
        }
        // The streak is submitted even for a repeated solve.
        Submit(kStreakLeaderboard, daily_record::Streak(read.days, today));
    } else if (source == Source::Endless) {
        const endless_record::Decoded read = LoadEndless();
        // Also covers a record from a newer version, which yields no run to advance.
        if (!read.run) {
            return;
        }
        endless_record::Run run = *read.run;
        // At kMaxStep the run stays there, and further solves submit the same step again.
        run.step = std::min(run.step + 1, endless_record::kMaxStep);
        SaveData::SetString(kEndlessKey, endless_record::Encode(run));
        Submit(kEndlessLeaderboard, run.step);
    }
}

// A fault is reported but the result is still returned, so a caller that writes must check for
// NewerVersion itself.
daily_record::Decoded BoardPlay::LoadDaily() const {
    const std::string text = SaveData::GetString(kDailyKey, "");
    daily_record::Decoded read = daily_record::Decode(text);
    if (read.fault != daily_record::DecodeFault::None) {
        ReportUnread(kDailyKey, text, read.fault == daily_record::DecodeFault::NewerVersion,
                     "cannot be read; the calendar starts afresh.", &reportedDaily);
    }
    return read;
}

endless_record::Decoded BoardPlay::LoadEndless() const {
    const std::string text = SaveData::GetString(kEndlessKey, "");
    endless_record::Decoded read = endless_record::Decode(text);
    // Empty is not worth a warning: having no run yet is the normal start, and ChooseEndless
    // creates one.
    if (read.fault != endless_record::DecodeFault::None &&
        read.fault != endless_record::DecodeFault::Empty) {
        ReportUnread(kEndlessKey, text, read.fault == endless_record::DecodeFault::NewerVersion,
                     "cannot be read; a new run starts.", &reportedEndless);
    }
    return read;
}

void BoardPlay::ReportUnread(const char* key, const std::string& text, bool newer,
                             const char* otherwise, std::string* reported) {
    // Loads happen on every query, so the last reported text is remembered; a different unreadable
    // text is logged again.
    if (text == *reported) {
        return;
    }
    *reported = text;
    engine::Debug::LogWarning(
        "BoardPlay:: " + std::string(key) + " (" + std::to_string(text.size()) + " bytes) " +
        (newer ? "was written by a newer version; it is kept but not used." : otherwise));
}

void BoardPlay::Submit(const char* leaderboard, int64_t score) {
    // Without a game service the score is simply dropped; the record has already been stored.
    if (GameServiceManager* service = GameServiceManager::Instance()) {
        service->SubmitScore(leaderboard, score);
    }
}
