// ServicesCore: the initialisation is a delayed call on the core's object; its answer reaches
// the task through the main-thread queue, as a real core's would from its own thread.
#include "platform/servicescore/services_core.h"

#include <algorithm>
#include <stdexcept>

#include "engine/event.h"
#include "engine/main_thread.h"
#include "engine/ref.h"

namespace {

// The empty check is needed because all_of is true for an empty range. "test-1" passes; "Test"
// fails on its capital.
bool UsableEnvironment(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

}  // namespace

// A missing core or bad name throws here, before any task exists; a failed initialisation is
// reported through the returned task instead.
std::shared_ptr<ServicesCoreTask> ServicesCore::InitializeAsync(
    const InitializationOptions& options) {
    ServicesCore* core = Instance();
    if (!core) {
        throw std::runtime_error("no services core in this build");
    }
    if (!UsableEnvironment(options.environmentName)) {
        throw std::invalid_argument("environment name \"" + options.environmentName +
                                    "\" is not valid");
    }
    auto task = std::make_shared<ServicesCoreTask>();
    const std::string environment = options.environmentName;
    core->Invoke("ServicesCoreInitialize", std::max(core->config.seconds, 0.0f),
                 engine::Bound(core, [task, environment](ServicesCore& c) {
                     // Read when the delay ends, so a setting changed meanwhile still decides the
                     // outcome.
                     const bool fails = c.config.fails;
                     if (!fails) {
                         // Set before the answer is posted, so the core already reads as
                         // initialised when the task turns done.
                         c.initialized = true;
                         c.environment = environment;
                     }
                     engine::MainThread::Post([task, fails] {
                         task->failed = fails;
                         task->error = fails ? "the services core did not answer" : "";
                         // Set last, after the result it announces.
                         task->done = true;
                     });
                 }));
    return task;
}
