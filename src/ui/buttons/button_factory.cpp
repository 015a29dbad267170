// Button builders: faces from the button art, colours from the game's palette.
#include "ui/buttons/button_factory.h"

#include <algorithm>

#include "assets/button_art.h"
#include "assets/theme_palette.h"
#include "engine/graphic.h"
#include "ui/buttons/hint_button.h"
#include "ui/buttons/hint_count.h"
#include "ui/buttons/switch_button.h"
#include "ui/buttons/switch_button_color.h"
#include "ui/buttons/switch_button_token.h"

namespace button_factory {
namespace {

// Size and icon fraction keep the Look defaults, so a round button is 150 units wide with an icon
// of 150 * 0.62 = 93.
Look Round(engine::Rgba face, engine::SpritePtr icon) {
    Look look;
    look.face = button_art::Disc();
    look.faceColor = face;
    look.icon = std::move(icon);
    return look;
}

}  // namespace

Look OptionLook() {
    return Round(kQuilloryPalette.blue, button_art::Gear());
}
Look ShareLook() {
    return Round(kQuilloryPalette.skyblue, button_art::Share());
}
Look HintLook() {
    return Round(kQuilloryPalette.orange, button_art::Bulb());
}
Look ClearLook() {
    Look look = Round(kQuilloryPalette.green, button_art::ArrowRight());
    // The icon grows with the face, as its side is a fraction of it: 200 * 0.62 = 124.
    look.size = {200, 200};
    return look;
}
Look PrevLevelLook() {
    return Round(kQuilloryPalette.purple, button_art::Chevron(false));
}
Look NextLevelLook() {
    return Round(kQuilloryPalette.purple, button_art::Chevron(true));
}
Look StartLook(engine::Rgba faceColor) {
    Look look;
    // 3.2 is the ratio of the size set below, 560 / 175. A change to one calls for a look at the
    // other.
    look.face = button_art::Pill(3.2f);
    look.faceColor = faceColor;
    look.icon = button_art::Play();
    look.size = {560, 175};
    look.iconFraction = 0.7f;
    return look;
}
// Starts from StartLook and replaces only the icon and the size, so the pill face and the 0.7 icon
// fraction carry over: the icon is 140 * 0.7 = 98 units.
Look ConfirmLook() {
    Look look = StartLook(kQuilloryPalette.green);
    look.icon = button_art::Check();
    look.size = {320, 140};
    return look;
}
// Built on ConfirmLook so that the two answers keep the same shape and size; only the colour and
// the icon differ.
Look CancelLook() {
    Look look = ConfirmLook();
    look.faceColor = kQuilloryPalette.red;
    look.icon = button_art::Cross();
    return look;
}

engine::GameObject* MakeButtonObject(const std::string& name, engine::GameObject& parent,
                                     const Look& look) {
    engine::GameObject* obj = engine::GameObject::CreateUI(name, &parent);
    obj->rectTransform()->sizeDelta = look.size;
    auto* face = obj->AddComponent<engine::Image>();
    face->sprite = look.face;
    face->color = look.faceColor;
    if (look.icon) {
        engine::GameObject* icon = engine::GameObject::CreateUI("Icon", obj);
        // Taking the shorter side keeps the square icon inside a wide face: for 560 by 175 at 0.7
        // it is 122.5 units, where the longer side would give 392, more than the face's height.
        const float side = std::min(look.size.x, look.size.y) * look.iconFraction;
        icon->rectTransform()->sizeDelta = {side, side};
        auto* image = icon->AddComponent<engine::Image>();
        image->sprite = look.icon;
        image->color = look.iconColor;
        image->raycastTarget = false;
    }
    return obj;
}

engine::GameObject* MakeSlideContainer(const std::string& name, engine::GameObject& parent,
                                       float anchorX, float margin) {
    engine::GameObject* obj = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform* rt = obj->rectTransform();
    // Both anchors are the same point on the bottom edge, so the size below is absolute and does
    // not stretch with the parent. With the pivot at the bottom centre, `margin` is measured to
    // the container's lower edge: a margin of 40 puts it from 40 to 190 units up.
    rt->SetAnchors({anchorX, 0}, {anchorX, 0});
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {kRoundSize, kRoundSize};
    rt->SetAnchoredPosition({0, margin});
    return obj;
}

// The hint source is not set here. The caller hands it over with SetHintSource before the button
// is enabled, because HintButton::OnEnable joins the source only at that moment.
HintButton* MakeHintButton(const std::string& name, engine::GameObject& parent) {
    auto* button = MakeButton<HintButton>(name, parent, HintLook());
    engine::GameObject* badge = engine::GameObject::CreateUI("HintCount", &button->gameObject());
    engine::RectTransform* rt = badge->rectTransform();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->sizeDelta = {64, 64};
    // Measured from the button's upper right corner, to which both anchors are fixed: 14 units
    // left and 14 down.
    rt->SetAnchoredPosition({-14, -14});
    auto* disc = badge->AddComponent<engine::Image>();
    disc->sprite = button_art::Disc();
    disc->color = kQuilloryPalette.red;
    disc->raycastTarget = false;
    engine::GameObject* number = engine::GameObject::CreateUI("Number", badge);
    // The label fills the badge, so it follows any change to the badge's size.
    number->rectTransform()->Stretch();
    auto* label = number->AddComponent<engine::Text>();
    label->fontSize = 40;
    label->bold = true;
    label->color = {1, 1, 1, 1};
    // The count writes the label on its own object: it sits with the text.
    number->AddComponent<HintCount>();
    return button;
}

SwitchButton* MakeSwitch(const std::string& name, engine::GameObject& parent, float height) {
    engine::GameObject* obj = engine::GameObject::CreateUI(name, &parent);
    // A height of 100 gives a switch of 200 by 100 with a knob of 82.
    obj->rectTransform()->sizeDelta = {2 * height, height};
    // A clear face over the whole switch takes the touch.
    auto* hit = obj->AddComponent<engine::Image>();
    hit->color = {1, 1, 1, 0};
    auto* button = obj->AddComponent<SwitchButton>();

    engine::GameObject* track = engine::GameObject::CreateUI("Track", obj);
    track->rectTransform()->Stretch();
    auto* trackImage = track->AddComponent<engine::Image>();
    trackImage->sprite = button_art::SwitchTrack();
    // The track covers the whole switch, so it must let touches through to the clear face on the
    // button's own object. The knob does the same.
    trackImage->raycastTarget = false;
    track->AddComponent<SwitchButtonColor>();

    engine::GameObject* knob = engine::GameObject::CreateUI("Knob", obj);
    knob->rectTransform()->sizeDelta = {height * 0.82f, height * 0.82f};
    auto* knobImage = knob->AddComponent<engine::Image>();
    knobImage->sprite = button_art::SwitchKnob();
    knobImage->raycastTarget = false;
    knob->AddComponent<SwitchButtonToken>();
    return button;
}

}  // namespace button_factory
