// Input: the state of touches, mouse, keys and the horizontal axis for the current frame.
// The backend (or the automation driver) feeds it before each frame; game code reads it
// through the static Input facade.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

// BackTab is Tab with Shift held: one key to the game, as a backend reports it.
// Undo is the platform's undo command: Ctrl+Z on a desktop keyboard, or an undo key.
enum class KeyCode {
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Escape,
    Space,
    Return,
    PageUp,
    PageDown,
    Home,
    End,
    Tab,
    BackTab,
    Backspace,
    Undo,
    Count
};

class InputState {
public:
    // Clears the per-frame edges; touches that ended are dropped, held ones turn stationary.
    void BeginFrame();

    // Pointer positions are kept within this many pixels of the origin (NaN reads as 0): a
    // backend or a script can hand over any float, and the board turns positions into cells
    // and sorting orders, which must stay far inside int range.
    static constexpr float kPointerLimit = 1.0e6f;
    static Vec2 ClampPointer(Vec2 pos);

    // Feeding.
    void MouseMove(Vec2 pos) { mousePos = ClampPointer(pos); }
    void MouseButton(int button, bool down);
    void TouchEvent(int fingerId, Vec2 pos, TouchPhase phase);
    void Key(KeyCode key, bool down);
    // Wheel notches this frame; positive is a wheel turned away from the player, which scrolls
    // a list towards its top.
    void Wheel(float notches) { wheel += notches; }
    // A reader that acted on a key going down takes it: later readers this frame (the UI's
    // keyboard focus) no longer see it go down.
    void UseKey(KeyCode key) { keyDown[static_cast<int>(key)] = false; }

    // Reading.
    Vec2 mousePosition() const { return mousePos; }
    bool GetMouseButtonDown(int b) const { return Valid(b) && buttonDown[b]; }
    bool GetMouseButtonUp(int b) const { return Valid(b) && buttonUp[b]; }
    bool GetMouseButton(int b) const { return Valid(b) && buttonHeld[b]; }
    int touchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int i) const { return touches[i]; }
    const std::vector<Touch>& Touches() const { return touches; }
    bool GetKeyDown(KeyCode k) const { return keyDown[static_cast<int>(k)]; }
    bool GetKey(KeyCode k) const { return keyHeld[static_cast<int>(k)]; }
    float mouseScrollDelta() const { return wheel; }
    // -1 ... 1 from the left and right arrow keys.
    float GetAxisHorizontal() const;

private:
    static bool Valid(int b) { return b >= 0 && b < 3; }
    Vec2 mousePos;
    std::array<bool, 3> buttonDown{}, buttonUp{}, buttonHeld{};
    std::vector<Touch> touches;
    std::vector<Touch> endsNextFrame;
    std::array<bool, static_cast<int>(KeyCode::Count)> keyDown{}, keyHeld{};
    float wheel = 0;
};

// Static facade over the current engine's input, named as game code expects.
class Input {
public:
    static Vec2 mousePosition();
    static bool GetMouseButtonDown(int b);
    static bool GetMouseButtonUp(int b);
    static bool GetMouseButton(int b);
    static int touchCount();
    static Touch GetTouch(int i);
    static bool GetKeyDown(KeyCode k);
    static bool GetKey(KeyCode k);
    static float mouseScrollDelta();
    static void UseKey(KeyCode k);
    static float GetAxis(const char* name);  // "Horizontal"
};

}  // namespace engine
