// MirroredLayout: the play screen's controls for a left-handed player. Each listed rectangle is
// mirrored across the screen's middle (anchors and anchored x), so the hint button comes under
// the left thumb and the options under the right, in the same row and the same reserved zone.
// Follows the left-handed option from the start and whenever it changes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

class MirroredLayout : public engine::Component {
public:
    MirroredLayout() : engine::Component(false) {}

    // Scene settings: the UI objects laid out for the right hand.
    std::vector<engine::Ref<engine::GameObject>> mirrored;

    void SetMirrored(bool on);
    bool IsMirrored() const { return isMirrored; }

protected:
    void Start() override;

private:
    void OnOption(std::string_view name);

    bool isMirrored = false;
};
