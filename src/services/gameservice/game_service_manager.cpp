// GameServiceManager: name look-ups, the result lines, and the calls into the social
// interface and Play Games. Answers arrive on later frames; each handler is reached through
// a weak reference, so an answer after the manager is gone is dropped.
#include "services/gameservice/game_service_manager.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/debug.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "platform/gameservice/social.h"

namespace {

// The steps as the service's log shows a double: no trailing zeros ("3", "2.5").
std::string StepsText(double steps) {
    // Default stream formatting keeps six significant digits, so 1234567 would come out as
    // 1.23457e+06.
    std::ostringstream out;
    out << steps;
    return out.str();
}

// Serves both directions of the settings map: with byName it compares Name and returns the Android
// id, otherwise the reverse. It works on leaderboards and achievements because both have Name and
// Id. No match gives an empty string, which callers take as "not mapped"; an entry whose Android
// id is empty looks the same to them.
template <class List>
std::string Match(const List& list, const std::string& key, bool byName) {
    std::string found;
    for (const auto& entry : list) {
        // The last match wins, so a later entry overrides an earlier one.
        if ((byName ? entry.Name : entry.Id.Android) == key) {
            found = byName ? entry.Id.Android : entry.Name;
        }
    }
    return found;
}

}  // namespace

// The handlers come before the sign-in because creating PlayGameHandler makes Play Games the
// active social platform. Until this has run gpgs is null, which is why the methods using it test
// it first.
void GameServiceManager::Initialize() {
    engine::Debug::Log("Initialize GameServiceManager...");
    gpgs = std::make_unique<PlayGameHandler>();
    gc = std::make_unique<GameCenterHandler>();
    SignIn();
}

bool GameServiceManager::IsSignedIn() const {
    return Social::LocalUserAuthenticated();
}

void GameServiceManager::SignIn() {
    Social::LocalUserAuthenticate(engine::Bound(this, [](GameServiceManager& m, bool ok) {
        // A sign-in started in place of opening a screen ends in the same two handlers, and
        // neither opens that screen afterwards.
        ok ? m.OnSignInSuccess() : m.OnSignInFailed();
    }));
}

void GameServiceManager::OnSignInSuccess() {
    engine::Debug::Log("Vrel:: Sign-In Success.");
    // With no achievements configured there is nothing to load, so the request is skipped.
    if (settings.ArchievementList.empty()) {
        return;
    }
    Social::LoadAchievements(
        engine::Bound(this, [](GameServiceManager& m, const std::vector<ServiceAchievement>& list) {
            // Only the number of achievements is used, for the log line; the list itself is not
            // kept.
            m.OnLoadArchievements(list.size());
        }));
}

void GameServiceManager::OnSignInFailed() {
    engine::Debug::Log("Vrel:: Sign-In Failed.");
}

void GameServiceManager::OnLoadArchievements(size_t count) {
    engine::Debug::Log("Vrel:: Loaded Archievements(" + std::to_string(count) + ").");
}

void GameServiceManager::ShowLeaderboardUI() {
    if (IsSignedIn()) {
        Social::ShowLeaderboardUI();
    } else {
        SignIn();
    }
}

// Turns the game's name into an id and hands over to the private overload. An unmapped name stops
// here, before the sign-in test, so it does not start a sign-in either.
void GameServiceManager::ShowLeaderBoard(const std::string& name) {
    const std::string id = GetLeaderboardIDbyName(name);
    if (!id.empty()) {
        ShowLeaderboardUI(id);
    }
}

// The sign-in test comes first, so a signed-out player gets a sign-in even while gpgs is still
// null. A signed-in call without the handler does nothing.
void GameServiceManager::ShowLeaderboardUI(const std::string& id) {
    if (!IsSignedIn()) {
        SignIn();
    } else if (gpgs) {
        gpgs->ShowLeaderboardUI(id);
    }
}

void GameServiceManager::ShowArchievementUI() {
    if (IsSignedIn()) {
        Social::ShowAchievementsUI();
    } else {
        SignIn();
    }
}

// Unlike the screen methods, this does not ask whether the player is signed in; a mapped name is
// reported straight away.
void GameServiceManager::SubmitScore(const std::string& name, int64_t score) {
    const std::string id = GetLeaderboardIDbyName(name);
    if (!id.empty()) {
        ReportScore(id, score);
    }
}

void GameServiceManager::ReportScore(const std::string& id, int64_t score) {
    // The id and score are captured by value because the answer comes on a later frame, when the
    // parameters are gone. The name is looked up again from the id at that moment, so if two
    // boards share an id the log shows the later one's name.
    Social::ReportScore(score, id, engine::Bound(this, [id, score](GameServiceManager& m, bool ok) {
                            const std::string name = m.GetLeaderboardNamebyId(id);
                            ok ? m.OnSubmitScoreSuccess(score, name)
                               : m.OnSubmitScoreFailed(score, name);
                        }));
}

void GameServiceManager::OnSubmitScoreSuccess(int64_t score, const std::string& name) {
    engine::Debug::Log("Vrel:: Submit Score(" + std::to_string(score) + ") to Leaderboard(" + name +
                       ") Success.");
}

void GameServiceManager::OnSubmitScoreFailed(int64_t score, const std::string& name) {
    engine::Debug::Log("Vrel:: Submit Score(" + std::to_string(score) + ") to Leaderboard(" + name +
                       ") Failed.");
}

// The second argument's type picks the overload: a bool means the first argument is a name, a
// double means it is already a service id. True becomes 100.0 and false 0.0.
void GameServiceManager::UnlockArchievement(const std::string& name, bool status) {
    const std::string id = GetArchievementIDbyName(name);
    if (!id.empty()) {
        UnlockArchievement(id, status ? 100.0 : 0.0);
    }
}

// The progress value is passed on as given, with no range check here.
void GameServiceManager::UnlockArchievement(const std::string& id, double process) {
    Social::ReportProgress(id, process, engine::Bound(this, [id](GameServiceManager& m, bool ok) {
                               const std::string name = m.GetArchievementNamebyId(id);
                               ok ? m.OnUnlockArchievementSuccess(name)
                                  : m.OnUnlockArchievementFailed(name);
                           }));
}

void GameServiceManager::OnUnlockArchievementSuccess(const std::string& name) {
    engine::Debug::Log("Vrel:: UnLock Archievement(" + name + ") Success.");
}

void GameServiceManager::OnUnlockArchievementFailed(const std::string& name) {
    engine::Debug::Log("Vrel:: UnLock Archievement(" + name + ") Failed.");
}

void GameServiceManager::IncreaseArchievement(const std::string& name, int steps) {
    const std::string id = GetArchievementIDbyName(name);
    if (!id.empty()) {
        // The cast selects the overload that takes an id. With a plain int this method would call
        // itself and look the id up as if it were a name.
        IncreaseArchievement(id, static_cast<double>(steps));
    }
}

void GameServiceManager::IncreaseArchievement(const std::string& id, double steps) {
    // Before Initialize there is no handler, so the call ends here and neither result line is
    // logged.
    if (!gpgs) {
        return;
    }
    // The service takes whole steps, so a fraction is cut off: 2.5 is sent as 2. The callback
    // keeps the original double for its log line.
    gpgs->IncreaseArchievement(id, static_cast<int>(steps),
                               engine::Bound(this, [id, steps](GameServiceManager& m, bool ok) {
                                   const std::string name = m.GetArchievementNamebyId(id);
                                   ok ? m.OnIncreaseArchievementSuccess(steps, name)
                                      : m.OnIncreaseArchievementFailed(steps, name);
                               }));
}

void GameServiceManager::OnIncreaseArchievementSuccess(double steps, const std::string& name) {
    engine::Debug::Log("Vrel:: Increase(" + StepsText(steps) + ") Archievement(" + name +
                       ") Success.");
}

void GameServiceManager::OnIncreaseArchievementFailed(double steps, const std::string& name) {
    engine::Debug::Log("Vrel:: Increase(" + StepsText(steps) + ") Archievement(" + name +
                       ") Failed.");
}

// The load answers through a callback, so the value returned here normally comes from an earlier
// call. The callback holds its own share of localScore instead of the manager, so it can still
// write after the manager is gone. One holder serves all ids, not one per board.
int64_t GameServiceManager::GetLocalScore(const std::string& id) {
    Social::LoadScores(id, [held = localScore](std::vector<int64_t> scores) {
        if (scores.empty()) {
            engine::Debug::Log("Vrel:: Could not found reported score.");
            return;
        }
        // Each score overwrites the one before, so the last in the list stays: 10, 30, 20 leaves
        // 20, not the highest. An empty answer leaves the held value alone.
        for (int64_t value : scores) {
            *held = value;
        }
    });
    return *localScore;
}

std::string GameServiceManager::GetLeaderboardIDbyName(const std::string& name) const {
    return Match(settings.LeaderboardList, name, true);
}

std::string GameServiceManager::GetLeaderboardNamebyId(const std::string& id) const {
    return Match(settings.LeaderboardList, id, false);
}

std::string GameServiceManager::GetArchievementIDbyName(const std::string& name) const {
    return Match(settings.ArchievementList, name, true);
}

std::string GameServiceManager::GetArchievementNamebyId(const std::string& id) const {
    return Match(settings.ArchievementList, id, false);
}

nlohmann::ordered_json GameServiceManager::AutomationState() {
    const GameServiceManager* manager = Instance();
    if (!manager) {
        return nullptr;
    }
    const PlayGamesPlatform* platform = Social::Active();
    nlohmann::ordered_json scores = nlohmann::ordered_json::object();
    for (const Leaderboard& board : manager->settings.LeaderboardList) {
        // A board without a stored score is left out instead of being shown as zero, so a reader
        // can tell "none yet" from a real 0.
        if (platform && platform->Store().HasScore(board.Id.Android)) {
            scores[board.Name] = platform->Store().Best(board.Id.Android);
        }
    }
    nlohmann::ordered_json screen = nullptr;
    if (platform && !platform->Screen().empty()) {
        // The open screen is known by its service id. It is shown by the game's name where the
        // settings map it, otherwise the raw id is reported; null means no screen is open.
        const std::string name = manager->GetLeaderboardNamebyId(platform->Screen());
        screen = name.empty() ? platform->Screen() : name;
    }
    return {{"signedIn", manager->IsSignedIn()},
            {"scores", std::move(scores)},
            {"screen", std::move(screen)}};
}
