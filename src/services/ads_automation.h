// The automation "ads" key: whether the ad service is initialised, which ads are loaded
// (kind and placement name), the full-screen ad on screen (with its countdown and whether
// it can be closed) and whether a banner shows.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Automation;
}

nlohmann::ordered_json AdsAutomationState();
void AddAdsAutomationState(engine::Automation& automation);
