// The application's settings and the system services reached through the backend: frame
// rate, touch or mouse input, opening links and the clipboard.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isMobilePlatform();
    static void SetMobilePlatform(bool mobile);
    // Opens a web page, store page or mail link with the system's opener (never a shell).
    // Every link goes through here, so here it is checked: IsSafeURL or refused with a warning.
    static bool OpenURL(std::string_view url);
    // An https, http or mailto link of at most kMaxURLBytes with no control character (NUL
    // included), a web link with a host and no user name or password; anything else (file:,
    // javascript:, a custom scheme) could make the system's opener run or show something that
    // is not a page. `why` gets the reason for a refusal.
    static bool IsSafeURL(std::string_view url, std::string* why = nullptr);
    static constexpr size_t kMaxURLBytes = 2048;
    static void SetClipboardText(const char* text);
    // The system's preferred languages, best first, as the backend reports them; empty without
    // a backend or where the system tells none.
    static std::vector<std::string> PreferredLanguages();
    // Whether the program may end itself: not on the web, where a page cannot leave.
    static bool canQuit();
    // Asks the program to end after this frame; ignored where it cannot quit.
    static void Quit();
};

}  // namespace engine
