// BackActions: the priority list of Back handlers.
#include "engine/back_action.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

BackActions::Token BackActions::Add(int priority, Handler handler) {
    const Token token = nextToken++;
    const auto at = std::find_if(entries.begin(), entries.end(),
                                 [priority](const Entry& e) { return e.priority <= priority; });
    entries.insert(at, Entry{priority, token, std::move(handler)});
    return token;
}

void BackActions::Remove(Token token) {
    std::erase_if(entries, [token](const Entry& e) { return e.token == token; });
}

bool BackActions::Press() {
    // A handler may add or remove handlers (a box opening, a window closing): walk a copy of
    // the tokens and look each up again.
    std::vector<Token> order;
    order.reserve(entries.size());
    for (const Entry& e : entries) {
        order.push_back(e.token);
    }
    for (Token token : order) {
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [token](const Entry& e) { return e.token == token; });
        if (it == entries.end() || !it->handler) {
            continue;
        }
        const Handler handler = it->handler;
        if (handler()) {
            return true;
        }
    }
    return false;
}

void BackRegistration::Set(int priority, BackActions::Handler handler) {
    Reset();
    if (Engine* e = Engine::Current()) {
        token = e->Back().Add(priority, std::move(handler));
    }
}

void BackRegistration::Reset() {
    if (token == 0) {
        return;
    }
    if (Engine* e = Engine::Current()) {
        e->Back().Remove(token);
    }
    token = 0;
}

}  // namespace engine
