// TutorialElement: one page of the tutorial overlay, a text label whose alpha fades in and out.
// Also holds TutorialType, the kinds of tutorial, with their names in one table (the
// automation state reports them). A page without its label does nothing, and its Hide never
// runs the callback.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/level/enum_names.h"
#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/ref.h"

enum class TutorialType : int32_t {
    None = 0,
    Default = 1,
    MultiPoint = 2,
    SinglePoint = 3,
    BridgePoint = 4,
};

inline constexpr std::array<EnumName<TutorialType>, 5> kTutorialTypeNames{{
    {TutorialType::None, "None"},
    {TutorialType::Default, "Default"},
    {TutorialType::MultiPoint, "MultiPoint"},
    {TutorialType::SinglePoint, "SinglePoint"},
    {TutorialType::BridgePoint, "BridgePoint"},
}};

constexpr std::string_view TutorialTypeName(TutorialType t) {
    return enum_names_detail::NameIn<TutorialType>(kTutorialTypeNames, t);
}

class TutorialElement : public engine::Component {
public:
    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kHideSeconds = 0.5f;

    TutorialElement() : engine::Component(false) {}

    // Scene settings.
    TutorialType Type = TutorialType::Default;
    bool IsNeedFinger = false;  // the overlay's Show asks the board for its fingers
    bool IsNeedHint = false;    // the overlay's Show asks the board for every group's hint

    // Takes the text label on its own object.
    void Initialize();
    // Fades the label in over 1 s.
    void Show();
    // Fades the label out over 0.5 s, then runs `callback`; with `init` it is cleared at once
    // and `callback` does not run. Either way a running fade is stopped first.
    void Hide(bool init, std::function<void()> callback);

    engine::Text* Content() const { return content.Get(); }

private:
    engine::Ref<engine::Text> content;
};
