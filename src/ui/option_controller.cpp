// OptionController: the window's opening and closing, the toggles and the three actions.
// The leaderboard view and the options banner join once their services exist.
#include "ui/option_controller.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/level/scene_names.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/event.h"
#include "engine/scene_manager.h"
#include "engine/system_info.h"
#include "platform/localization/languages.h"
#include "platform/localization/localization.h"
#include "ui/audio/audio_manager.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/language_option.h"
#include "ui/option_manager.h"
#include "ui/overlay_controller.h"
#include "ui/transition_manager.h"
#include "ui/windows/message_controller.h"
#include "ui/windows/paged_window.h"
#include "util/common.h"

// Runs the options window. Initialize finds the window, shows the stored values on its controls
// and connects their buttons. A press goes to a toggle or step method, which writes through
// OptionManager; the change event then comes back to FollowOption, which corrects the control
// showing that option. Show and Close move the window and the overlay together, with isOpened and
// underSheet recording whether it is open and whether a sheet covers it. Initialize must come
// before Show, since until then no window is held and no button is connected.
void OptionController::Initialize() {
    window = GetComponentInChildren<WindowBase>(true);
    if (WindowBase* w = window.Get()) {
        w->Initialize();
    }
    InitSwitch(musicButton.Get(), &OptionManager::EnableMusic, &OptionController::ToggleMusic);
    InitSwitch(audioButton.Get(), &OptionManager::EnableAudio, &OptionController::ToggleAudio);
    InitSwitch(hapticButton.Get(), &OptionManager::EnableHaptic, &OptionController::ToggleHaptic);
    InitSwitch(darkButton.Get(), &OptionManager::EnableDark, &OptionController::ToggleDark);
    OptionManager* options = OptionManager::Instance();
    for (const OptionSwitch& entry : optionSwitches) {
        SwitchButton* button = entry.button.Get();
        if (!button || !entry.option) {
            continue;
        }
        // Without an OptionManager the switch starts from the default in the option table, while
        // the four fixed switches start as off.
        button->Initialize(options ? options->Get(*entry.option) : entry.option->defaultOn);
        // The handler keeps its own copies of the option pointer and the button reference, not a
        // reference to the loop's entry. The button is looked up again at the press, so it may be
        // null by then; ToggleOption accepts that.
        button->AddListner(
            engine::Bound(this, [option = entry.option, ref = entry.button](OptionController& c) {
                c.ToggleOption(*option, ref.Get());
            }));
    }
    for (const OptionLevel& entry : optionLevels) {
        if (!entry.level) {
            continue;
        }
        ShowLevel(entry);
        // The entry is captured by reference only because this lambda is called within the same
        // pass of the loop. The listener it adds outlives the pass and therefore copies the level
        // pointer and the step.
        const auto wireStep = [this, &entry](CommonButton* button, float step) {
            if (button) {
                button->AddListner(
                    engine::Bound(this, [level = entry.level, step](OptionController& c) {
                        c.StepLevel(*level, step);
                    }));
            }
        };
        wireStep(entry.down.Get(), -kLevelStep);
        wireStep(entry.up.Get(), kLevelStep);
    }
    // This is the one place that subscribes to option changes, so OptionManager must already exist
    // when Initialize runs. Otherwise the controls do not follow values set from elsewhere.
    if (options) {
        options->OnOptionChanged.Add(
            this, [](OptionController& c, std::string_view name) { c.FollowOption(name); });
    }

    // The handler returns false while the window is closed and true once it has acted on the
    // press. It clicks the real close button when there is one, so back runs whatever a tap on
    // that button runs.
    back.Set(engine::back_priority::kWindow, [this] {
        if (!isOpened) {
            return false;
        }
        if (CommonButton* close = closeButton.Get()) {
            close->OnPointerClick();
        } else {
            Close(false, nullptr);
        }
        return true;
    });

    const auto wire = [this](CommonButton* button, void (OptionController::*action)()) {
        if (button) {
            button->AddListner(
                engine::Bound(this, [action](OptionController& c) { (c.*action)(); }));
        }
    };
    wire(leaderboardButton.Get(), &OptionController::ShowLeaderboard);
    wire(feedbackButton.Get(), &OptionController::Feedback);
    wire(exitButton.Get(), &OptionController::ExitGame);
    if (CommonButton* prev = languagePrevButton.Get()) {
        prev->AddListner(engine::Bound(this, [](OptionController& c) { c.StepLanguage(-1); }));
    }
    if (CommonButton* next = languageNextButton.Get()) {
        next->AddListner(engine::Bound(this, [](OptionController& c) { c.StepLanguage(1); }));
    }
    // The pages are looked up at each press, so a window without a PagedWindow ignores these
    // buttons.
    const auto turn = [this](CommonButton* button, int step) {
        if (button) {
            button->AddListner(engine::Bound(this, [step](OptionController& c) {
                if (PagedWindow* pages = c.Pages()) {
                    pages->TurnPage(step);
                }
            }));
        }
    };
    turn(pagePrevButton.Get(), -1);
    turn(pageNextButton.Get(), 1);
    ShowLanguageName();
    // The token is kept because OnDestroy needs it to remove this listener from the language
    // event, which does not belong to this component.
    languageListener = Localization::LanguageChanged().Add(
        this, [](OptionController& c) { c.ShowLanguageName(); });
    if (CommonButton* close = closeButton.Get()) {
        close->AddListner(
            engine::Bound(this, [](OptionController& c) { c.Close(false, nullptr); }));
    }
}

// Getter and toggle must name the same option: the getter sets the starting position and the
// toggle runs on each press. A missing OptionManager shows the switch as off.
void OptionController::InitSwitch(SwitchButton* button, Getter get,
                                  void (OptionController::*toggle)()) {
    if (!button) {
        return;
    }
    const OptionManager* options = OptionManager::Instance();
    button->Initialize(options ? (options->*get)() : false);
    button->AddListner(engine::Bound(this, [toggle](OptionController& c) { (c.*toggle)(); }));
}

void OptionController::Show() {
    // Set before the event, so a listener that asks IsOpened already gets true.
    isOpened = true;
    OptionOpening opening;
    // The event passes the struct by reference and the listeners fill it in. If none sets
    // fromPlayScreen it stays false, and the loop below hides the play-only elements.
    OnOpenWindow.Invoke(opening);
    for (const auto& ref : playOnlyElements) {
        if (engine::GameObject* element = ref.Get()) {
            element->SetActive(opening.fromPlayScreen);
        }
    }
    if (WindowBase* w = window.Get()) {
        // Without its play-only rows the window closes up rather than keep an empty band, and
        // it pages its rows when the screen is too short for all of them.
        if (PagedWindow* pages = Pages()) {
            // The fit has to follow the loop above, which decides the rows that take up space, and
            // precede Open, so that the window opens at its final size.
            pages->FitToScreen();
        }
        w->Open(nullptr);
    }
    SetTakesKeys(true);
    if (OverlayController* overlay = OverlayController::Instance()) {
        overlay->ShowOverlay();
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayAudio(AudioSourceType::Notification, 0);
    }
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->PlayHaptic(HapticType::UIPOPUP);
    }
}

// Keys are released at once, but isOpened is left alone here; OnClosed clears it when the window
// reports that it has closed. A non-empty doneCallback also keeps OnCloseWindow from being raised.
void OptionController::Close(bool init, Callback doneCallback) {
    // Cleared first, so that a sheet closing later finds nothing to restore in ShowFromUnderSheet
    // and does not bring back a window that was closed meanwhile.
    underSheet = false;
    SetTakesKeys(false);
    if (WindowBase* w = window.Get()) {
        w->Close(init, engine::Bound(this, [done = std::move(doneCallback)](OptionController& c) {
                     c.OnClosed(done);
                 }));
    }
    // The overlay always fades: the window's `init` only concerns the window itself.
    if (OverlayController* overlay = OverlayController::Instance()) {
        overlay->HideOverlay(false);
    }
}

// Does nothing when the window is closed or already hidden, so repeated calls are harmless. It
// uses the window's own Close with no callback, which bypasses OnClosed: isOpened stays true and
// OnCloseWindow is not raised.
void OptionController::HideUnderSheet() {
    if (!isOpened || underSheet) {
        return;
    }
    underSheet = true;
    SetTakesKeys(false);
    if (WindowBase* w = window.Get()) {
        w->Close(false, nullptr);
    }
    if (OverlayController* overlay = OverlayController::Instance()) {
        overlay->HideOverlay(false);
    }
}

// Undoes HideUnderSheet without going through Show, so OnOpenWindow, the sound and the haptic do
// not run a second time.
void OptionController::ShowFromUnderSheet() {
    if (!underSheet) {
        return;
    }
    underSheet = false;
    // The flag is dropped even when the window is no longer open, for example after
    // SetIsOpened(false), and then nothing is shown.
    if (!isOpened) {
        return;
    }
    SetTakesKeys(true);
    if (WindowBase* w = window.Get()) {
        w->Open(nullptr);
    }
    if (OverlayController* overlay = OverlayController::Instance()) {
        overlay->ShowOverlay();
    }
}

// The callback runs while isOpened is still true, and the flag is cleared right after it. A
// callback must therefore not call Show directly, because its true would be overwritten here;
// ExitGame calls Show from a later button press instead.
void OptionController::OnClosed(const Callback& doneCallback) {
    if (doneCallback) {
        doneCallback();
    }
    isOpened = false;
    if (doneCallback) {
        return;
    }
    OnCloseWindow.Invoke();
}

void OptionController::ToggleMusic() {
    Toggle(&OptionManager::EnableMusic, &OptionManager::SetEnableMusic, musicButton.Get());
}

void OptionController::ToggleAudio() {
    Toggle(&OptionManager::EnableAudio, &OptionManager::SetEnableAudio, audioButton.Get());
}

void OptionController::ToggleHaptic() {
    Toggle(&OptionManager::EnableHaptic, &OptionManager::SetEnableHaptic, hapticButton.Get());
}

void OptionController::ToggleDark() {
    Toggle(&OptionManager::EnableDark, &OptionManager::SetEnableDark, darkButton.Get());
}

// Works for the four fixed switches through member pointers, so getter and setter must belong to
// the same option. Without an OptionManager neither the store nor the switch changes.
void OptionController::Toggle(Getter get, Setter set, SwitchButton* button) {
    OptionManager* options = OptionManager::Instance();
    if (!options) {
        return;
    }
    (options->*set)(!(options->*get)());
    // The switch follows what was stored, not what was asked for.
    if (button) {
        button->UpdateSwitch((options->*get)());
    }
}

// Does for a table option what Toggle does for the fixed four, and likewise reads the value back
// after storing it. The button may be null; the option is still flipped.
void OptionController::ToggleOption(const option_values::OptionValue& option,
                                    SwitchButton* button) {
    OptionManager* options = OptionManager::Instance();
    if (!options) {
        return;
    }
    options->Set(option, !options->Get(option));
    if (button) {
        button->UpdateSwitch(options->Get(option));
    }
}

void OptionController::StepLevel(const option_values::LevelValue& level, float step) {
    OptionManager* options = OptionManager::Instance();
    if (!options) {
        return;
    }
    // On the grid of steps, so ten presses always reach the end however it started.
    const float steps = std::round((options->Get(level) + step) / kLevelStep);
    options->Set(level, steps * kLevelStep);
}

void OptionController::ShowLevel(const OptionLevel& entry) const {
    engine::Text* value = entry.value.Get();
    if (!value || !entry.level) {
        return;
    }
    // Rounds to the nearest per cent, so 0.476 shows as 48%. It reads the option table directly,
    // so the text can be filled in without an OptionManager.
    const int percent = static_cast<int>(std::lround(option_values::Get(*entry.level) * 100));
    value->text = std::to_string(percent) + "%";
}

// Receives the state name that OptionManager::Set sends and reads the stored value itself, as the
// event carries no value.
void OptionController::FollowOption(std::string_view name) {
    const OptionManager* options = OptionManager::Instance();
    if (!options) {
        return;
    }
    // Built on each call so that the button references are resolved afresh. A fixed switch added
    // to Initialize needs a row here too, or it will not follow changes made elsewhere.
    const std::pair<const option_values::OptionValue*, SwitchButton*> named[] = {
        {&option_values::kMusic, musicButton.Get()},
        {&option_values::kAudio, audioButton.Get()},
        {&option_values::kHaptic, hapticButton.Get()},
        {&option_values::kDark, darkButton.Get()},
    };
    for (const auto& [option, button] : named) {
        // Comparing with IsStatus leaves a switch alone when it already shows the stored value.
        if (button && name == option->stateName && button->IsStatus() != options->Get(*option)) {
            button->UpdateSwitch(options->Get(*option));
        }
    }
    // The search does not stop at the first match, so two switches bound to one option both follow
    // it.
    for (const OptionSwitch& entry : optionSwitches) {
        SwitchButton* button = entry.button.Get();
        if (button && entry.option && name == entry.option->stateName &&
            button->IsStatus() != options->Get(*entry.option)) {
            button->UpdateSwitch(options->Get(*entry.option));
        }
    }
    for (const OptionLevel& entry : optionLevels) {
        if (entry.level && name == entry.level->stateName) {
            ShowLevel(entry);
        }
    }
}

void OptionController::ShowLeaderboard() {
    OnShowLeaderboard.Invoke();
}

void OptionController::Feedback() {
    // Calling an empty std::function throws, so an unset title source is replaced by an empty
    // title.
    const std::string title = gameTitle ? gameTitle() : std::string();
    const std::string link =
        MakeFeedbackLink(feedbackAddress, title, engine::SystemInfo::Version(),
                         engine::SystemInfo::DeviceModel(), engine::SystemInfo::OperatingSystem());
    // MakeFeedbackLink returns an empty string only when it refuses the address, which includes an
    // address left unset.
    if (link.empty()) {
        engine::Debug::LogWarning("OptionController:: No usable feedback address.");
        return;
    }
    Tamsel::Common::OpenUrl(link);
}

// Passing a callback to Close keeps OnCloseWindow silent, so the controls beneath stay hidden
// while the question is shown. The first button's action leaves for the main menu; the second
// reopens the window through Show. The lambdas capture nothing and look up each instance when they
// run, since that may be long after this call returns.
void OptionController::ExitGame() {
    Close(false, [] {
        MessageController* messages = MessageController::Instance();
        if (!messages) {
            return;
        }
        messages->ShowMessage(
            MessageType::Double, Localization::Get("Title_Exit"),
            Localization::Get("Comment_ExitMainMenu"),
            [] {
                if (TransitionManager* cover = TransitionManager::Instance()) {
                    cover->Show(false, [] {
                        // The scene is loaded from the transition's callback, and OnLeftToMenu is
                        // raised after the load call.
                        engine::SceneManager::LoadScene(scene_names::kMain);
                        if (OptionController* options = OptionController::Instance()) {
                            options->OnLeftToMenu.Invoke();
                        }
                    });
                }
            },
            [] {
                if (OptionController* options = OptionController::Instance()) {
                    options->Show();
                }
            });
    });
}

void OptionController::StepLanguage(int step) {
    // The leading :: is needed: without it the name would find this member function instead of the
    // free one that returns the neighbouring language.
    language_option::Choose(::StepLanguage(Localization::Language(), step).code);
}

void OptionController::ShowLanguageName() {
    if (engine::Text* name = languageName.Get()) {
        // When the current language is not in the table, the name of the table's first language is
        // shown.
        const LanguageInfo* language = FindLanguage(Localization::Language());
        name->text = std::string(language ? language->name : kLanguages.front().name);
    }
}

// Show and ShowFromUnderSheet turn the keys on; Close and HideUnderSheet turn them off, so a
// window out of sight does not turn pages.
void OptionController::SetTakesKeys(bool on) {
    if (PagedWindow* pages = Pages()) {
        pages->SetTakesKeys(on);
    }
}

PagedWindow* OptionController::Pages() const {
    WindowBase* w = window.Get();
    return w ? w->GetComponent<PagedWindow>() : nullptr;
}

void OptionController::OnDestroy() {
    Localization::LanguageChanged().Remove(languageListener);
}

bool OptionController::IsPlainMailAddress(std::string_view address) {
    const size_t at = address.find('@');
    // Requires exactly one @ with something on both sides: "@b" fails at position 0, "a@" fails
    // because the @ is last, and "a@b@c" fails on the second search.
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    for (const char ch : address) {
        // Explicit ASCII ranges keep the test independent of the locale. Characters such as ?, &
        // and % are refused, so "a@b?cc=c" does not pass.
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                           (ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '_' ||
                           ch == '+' || ch == '@';
        if (!plain) {
            return false;
        }
    }
    return true;
}

std::string OptionController::MakeFeedbackLink(std::string_view address, std::string_view title,
                                               std::string_view version,
                                               std::string_view deviceModel,
                                               std::string_view operatingSystem) {
    if (!IsPlainMailAddress(address)) {
        return {};
    }
    // Built by appending: g++ 12 at -O3 misreads `"literal" + std::string` as an overlapping copy.
    std::string subject = "[";
    // Title "Tiles" and version "1.2" give "[Tiles(1.2)] Feedback".
    subject.append(title).append("(").append(version).append(")] Feedback");
    std::string body = "\n\n\n\n";
    body.append(deviceModel).append("(").append(operatingSystem).append(")");
    std::string link = "mailto:";
    // Only the subject and body are escaped. The address goes in unchanged, which is why the check
    // at the top must come first.
    link.append(address)
        .append("?subject=")
        .append(Tamsel::Common::EscapeURL(subject))
        .append("&body=")
        .append(Tamsel::Common::EscapeURL(body));
    return link;
}
