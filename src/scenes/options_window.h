// The options window's object for the splash scene: a root canvas drawn above the dimming
// overlay and below the message boxes, holding "OptionWindow" with its rows top down (the
// language with "LanguagePrevButton" and "LanguageNextButton" round its name, the switches
// "MusicSwitch", "AudioSwitch", "HapticSwitch" and "DarkSwitch", the version and licences),
// paged by "OptionsPagePrevButton" and "OptionsPageNextButton" when they do not fit, then the
// buttons "LeaderboardButton", "FeedbackButton" and "ExitButton" (play-only: there is no menu
// to return to from the menu) and "CloseButton" at the panel's corner. The feedback address
// comes from the settings. Initialize is left to the start-up sequence.
#pragma once

class GameSettings;
class OptionController;

namespace scenes {

inline constexpr int kOptionsSortingOrder = 850;
inline constexpr const char* kDefaultFeedbackAddress = "feedback@quillory.example";

OptionController* BuildOptionsWindow(const GameSettings& settings);

}  // namespace scenes
