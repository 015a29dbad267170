// ServicesCore: the stand-in for the engine vendor's online services core. Initialisation is
// asynchronous: InitializeAsync hands back a task that a routine awaits, done a little game
// time later, failed when the settings say so. Starting it throws when no core is configured
// or the environment name is unusable, as the real call does on bad options.
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/single_instance.h"

struct InitializationOptions {
    std::string environmentName;
    InitializationOptions& SetEnvironmentName(std::string name) {
        environmentName = std::move(name);
        return *this;
    }
};

struct ServicesCoreTask {
    bool done = false;
    bool failed = false;
    std::string error;
    bool IsDone() const { return done; }
};

struct ServicesCoreConfig {
    bool fails = false;
    float seconds = 0.2f;  // game time until the initialisation answers
};

class ServicesCore : public engine::Component, public engine::SingleInstance<ServicesCore> {
public:
    ServicesCore() : engine::Component(false) {}

    void Configure(ServicesCoreConfig value) { config = value; }

    // Throws std::runtime_error without a configured core and std::invalid_argument for an
    // environment name that is empty or not lower-case letters, digits, '-' and '_'.
    static std::shared_ptr<ServicesCoreTask> InitializeAsync(const InitializationOptions& options);

    bool IsInitialized() const { return initialized; }
    const std::string& Environment() const { return environment; }

private:
    ServicesCoreConfig config;
    bool initialized = false;
    std::string environment;
};
