// DimmedWindow: a pop-up window with a dimming of its own beneath it, found among an owner's
// children: the window scales in and out (WindowBase) while the dimming fades and takes every
// touch meant for what lies under it. Shared by the screens that are not message boxes.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/ref.h"
#include "ui/overlay.h"
#include "ui/windows/window_base.h"

struct DimmedWindow {
    engine::Ref<WindowBase> window;
    engine::Ref<Overlay> overlay;

    // Takes both from `owner`'s children, collapses the window and clears the dimming at once.
    void Take(engine::Component& owner);
    void Open();
    // `done` runs when the window's close has ended (at once without a window).
    void Close(std::function<void()> done);
};
