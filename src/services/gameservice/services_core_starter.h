// ServicesCoreStarter: starts the online services core once, on its first frame, in the
// production environment, and logs how it went. Nothing else depends on the outcome.
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/routine.h"
#include "platform/servicescore/services_core.h"

class ServicesCoreStarter : public engine::Component {
public:
    static constexpr const char* k_Environment = "production";
    static constexpr const char* kSuccessLog = "Vrel:: Services core initialised.";
    static constexpr const char* kFailurePrefix = "Vrel:: Services core initialisation failed: ";

    ServicesCoreStarter() : engine::Component(false) {}

protected:
    void Start() override;

private:
    static engine::Routine Await(std::shared_ptr<ServicesCoreTask> task);
};
