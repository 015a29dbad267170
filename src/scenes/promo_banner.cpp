// The banner: a purple panel at the top edge with the game's icon on the left and its title
// and one-line description beside it. The face keeps its palette colour, which reads on both
// themes; the texts are white on it.
#include "scenes/promo_banner.h"

#include <string>

#include "assets/button_art.h"
#include "assets/theme_palette.h"
#include "engine/graphic.h"
#include "engine/shapes.h"
#include "flow/game_manager.h"
#include "flow/game_settings.h"
#include "scenes/options_window.h"
#include "scenes/scene_parts.h"
#include "scenes/ui_overlay.h"
#include "services/promo/banner_controller.h"

namespace scenes {
namespace {

static_assert(kBannerSortingOrder < kOverlaySortingOrder);

constexpr engine::Vec2 kBannerSize{960, 240};
constexpr float kTopMargin = 60;
constexpr float kIconSide = 184;
constexpr float kInset = 28;

template <class Label>
void AddBannerLabel(const std::string& name, engine::GameObject& parent, float y, float height,
                    float fontSize, bool bold) {
    const float left = -kBannerSize.x / 2 + kInset + kIconSide + kInset + 8;
    const float width = kBannerSize.x / 2 - kInset - left;
    engine::GameObject* obj = AddRect(name, parent, {left + width / 2, y}, {width, height});
    auto* text = obj->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->bold = bold;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->color = {1, 1, 1, 0};  // faded in with the first entry
    obj->AddComponent<Label>();
}

}  // namespace

BannerController* BuildPromoBanner(const GameSettings& settings) {
    engine::Canvas* canvas = AddCanvas("BannerController", kBannerSortingOrder);
    engine::GameObject& root = canvas->gameObject();
    auto* controller = root.AddComponent<BannerController>();
    controller->catalogueUrl = settings.GetString(kCatalogueUrlKey, "");
    controller->ownSku = GameManager::SKU;

    engine::GameObject* group =
        AddRect("BannerGroup", root, {0, -kTopMargin - kBannerSize.y / 2}, kBannerSize);
    group->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});

    engine::GameObject* panel = AddRect("BannerButton", *group, {0, 0}, kBannerSize);
    auto* face = panel->AddComponent<engine::Image>();
    face->sprite = button_art::Panel(kBannerSize.x / kBannerSize.y);
    face->color = kQuilloryPalette.purple;
    panel->AddComponent<BannerButton>();

    const float iconX = -kBannerSize.x / 2 + kInset + kIconSide / 2;
    // The frame sits behind the icon: an entry whose icon has not arrived shows it alone.
    engine::GameObject* frameObj =
        AddRect("BannerIconFrame", *panel, {iconX, 0}, {kIconSide, kIconSide});
    auto* frame = frameObj->AddComponent<engine::Image>();
    frame->sprite = engine::MakeRoundedRect("BannerIconFrame", 1, 1, 0.18f, {1, 1, 1, 1});
    frame->color = {0.94f, 0.90f, 0.98f, 0};
    frame->raycastTarget = false;

    engine::GameObject* iconObj =
        AddRect("BannerIcon", *panel, {iconX, 0}, {kIconSide - 12, kIconSide - 12});
    auto* image = iconObj->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    image->color = {1, 1, 1, 0};
    image->SetEnabled(false);  // nothing to draw until an icon arrives
    iconObj->AddComponent<BannerIcon>()->frame = frame;

    AddBannerLabel<BannerTitle>("BannerTitle", *panel, 42, 80, 60, true);
    AddBannerLabel<BannerDescription>("BannerDescription", *panel, -46, 96, 38, false);
    return controller;
}

}  // namespace scenes
