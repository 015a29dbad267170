// PendingLoad: the load request of one ad that is still out. The load passes skip an ad
// whose request is out, unless it has waited past kTimeoutSeconds of game time (an SDK that
// lost it), so one ad never has several requests in flight.
#pragma once

#include <optional>

#include "engine/time.h"

namespace Tamsel::AdMob {

class PendingLoad {
public:
    static constexpr double kTimeoutSeconds = 30;

    void Sent() { sentAt = engine::Time::timeAsDouble(); }
    void Answered() { sentAt.reset(); }
    bool IsOut() const { return sentAt.has_value(); }
    // Out and unanswered for longer than the timeout.
    bool IsOverdue() const {
        return sentAt && engine::Time::timeAsDouble() - *sentAt > kTimeoutSeconds;
    }

private:
    std::optional<double> sentAt;
};

}  // namespace Tamsel::AdMob
