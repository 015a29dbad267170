// LevelSelect: a chapter's levels as a scrolling grid over the screen it was opened from (the
// main menu or the play screen). It scrolls by drag with momentum, by the wheel and by keys,
// and only the rows that show are active. Tapping an open level plays it behind the cover;
// tapping a locked one says how to open it. Back closes it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/level/level_grid.h"
#include "core/level/level_record.h"
#include "engine/back_action.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/rect_transform.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "flow/level_cell.h"

class LevelSelect : public engine::Component, public engine::SingleInstance<LevelSelect> {
public:
    // Drag this far (screen pixels) and a press scrolls instead of tapping.
    static constexpr float kDragSlop = 12;
    // Momentum keeps this share of its speed after a second.
    static constexpr float kMomentumKeptPerSecond = 0.03f;
    static constexpr float kMomentumStop = 30;  // canvas units a second

    LevelSelect() = default;

    // Scene settings: the screen (inactive while closed), the rectangle the grid shows in,
    // the grid's content (moved to scroll), the chapter's name and progress labels, and the
    // cell template: it builds one cell under the content.
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::GameObject> viewport;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> progress;
    std::function<LevelCell*(engine::GameObject& content)> makeCell;
    LevelGrid grid;

    void Open(int32_t chapter);
    // Opens the chapter of the selected game type.
    void OpenSelectedChapter();
    void Close();
    bool IsOpen() const { return open; }
    int32_t Chapter() const { return chapter; }
    float Scroll() const { return scroll; }
    // The level the chapter loads next, which stands out.
    int32_t Next() const { return next; }
    float MaxScroll() const;
    // Sets the scroll, held in range, and shows the rows it brings into view.
    void ScrollTo(float value);
    // A tap on the cell of `level`.
    void Choose(int32_t level);
    // The cells that show, in level order.
    template <class Visit>
    void ForEachShown(Visit visit) const {
        for (const auto& ref : cells) {
            if (const LevelCell* cell = ref.Get(); cell && cell->gameObject().activeSelf()) {
                visit(*cell);
            }
        }
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void BuildCells(int32_t count);
    void Recolour();
    void UpdateRows();
    void HandleKeys();
    void HandlePointer(float dt);
    float ViewportHeight() const;
    // Canvas units per screen pixel.
    float UnitsPerPixel() const;

    std::vector<engine::Ref<LevelCell>> cells;
    std::vector<LevelMark> marks;
    engine::BackRegistration back;
    int32_t chapter = 0;
    int32_t next = 0;
    bool open = false;
    bool choosing = false;
    float scroll = 0;
    float shownScroll = -1;
    float shownViewport = -1;
    // The press in progress: where it began, the scroll then, whether it became a drag.
    bool pressing = false;
    bool dragged = false;
    float pressY = 0;
    float pressScroll = 0;
    float lastY = 0;
    float velocity = 0;
    float momentum = 0;
};
