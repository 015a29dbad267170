// The options window lives in the interface layer and knows no screen: these links let the
// main menu and the play screen answer its signals, and give it the game's title.
//   OnOpenWindow  -> MainController::HideElements(false), then PlayController::HideElements(false)
//                    (the play screen marks the opening as its own)
//   OnCloseWindow -> MainController::ShowElements(), then PlayController::ShowElements()
//   OnShowLeaderboard -> GameServiceManager::ShowLeaderboardUI()
// Each answer looks the controllers up when it runs, so whichever screen is loaded answers.
#pragma once

class OptionController;

void LinkOptions(OptionController& options);
