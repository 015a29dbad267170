// BackActions: the one answer to the phone's Back (Escape on desktop, `key escape` in scripts).
// Whatever can take the press registers a handler with a priority while it is on screen; each
// press asks them from the highest priority down until one says it took it, so one press does
// exactly one thing. The engine asks once a frame, after the UI's pointer events.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Who comes first, highest first. Equal priorities: the one registered last.
namespace back_priority {
inline constexpr int kFullScreenAd = 600;   // an ad over everything
inline constexpr int kTransition = 500;     // a cover fading, a level loading
inline constexpr int kServiceScreen = 400;  // the game service's own screens
inline constexpr int kMessageBox = 300;
inline constexpr int kWindow = 200;       // the options window
inline constexpr int kScreenPanel = 150;  // a screen over a screen (the level select)
inline constexpr int kHeldGroup = 120;    // a group the keyboard holds goes back first
inline constexpr int kScreen = 100;       // the main menu, the play screen
}  // namespace back_priority

class BackActions {
public:
    // Returns true when it took the press; false passes it on.
    using Handler = std::function<bool()>;
    using Token = uint64_t;

    Token Add(int priority, Handler handler);
    // Safe with a token already removed or 0.
    void Remove(Token token);
    // One press: true when a handler took it.
    bool Press();
    bool Empty() const { return entries.empty(); }

private:
    struct Entry {
        int priority = 0;
        Token token = 0;
        Handler handler;
    };
    std::vector<Entry> entries;  // highest priority first, newest first among equals
    Token nextToken = 1;
};

// A handler registered for as long as this lives (a member of the component that answers):
// Set when it can take the press, Reset (or destruction) when it no longer can.
class BackRegistration {
public:
    BackRegistration() = default;
    BackRegistration(const BackRegistration&) = delete;
    BackRegistration& operator=(const BackRegistration&) = delete;
    ~BackRegistration() { Reset(); }

    void Set(int priority, BackActions::Handler handler);
    void Reset();
    bool IsSet() const { return token != 0; }

private:
    BackActions::Token token = 0;
};

}  // namespace engine
