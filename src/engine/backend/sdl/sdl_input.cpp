// Input translation. The pointer path the game reads follows the last press: a real touch
// switches the engine to the touch path, a real mouse press back to the mouse path, so a
// touch-screen laptop works with either and no press is counted on both.
#include "engine/backend/sdl/sdl_input.h"

#include <algorithm>
#include <optional>

#include "engine/engine.h"
#include "engine/input.h"

namespace engine::sdl {
namespace {

// Returns an empty optional for a key the game has no use for, and Handle then sends nothing. Two
// SDL keys may share one code, as Return and keypad Enter do.
std::optional<KeyCode> MapKey(const SDL_KeyboardEvent& e) {
    // Z is undo while Ctrl is held; its release lets go of undo whatever is held by then.
    if (e.keysym.sym == SDLK_z) {
        // If Ctrl is let go before Z, the release no longer carries the modifier; asking for it
        // here would leave Undo held down.
        if (e.type == SDL_KEYUP || (e.keysym.mod & KMOD_CTRL) != 0) {
            return KeyCode::Undo;
        }
        return std::nullopt;
    }
    switch (e.keysym.sym) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_ESCAPE:
        // Android's back button arrives as this key, so it acts like Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_UNDO:
            return KeyCode::Undo;
        default:
            return std::nullopt;
    }
}

// The result doubles as the index into bandPress, so -1 must be ruled out before indexing.
int MapButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

bool AnyButtonHeld(const InputState& in) {
    return in.GetMouseButton(0) || in.GetMouseButton(1) || in.GetMouseButton(2);
}

}  // namespace

// Looks for the finger's existing slot first, so a known id keeps its number from press to
// release; only then, and only with `add`, does it claim the lowest free slot.
int SdlInput::FingerSlot(SDL_FingerID id, bool add, const InputState& in) {
    for (int i = 0; i < kMaxFingers; ++i) {
        if (fingerUsed[i] && fingerIds[i] == id) {
            return i;
        }
    }
    if (!add) {
        return -1;
    }
    for (int i = 0; i < kMaxFingers; ++i) {
        // A cleared fingerUsed flag is not enough. If finger 0 has lifted but Touches() still
        // lists fingerId 0, a new finger gets slot 1, so the two touches don't mix.
        const bool held = std::any_of(in.Touches().begin(), in.Touches().end(),
                                      [i](const Touch& t) { return t.fingerId == i; });
        if (!fingerUsed[i] && !held) {
            fingerUsed[i] = true;
            fingerIds[i] = id;
            return i;
        }
    }
    // Handle drops the press, and since no id was stored, the finger's later moves and release
    // find no slot either.
    return -1;  // more fingers than anyone plays with
}

void SdlInput::Handle(const SDL_Event& e, Engine& engine, const GameArea& area, int w, int h) {
    InputState& in = engine.Input();
    const auto areaHeight = static_cast<float>(area.height);
    // Mouse positions are pixel indices (the row's centre is y + 0.5), touches run 0 ... 1.
    const auto mouseAt = [&](int x, int y) {
        // Turns y upward and keeps the result on a real pixel. In a 540 x 960 area, local (0, 0)
        // becomes (0, 959), and local (540, 960) becomes (539, 0) rather than (540, -1).
        const Vec2 local = area.Local({static_cast<float>(x), static_cast<float>(y)});
        return Vec2{std::min(local.x, static_cast<float>(area.width - 1)),
                    std::max(areaHeight - 1 - local.y, 0.0f)};
    };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                in.MouseMove(mouseAt(e.motion.x, e.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = MapButton(e.button.button);
            if (e.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const Vec2 windowPoint{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            if (button >= 0) {
                // The flag outlives the event: the press decides it and the release obeys it,
                // wherever the pointer is by then. A press on the game leaves it false, so its
                // release passes even over a band.
                auto& onBand = bandPress[static_cast<size_t>(button)];
                if (down) {
                    onBand = !area.Contains(windowPoint);
                }
                if (onBand) {
                    onBand = down;  // a band press ends unseen
                    break;
                }
            }
            // While a touch is still in progress, a mouse press does not take the path away from
            // it.
            if (down && in.touchCount() == 0) {
                engine.isMobilePlatform = false;
            }
            // The position goes first, so the button changes at the place of this event and not at
            // the last motion.
            in.MouseMove(mouseAt(e.button.x, e.button.y));
            in.MouseButton(button, down);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool began = e.type == SDL_FINGERDOWN;
            // SDL gives finger positions as fractions of the window: 0.5 in a window 540 wide is
            // 270.
            const Vec2 windowPoint{e.tfinger.x * static_cast<float>(w),
                                   e.tfinger.y * static_cast<float>(h)};
            if (began && !area.Contains(windowPoint)) {
                break;  // a band touch gets no finger, so its moves and end are dropped too
            }
            // Only a press may claim a slot; a move or an end of an unknown finger yields -1 and
            // is dropped.
            const int slot = FingerSlot(e.tfinger.fingerId, began, in);
            if (slot < 0) {
                break;
            }
            // The mirror of the mouse rule: a finger landing during a mouse press leaves the path
            // with the mouse.
            if (began && !AnyButtonHeld(in)) {
                engine.isMobilePlatform = true;
            }
            const Vec2 local = area.Local(windowPoint);
            // No pixel is subtracted here, unlike for the mouse: in an area 960 high, local y 0
            // becomes 960 and 960 becomes 0.
            const Vec2 pos{local.x, areaHeight - local.y};
            const TouchPhase phase = began                        ? TouchPhase::Began
                                     : e.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                                  : TouchPhase::Ended;
            in.TouchEvent(slot, pos, phase);
            if (phase == TouchPhase::Ended) {
                fingerUsed[slot] = false;
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            // With flipped scrolling SDL reports the opposite sign; this turns it back, so a given
            // sign means the same on either setting.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            in.Wheel(flip * e.wheel.preciseY);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so a held key counts as one press.
            if (e.key.repeat == 0) {
                const auto key = MapKey(e.key);
                // An empty optional equals no key code, so unmapped keys fail this test and the
                // next.
                if (key == KeyCode::Tab) {
                    // Shift+Tab steps back; whichever went down, letting go lifts both.
                    const bool back = (e.key.keysym.mod & KMOD_SHIFT) != 0;
                    if (e.type == SDL_KEYDOWN) {
                        in.Key(back ? KeyCode::BackTab : KeyCode::Tab, true);
                    } else {
                        // With Shift+Tab down and Shift lifted first, this release looks like a
                        // plain Tab; lifting only that would leave BackTab held.
                        in.Key(KeyCode::Tab, false);
                        in.Key(KeyCode::BackTab, false);
                    }
                } else if (key) {
                    in.Key(*key, e.type == SDL_KEYDOWN);
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace engine::sdl
