// PlayGamesPlatform: the simulated service. Sign-in waits its game time with a delayed call,
// then answers every caller that asked meanwhile; all answers go through the main-thread queue.
#include "platform/gameservice/play_games_platform.h"

#include <algorithm>
#include <utility>

#include "engine/debug.h"
#include "engine/main_thread.h"
#include "engine/player_prefs.h"

namespace {

// Simulates the game service by combining sign-in state, configured refusals and a
// GameServiceStore opened in Awake. Reports need both Activate and a successful Authenticate, and
// reach the store only after CanReport agrees. Loading needs sign-in alone, and gives an empty
// list otherwise. Results are posted to the main thread rather than called directly, while the
// screen events are raised at once inside the call.
constexpr const char* kSignInCall = "PlayGamesSignIn";

}  // namespace

void PlayGamesPlatform::Awake() {
    store.Open(engine::PlayerPrefs::DataDir());
}

void PlayGamesPlatform::Activate() {
    activated = true;
    DebugLog("activated as the social platform");
}

void PlayGamesPlatform::DebugLog(const std::string& text) const {
    if (debugLog) {
        engine::Debug::Log("PlayGames:: " + text);
    }
}

void PlayGamesPlatform::Answer(ResultCallback callback, bool ok) {
    if (callback) {
        // Posting means a callback never runs inside the call that asked for it, even when the
        // answer is already known.
        engine::MainThread::Post([callback = std::move(callback), ok] { callback(ok); });
    }
}

void PlayGamesPlatform::Authenticate(ResultCallback callback) {
    if (authenticated) {
        Answer(std::move(callback), true);
        return;
    }
    // Queued before the pending check, so a caller that arrives during a sign-in is included in
    // its answer.
    waitingForSignIn.push_back(std::move(callback));
    if (IsInvoking(kSignInCall)) {
        return;  // one sign-in at a time; this caller hears the same answer
    }
    // A negative configured time is treated as no wait.
    Invoke(kSignInCall, std::max(config.signInSeconds, 0.0f), [this] {
        // After a failure this stays false, so a later Authenticate starts a new attempt.
        authenticated = !config.signInFails;
        DebugLog(authenticated ? "local player signed in" : "sign-in failed");
        std::vector<ResultCallback> waiting;
        // Empties the member list, so the next attempt does not answer these callers again.
        waiting.swap(waitingForSignIn);
        for (ResultCallback& cb : waiting) {
            Answer(std::move(cb), authenticated);
        }
    });
}

bool PlayGamesPlatform::Knows(const std::vector<ServiceDefinition>& list,
                              const std::string& id) const {
    return std::any_of(list.begin(), list.end(),
                       [&](const ServiceDefinition& d) { return d.id == id; });
}

bool PlayGamesPlatform::CanReport(const std::vector<ServiceDefinition>& list,
                                  const std::string& id) const {
    return activated && authenticated && !config.rejectReports && Knows(list, id);
}

void PlayGamesPlatform::ReportScore(int64_t score, const std::string& id, ResultCallback callback) {
    // The && keeps a refused report away from the store. A false result can also mean that the
    // store could not save, and the log line says "refused" for both.
    const bool ok = CanReport(config.leaderboards, id) && store.ReportScore(id, score);
    DebugLog("report score " + std::to_string(score) + " to " + id + (ok ? "" : " refused"));
    Answer(std::move(callback), ok);
}

void PlayGamesPlatform::ReportProgress(const std::string& id, double percent,
                                       ResultCallback callback) {
    const bool ok = CanReport(config.achievements, id) && store.ReportProgress(id, percent);
    Answer(std::move(callback), ok);
}

void PlayGamesPlatform::IncrementAchievement(const std::string& id, int steps,
                                             ResultCallback callback) {
    // A step count of zero or less is answered with false, since the store turns it down.
    const bool ok = CanReport(config.achievements, id) && store.Increment(id, steps);
    Answer(std::move(callback), ok);
}

void PlayGamesPlatform::LoadScores(const std::string& id,
                                   std::function<void(std::vector<int64_t>)> callback) {
    std::vector<int64_t> scores;
    // HasScore tells a stored 0 from no score at all, which Best alone cannot. The list holds one
    // entry at most, the player's own best.
    if (authenticated && store.HasScore(id)) {
        scores.push_back(store.Best(id));
    }
    if (callback) {
        engine::MainThread::Post(
            [callback = std::move(callback), scores = std::move(scores)] { callback(scores); });
    }
}

void PlayGamesPlatform::LoadAchievements(
    std::function<void(std::vector<ServiceAchievement>)> callback) {
    std::vector<ServiceAchievement> out;
    if (authenticated) {
        // Copies the entries now, so the callback sees progress as it was at the time of the call.
        for (const auto& [id, p] : store.Achievements()) {
            out.push_back({id, p.percent, p.steps});
        }
    }
    if (callback) {
        engine::MainThread::Post(
            [callback = std::move(callback), out = std::move(out)] { callback(out); });
    }
}

void PlayGamesPlatform::OpenScreen(const std::string& name) {
    if (!activated || !authenticated) {
        DebugLog("no screen while signed out");
        return;
    }
    // Set before the event is raised. Opening over another screen just replaces the name, with no
    // closed event for the first.
    screen = name;
    DebugLog("showing " + name);
    OnScreenOpened.Invoke(screen);
}

void PlayGamesPlatform::ShowLeaderboardUI() {
    OpenScreen(kLeaderboardsScreen);
}

void PlayGamesPlatform::ShowLeaderboardUI(const std::string& id) {
    // An id that is not configured opens the general leaderboards screen instead.
    OpenScreen(Knows(config.leaderboards, id) ? id : std::string(kLeaderboardsScreen));
}

void PlayGamesPlatform::ShowAchievementsUI() {
    OpenScreen(kAchievementsScreen);
}

void PlayGamesPlatform::CloseScreen() {
    // Keeps the closed event to screens that were open, so a second close does nothing.
    if (screen.empty()) {
        return;
    }
    // Cleared first, so a listener that calls CloseScreen again returns at once instead of
    // recursing.
    screen.clear();
    OnScreenClosed.Invoke();
}
