// ClearButton: its own object's active flag.
#include "ui/buttons/clear_button.h"

#include "engine/game_object.h"

void ClearButton::Initialize() {
    Hide();
}

void ClearButton::Show() {
    gameObject().SetActive(true);
}

void ClearButton::Hide() {
    gameObject().SetActive(false);
}
