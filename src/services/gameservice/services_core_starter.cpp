// ServicesCoreStarter: one start, one log line.
#include "services/gameservice/services_core_starter.h"

#include <exception>
#include <string>

#include "engine/debug.h"

// Failure can arrive in two ways, and both end in a warning with the same prefix: an exception
// thrown while the request is set up is caught here, and one the task reports is read in Await
// once it has answered.
void ServicesCoreStarter::Start() {
    try {
        InitializationOptions options;
        options.SetEnvironmentName(k_Environment);
        StartCoroutine(Await(ServicesCore::InitializeAsync(options)));
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(kFailurePrefix) + e.what() + ".");
    }
}

// The task is taken by value, so the coroutine frame keeps it alive across the wait.
engine::Routine ServicesCoreStarter::Await(std::shared_ptr<ServicesCoreTask> task) {
    engine::WaitUntil answered = engine::Until(task);
    co_await answered;
    if (task->failed) {
        engine::Debug::LogWarning(std::string(kFailurePrefix) + task->error + ".");
    } else {
        engine::Debug::Log(kSuccessLog);
    }
}
