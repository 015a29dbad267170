// The message controller template: panels follow the theme's base colour with a rim and text
// in its foreground colour.
#include "scenes/message_windows.h"

#include <string>

#include "assets/button_art.h"
#include "scenes/scene_parts.h"
#include "scenes/ui_overlay.h"
#include "ui/buttons/button_factory.h"
#include "ui/buttons/common_button.h"
#include "ui/theme/image_color.h"
#include "ui/theme/text_color.h"
#include "ui/windows/message_controller.h"
#include "ui/windows/message_window.h"
#include "ui/windows/spinner_indicator.h"

namespace scenes {
namespace {

// Builds one canvas with a dimming overlay and three message boxes of the same panel size.
// BuildMessageWindows puts the boxes under a stretched Contents object and gives MessageController
// that parent rather than the boxes themselves. AddWindow makes the part they share, a frame with
// an empty title and comment, and then adds the buttons or the spinner its MessageType calls for.
constexpr engine::Vec2 kPanelSize{900, 640};
constexpr float kRim = 6;

engine::Text* AddWindowText(const std::string& name, engine::GameObject& window, float fontSize,
                            bool bold, float y, float height) {
    engine::GameObject* obj = AddRect(name, window, {0, y}, {kPanelSize.x - 100, height});
    engine::Text* label = AddText(*obj, "", fontSize, bold);
    obj->AddComponent<TextColor>(true);
    return label;
}

// The type goes into both the object's name and the Type field, so the two stay in step. A type
// without a case below would get a box with texts alone.
MessageWindow* AddWindow(engine::GameObject& contents, MessageType type) {
    engine::GameObject* obj = AddWindowFrame("MessageWindow_" + std::string(MessageTypeName(type)),
                                             contents, kPanelSize, kRim);

    auto* window = obj->AddComponent<MessageWindow>();
    window->Type = type;
    window->title = AddWindowText("Title", *obj, 64, true, 220, 100);
    // The comment spans -80 to 160 and the title 170 to 270. Both stay clear of the lower strip,
    // where buttons are centred at -320 + 120 = -200 and the spinner spans -255 to -105.
    window->comment = AddWindowText("Comment", *obj, 46, false, 40, 240);

    const float buttonY = -kPanelSize.y / 2 + 120;
    switch (type) {
        case MessageType::Single: {
            auto* ok = button_factory::MakeButton<CommonButton>("Button1", *obj,
                                                                button_factory::ConfirmLook());
            ok->rectTransform()->SetAnchoredPosition({0, buttonY});
            window->button1 = ok;
            break;
        }
        case MessageType::Double: {
            // The confirming button is button1 although it stands on the right; the cancelling one
            // is button2, on the left.
            auto* yes = button_factory::MakeButton<CommonButton>("Button1", *obj,
                                                                 button_factory::ConfirmLook());
            yes->rectTransform()->SetAnchoredPosition({190, buttonY});
            auto* no = button_factory::MakeButton<CommonButton>("Button2", *obj,
                                                                button_factory::CancelLook());
            no->rectTransform()->SetAnchoredPosition({-190, buttonY});
            window->button1 = yes;
            window->button2 = no;
            break;
        }
        case MessageType::Spinner: {
            engine::GameObject* mark = engine::GameObject::CreateUI("Spinner", obj);
            mark->rectTransform()->sizeDelta = {150, 150};
            mark->rectTransform()->SetAnchoredPosition({0, buttonY + 20});
            auto* image = mark->AddComponent<engine::Image>();
            image->sprite = button_art::SpinnerArc();
            image->color = kLightForeground;
            // The mark is decoration and must not take pointer hits.
            image->raycastTarget = false;
            mark->AddComponent<ImageColor>(true);
            mark->AddComponent<SpinnerIndicator>();
            break;
        }
    }
    return window;
}

}  // namespace

MessageController* BuildMessageWindows() {
    engine::Canvas* canvas = AddCanvas("MessageController", kMessageSortingOrder);
    engine::GameObject& root = canvas->gameObject();
    auto* controller = root.AddComponent<MessageController>();

    AddDimOverlay("MessageOverlay", root);

    // Contents is a sibling of the overlay, so switching it does not touch the dimming. Stretched
    // over the canvas, it lets the boxes centre on the whole screen.
    engine::GameObject* contents = engine::GameObject::CreateUI("Contents", &root);
    contents->rectTransform()->Stretch();
    controller->contents = contents;
    AddWindow(*contents, MessageType::Single);
    AddWindow(*contents, MessageType::Double);
    AddWindow(*contents, MessageType::Spinner);
    return controller;
}

}  // namespace scenes
