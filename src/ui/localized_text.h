// LocalizedText: a label built once (a window's title, an option's name, a chapter's caption)
// that shows the text of `key`, its "[0]", "[1]" ... filled from `places`, and looks it up again
// whenever the language changes, so a window kept across scenes never speaks the old language.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

class LocalizedText : public engine::Component {
public:
    LocalizedText() : engine::Component(false) {}

    // Scene settings.
    std::string key;
    std::vector<std::string> places;

    // Looks the text up now and writes it to the object's Text.
    void Refresh();

protected:
    void Awake() override;
    // Leaves the run-wide list at once: labels of reloaded screens would pile up there.
    void OnDestroy() override;

private:
    engine::EventToken listening = 0;
};
