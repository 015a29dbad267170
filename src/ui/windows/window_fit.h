// WindowFit: a pop-up window with rows that may be switched off (a button the screen beneath
// has no use for, an action that is not on offer). Fit() leaves no empty band: the frame loses
// the height of every row that is off, and everything else closes up around the window's
// centre in the order of the full layout. The frame's art is made for each height it takes,
// once, by the function the window was built with.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "ui/windows/frame_art.h"

class WindowFit : public engine::Component {
public:
    struct Row {
        engine::Ref<engine::GameObject> object;  // a direct child of the window
        float height = 0;                        // what its row takes in the full layout
    };

    WindowFit() : engine::Component(false) {}

    // Scene settings: the rows that may be off, the panel's full size inside its rim, and the
    // art of a frame of a given width-to-height ratio.
    std::vector<Row> rows;
    engine::Vec2 panelSize{0, 0};
    float rim = 0;
    std::function<engine::SpritePtr(float aspect)> frameArt;

    // Lays the window out for the rows that are on now.
    void Fit();
    // The panel's height inside its rim as last fitted.
    float PanelHeight() const { return panelSize.y - hiddenHeight; }

private:
    struct Placed {
        engine::Ref<engine::GameObject> object;
        float y = 0;  // anchored y in the full layout
    };

    void TakeFullLayout();

    std::vector<Placed> placed;
    bool tookLayout = false;
    float hiddenHeight = 0;
    FrameArt frameSprites;
    std::vector<std::pair<float, float>> offRows;  // full y and height, reused
};
