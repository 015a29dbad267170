// RowButton: a button of the play screen's bottom row that slides in and out with the others.
// The undo and restart buttons are row buttons of their own type, so the play screen finds
// each among its children.
#pragma once

#include "ui/buttons/sliding_button.h"

class RowButton : public SlidingButton {
public:
    void Show();
    // With `init` the button is put at its hidden place at once.
    void Hide(bool init);
};

class UndoButton final : public RowButton {};
class RestartButton final : public RowButton {};
