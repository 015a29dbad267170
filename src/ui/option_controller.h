// OptionController: the options window, opened from the option button of the main menu and of
// the play screen. Opening hides the screen's own controls behind the dimming overlay; a plain
// close brings them back, while a close that hands over to another step (the exit
// confirmation) leaves them hidden. IsOpened stays true until the close animation has ended,
// so the board takes no touch meanwhile. A toggle stores the option first and then moves its
// switch to the stored value. Kept alive across scene loads; every part but the close button
// may be absent and is then skipped. The screens under the window hear it through
// OnOpenWindow and OnCloseWindow; the game's title for the feedback mail comes from a source
// handed over by whoever builds the window.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/back_action.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "ui/buttons/common_button.h"
#include "ui/buttons/switch_button.h"
#include "ui/option_values.h"
#include "ui/windows/window_base.h"

class OptionManager;
class PagedWindow;

// What the screen under the window answers when the window opens over it.
struct OptionOpening {
    // The play screen is under the window: its play-only parts are shown.
    bool fromPlayScreen = false;
};

class OptionController : public engine::Component,
                         public engine::SingleInstance<OptionController, true> {
public:
    using Callback = std::function<void()>;

    OptionController() : engine::Component(false) {}

    // Scene settings.
    engine::Ref<SwitchButton> musicButton;
    engine::Ref<SwitchButton> audioButton;
    engine::Ref<SwitchButton> hapticButton;
    engine::Ref<SwitchButton> darkButton;
    engine::Ref<CommonButton> leaderboardButton;
    engine::Ref<CommonButton> feedbackButton;
    engine::Ref<CommonButton> exitButton;
    engine::Ref<CommonButton> closeButton;
    // The language row: the chosen language's own name between a previous and a next button.
    engine::Ref<engine::Text> languageName;
    engine::Ref<CommonButton> languagePrevButton;
    engine::Ref<CommonButton> languageNextButton;
    // The page bar's buttons, shown when the rows take more than one page.
    engine::Ref<CommonButton> pagePrevButton;
    engine::Ref<CommonButton> pageNextButton;
    // Switches beyond the four above, each set from and toggling its option of the table.
    struct OptionSwitch {
        const option_values::OptionValue* option = nullptr;
        engine::Ref<SwitchButton> button;
    };
    std::vector<OptionSwitch> optionSwitches;
    // Levels (the volumes): a step down, a step up and the level shown in per cent.
    struct OptionLevel {
        const option_values::LevelValue* level = nullptr;
        engine::Ref<CommonButton> down;
        engine::Ref<CommonButton> up;
        engine::Ref<engine::Text> value;
    };
    std::vector<OptionLevel> optionLevels;
    // How far one press of a level's stepper moves it.
    static constexpr float kLevelStep = 0.1f;
    // Shown only when the window is opened from the play screen.
    std::vector<engine::Ref<engine::GameObject>> playOnlyElements;
    // The mail address of the feedback link (a setting of the build).
    std::string feedbackAddress;
    // The game's title for the feedback mail's subject (none: an empty title).
    std::function<std::string()> gameTitle;

    // Raised as the window starts to open: the screen under it hides its controls and says
    // whether it is the play screen.
    engine::Event<OptionOpening&> OnOpenWindow;
    // Raised when a plain close has ended: the screen under it brings its controls back.
    engine::Event<> OnCloseWindow;
    // Raised by the leaderboard button: the game service opens its leaderboard screen. The
    // window stays open.
    engine::Event<> OnShowLeaderboard;
    // Raised when the player left for the main menu through the window (its exit action).
    engine::Event<> OnLeftToMenu;

    // Collapses the window, sets every switch from the stored option and wires the buttons.
    // Called once, at start-up.
    void Initialize();
    // Opens the window over the screen it was called from.
    void Show();
    // Closes the window; `doneCallback` (may be empty) runs when the close animation ends and
    // then replaces bringing the screen's controls back.
    void Close(bool init, Callback doneCallback);

    // A screen over the open window (the leaderboard sheet): the window and its dimming step
    // out of sight while it shows and come back when it closes. The window stays open
    // meanwhile, so the screen beneath keeps its controls hidden.
    void HideUnderSheet();
    void ShowFromUnderSheet();
    bool IsUnderSheet() const { return underSheet; }

    bool IsOpened() const { return isOpened; }
    void SetIsOpened(bool value) { isOpened = value; }
    WindowBase* Window() const { return window.Get(); }
    // The window's pages of rows; none when it was built without.
    PagedWindow* Pages() const;

    // "mailto:" + address + "?subject=" + the escaped subject + "&body=" + the escaped body,
    // or "" when the address is not a plain mail address (it is written into the link as it
    // stands, so nothing that could start another part of the link is let through).
    static std::string MakeFeedbackLink(std::string_view address, std::string_view title,
                                        std::string_view version, std::string_view deviceModel,
                                        std::string_view operatingSystem);
    static bool IsPlainMailAddress(std::string_view address);

private:
    using Getter = bool (OptionManager::*)() const;
    using Setter = void (OptionManager::*)(bool);

    void ToggleMusic();
    void ToggleAudio();
    void ToggleHaptic();
    void ToggleDark();
    void Toggle(Getter get, Setter set, SwitchButton* button);
    void InitSwitch(SwitchButton* button, Getter get, void (OptionController::*toggle)());
    void ToggleOption(const option_values::OptionValue& option, SwitchButton* button);
    void StepLevel(const option_values::LevelValue& level, float step);
    void ShowLevel(const OptionLevel& level) const;
    // An option set from elsewhere (a script): its control follows the stored value.
    void FollowOption(std::string_view name);
    void ShowLeaderboard();
    void Feedback();
    void ExitGame();
    void StepLanguage(int step);
    void ShowLanguageName();
    void SetTakesKeys(bool on);
    void OnClosed(const Callback& doneCallback);

    engine::Ref<WindowBase> window;
    bool isOpened = false;
    bool underSheet = false;
    // Back closes the open window, as its close button does.
    engine::BackRegistration back;
    engine::EventToken languageListener = 0;

protected:
    void OnDestroy() override;
};
