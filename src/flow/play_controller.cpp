// PlayController: level loading behind the cover, the clear sequence, level changes, hints,
// sharing and the play screen's widgets.
#include "flow/play_controller.h"

#include <algorithm>
#include <string>

#include "core/board/board_base.h"
#include "core/board/spawn_group.h"
#include "core/board/tile_base.h"
#include "core/grid/grid_controller.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/scene_manager.h"
#include "engine/tween/tweens.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/level_navigator.h"
#include "flow/tutorial_controller.h"
#include "platform/localization/localization.h"
#include "platform/share/share_sheet.h"
#include "services/ad_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/buttons/clear_button.h"
#include "ui/buttons/hint_button.h"
#include "ui/buttons/option_button.h"
#include "ui/buttons/share_button.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/option_controller.h"
#include "ui/toast.h"
#include "ui/transition_manager.h"
#include "ui/windows/message_controller.h"
#include "util/common.h"

namespace {

// Every listener and callback holds the controller weakly: a scene change may destroy it
// while a fade, a message box or the share sheet is still pending.
template <class F>
std::function<void()> Weakly(PlayController* self, F step) {
    return [ref = engine::Ref<PlayController>(self), step] {
        if (PlayController* play = ref.Get()) {
            step(*play);
        }
    };
}

void Message(MessageType type, const char* title, const char* comment,
             std::function<void()> button1 = nullptr) {
    if (MessageController* messages = MessageController::Instance()) {
        messages->ShowMessage(type, Localization::Get(title), Localization::Get(comment),
                              std::move(button1));
    }
}

}  // namespace

void PlayController::Awake() {
    if (TransitionManager* cover = TransitionManager::Instance()) {
        cover->Show(true, nullptr);
    }
    currentBoard.Reset();

    levelNavigation = GetComponentInChildren<LevelNavigator>(true);
    if (LevelNavigator* nav = levelNavigation.Get()) {
        nav->Initialize();
    }
    optionButton = GetComponentInChildren<OptionButton>(true);
    if (OptionButton* option = optionButton.Get()) {
        option->AddListner(Weakly(this, [](PlayController& p) { p.ShowOption(); }));
        option->Initialize();
    }
    hintButton = GetComponentInChildren<HintButton>(true);
    if (HintButton* hint = hintButton.Get()) {
        hint->AddListner(Weakly(this, [](PlayController& p) { p.ShowHint(); }));
        hint->Initialize();
    }
    shareButton = GetComponentInChildren<ShareButton>(true);
    if (ShareButton* share = shareButton.Get()) {
        share->AddListner(Weakly(this, [](PlayController& p) { p.ShareGame(); }));
        share->Initialize();
    }
    clearButton = GetComponentInChildren<ClearButton>(true);
    if (ClearButton* clear = clearButton.Get()) {
        clear->AddListner(Weakly(this, [](PlayController& p) {
            if (p.IsCleared()) {
                p.DoNextLevel();
            }
        }));
        clear->Initialize();
    } else {
        engine::Debug::LogError("PlayController:: The play screen has no clear button.");
    }

    if (!spawnPointGroup) {
        spawnPointGroup = GetComponentInChildren<SpawnGroup>(true);
    }
    if (SpawnGroup* spawn = spawnPointGroup.Get()) {
        spawn->Initialize();
    }
    if (GridController* grid = GridController::Instance()) {
        grid->gameObject().SetActive(true);
    }
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->Initialize();
    }
    HideElements(true);
}

void PlayController::OnEnable() {
    back.Set(engine::back_priority::kScreen, [this] {
        ShowOption();
        return true;
    });
    AdManager* ads = AdManager::Instance();
    if (ads == nullptr) {
        return;
    }
    joinedAds = ads;
    chargeHintToken =
        ads->OnChargeHintEarned.Add(Weakly(this, [](PlayController& p) { p.ChargeHintDone(); }));
}

void PlayController::OnDisable() {
    back.Reset();
    if (AdManager* ads = joinedAds.Get()) {
        ads->OnChargeHintEarned.Remove(chargeHintToken);
    }
    joinedAds.Reset();
}

void PlayController::Start() {
    // Only the running game has the level manager; a scene without it plays what it holds.
    if (LevelManager* levels = LevelManager::Instance()) {
        LoadLevel(levels->SelectedLevel());
    }
}

int32_t PlayController::SelectedLevel() const {
    const LevelManager* levels = LevelManager::Instance();
    return levels != nullptr ? levels->SelectedLevel() : 0;
}

SpawnPoint* PlayController::GetRandomSpawnPoint() {
    SpawnGroup* spawn = spawnPointGroup.Get();
    return spawn != nullptr ? spawn->GetRandomPoint() : nullptr;
}

LevelNavigator* PlayController::Navigator() const {
    return levelNavigation.Get();
}
OptionButton* PlayController::GetOptionButton() const {
    return optionButton.Get();
}
HintButton* PlayController::GetHintButton() const {
    return hintButton.Get();
}
ShareButton* PlayController::GetShareButton() const {
    return shareButton.Get();
}
ClearButton* PlayController::GetClearButton() const {
    return clearButton.Get();
}

BoardBase* PlayController::CurrentBoard() const {
    if (BoardBase* board = currentBoard.Get()) {
        return board;
    }
    return engine::FindObjectOfType<BoardBase>();
}

// --- Loading -------------------------------------------------------------------------------

void PlayController::LoadLevel(int32_t level) {
    isCleared = true;
    currentHintIndex = 0;
    auto covered = Weakly(this, [level](PlayController& p) { p.OnCovered(level); });
    if (TransitionManager* cover = TransitionManager::Instance()) {
        cover->Show(false, std::move(covered));
    } else {
        covered();  // no cover to wait for
    }
}

void PlayController::OnCovered(int32_t level) {
    LevelManager* levels = LevelManager::Instance();
    const GameManager* game = GameManager::Instance();
    if (levels == nullptr || game == nullptr) {
        AbandonLoad(level, "no level manager");
        return;
    }
    const std::optional<LevelData> data = levels->GetLevelJsonData(game->SelectedGameType(), level);
    if (!data) {
        AbandonLoad(level, "no readable level file");
        return;
    }
    ResetPrevData();
    // The tutorial's pages lie over the lower spawn row; its levels start every group above.
    SpawnGroup* spawn = spawnPointGroup.Get();
    if (spawn != nullptr && TutorialController::Instance() != nullptr &&
        TutorialController::TypeOfLevel(level) != TutorialType::None) {
        spawn->ReserveRow(VerticalDirection::Bottom);
    }
    BoardBase* board = CreateBoard(*data);
    if (board == nullptr) {
        AbandonLoad(level, "no board could be built");
        return;
    }
    currentBoard = board;
    auto shown = Weakly(this, [level](PlayController& p) { p.OnShown(level); });
    TransitionManager* cover = TransitionManager::Instance();
    if (cover != nullptr) {
        cover->Hide(false, std::move(shown));
    }
    OnUpdateLevel.Invoke(level);
    if (cover == nullptr) {
        shown();
    }
}

void PlayController::OnShown(int32_t level) {
    lastShownLevel = level;
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->UpdateTutorials(TutorialController::TypeOfLevel(level));
    }
    isCleared = false;
    ShowElements();
}

void PlayController::AbandonLoad(int32_t level, const char* why) {
    engine::Debug::LogWarning("PlayController:: Level " + std::to_string(level) +
                              " cannot be played (" + why + "); back to the main menu.");
    // A selection left on the broken level would send every later start back here: go back
    // to the level shown before it.
    if (LevelManager* levels = LevelManager::Instance();
        levels != nullptr && lastShownLevel > 0 && levels->SelectedLevel() == level) {
        levels->SetSelectedLevel(lastShownLevel);
    }
    // The message boxes outlive the scene; the menu's fade uncovers this one.
    Message(MessageType::Single, "Title_Info", "Comment_LevelUnplayable");
    // The cover is opaque: the menu builds under it and fades it out itself.
    engine::SceneManager::LoadScene(kMainScene);
}

void PlayController::ProcessLoadLevel(int32_t level) {
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->SetSelectedLevel(level);
    }
    // A level left during its celebration must not show its clear button on the next one,
    // but its between-levels count and ad still happen, now.
    if (IsInvoking(kEndGameAdsTimer)) {
        CancelInvoke(kEndGameAdsTimer);
        ShowEndGameAds();
    }
    HideElements(false);
    if (ClearButton* clear = clearButton.Get()) {
        clear->Hide();
    }
    LoadLevel(level);
}

void PlayController::ResetPrevData() {
    if (BoardBase* board = CurrentBoard()) {
        board->ClearFingers();
        engine::Destroy(&board->gameObject());
    }
    currentBoard.Reset();
    currentHintIndex = 0;
    // A clear zoom still running would skew the next board's framing.
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::tween::Kill(*cam);
    }
    if (SpawnGroup* spawn = spawnPointGroup.Get()) {
        spawn->Reset();
    }
    if (ShareButton* share = shareButton.Get()) {
        share->ToggleEnable(false);
    }
    if (GridController* grid = GridController::Instance()) {
        grid->ResetGrids();
    }
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->Hide(true);
    }
}

BoardBase* PlayController::CreateBoard(const LevelData& data) {
    BoardBase* board = boardTemplate ? boardTemplate() : nullptr;
    if (board == nullptr) {
        return nullptr;
    }
    engine::GameObject& obj = board->gameObject();
    obj.SetName("Board_" + std::to_string(data.c) + "_" + std::to_string(data.l));
    if (!board->CreateTiles(data)) {
        board->ClearFingers();
        engine::Destroy(&obj);
        return nullptr;
    }
    obj.SetParent(gameObject().parent(), /*worldPositionStays=*/false);
    return board;
}

// --- Clear ---------------------------------------------------------------------------------

void PlayController::ClearEvent(const std::vector<engine::Ref<TileBase>>& tiles) {
    LevelManager* levels = LevelManager::Instance();
    const int32_t selected = SelectedLevel();
    engine::Debug::Log(std::to_string(selected) + " level has cleared!");
    isCleared = true;
    if (BoardBase* board = CurrentBoard()) {
        board->HideFingers();
    }
    if (levels != nullptr) {
        levels->SetSavedLevel(selected);
    }
    AudioManager* audio = AudioManager::Instance();
    if (audio != nullptr) {
        audio->TinyMusicVolume();
    }
    HideElements(false);
    // The cells under the solution stay; every other cell sinks.
    usedGrids.clear();
    for (const auto& ref : tiles) {
        const TileBase* t = ref.Get();
        if (t != nullptr && !t->IsBackground()) {
            usedGrids.push_back(t->OverlapGrid.Get());
        }
    }
    if (GridController* grid = GridController::Instance()) {
        grid->ClearEvent(usedGrids);
    }
    auto celebrate = Weakly(this, [](PlayController& p) { p.Celebrate(); });
    if (CameraController* camera = CameraController::Instance()) {
        camera->ClearEvent(std::move(celebrate));
    } else {
        celebrate();
    }
    if (audio != nullptr) {
        audio->PlayAudio(AudioSourceType::Clear, kClearSoundDelay);
    }
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->PlayHaptic(HapticType::CLEAR);
    }
}

void PlayController::Celebrate() {
    RefreshControlLooks();  // the solve unlocked the next level
    if (ShareButton* share = shareButton.Get()) {
        share->ToggleEnable(true);
        share->Show();
    }
    if (OptionButton* option = optionButton.Get()) {
        option->Show();
    }
    if (LevelNavigator* nav = levelNavigation.Get()) {
        nav->Show();
    }
    if (engine::ParticleSystem* particle = clearParticle.Get()) {
        particle->Play();
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlayAudio(AudioSourceType::Fireworks, 0);
        }
        if (HapticManager* haptics = HapticManager::Instance()) {
            haptics->PlayHaptic(HapticType::MATCH);
        }
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->RestoreMusicVolume();
    }
    Invoke(kEndGameAdsTimer, kEndGameAdsDelay, [this] { EndGameAdsEvent(); });
}

void PlayController::EndGameAdsEvent() {
    ShowEndGameAds();
    if (ClearButton* clear = clearButton.Get()) {
        clear->Show();
    }
}

void PlayController::ShowEndGameAds() {
    AdManager* ads = AdManager::Instance();
    GameManager* game = GameManager::Instance();
    if (ads == nullptr || game == nullptr) {
        return;
    }
    int32_t count = game->PlayCount();
    ads->ShowEndGameAds(SelectedLevel(), count);
    game->SetPlayCount(count);
}

// --- Level changes -------------------------------------------------------------------------

int32_t PlayController::NextLevelTarget() const {
    const LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) {
        return 0;
    }
    const int32_t count = levels->LevelCount();
    const int32_t next = levels->SelectedLevel() + 1;
    if (next > count) {
        return 0;
    }
    return next > std::min(count, levels->SavedLevel() + 1) ? 1 : next;
}

int32_t PlayController::PrevLevelTarget() const {
    const LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) {
        return 0;
    }
    const int32_t selected = levels->SelectedLevel();
    return selected >= 2 ? selected - 1 : std::min(levels->LevelCount(), levels->SavedLevel() + 1);
}

void PlayController::DoNextLevel() {
    if (LevelManager::Instance() == nullptr) {
        return;
    }
    const int32_t next = NextLevelTarget();
    if (next == 0) {
        ShowChapterEnd();
        return;
    }
    ProcessLoadLevel(next);
}

void PlayController::DoPrevLevel() {
    if (LevelManager::Instance() == nullptr) {
        return;
    }
    ProcessLoadLevel(PrevLevelTarget());
}

void PlayController::RefreshControlLooks() {
    const int32_t selected = SelectedLevel();
    if (LevelNavigator* nav = levelNavigation.Get()) {
        // The chapter's end is somewhere new: its panel leads on.
        nav->SetLooks(PrevLevelTarget() != selected, NextLevelTarget() != selected);
    }
    if (HintButton* hint = hintButton.Get()) {
        const BoardBase* board = CurrentBoard();
        hint->SetLooksActive(!LevelHasTutorial() && board != nullptr &&
                             board->IsAvailableHint(currentHintIndex + 1));
    }
}

// --- Hints ---------------------------------------------------------------------------------

bool PlayController::LevelHasTutorial() const {
    // The overlay's flag holds for the whole level, also after its pages were read; a screen
    // without the overlay goes by the level's tutorial type.
    if (const TutorialController* tutorial = TutorialController::Instance()) {
        return !tutorial->IsDisabled();
    }
    return TutorialController::TypeOfLevel(SelectedLevel()) != TutorialType::None;
}

void PlayController::ShowHint() {
    if (LevelHasTutorial()) {
        Message(MessageType::Single, "Title_UseItem", "Comment_NotAllowHintInTutorial");
        return;
    }
    const BoardBase* board = CurrentBoard();
    if (board == nullptr || !board->IsAvailableHint(currentHintIndex + 1)) {
        Message(MessageType::Single, "Title_UseItem", "Comment_NotEnoughHint");
        return;
    }
    const LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr || levels->HintCount() <= 0) {
        Message(MessageType::Double, "Title_Hint", "Comment_RechargeHint", [] {
            if (AdManager* ads = AdManager::Instance()) {
                ads->ShowRewardAd(AdManager::kChargeHintName);
            }
        });
        return;
    }
    Message(MessageType::Double, "Title_UseItem", "Comment_UseHint",
            Weakly(this, [](PlayController& p) { p.ProcessHint(); }));
}

void PlayController::ProcessHint() {
    BoardBase* board = CurrentBoard();
    if (board == nullptr) {
        return;
    }
    if (board->ShowHint(currentHintIndex + 1)) {
        ++currentHintIndex;
        if (LevelManager* levels = LevelManager::Instance()) {
            levels->SetHintCount(levels->HintCount() - 1);
        }
        RefreshControlLooks();
    }
}

void PlayController::ChargeHintDone() {
    Message(MessageType::Single, "Title_Info", "Comment_RechargeHintDone",
            Weakly(this, [](PlayController& p) {
                // A refill sets the count; it does not add to it.
                if (LevelManager* levels = LevelManager::Instance()) {
                    levels->SetHintCount(GameManager::DefaultHintCount);
                }
                p.ProcessHint();
            }));
}

// --- Widgets, options, sharing -------------------------------------------------------------

void PlayController::ShowElements() {
    RefreshControlLooks();
    if (LevelNavigator* nav = levelNavigation.Get()) {
        nav->Show();
    }
    if (OptionButton* option = optionButton.Get()) {
        option->Show();
    }
    if (ShareButton* share = shareButton.Get()) {
        share->Show();
    }
    if (!isCleared) {
        if (HintButton* hint = hintButton.Get()) {
            hint->Show();
        }
        if (TutorialController* tutorial = TutorialController::Instance()) {
            tutorial->Show();
        }
    }
}

void PlayController::HideElements(bool init) {
    if (LevelNavigator* nav = levelNavigation.Get()) {
        nav->Hide(init);
    }
    if (OptionButton* option = optionButton.Get()) {
        option->Hide(init);
    }
    if (HintButton* hint = hintButton.Get()) {
        hint->Hide(init, isCleared);
    }
    if (ShareButton* share = shareButton.Get()) {
        share->Hide(init);
    }
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->Hide(init);
    }
}

void PlayController::CreateTutorialFinger() {
    if (BoardBase* board = CurrentBoard()) {
        board->CreateFingers();
    }
}

void PlayController::ShowTutorialHint() {
    if (BoardBase* board = CurrentBoard()) {
        board->ShowAllHint();
    }
}

void PlayController::ShowOption() {
    if (OptionController* options = OptionController::Instance()) {
        options->Show();
    }
}

std::string PlayController::MakeShareText(const std::string& pattern, const std::string& title,
                                          int32_t level, const std::string& link) {
    std::string text = pattern;
    const auto replaceAll = [&text](const std::string& what, const std::string& with) {
        for (size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + with.size())) {
            text.replace(at, what.size(), with);
        }
    };
    replaceAll("[0]", title);
    replaceAll("[1]", std::to_string(level));
    return text + "\n" + link;
}

void PlayController::ShareGame() {
    const GameManager* game = GameManager::Instance();
    const std::string title = game != nullptr ? game->GameTitle() : GameManager::kDefaultGameTitle;
    const std::string link =
        game != nullptr ? game->AppStoreLink() : GameManager::kDefaultAppStoreLink;
    ShareSheet sheet;
    sheet.SetText(MakeShareText(Localization::Get("Comment_Share"), title, SelectedLevel(), link))
        .SetCallback([](ShareResult result, const std::string& target) {
            engine::Debug::Log("Vrel:: " + std::string(ShareResultName(result)) + " - " + target);
            // A copy to the clipboard shows nothing by itself: say it happened.
            if (result == ShareResult::Shared && target == ShareSheet::kClipboardTarget) {
                if (Toast* toast = Toast::Instance()) {
                    toast->Show(Localization::Get("Notice_Copied"));
                }
            }
        });
    sheet.Share();
}
