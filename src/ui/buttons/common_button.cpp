// CommonButton: click routing and the run-time listener list.
#include "ui/buttons/common_button.h"

#include "engine/game_object.h"
#include "engine/graphic.h"
#include "ui/audio/audio_manager.h"

// Routes a tap through one click event and keeps a token for each listener added at run time.
// Awake adds the click sound, which looks up the audio manager at each click, so a button also
// works without one. OnDestroy removes the tracked listeners before the base class tears down.
void CommonButton::Awake() {
    engine::Selectable::Awake();
    AddListner([] {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlayAudio(AudioSourceType::Button, 0);
        }
    });
}

void CommonButton::OnDestroy() {
    ClearListner();
    engine::Selectable::OnDestroy();
}

void CommonButton::OnPointerClick() {
    if (interactable) {
        onClick.Invoke();
    }
}

void CommonButton::AddListner(std::function<void()> callback) {
    if (!callback) {
        return;
    }
    runtimeListeners.push_back(onClick.Add(std::move(callback)));
}

void CommonButton::ClearListner() {
    for (engine::EventToken token : runtimeListeners) {
        onClick.Remove(token);
    }
    runtimeListeners.clear();
}

void CommonButton::UpdateText(const std::string& txt) {
    if (engine::Text* label = GetComponentInChildren<engine::Text>(true)) {
        label->text = txt;
    }
}

void CommonButton::SetLooksActive(bool value) {
    looksActive = value;
    auto* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        if (value) {
            return;  // full strength needs no group
        }
        // The group is added on the first fade and then kept, so a later return to full strength
        // finds it and sets its alpha back to 1.
        group = gameObject().AddComponent<engine::CanvasGroup>();
    }
    group->alpha = value ? 1.0f : kInactiveAlpha;
}
