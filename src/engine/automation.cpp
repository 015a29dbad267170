/*
 * Builds the answer for a failure: ok false, then the message.
 */
#include "engine/automation.h"

#include <nlohmann/json.hpp>

namespace engine {

nlohmann::ordered_json Automation::Error(const std::string& message) {
    return {{"ok", false}, {"error", message}};
}

}  // namespace engine
