// The tutorial overlay of the play scene: "TutorialController" with its dimming band
// "TutorialBackground", the pages and the paging buttons "TutorialPrevButton" and
// "TutorialNextButton" at the band's ends. The band lies across the lower part of the screen,
// above the bottom buttons, and lets touches through to the board; only the buttons catch
// them. Every page's text is a localisation key, looked up when the scene is built. Call
// inside a build batch; the play controller calls the controller's Initialize.
#pragma once

#include <span>
#include <string_view>

#include "engine/game_object.h"
#include "flow/tutorial_element.h"

class TutorialController;

namespace scenes {

struct TutorialPageContent {
    TutorialType type;
    std::string_view textKey;
    bool needFinger;
    bool needHint;
};

// Every page of the play scene, in order: each tutorial a level can start has at least one.
std::span<const TutorialPageContent> TutorialPageContents();

// Under `canvas` (a full-screen UI object).
TutorialController* BuildTutorialPages(engine::GameObject& canvas);

}  // namespace scenes
