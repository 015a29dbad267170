// StartButton: one listener after the click sound, raising OnStartGame.
#include "ui/buttons/start_button.h"

#include "engine/ref.h"

void StartButton::Awake() {
    CommonButton::Awake();
    engine::Ref<StartButton> self(this);
    AddListner([self] {
        StartButton* button = self.Get();
        if (!button) {
            return;
        }
        button->OnStartGame.Invoke(button->Type);
    });
}
