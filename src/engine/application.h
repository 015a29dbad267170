// The application's settings and the system services reached through the backend: frame
// rate, touch or mouse input, opening links and the clipboard.
#pragma once

namespace engine {

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isMobilePlatform();
    static void SetMobilePlatform(bool mobile);
    // Opens a web page, store page or mail link with the system's opener (never a shell).
    static bool OpenURL(const char* url);
    static void SetClipboardText(const char* text);
};

}  // namespace engine
