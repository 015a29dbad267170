/*
 * Gives static access to settings kept on the current Engine and to services of its backend, such
 * as links, the clipboard and languages. Each call looks the engine up afresh, so without one the
 * getters return a fallback and the setters do nothing. Opening a link goes through a check of its
 * length, characters, scheme and host before the backend sees it, and a refusal is logged with its
 * reason. Quitting only raises a flag on the engine.
 */
#include "engine/application.h"

#include <cctype>
#include <string>

#include "engine/backend.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/http_outcome.h"

namespace engine {

int Application::targetFrameRate() {
    Engine* e = Engine::Current();
    // -1 here means there is no engine to ask.
    return e ? e->targetFrameRate : -1;
}
void Application::SetTargetFrameRate(int fps) {
    if (Engine* e = Engine::Current()) {
        e->targetFrameRate = fps;
    }
}
bool Application::isMobilePlatform() {
    Engine* e = Engine::Current();
    return e && e->isMobilePlatform;
}
void Application::SetMobilePlatform(bool mobile) {
    if (Engine* e = Engine::Current()) {
        e->isMobilePlatform = mobile;
    }
}

bool Application::IsSafeURL(std::string_view url, std::string* why) {
    // Fills in the reason when the caller asked for one and returns false, so each check below can
    // refuse in one statement. `why` is left untouched when the link passes.
    const auto refuse = [why](const char* reason) {
        if (why != nullptr) {
            *why = reason;
        }
        return false;
    };
    if (url.size() > kMaxURLBytes) {
        // The text repeats the value of kMaxURLBytes, so the two must be changed together. Exactly
        // 2048 bytes still pass.
        return refuse("longer than 2048 bytes");
    }
    for (const char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return refuse("holds a control character");
        }
    }
    const size_t colon = url.find(':');
    // With no colon the scheme stays empty and matches nothing below, so `colon + 1` is not
    // evaluated on npos.
    std::string scheme(url.substr(0, colon == std::string_view::npos ? 0 : colon));
    for (char& c : scheme) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const bool web = (scheme == "https" || scheme == "http") && url.substr(colon + 1, 2) == "//" &&
                     url.size() > colon + 3;
    const bool mail = scheme == "mailto" && url.size() > colon + 1;
    if (!web && !mail) {
        return refuse("only https, http and mailto links are opened");
    }
    if (web) {
        // A name and password before the host are for the opener to send and for the log to
        // show, and they can dress a link up as another site's: such links are not opened.
        const std::string_view rest = url.substr(colon + 3);
        const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
        if (authority.find('@') != std::string_view::npos) {
            return refuse("carries a user name or password");
        }
        std::string_view host = authority.substr(0, authority.find('\\'));
        // A bracketed IPv6 host has colons of its own, so it is taken from between the brackets:
        // "[::1]:80" gives "::1". Other hosts end at the port's colon, and ":80" alone leaves an
        // empty host.
        if (!host.empty() && host.front() == '[') {
            const size_t close = host.find(']');
            host = close == std::string_view::npos ? std::string_view() : host.substr(1, close - 1);
        } else {
            host = host.substr(0, host.find(':'));
        }
        if (host.empty()) {
            return refuse("names no host");
        }
    }
    return true;
}

bool Application::OpenURL(std::string_view url) {
    std::string why;
    if (!IsSafeURL(url, &why)) {
        // Shown cut short, without what could be a password or a token and with its control
        // characters masked, so the log line stays one and tells nothing secret.
        std::string shown = LoggableUrl(std::string(url.substr(0, 100)));
        for (char& c : shown) {
            const auto byte = static_cast<unsigned char>(c);
            c = byte < 0x20 || byte == 0x7f ? '?' : c;
        }
        Debug::LogWarning("Application:: Refused to open \"" + shown +
                          (url.size() > shown.size() ? "...\"" : "\"") + ": " + why);
        return false;
    }
    Engine* e = Engine::Current();
    if (!e || !e->backend) {
        Debug::LogWarning("Application:: No backend to open " + std::string(url));
        return false;
    }
    return e->backend->OpenURL(std::string(url));
}

void Application::SetClipboardText(const char* text) {
    Engine* e = Engine::Current();
    if (e && e->backend) {
        e->backend->SetClipboardText(text);
    }
}

std::vector<std::string> Application::PreferredLanguages() {
    Engine* e = Engine::Current();
    return e && e->backend ? e->backend->PreferredLanguages() : std::vector<std::string>{};
}

bool Application::canQuit() {
    Engine* e = Engine::Current();
    return e && e->canQuit;
}
void Application::Quit() {
    // Does not stop anything itself: it leaves a request on the engine, and only where quitting is
    // allowed.
    if (Engine* e = Engine::Current(); e && e->canQuit) {
        e->quitRequested = true;
    }
}

}  // namespace engine
