// HintButton: asks for a hint and shows the hints left. While enabled it follows the
// OnUpdateHint of the hint source it was handed; it remembers which source it joined (weakly),
// so it never removes its token from another one's event. A hidden button's container can be
// switched off, which also stops it following the count until it is enabled and initialised again.
#pragma once

#include <cstdint>

#include "engine/event.h"
#include "engine/ref.h"
#include "ui/buttons/hint_count.h"
#include "ui/buttons/hint_source.h"
#include "ui/buttons/sliding_button.h"

class HintButton : public SlidingButton {
public:
    // Where the count comes from; handed over by whoever builds the button, before it is
    // enabled. Without one the badge keeps what it shows.
    void SetHintSource(HintSourceLookup lookup) { hintSource = std::move(lookup); }

    // Takes its rectangle and badge and shows the current hint count.
    void Initialize();
    void OnUpdateHintCount(int32_t cnt);
    // Activates the container and slides in.
    void Show();
    // Slides out; the container is then switched off when `ishide`, on otherwise.
    void Hide(bool init, bool ishide);

    HintCount* Count() const { return count.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<HintCount> count;
    HintSource* CurrentSource() const { return hintSource ? hintSource() : nullptr; }

    HintSourceLookup hintSource;
    engine::Ref<HintSource> joined;
    engine::EventToken token = 0;
};
