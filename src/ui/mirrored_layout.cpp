/*
 * Flips a list of elements left to right within their parents to match the left-handed option.
 * Start applies the stored value and then listens for option changes, and SetMirrored does the
 * flipping.
 */
#include "ui/mirrored_layout.h"

#include "engine/rect_transform.h"
#include "ui/option_manager.h"
#include "ui/option_values.h"

void MirroredLayout::Start() {
    SetMirrored(option_values::Get(option_values::kLeftHanded));
    if (OptionManager* options = OptionManager::Instance()) {
        options->OnOptionChanged.Add(
            this, [](MirroredLayout& layout, std::string_view name) { layout.OnOption(name); });
    }
}

void MirroredLayout::OnOption(std::string_view name) {
    if (name == option_values::kLeftHanded.stateName) {
        SetMirrored(option_values::Get(option_values::kLeftHanded));
    }
}

void MirroredLayout::SetMirrored(bool on) {
    // The flip works on the current placement, so running it again for an unchanged value would
    // undo it.
    if (on == isMirrored) {
        return;
    }
    isMirrored = on;
    // Mirroring twice gives the first layout back, so nothing else needs remembering.
    for (const auto& ref : mirrored) {
        engine::GameObject* obj = ref.Get();
        engine::RectTransform* rect = obj != nullptr ? obj->rectTransform() : nullptr;
        if (rect == nullptr) {
            continue;
        }
        const engine::Vec2 lo = rect->anchorMin, hi = rect->anchorMax;
        // The two x anchors trade places so that the minimum stays the smaller: 0.1 to 0.3 becomes
        // 0.7 to 0.9.
        rect->SetAnchors({1 - hi.x, lo.y}, {1 - lo.x, hi.y});
        const engine::Vec2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition({-at.x, at.y});
        const engine::Vec2 pivot = rect->pivot;
        // The pivot has to flip with the offset: an element with anchor 0, pivot 0 and x = 20 gets
        // anchor 1, pivot 1 and x = -20, so its gap of 20 moves to the right edge.
        rect->pivot = engine::Vec2{1 - pivot.x, pivot.y};
    }
}
