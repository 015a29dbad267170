// Scene loading, read as a game engine exposes it: the current engine's scenes by name.
#pragma once

namespace engine {

class SceneManager {
public:
    // Loads at the end of the current frame (immediately when called outside a frame).
    static void LoadScene(const char* name);
    static const char* ActiveSceneName();
};

}  // namespace engine
