// The tutorial overlay template: a dark band at 150/255 under white text reads on the light
// and the dark theme alike, so neither follows the theme.
#include "scenes/tutorial_pages.h"

#include <array>
#include <string>

#include "assets/theme_palette.h"
#include "core/level/screen_zones.h"
#include "engine/graphic.h"
#include "flow/tutorial_background.h"
#include "flow/tutorial_button.h"
#include "flow/tutorial_controller.h"
#include "platform/localization/localization.h"
#include "ui/buttons/button_factory.h"
#include "ui/buttons/common_button.h"
#include "ui/localized_text.h"

namespace scenes {
namespace {

constexpr std::array<TutorialPageContent, 5> kPages{{
    {TutorialType::Default, "Tutorial_Default_Drag", true, false},
    {TutorialType::Default, "Tutorial_Default_Link", false, false},
    {TutorialType::SinglePoint, "Tutorial_SinglePoint", true, false},
    {TutorialType::MultiPoint, "Tutorial_MultiPoint", true, false},
    {TutorialType::BridgePoint, "Tutorial_BridgePoint", false, true},
}};

// Canvas units: the band is the tutorial's reserved zone, above the bottom buttons' row.
constexpr float kBandBottom = screen_zones::kTutorialBand.from;
constexpr float kBandHeight = screen_zones::kTutorialBand.to - screen_zones::kTutorialBand.from;
constexpr float kButtonSize = 110;
constexpr float kButtonInset = 24;
// The paging buttons' gap to the side edges as a share of the screen's width (24 units at the
// reference width), so a wider screen, where the canvas is fitted by its height, keeps the
// margin every control keeps from the edges.
constexpr float kButtonInsetShare = kButtonInset / 1080.0f;
static_assert(kButtonSize <= kBandHeight, "the paging buttons stay inside the band");
constexpr float kTextFontSize = 46;
constexpr engine::Rgba kBandColor{0.05f, 0.06f, 0.09f, 0};
constexpr engine::Rgba kTextColor{1, 1, 1, 0};

engine::GameObject* AddBand(engine::GameObject& root) {
    engine::GameObject* band = engine::GameObject::CreateUI("TutorialBackground", &root);
    engine::RectTransform* rt = band->rectTransform();
    rt->SetAnchors({0, 0}, {1, 0});
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {0, kBandHeight};
    rt->SetAnchoredPosition({0, kBandBottom});
    auto* image = band->AddComponent<engine::Image>();
    image->color = kBandColor;
    image->raycastTarget = false;
    band->AddComponent<TutorialBackground>();
    return band;
}

void AddPage(engine::GameObject& band, const TutorialPageContent& entry, int index) {
    engine::GameObject* obj = engine::GameObject::CreateUI(
        "TutorialPage_" + std::string(TutorialTypeName(entry.type)) + "_" + std::to_string(index),
        &band);
    engine::RectTransform* rt = obj->rectTransform();
    rt->Stretch();
    // Clear of the paging buttons at both ends.
    rt->sizeDelta = {-2 * (kButtonSize + 2 * kButtonInset), -20};
    auto* text = obj->AddComponent<engine::Text>();
    obj->AddComponent<LocalizedText>()->key = std::string(entry.textKey);
    text->fontSize = kTextFontSize;
    text->color = kTextColor;
    auto* page = obj->AddComponent<TutorialElement>();
    page->Type = entry.type;
    page->IsNeedFinger = entry.needFinger;
    page->IsNeedHint = entry.needHint;
}

TutorialButton* AddPagingButton(engine::GameObject& root, bool right) {
    button_factory::Look look =
        right ? button_factory::NextLevelLook() : button_factory::PrevLevelLook();
    look.size = {kButtonSize, kButtonSize};
    // The band is a dark veil in both themes: a paper face with a purple chevron
    // stands out from it where the purple face would not.
    look.faceColor = kQuilloryPalette.lightBase;
    look.iconColor = kQuilloryPalette.purple;
    engine::GameObject* obj = button_factory::MakeButtonObject(
        right ? "TutorialNextButton" : "TutorialPrevButton", root, look);
    obj->AddComponent<CommonButton>();
    engine::RectTransform* rt = obj->rectTransform();
    const float x = right ? 1.0f - kButtonInsetShare : kButtonInsetShare;
    rt->SetAnchors({x, 0}, {x, 0});
    const float offset = kButtonSize / 2;
    rt->SetAnchoredPosition({right ? -offset : offset, kBandBottom + kBandHeight / 2});
    auto* button = obj->AddComponent<TutorialButton>();
    button->IsRight = right;
    return button;
}

}  // namespace

std::span<const TutorialPageContent> TutorialPageContents() {
    return kPages;
}

TutorialController* BuildTutorialPages(engine::GameObject& canvas) {
    engine::GameObject* root = engine::GameObject::CreateUI("TutorialController", &canvas);
    root->rectTransform()->Stretch();
    auto* controller = root->AddComponent<TutorialController>();
    engine::GameObject* band = AddBand(*root);
    int index = 0;
    TutorialType previous = TutorialType::None;
    for (const TutorialPageContent& entry : kPages) {
        index = entry.type == previous ? index + 1 : 1;
        previous = entry.type;
        AddPage(*band, entry, index);
    }
    controller->prevButton = AddPagingButton(*root, false);
    controller->nextButton = AddPagingButton(*root, true);
    return controller;
}

}  // namespace scenes
