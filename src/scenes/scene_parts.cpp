// Scene parts: the pieces every scene of the game starts from.
#include "scenes/scene_parts.h"

#include <utility>

#include "assets/button_art.h"
#include "assets/theme_palette.h"
#include "ui/buttons/button_factory.h"
#include "ui/buttons/common_button.h"
#include "ui/theme/image_color.h"

namespace scenes {

// Builds the basic objects of a scene or window and hands back plain pointers to them, leaving
// position in the tree and later wiring to the caller. The rectangle, image and text helpers each
// do one step; the label, wide button and close button combine such steps with the button factory.
// Colours start from the light theme, and an object follows the theme later only if a colour
// component is added to it.
engine::Camera* AddMainCamera() {
    engine::GameObject* obj = engine::GameObject::Create("Main Camera");
    // Code that hangs things on the camera relies on this depth: the clear particle's local z of
    // 10 lands on the board's plane because -10 + 10 = 0.
    obj->transform().SetPosition({0, 0, -10});
    auto* cam = obj->AddComponent<engine::Camera>();
    cam->backgroundColor = kLightBackground;
    return cam;
}

engine::Canvas* AddCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* obj = engine::GameObject::Create(name, nullptr, true);
    obj->rectTransform()->Stretch();
    auto* canvas = obj->AddComponent<engine::Canvas>();
    // Higher orders draw over lower ones: the splash canvas at 0 lies under the banner at 100,
    // which lies under the options window at 850.
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

engine::GameObject* AddRect(const std::string& name, engine::GameObject& parent, engine::Vec2 pos,
                            engine::Vec2 size) {
    engine::GameObject* obj = engine::GameObject::CreateUI(name, &parent);
    obj->rectTransform()->sizeDelta = size;
    obj->rectTransform()->SetAnchoredPosition(pos);
    return obj;
}

engine::GameObject* AddRect(const std::string& name, engine::GameObject& parent,
                            engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size) {
    engine::GameObject* obj = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform* rect = obj->rectTransform();
    // With both anchors on one point, the size is absolute and the position is an offset from that
    // point. Anchor (1, 0) with position (-160, 110) is 160 left of the parent's right edge and
    // 110 above its bottom.
    rect->SetAnchors(anchor, anchor);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(pos);
    return obj;
}

engine::Image* AddImage(engine::GameObject& obj, engine::SpritePtr sprite, engine::Rgba color,
                        bool raycast) {
    auto* image = obj.AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

// No theme component is added here, so the colour stays fixed unless the caller adds a TextColor,
// as the splash logo does.
engine::Text* AddText(engine::GameObject& obj, const std::string& text, float fontSize, bool bold) {
    auto* label = obj.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = kLightForeground;
    return label;
}

engine::GameObject* AddWindowFrame(const std::string& name, engine::GameObject& parent,
                                   engine::Vec2 panelSize, float rim) {
    engine::GameObject* obj = engine::GameObject::CreateUI(name, &parent);
    // The rim is added on both sides: a 900 x 1200 panel with a rim of 10 makes a 920 x 1220
    // frame.
    obj->rectTransform()->sizeDelta = {panelSize.x + 2 * rim, panelSize.y + 2 * rim};
    obj->transform().SetLocalScale({0, 0, 1});
    // The rim is the window's own image; the panel inside it takes the base colour.
    auto* edge = obj->AddComponent<engine::Image>();
    edge->sprite = button_art::Panel(panelSize.x / panelSize.y);
    edge->color = kLightForeground;
    obj->AddComponent<ImageColor>(true);
    engine::GameObject* panel = engine::GameObject::CreateUI("Panel", obj);
    panel->rectTransform()->Stretch();
    // On a stretched rectangle sizeDelta is added to the parent's size, so this brings the panel
    // back to panelSize: 920 - 20 = 900.
    panel->rectTransform()->sizeDelta = {-2 * rim, -2 * rim};
    auto* face = panel->AddComponent<engine::Image>();
    face->sprite = edge->sprite;
    face->color = kLightBackground;
    panel->AddComponent<ImageColor>(false);
    return obj;
}

engine::Text* AddLabel(const std::string& name, engine::GameObject& parent, const std::string& text,
                       float fontSize, float y) {
    engine::GameObject* obj = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform* rt = obj->rectTransform();
    // The box height follows the font, so size 140 gives 210 units; the width is fixed at 1000
    // whatever the text.
    rt->sizeDelta = {1000, fontSize * 1.5f};
    rt->SetAnchoredPosition({0, y});
    return AddText(*obj, text, fontSize, false);
}

CommonButton* AddWideButton(engine::GameObject& parent, const std::string& name,
                            const std::string& label, engine::Rgba face, float y) {
    button_factory::Look look;
    look.face = button_art::Pill(kWideButton.x / kWideButton.y);
    look.faceColor = face;
    look.size = kWideButton;
    auto* button = button_factory::MakeButton<CommonButton>(name, parent, look);
    button->rectTransform()->SetAnchoredPosition({0, y});
    // The label is 60 narrower than the pill, 580 of 640, which keeps 30 units clear at each
    // rounded end.
    engine::GameObject* labelObj =
        AddRect("Label", button->gameObject(), {0, 0}, {kWideButton.x - 60, kWideButton.y});
    engine::Text* text = AddText(*labelObj, label, 52, true);
    // Replaces the foreground colour AddText has just set; with no TextColor on the label it stays
    // white in both themes.
    text->color = {1, 1, 1, 1};
    // The label covers the button's middle, so it must let taps through to the face.
    text->raycastTarget = false;
    return button;
}

CommonButton* AddCloseButton(const std::string& name, engine::GameObject& window,
                             engine::Vec2 panelSize) {
    button_factory::Look look;
    look.face = button_art::Disc();
    look.faceColor = kQuilloryPalette.red;
    look.icon = button_art::Cross();
    look.size = {kCloseSize, kCloseSize};
    auto* close = button_factory::MakeButton<CommonButton>(name, window, look);
    // Measured from the window's centre, which the panel shares, so the rim plays no part. For a
    // 900 x 1200 panel the centre is (450 - 60 - 30, 600 - 60 - 30) = (360, 510).
    close->rectTransform()->SetAnchoredPosition({panelSize.x / 2 - kCloseSize / 2 - kCloseInset,
                                                 panelSize.y / 2 - kCloseSize / 2 - kCloseInset});
    return close;
}

}  // namespace scenes
