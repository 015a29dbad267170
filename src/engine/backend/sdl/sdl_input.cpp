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

std::optional<KeyCode> MapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        default:
            return std::nullopt;
    }
}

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
        const bool held = std::any_of(in.Touches().begin(), in.Touches().end(),
                                      [i](const Touch& t) { return t.fingerId == i; });
        if (!fingerUsed[i] && !held) {
            fingerUsed[i] = true;
            fingerIds[i] = id;
            return i;
        }
    }
    return -1;  // more fingers than anyone plays with
}

void SdlInput::Handle(const SDL_Event& e, Engine& engine, int w, int h) {
    InputState& in = engine.Input();
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                in.MouseMove(
                    {static_cast<float>(e.motion.x), fh - 1 - static_cast<float>(e.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down && in.touchCount() == 0) {
                engine.isMobilePlatform = false;
            }
            in.MouseMove({static_cast<float>(e.button.x), fh - 1 - static_cast<float>(e.button.y)});
            in.MouseButton(MapButton(e.button.button), down);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool began = e.type == SDL_FINGERDOWN;
            const int slot = FingerSlot(e.tfinger.fingerId, began, in);
            if (slot < 0) {
                break;
            }
            if (began && !AnyButtonHeld(in)) {
                engine.isMobilePlatform = true;
            }
            const Vec2 pos{e.tfinger.x * fw, (1 - e.tfinger.y) * fh};
            const TouchPhase phase = began                        ? TouchPhase::Began
                                     : e.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                                  : TouchPhase::Ended;
            in.TouchEvent(slot, pos, phase);
            if (phase == TouchPhase::Ended) {
                fingerUsed[slot] = false;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat == 0) {
                if (const auto key = MapKey(e.key.keysym.sym)) {
                    in.Key(*key, e.type == SDL_KEYDOWN);
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace engine::sdl
