// PlayController: the play scene's controller. It finds the play screen's widgets among its
// children, loads the selected level behind the transition cover, builds its board, reacts
// when the board reports the level solved, moves between the unlocked levels, runs the hint
// flow and shares the game. It owns the touch gate: its cleared flag is true from the start of
// a load until the level is playable, and from the moment it is solved. A level that cannot be
// loaded never leaves the screen covered: the controller goes back to the main menu.
// The work is split by seam: play_controller_load.cpp, _clear.cpp, _level.cpp (next, previous),
// _end.cpp (the chapter's end), _hints.cpp, _widgets.cpp and _made.cpp (the daily and endless
// boards the generator makes, played like levels apart from progress).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/board/spawn_group.h"
#include "core/level/game_type.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "ui/windows/message_type.h"

namespace engine {
class ParticleSystem;
}
class AdManager;
class BoardBase;
class ClearButton;
class HintButton;
class LevelNavigator;
class OptionButton;
class RestartButton;
class ShareButton;
class UndoButton;
class TileBase;
class VirtualGrid;
struct BoardRequest;
struct LevelData;

class PlayController : public engine::Component, public engine::SingleInstance<PlayController> {
public:
    // Copies the board template: a fresh board at the origin, or none when the copy failed.
    using BoardTemplate = std::function<BoardBase*()>;

    static constexpr const char* kEndGameAdsTimer = "EndGameAdsEvent";
    static constexpr float kClearSoundDelay = 0.2f;
    static constexpr float kEndGameAdsDelay = 2.0f;

    // Updates for the desktop's undo keys.
    PlayController() : engine::Component(true) {}

    // Scene settings.
    BoardTemplate boardTemplate;
    engine::Ref<engine::ParticleSystem> clearParticle;  // may be absent
    // The spawn points where the board's groups start; found among the children on creation
    // when not set.
    engine::Ref<SpawnGroup> spawnPointGroup;

    // Raised with the level number when a level's board has been built.
    engine::Event<int32_t> OnUpdateLevel;

    // True while a level loads and from the moment it is solved until the next one plays.
    bool IsCleared() const { return isCleared; }
    void SetIsCleared(bool value) { isCleared = value; }
    // The touch gate: true when nothing on screen should keep the board from taking a touch.
    // Refused while cleared, then while the options window, a message box, the chapter's end
    // panel or the level select is open; each window is skipped while it does not exist.
    bool IsAllowTouch() const;

    // A random free spawn point, or none without a spawn group.
    SpawnPoint* GetRandomSpawnPoint();
    // The level is solved: called by the board with all its tiles.
    void ClearEvent(const std::vector<engine::Ref<TileBase>>& tiles);

    // Next and previous over the unlocked levels 1 ... min(count, saved + 1), wrapping; next
    // after the chapter's last level opens the chapter's end panel instead.
    void DoNextLevel();
    void DoPrevLevel();

    // The hint button: refuses on tutorial levels and when no group is left, offers the
    // recharge with no hints left, and otherwise asks before using one.
    void ShowHint();
    // Uses one hint on the next group; nothing without a board or when it cannot be shown.
    void ProcessHint();
    // The "Charge_Hint" reward arrived: after the notice the count is refilled and one used.
    void ChargeHintDone();

    void ShowElements();
    void HideElements(bool init);

    // Takes back the newest move (play_controller_moves.cpp); nothing while the touch gate is
    // closed or nothing is left to take back.
    void Undo();
    // The restart button: asks first once more than one move was made, then Restart.
    void AskRestart();
    // Every group back at its spawn point; the hints shown stay, as they were paid for.
    void Restart();
    // The moves of the board on screen that undo can still take back.
    int32_t UndoDepth() const;
    // The level on screen has a stored board to go on from.
    bool HasStoredBoard() const;

    // The board of the level on screen: the one this controller built, else one the scene
    // placed itself; none while a level loads.
    BoardBase* CurrentBoard() const;
    int32_t CurrentHintIndex() const { return currentHintIndex; }

    // The widgets found on creation; none when absent.
    LevelNavigator* Navigator() const;
    OptionButton* GetOptionButton() const;
    HintButton* GetHintButton() const;
    ShareButton* GetShareButton() const;
    ClearButton* GetClearButton() const;
    UndoButton* GetUndoButton() const;
    RestartButton* GetRestartButton() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Joins the ad policy's hint reward while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadLevel(int32_t level);
    void OnCovered(int32_t level);
    void OnShown(int32_t level);
    // The level could not be built: the player is told, the selection goes back to a level
    // that can be played, and the main menu is built under the cover.
    void AbandonLoad(int32_t level, const char* why);
    void ProcessLoadLevel(int32_t level);
    void ResetPrevData();
    BoardBase* CreateBoard(const LevelData& data);
    void Celebrate();
    void EndGameAdsEvent();
    // The between-levels ad rule for the level just solved.
    void ShowEndGameAds();
    void ShowOption();
    void ShareGame();
    // Draws the arrows that lead back to the level on screen, and the hint button where a
    // tap cannot give a hint, faded; their taps answer as ever.
    void RefreshControlLooks();
    // After the chapter's last level: a panel of what comes next (play_controller_end.cpp).
    void ShowChapterEnd();
    // Goes on with chapter `type` at its own selected level.
    void PlayChapter(GameType type);
    bool LevelHasTutorial() const;
    // A daily or endless board is on screen, or loading (play_controller_made.cpp).
    bool PlaysMadeBoard() const;
    // Under the cover: builds the made board at once when ready, else when the generator has it.
    void CoverMadeBoard();
    void BuildMadeBoard(const BoardRequest& request);
    void OnMadeBoardReady(const std::string& name);
    void OnMadeBoardFailed(const std::string& name);
    // Next or previous on a made board: the next or previous day, or the run's next board.
    void StepMadeBoard(int32_t delta);
    // The level the between-levels ad rule counts: a made board counts past the free levels.
    int32_t AdLevel() const;
    // The endless run has no arrows; a day's board moves between days.
    bool ShowsArrows() const;
    int32_t SelectedLevel() const;
    // Initialises the tutorial overlay and answers its asks for the board's hints and fingers.
    void JoinTutorial();
    // Moves (play_controller_moves.cpp): the undo and restart buttons, the board's changes
    // stored as they happen, a stored board put back when its level opens, and the solve's
    // record.
    void JoinMoveButtons();
    void JoinBoard(BoardBase& board, const LevelData& data, int32_t level);
    void StoreBoard();
    void RefreshMoveLooks();
    int32_t SelectedChapter() const;
    // The preferences key the board on screen is stored under: its chapter's, the daily
    // boards' or the endless run's; empty when there is none.
    std::string StoreKey() const;
    // A solve of the level on screen in `moves` moves, with or without a hint: its stored
    // board is forgotten and the level's records keep the best.
    void RecordSolve(bool usedHint, int32_t moves);
    // A message box with localised texts; nothing without the message boxes.
    static void Message(MessageType type, const char* title, const char* comment,
                        std::function<void()> button1 = nullptr);

    // Back on the play screen opens the options window.
    engine::BackRegistration back;
    engine::Ref<BoardBase> currentBoard;
    engine::Ref<LevelNavigator> levelNavigation;
    engine::Ref<OptionButton> optionButton;
    engine::Ref<HintButton> hintButton;
    engine::Ref<ShareButton> shareButton;
    engine::Ref<ClearButton> clearButton;
    engine::Ref<UndoButton> undoButton;
    engine::Ref<RestartButton> restartButton;

    engine::Ref<AdManager> joinedAds;
    engine::EventToken chargeHintToken = 0;

    bool isCleared = false;
    int32_t currentHintIndex = 0;
    // The last level that was shown; 0 before the first.
    int32_t lastShownLevel = 0;
    // The level on screen and the digest of its record, which its stored board must match.
    int32_t boardLevel = 0;
    uint64_t boardDigest = 0;
    std::vector<VirtualGrid*> usedGrids;  // scratch for the clear, reused
    // The made board the cover waits for; empty when none.
    std::string awaitedBoard;
    engine::EventToken boardReadyToken = 0;
    engine::EventToken boardFailedToken = 0;
};
