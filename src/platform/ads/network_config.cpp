// NetworkConfig: lenient reading, one log line for each value it cannot use.
#include "platform/ads/network_config.h"

#include <cmath>

#include "engine/debug.h"

namespace ads {
namespace {

// Builds a NetworkConfig by starting from the struct's defaults and overwriting a field only when
// its JSON value passes the checks. The readers leave their output alone when a key is missing or
// its value is unusable, and that is how a default survives. A missing key is silent, while a bad
// value is logged through Warn with its key and source.
void Warn(const std::string& source, const char* key, const char* what) {
    engine::Debug::LogWarning("Ads:: \"" + std::string(key) + "\" in \"" + source + "\" is not " +
                              what + "; using its default.");
}

void ReadNumber(const nlohmann::json& o, const std::string& source, const char* key, double lo,
                double hi, double& out) {
    const auto it = o.find(key);
    if (it == o.end()) {
        return;
    }
    // The type test comes first because get<double>() throws on a value that is not a number or
    // boolean. Both bounds are allowed: with 0 to 1, a value of 1 is taken and 1.5 is refused.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo ||
        it->get<double>() > hi) {
        Warn(source, key,
             ("a number from " + std::to_string(lo) + " to " + std::to_string(hi)).c_str());
        return;
    }
    out = it->get<double>();
}

void ReadText(const nlohmann::json& o, const std::string& source, const char* key,
              std::string& out) {
    const auto it = o.find(key);
    if (it == o.end()) {
        return;
    }
    if (!it->is_string()) {
        Warn(source, key, "a string");
        return;
    }
    out = it->get<std::string>();
}

}  // namespace

NetworkConfig NetworkConfig::FromJson(const nlohmann::json& object, const std::string& source) {
    NetworkConfig c;
    if (!object.is_object()) {
        // A null object counts as settings left out, so it gives the defaults without a warning.
        if (!object.is_null()) {
            engine::Debug::LogWarning("Ads:: \"" + source +
                                      "\" is not an object; the ad network uses its defaults.");
        }
        return c;
    }
    // An hour caps every wait: a typo must not leave a player under an ad for good.
    constexpr double kLongest = 3600;
    ReadNumber(object, source, "FillRate", 0, 1, c.fillRate);
    ReadNumber(object, source, "LoadLatency", 0, kLongest, c.loadLatency);
    ReadNumber(object, source, "InitLatency", 0, kLongest, c.initLatency);
    ReadText(object, source, "FailureMessage", c.failureMessage);
    ReadNumber(object, source, "ShowFailureRate", 0, 1, c.showFailureRate);
    ReadText(object, source, "ShowFailureMessage", c.showFailureMessage);
    // ReadNumber writes doubles, so the integer field goes through a local that starts at its
    // default. The cast drops any fraction, so 1500.7 becomes 1500, and the 1e12 limit stays well
    // inside what a double holds exactly.
    double paid = static_cast<double>(c.paidValue);
    ReadNumber(object, source, "PaidValue", 0, 1e12, paid);
    c.paidValue = static_cast<int64_t>(paid);
    ReadText(object, source, "PaidCurrency", c.paidCurrency);
    ReadNumber(object, source, "RewardAmount", 0, 1e9, c.rewardAmount);
    ReadNumber(object, source, "AdDuration", 0, kLongest, c.adDuration);
    return c;
}

}  // namespace ads
