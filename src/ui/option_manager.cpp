// OptionManager: stored values with their defaults, and the effect of each set, as one table.
#include "ui/option_manager.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/render_settings.h"
#include "engine/tween/tweens.h"
#include "ui/audio/audio_manager.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/theme/theme_manager.h"

namespace ov = option_values;

namespace {

// Stores the player's options and carries out what each change means for the running game. The Set
// overloads write the value, look up its effect in a table by key, run it and then raise
// OnOptionChanged; the named setters and the automation command both end up there. Reads go
// straight to the store, so no copy is kept that could become stale. The effect functions skip an
// absent target, and the value is stored all the same.
void ApplyMusic(bool on) {
    if (AudioManager* audio = AudioManager::Instance()) {
        if (on) {
            audio->PlayMusic();
        } else {
            audio->StopMusic();
        }
    }
}

void ApplyHaptic(bool on) {
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->ToggleHaptic(on);
    }
}

void ApplyDark(bool on) {
    if (ThemeManager* theme = ThemeManager::Instance()) {
        theme->SetSelectedTheme(on ? ThemeType::Dark : ThemeType::Light);
    }
}

// Sets an absolute scale rather than multiplying the present one, so applying the option twice
// does not enlarge the text twice.
void ApplyLargeText(bool on) {
    if (engine::Engine* e = engine::Engine::Current()) {
        e->Render().textScale = on ? ov::kLargeTextScale : 1.0f;
    }
}

void ApplyReducedMotion(bool on) {
    if (engine::Engine::Current()) {
        engine::tween::SetReducedMotion(on);
    }
}

// The level is ignored because the audio manager's ApplyVolumes takes no argument. One function
// can thus serve both volumes, but the new level has to be stored before it is called.
void ApplyVolumes(float /*level*/) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->ApplyVolumes();
    }
}

// What setting each option does after it was stored; none: others read it when they need it
// (the sound player, the board, the play screen).
struct SwitchEffect {
    const ov::OptionValue* value;
    void (*apply)(bool);
};
// Options without an effect are listed with nullptr so that the count still matches kAll. A new
// option needs a row here even if nothing has to happen when it is set.
constexpr std::array kSwitchEffects{
    SwitchEffect{&ov::kMusic, &ApplyMusic},
    SwitchEffect{&ov::kAudio, nullptr},
    SwitchEffect{&ov::kHaptic, &ApplyHaptic},
    SwitchEffect{&ov::kDark, &ApplyDark},
    SwitchEffect{&ov::kLargeText, &ApplyLargeText},
    SwitchEffect{&ov::kReducedMotion, &ApplyReducedMotion},
    SwitchEffect{&ov::kTileMarks, nullptr},
    SwitchEffect{&ov::kLeftHanded, nullptr},
};
// Compares only the number of rows: a missing row stops the build, but a duplicate standing in for
// another option would not.
static_assert(kSwitchEffects.size() == ov::kAll.size());

struct LevelEffect {
    const ov::LevelValue* value;
    void (*apply)(float);
};
constexpr std::array kLevelEffects{
    LevelEffect{&ov::kMusicVolume, &ApplyVolumes},
    LevelEffect{&ov::kAudioVolume, &ApplyVolumes},
};
static_assert(kLevelEffects.size() == ov::kLevels.size());

// Stores `value` and runs the effect of the table entry for it, if it has one.
template <class Table, class Entry, class Value>
void StoreAndApply(const Table& table, const Entry& entry, Value value) {
    // Storing comes first because an effect may read the store instead of its argument, as
    // ApplyVolumes relies on.
    ov::Set(entry, value);
    for (const auto& effect : table) {
        // Wrapping the key in a string_view compares the characters and not the addresses. A row
        // with a null function is passed over.
        if (std::string_view(effect.value->key) == entry.key && effect.apply) {
            effect.apply(value);
        }
    }
}

// Matches whole words with exact case, so "ON" is refused. The empty optional lets the caller tell
// an unknown word from a valid off.
std::optional<bool> ParseSwitch(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, bool>, 6> kWords{{{"on", true},
                                                                              {"true", true},
                                                                              {"1", true},
                                                                              {"off", false},
                                                                              {"false", false},
                                                                              {"0", false}}};
    for (const auto& [name, value] : kWords) {
        if (word == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<float> ParseLevel(const std::string& word) {
    // A locale-independent parse of a plain decimal number: digits with at most one point.
    if (word.empty() || word.size() > 12) {
        return std::nullopt;
    }
    // For "0.25", the digit 2 is added at scale 0.1 and the 5 at scale 0.01, giving 0.25. Both
    // ".5" and "1." are accepted.
    double value = 0, scale = 1;
    bool point = false, digits = false;
    for (const char ch : word) {
        if (ch == '.' && !point) {
            point = true;
        } else if (ch >= '0' && ch <= '9') {
            digits = true;
            if (point) {
                scale /= 10;
                value += (ch - '0') * scale;
            } else {
                value = value * 10 + (ch - '0');
            }
        } else {
            // Reached by a sign, an exponent, a space or a second point, so "-0.5" and "1e-1" are
            // refused.
            return std::nullopt;
        }
    }
    // A lone "." has no digits and is refused here, as is "1.5" for being above 1. No lower check
    // is needed, since a minus sign has already been turned away.
    if (!digits || value > 1) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

}  // namespace

// Applies the stored values without storing them again or raising OnOptionChanged. The other
// effects are not run here.
void OptionManager::Awake() {
    ApplyLargeText(ov::Get(ov::kLargeText));
    ApplyReducedMotion(ov::Get(ov::kReducedMotion));
}

bool OptionManager::Get(const ov::OptionValue& option) const {
    return ov::Get(option);
}

// Stores, applies and notifies even when the value is unchanged. Listeners are told last, so they
// find the new value already in the store.
void OptionManager::Set(const ov::OptionValue& option, bool value) {
    StoreAndApply(kSwitchEffects, option, value);
    OnOptionChanged.Invoke(option.stateName);
}

float OptionManager::Get(const ov::LevelValue& level) const {
    return ov::Get(level);
}

// Notifies in the same way as the switch overload; the event carries only the name, so a listener
// reads the level back through Get.
void OptionManager::Set(const ov::LevelValue& level, float value) {
    StoreAndApply(kLevelEffects, level, value);
    OnOptionChanged.Invoke(level.stateName);
}

bool OptionManager::EnableMusic() const {
    return Get(ov::kMusic);
}

// Goes through Set like the other named setters, so these calls also run the effect and raise the
// event.
void OptionManager::SetEnableMusic(bool value) {
    Set(ov::kMusic, value);
}

bool OptionManager::EnableAudio() const {
    return Get(ov::kAudio);
}

void OptionManager::SetEnableAudio(bool value) {
    Set(ov::kAudio, value);
}

bool OptionManager::EnableHaptic() const {
    return Get(ov::kHaptic);
}

void OptionManager::SetEnableHaptic(bool value) {
    Set(ov::kHaptic, value);
}

bool OptionManager::EnableDark() const {
    return Get(ov::kDark);
}

void OptionManager::SetEnableDark(bool value) {
    Set(ov::kDark, value);
}

// Static and read directly from the store, so it also answers when no OptionManager exists. The
// keys are the same state names that OnOptionChanged sends.
nlohmann::ordered_json OptionManager::AutomationState() {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const ov::OptionValue& option : ov::kAll) {
        state[option.stateName] = ov::Get(option);
    }
    for (const ov::LevelValue& level : ov::kLevels) {
        // Rounded, so a stored 0.7f reads as 0.7.
        state[level.stateName] = std::round(ov::Get(level) * 1000.0f) / 1000.0;
    }
    return state;
}

// Expects the option's name and its value, in that order. Bad input returns an error before
// anything is stored.
nlohmann::ordered_json OptionManager::AutomationCommand(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        return engine::Automation::Error("option takes a name and a value");
    }
    OptionManager* manager = Instance();
    if (!manager) {
        return engine::Automation::Error("no option manager yet");
    }
    // Switches are searched before levels, so a name found in both tables would be treated as a
    // switch.
    if (const ov::OptionValue* option = ov::FindOption(args[0])) {
        const std::optional<bool> on = ParseSwitch(args[1]);
        if (!on) {
            return engine::Automation::Error(args[0] + " takes on or off");
        }
        manager->Set(*option, *on);
        // Answers with the value read back from the store, not the one that was asked for.
        return {{"ok", true}, {args[0], manager->Get(*option)}};
    }
    if (const ov::LevelValue* level = ov::FindLevel(args[0])) {
        const std::optional<float> value = ParseLevel(args[1]);
        if (!value) {
            return engine::Automation::Error(args[0] + " takes a number from 0 to 1");
        }
        manager->Set(*level, *value);
        // Rounds to three decimals: 0.1234 becomes 123.4, then 123, and is reported as 0.123.
        // Dividing by a double keeps float noise out of the answer.
        return {{"ok", true}, {args[0], std::round(manager->Get(*level) * 1000.0f) / 1000.0}};
    }
    return engine::Automation::Error("unknown option " + args[0]);
}
