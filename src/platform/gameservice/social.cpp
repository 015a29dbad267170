// Social: forwards to the active platform; without one, answers as a platform that has no
// signed-in player would.
#include "platform/gameservice/social.h"

#include <utility>

#include "engine/main_thread.h"

namespace {

// Posts false instead of calling back at once, so a caller sees the same order of events with or
// without a platform. An empty callback is dropped here, because invoking an empty std::function
// from the queue would throw. The lambda copies the callback, since the reference may be dead by
// then.
void Refuse(const Social::ResultCallback& callback) {
    if (callback) {
        engine::MainThread::Post([callback] { callback(false); });
    }
}

}  // namespace

// Looked up afresh on each call, so activation takes effect at once. A platform that exists but is
// not activated counts as none.
PlayGamesPlatform* Social::Active() {
    PlayGamesPlatform* platform = PlayGamesPlatform::Instance();
    return platform && platform->IsActivated() ? platform : nullptr;
}

void Social::LocalUserAuthenticate(ResultCallback callback) {
    if (PlayGamesPlatform* p = Active()) {
        p->Authenticate(std::move(callback));
    } else {
        // The callback is moved only in the other branch, so it is still intact here.
        Refuse(callback);
    }
}

bool Social::LocalUserAuthenticated() {
    const PlayGamesPlatform* p = Active();
    return p && p->IsAuthenticated();
}

void Social::ShowAchievementsUI() {
    if (PlayGamesPlatform* p = Active()) {
        p->ShowAchievementsUI();
    }
}

void Social::ShowLeaderboardUI() {
    if (PlayGamesPlatform* p = Active()) {
        p->ShowLeaderboardUI();
    }
}

void Social::ReportProgress(const std::string& id, double percent, ResultCallback callback) {
    if (PlayGamesPlatform* p = Active()) {
        p->ReportProgress(id, percent, std::move(callback));
    } else {
        Refuse(callback);
    }
}

void Social::ReportScore(int64_t score, const std::string& id, ResultCallback callback) {
    if (PlayGamesPlatform* p = Active()) {
        p->ReportScore(score, id, std::move(callback));
    } else {
        Refuse(callback);
    }
}

void Social::LoadScores(const std::string& id, std::function<void(std::vector<int64_t>)> callback) {
    if (PlayGamesPlatform* p = Active()) {
        // The empty list looks the same as a platform with no scores; the caller cannot tell them
        // apart.
        p->LoadScores(id, std::move(callback));
    } else if (callback) {
        engine::MainThread::Post([callback] { callback({}); });
    }
}

void Social::LoadAchievements(std::function<void(std::vector<ServiceAchievement>)> callback) {
    if (PlayGamesPlatform* p = Active()) {
        p->LoadAchievements(std::move(callback));
    } else if (callback) {
        engine::MainThread::Post([callback] { callback({}); });
    }
}
