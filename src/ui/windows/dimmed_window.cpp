// DimmedWindow: the window's scale and the dimming's fade, started together.
#include "ui/windows/dimmed_window.h"

#include "engine/game_object.h"

void DimmedWindow::Take(engine::Component& owner) {
    window = owner.GetComponentInChildren<WindowBase>(true);
    if (WindowBase* w = window.Get()) {
        w->Initialize();
    }
    overlay = owner.GetComponentInChildren<Overlay>(true);
    if (Overlay* o = overlay.Get()) {
        o->Initialize();
        // Clears at once, where Close below passes false to let the dimming fade.
        o->Hide(true, nullptr);
    }
}

void DimmedWindow::Open() {
    if (WindowBase* w = window.Get()) {
        w->Open(nullptr);
    }
    if (Overlay* o = overlay.Get()) {
        o->Show(false, nullptr);
    }
}

// done goes to the window alone: the fade gets no callback, so done is handed on once and follows
// the scaling, however long the dimming takes.
void DimmedWindow::Close(std::function<void()> done) {
    if (Overlay* o = overlay.Get()) {
        o->Hide(false, nullptr);
    }
    if (WindowBase* w = window.Get()) {
        w->Close(false, std::move(done));
    } else if (done) {
        done();
    }
}
