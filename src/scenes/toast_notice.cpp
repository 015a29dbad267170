// The notice template.
#include "scenes/toast_notice.h"

#include "assets/button_art.h"
#include "scenes/scene_parts.h"
#include "scenes/transition_cover.h"
#include "scenes/ui_overlay.h"
#include "ui/theme/image_color.h"
#include "ui/theme/text_color.h"
#include "ui/toast.h"

namespace scenes {
namespace {

// Checked at compile time with the present orders: 900 for messages, 950 for the notice, 1000 for
// the transition. Changing one of them out of order stops the build.
static_assert(kMessageSortingOrder < kToastSortingOrder &&
              kToastSortingOrder < kTransitionSortingOrder);

constexpr engine::Vec2 kSize{680, 110};
// Above the clear button, which shows while a solved level can be shared.
constexpr float kY = 600;

}  // namespace

Toast* BuildToast() {
    engine::Canvas* canvas = AddCanvas("ToastNotice", kToastSortingOrder);
    auto* toast = canvas->gameObject().AddComponent<Toast>();
    engine::GameObject* pill = AddRect("Toast", canvas->gameObject(), {0.5f, 0}, {0, kY}, kSize);
    // The pill art is asked for by its width-to-height ratio, 680 / 110 or about 6.2, so it
    // follows a change of kSize.
    AddImage(*pill, button_art::Pill(kSize.x / kSize.y), kLightForeground, false);
    pill->AddComponent<ImageColor>(true);
    auto* group = pill->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    // The label is 60 units narrower than the pill, 620 against 680, which keeps long text off the
    // rounded ends.
    engine::GameObject* labelObj = AddRect("Label", *pill, {0, 0}, {kSize.x - 60, kSize.y});
    engine::Text* label = AddText(*labelObj, "", 46, true);
    label->color = kLightBackground;
    labelObj->AddComponent<TextColor>(false);
    toast->group = group;
    toast->label = label;
    return toast;
}

}  // namespace scenes
