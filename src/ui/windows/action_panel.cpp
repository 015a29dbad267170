// ActionPanel: fills its rows, fits the window and runs the chosen action after the close.
#include "ui/windows/action_panel.h"

#include <string>

#include "engine/debug.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "ui/audio/audio_manager.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/windows/window_fit.h"

void ActionPanel::Awake() {
    Initialize();
}

void ActionPanel::Initialize() {
    frame.Take(*this);
    // The captured index ties row i to shown[i], so Choose finds the action when the tap comes
    // rather than when the row is wired, and Open can swap the list without adding listeners.
    for (size_t i = 0; i < actionButtons.size(); ++i) {
        if (CommonButton* button = actionButtons[i].Get()) {
            button->AddListner(engine::Bound(this, [i](ActionPanel& panel) { panel.Choose(i); }));
        }
    }
    if (CommonButton* close = closeButton.Get()) {
        close->AddListner(engine::Bound(this, [](ActionPanel& panel) { panel.Close(); }));
    }
}

void ActionPanel::Open(const std::string& title, const std::string& comment,
                       std::vector<Action> actions) {
    shown = std::move(actions);
    if (shown.size() > actionButtons.size()) {
        engine::Debug::LogWarning("ActionPanel:: " + std::to_string(shown.size()) +
                                  " actions for " + std::to_string(actionButtons.size()) +
                                  " rows; the last are left out.");
        // Cutting from the end keeps every entry of shown matched to a row: five actions on three
        // rows leave actions 0 to 2.
        shown.resize(actionButtons.size());
    }
    if (engine::Text* t = titleText.Get()) {
        t->text = title;
    }
    if (engine::Text* t = commentText.Get()) {
        t->text = comment;
    }
    for (size_t i = 0; i < actionButtons.size(); ++i) {
        CommonButton* button = actionButtons[i].Get();
        if (button == nullptr) {
            continue;
        }
        // Two actions on four rows leave rows 0 and 1 on and switch 2 and 3 off.
        const bool used = i < shown.size();
        button->gameObject().SetActive(used);
        if (used) {
            button->gameObject().SetName(shown[i].name);
            button->UpdateText(shown[i].label);
            if (auto* image = button->GetComponent<engine::Image>(); image && shown[i].face) {
                image->color = *shown[i].face;
            }
        }
    }
    WindowBase* w = frame.window.Get();
    // Fitted only after the rows above were switched, since the fit goes by the rows left on.
    if (WindowFit* fit = w != nullptr ? w->GetComponent<WindowFit>() : nullptr) {
        fit->Fit();
    }
    isOpened = true;
    back.Set(engine::back_priority::kMessageBox, [this] {
        Close();
        return true;
    });
    frame.Open();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayAudio(AudioSourceType::Notification, 0);
    }
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->PlayHaptic(HapticType::UIPOPUP);
    }
}

void ActionPanel::Close() {
    CloseThen(nullptr);
}

void ActionPanel::Choose(size_t index) {
    // A second tap while the panel closes finds it closed and runs nothing.
    if (!isOpened || index >= shown.size()) {
        return;
    }
    // run is copied, not moved, so shown and Actions() stay whole while the panel closes.
    CloseThen(shown[index].run);
}

void ActionPanel::CloseThen(std::function<void()> done) {
    if (!isOpened) {
        return;
    }
    // The flag and the Back handler are dropped before the frame closes. Without a window done
    // runs inside frame.Close, and if it opens the panel again, a later reset would undo the new
    // opening.
    isOpened = false;
    back.Reset();
    frame.Close(std::move(done));
}

// Read back from the label, so without a label the title is empty whatever Open was given.
std::string ActionPanel::Title() const {
    const engine::Text* t = titleText.Get();
    return t != nullptr ? t->text.get() : std::string();
}

std::string ActionPanel::Comment() const {
    const engine::Text* t = commentText.Get();
    return t != nullptr ? t->text.get() : std::string();
}
