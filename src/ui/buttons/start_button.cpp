// StartButton: one listener after the click sound, raising OnStartGame.
#include "ui/buttons/start_button.h"

#include "engine/event.h"
#include "engine/ref.h"

void StartButton::Awake() {
    CommonButton::Awake();
    AddListner(
        engine::Bound(this, [](StartButton& button) { button.OnStartGame.Invoke(button.Type); }));
}
