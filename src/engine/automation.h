// Automation hooks: the game registers the keys it adds to the script driver's `state` answer
// and any extra script commands (such as `cell X Y`). Keys only grow; a key once published is
// never renamed, because outside tools are built on it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Automation {
public:
    using StateProvider = std::function<nlohmann::ordered_json()>;
    // Gets the command's words after its name; returns the answer's fields (merged with
    // "ok":true) or throws nothing: a failure is {"ok":false,"error":...} built by the caller
    // through Automation::Error.
    using CommandHandler =
        std::function<nlohmann::ordered_json(const std::vector<std::string>& args)>;

    void AddState(std::string key, StateProvider provider) {
        states.emplace_back(std::move(key), std::move(provider));
    }
    void AddCommand(std::string name, CommandHandler handler) {
        commands.emplace_back(std::move(name), std::move(handler));
    }
    // Work the game does off the main thread, which a script lets finish (between frames)
    // before each command, so that what it reads does not depend on the machine's speed.
    void AddSettle(std::function<void()> settle) { settles.push_back(std::move(settle)); }
    void Settle() const {
        for (const auto& settle : settles) {
            settle();
        }
    }
    const std::vector<std::pair<std::string, StateProvider>>& States() const { return states; }
    const CommandHandler* FindCommand(const std::string& name) const {
        for (const auto& [n, h] : commands) {
            if (n == name) {
                return &h;
            }
        }
        return nullptr;
    }
    static nlohmann::ordered_json Error(const std::string& message);

private:
    std::vector<std::pair<std::string, StateProvider>> states;
    std::vector<std::pair<std::string, CommandHandler>> commands;
    std::vector<std::function<void()>> settles;
};

}  // namespace engine
