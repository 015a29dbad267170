// PagedWindow: a pop-up window whose rows are laid out top down from one list and split into
// pages when they do not all fit the height the screen leaves it. The header (title, close
// button) keeps its distance from the panel's top; the footer rows (buttons) sit below the
// page, and a footer row that is off takes no room. With more than one page a page bar below
// the rows shows "2 / 3" between its previous and next buttons, and the arrow keys turn pages
// while the window takes keys. Every page is as tall as the tallest, so the frame keeps its
// size as the pages turn. Rows not on the current page are switched off, so they neither draw
// nor take touches. The frame's art is made once for each height it takes.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "ui/windows/frame_art.h"

class PagedWindow : public engine::Component {
public:
    struct Row {
        engine::Ref<engine::GameObject> object;  // a direct child of the window
        float height = 0;
    };

    // Scene settings. Every object here is a direct child of the window; the header's places
    // are taken from where it was built in a panel `panelSize` tall.
    std::vector<engine::Ref<engine::GameObject>> header;
    float headerHeight = 0;
    std::vector<Row> rows;
    std::vector<Row> footer;
    float bottomMargin = 0;
    engine::Ref<engine::GameObject> pageBar;
    float pageBarHeight = 0;
    engine::Ref<engine::Text> pageLabel;
    engine::Vec2 panelSize{0, 0};
    float rim = 0;
    std::function<engine::SpritePtr(float aspect)> frameArt;
    // What the window leaves clear of its canvas above and below.
    float screenMargin = 0;

    // Lays the window out for a panel (rim included) at most `maxHeight` tall, keeping the page
    // that shows the first row it showed before.
    void Fit(float maxHeight);
    // Fit for the height its canvas has now (the safe part of the screen).
    void FitToScreen();
    void TurnPage(int step);
    int Page() const { return page; }
    int PageCount() const { return static_cast<int>(pageStarts.size()); }
    // The arrow keys turn pages only while the window is the one the player is looking at.
    void SetTakesKeys(bool on) { takesKeys = on; }
    float PanelHeight() const { return panelHeight; }

protected:
    void Update() override;

private:
    void TakeHeader();
    void ShowPage();

    bool tookHeader = false;
    std::vector<std::pair<engine::Ref<engine::GameObject>, float>> headerFromTop;
    std::vector<size_t> pageStarts;  // index of each page's first row
    float pageHeight = 0;
    float panelHeight = 0;
    int page = 0;
    bool takesKeys = false;
    FrameArt frameSprites;
};
