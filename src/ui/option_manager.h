// OptionManager: the player's four persisted on/off options. Each read goes to the save data
// (on only when the stored integer is exactly 1); each set stores at once and then applies the
// option to the music, the haptics or the theme, skipping a manager that does not exist.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/single_instance.h"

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

    // The automation "options" fragment, read from the stored values.
    static nlohmann::ordered_json AutomationState();
};
