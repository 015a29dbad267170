// Game time, read as a game engine exposes it. Headless frames are exactly 1/60 s; the SDL
// backend measures real time, capped at 0.1 s a frame.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float time();
    static double timeAsDouble();
    static int64_t frameCount();
};

class SceneManager {
public:
    static void LoadScene(const char* name);
    static const char* ActiveSceneName();
};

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
