// StartButton: one listener after the click sound.
#include "ui/buttons/start_button.h"

#include "engine/ref.h"
#include "flow/main_controller.h"

void StartButton::Awake() {
    CommonButton::Awake();
    engine::Ref<StartButton> self(this);
    AddListner([self] {
        StartButton* button = self.Get();
        if (!button) {
            return;
        }
        if (MainController* main = MainController::Instance()) {
            main->StartGame(button->Type);
        }
    });
}
