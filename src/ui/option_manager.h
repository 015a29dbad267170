// OptionManager: the player's persisted options. Each read goes to the save data (on only when
// the stored integer is exactly 1; levels within 0 ... 1); each set stores at once and then
// applies the option to the music, the haptics, the theme, the engine's text and motion, or
// tells whoever draws the board and the play screen through OnOptionChanged, skipping a manager
// that does not exist.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/single_instance.h"
#include "ui/option_values.h"

class OptionManager : public engine::Component, public engine::SingleInstance<OptionManager> {
public:
    OptionManager() : engine::Component(false) {}

    // Background music; on by default. Setting it starts or fades out the music.
    bool EnableMusic() const;
    void SetEnableMusic(bool value);
    // Sound effects; on by default. Read by the audio manager before every effect.
    bool EnableAudio() const;
    void SetEnableAudio(bool value);
    // Haptic feedback; on by default. Setting it flips the haptics switch.
    bool EnableHaptic() const;
    void SetEnableHaptic(bool value);
    // Dark theme; off by default. Shares "OPTION_THEME" with the theme manager.
    bool EnableDark() const;
    void SetEnableDark(bool value);

    // Any on/off option of the table, with its effect.
    bool Get(const option_values::OptionValue& option) const;
    void Set(const option_values::OptionValue& option, bool value);
    // The volumes: stored within 0 ... 1 and applied to the outputs at once.
    float Get(const option_values::LevelValue& level) const;
    void Set(const option_values::LevelValue& level, float value);

    // Raised with the option's state name after it was stored and applied.
    engine::Event<std::string_view> OnOptionChanged;

    // The automation "options" fragment, read from the stored values.
    static nlohmann::ordered_json AutomationState();
    // The `option NAME VALUE` command: on/off options take on, off, true, false, 1 or 0, the
    // volumes a number from 0 to 1.
    static nlohmann::ordered_json AutomationCommand(const std::vector<std::string>& args);

protected:
    // The options the engine holds (text size, motion) come from the store at start.
    void Awake() override;
};
