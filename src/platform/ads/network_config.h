// NetworkConfig: how the simulated ad network behaves, read from the "Network" object of the
// ads settings. The defaults fill every request after a short wait, so a player sees every
// kind of ad work. Bad values log one line each and keep their default.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace ads {

struct NetworkConfig {
    double fillRate = 1.0;     // share of load requests that get an ad, 0 ... 1
    double loadLatency = 1.0;  // game seconds from a load request to its answer
    double initLatency = 0.5;  // game seconds the SDK takes to initialise
    std::string failureMessage = "No fill.";
    double showFailureRate = 0.0;  // share of show calls that fail, 0 ... 1
    std::string showFailureMessage = "The ad could not be presented.";
    int64_t paidValue = 1500;  // micros of the currency per impression
    std::string paidCurrency = "USD";
    double rewardAmount = 1.0;
    double adDuration = 5.0;  // game seconds before a full-screen ad can be closed

    // Reads the fields present in `object`; `source` names it in log lines.
    static NetworkConfig FromJson(const nlohmann::json& object, const std::string& source);
};

}  // namespace ads
