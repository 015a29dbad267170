// HintButton: the count subscription and the slide with its container switch.
#include "ui/buttons/hint_button.h"

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "ui/buttons/hint_count.h"
#include "ui/buttons/slide_motion.h"

void HintButton::Initialize() {
    SlidingButton::Initialize();
    // The source's event brings only later counts, so the count at this moment is read once here.
    count = GetComponentInChildren<HintCount>(true);
    if (HintCount* c = count.Get()) {
        if (const HintSource* levels = CurrentSource()) {
            c->UpdateCount(levels->HintCount());
        }
    }
}

void HintButton::OnEnable() {
    CommonButton::OnEnable();
    HintSource* levels = CurrentSource();
    // The lookup is not repeated while the button stays enabled: without a source now, the badge
    // follows nothing until the next OnEnable.
    if (!levels) {
        return;
    }
    token = levels->OnUpdateHint.Add(
        this, [](HintButton& button, int32_t cnt) { button.OnUpdateHintCount(cnt); });
    joined = levels;
}

void HintButton::OnDisable() {
    CommonButton::OnDisable();
    // Empty when enabling found no source or the joined one is gone; there is then no event to
    // leave.
    if (HintSource* levels = joined.Get()) {
        levels->OnUpdateHint.Remove(token);
    }
    joined.Reset();
    token = 0;
}

void HintButton::OnUpdateHintCount(int32_t cnt) {
    if (HintCount* c = count.Get()) {
        c->UpdateCount(cnt);
    }
}

void HintButton::Show() {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    // The slide stops the running one before the container is switched on.
    engine::tween::Kill(*rect);
    SetContainerActive(true);
    SlideIn();
}

void HintButton::Hide(bool init, bool ishide) {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    if (init) {
        // This also stops a slide-out still running, whose completion would otherwise set the
        // container again later.
        PlaceHidden();
        SetContainerActive(!ishide);
        return;
    }
    // The container changes only once the slide has ended. A Show within that time kills this
    // tween without completing it, so the returning button is not switched off.
    SlideOut(false).OnComplete(
        engine::Bound(this, [ishide](HintButton& button) { button.SetContainerActive(!ishide); }));
}
