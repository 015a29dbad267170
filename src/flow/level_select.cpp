// LevelSelect: the cells are built once per opening of a chapter; scrolling only moves the
// content and switches whole rows on and off, so a scrolling frame allocates nothing.
#include "flow/level_select.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/button_art.h"
#include "core/level/level_navigation.h"
#include "core/level/scene_names.h"
#include "core/level/text_places.h"
#include "engine/canvas.h"
#include "engine/debug.h"
#include "engine/event_system.h"
#include "engine/input.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "flow/board_play.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/screen_cover.h"
#include "platform/localization/localization.h"
#include "ui/buttons/common_button.h"
#include "ui/theme/theme_manager.h"
#include "ui/toast.h"

void LevelSelect::Awake() {
    if (engine::GameObject* obj = screen.Get()) {
        obj->SetActive(false);
    }
    if (ThemeManager* theme = ThemeManager::Instance()) {
        // A closed screen skips the theme change, because Open recolours the cells anyway.
        theme->OnUpdateTheme.Add(this, [](LevelSelect& select) {
            if (select.open) {
                select.Recolour();
            }
        });
    }
}

void LevelSelect::OnDisable() {
    back.Reset();
}

void LevelSelect::Open(int32_t number) {
    const LevelManager* lm = LevelManager::Instance();
    const ChapterInfo* row = lm ? FindChapter(lm->chapters, number) : nullptr;
    engine::GameObject* obj = screen.Get();
    if (row == nullptr || obj == nullptr) {
        engine::Debug::LogWarning("LevelSelect:: No chapter " + std::to_string(number) + ".");
        return;
    }
    const int32_t count = lm->LevelCountOf(number);
    // Cells are reused when the same chapter opens again with the same number of levels; their
    // marks and colours are refreshed below by Recolour.
    if (chapter != number || static_cast<int32_t>(cells.size()) != count) {
        BuildCells(count);
    }
    chapter = number;
    lm->MarksOf(number, &marks);
    // Recolour compares each level with `next` to pick the cell that stands out, so this must be
    // set before it runs.
    next = level_navigation::ClampToChapter(lm->SelectedLevelOf(number), count);
    if (engine::Text* text = title.Get()) {
        text->text = Localization::Get("Chapter_Name_" + ToString(row->type));
    }
    if (engine::Text* text = progress.Get()) {
        text->text = FillPlaces(Localization::Get("Label_LevelsSolved"),
                                {std::to_string(lm->SolvedCountOf(number)), std::to_string(count)});
    }
    open = true;
    choosing = false;
    // `dragged` outlives its press, so a drag made before the last closing would otherwise block
    // the first tap here.
    pressing = dragged = false;
    momentum = velocity = 0;
    obj->SetActive(true);
    Recolour();
    scroll = grid.CentredOn(next, count, ViewportHeight());
    // ScrollTo never goes below 0, so -1 cannot match such a scroll. It makes UpdateRows place the
    // content and switch the rows even when the new scroll equals the last one shown, which fresh
    // cells need.
    shownScroll = -1;
    UpdateRows();
    back.Set(engine::back_priority::kScreenPanel, [this] {
        Close();
        return true;
    });
}

void LevelSelect::OpenSelectedChapter() {
    const LevelManager* lm = LevelManager::Instance();
    const GameManager* gm = GameManager::Instance();
    if (lm != nullptr && gm != nullptr) {
        if (const ChapterInfo* row = FindChapter(lm->chapters, gm->SelectedGameType())) {
            Open(row->number);
        }
    }
}

void LevelSelect::Close() {
    open = false;
    back.Reset();
    if (engine::GameObject* obj = screen.Get()) {
        obj->SetActive(false);
    }
}

void LevelSelect::BuildCells(int32_t count) {
    for (const auto& ref : cells) {
        if (LevelCell* cell = ref.Get()) {
            engine::Destroy(&cell->gameObject());
        }
    }
    cells.clear();
    engine::GameObject* parent = content.Get();
    if (parent == nullptr || !makeCell) {
        return;
    }
    // The distance between the centres of the first and last columns, used to centre the grid on x
    // = 0. With 5 columns and a pitch of 100 it is 400, so column 0 sits at -200 and column 4 at
    // 200.
    const float width = static_cast<float>(grid.columns - 1) * grid.pitch;
    for (int32_t level = 1; level <= count; ++level) {
        LevelCell* cell = makeCell(*parent);
        if (cell == nullptr) {
            continue;
        }
        cell->gameObject().SetName("LevelCell_" + std::to_string(level));
        const float x = static_cast<float>(grid.ColumnOf(level)) * grid.pitch - width / 2;
        // Rows run downwards from the content's origin, so y is negative; the half cell turns a
        // row's top edge into the cell's centre.
        const float y = -grid.RowTop(grid.RowOf(level)) - grid.cell / 2;
        cell->rectTransform()->SetAnchoredPosition({x, y});
        if (CommonButton* button = cell->button.Get()) {
            // The level is captured by value because the loop variable is gone by the time a tap
            // arrives.
            button->AddListner(
                engine::Bound(this, [level](LevelSelect& select) { select.Choose(level); }));
        }
        cells.emplace_back(cell);
    }
}

// Refreshes the whole look of each cell, not only its colours: the level number, the mark and the
// highlight of the next level. Fixed colours stand in when there is no theme manager, and for the
// accent also when the chapter is not found.
void LevelSelect::Recolour() {
    const ThemeManager* theme = ThemeManager::Instance();
    const LevelManager* lm = LevelManager::Instance();
    const ChapterInfo* row = lm ? FindChapter(lm->chapters, chapter) : nullptr;
    LevelCellLooks looks{
        theme ? theme->GetDefaultColor(false) : engine::Rgba{0.96f, 0.95f, 0.92f, 1},
        theme ? theme->GetDefaultColor(true) : engine::Rgba{0.16f, 0.17f, 0.22f, 1},
        theme && row ? theme->GetColor(row->accent) : engine::Rgba{0.3f, 0.6f, 0.3f, 1},
        button_art::Lock(),
        button_art::Check(),
        button_art::Star()};
    for (size_t i = 0; i < cells.size(); ++i) {
        if (LevelCell* cell = cells[i].Get()) {
            const int32_t level = static_cast<int32_t>(i) + 1;
            // A cell with no entry in `marks` shows as locked rather than reading past the end.
            const LevelMark mark = i < marks.size() ? marks[i] : LevelMark::Locked;
            cell->Show(level, mark, level == next, looks);
        }
    }
}

float LevelSelect::ViewportHeight() const {
    const engine::GameObject* obj = viewport.Get();
    return obj ? obj->rectTransform()->CanvasRect().height : 0;
}

float LevelSelect::UnitsPerPixel() const {
    const engine::Canvas* canvas = screen ? engine::CanvasOf(*screen.Get()) : nullptr;
    // A scale factor of 2 means two pixels to a canvas unit, so a pixel is 0.5 units. Without a
    // canvas or a positive scale the answer is 1, which also avoids dividing by zero.
    const float scale = canvas ? canvas->scaleFactor() : 0;
    return scale > 0 ? 1 / scale : 1;
}

float LevelSelect::MaxScroll() const {
    return grid.MaxScroll(static_cast<int32_t>(cells.size()), ViewportHeight());
}

void LevelSelect::ScrollTo(float value) {
    // std::clamp lets NaN through, since its comparisons with NaN are false, so non-finite values
    // become 0 first. Infinity therefore goes to the top, not to the end.
    scroll = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, MaxScroll());
    UpdateRows();
}

void LevelSelect::UpdateRows() {
    const float height = ViewportHeight();
    // The height is compared as well as the scroll, because a resized viewport changes which rows
    // show without any scrolling.
    if (scroll == shownScroll && height == shownViewport) {
        return;
    }
    shownScroll = scroll;
    shownViewport = height;
    if (engine::GameObject* obj = content.Get()) {
        // Cells lie at negative y, so raising the content by `scroll` brings later rows into view.
        obj->rectTransform()->SetAnchoredPosition({0, scroll});
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        if (LevelCell* cell = cells[i].Get()) {
            const int32_t row = grid.RowOf(static_cast<int32_t>(i) + 1);
            const bool shows = grid.RowShows(row, scroll, height);
            if (cell->gameObject().activeSelf() != shows) {
                cell->gameObject().SetActive(shows);
            }
        }
    }
}

void LevelSelect::Update() {
    if (!open) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // Keys and the wheel come first and clear the momentum, so either one stops a glide in the
    // same frame instead of adding to it.
    HandleKeys();
    if (const float wheel = engine::Input::mouseScrollDelta(); wheel != 0) {
        momentum = 0;
        // One wheel unit moves one row pitch, and a positive delta goes towards the top: at a
        // pitch of 100, a delta of 1 takes scroll 300 to 200.
        ScrollTo(scroll - wheel * grid.pitch);
    }
    HandlePointer(dt);
    if (!pressing && momentum != 0) {
        const float before = scroll;
        ScrollTo(scroll + momentum * dt);
        // Raising the share to the power of dt makes the slowdown depend on elapsed time, not on
        // the frame rate. Half a second keeps about 0.17 of the speed, so 1000 units a second fall
        // to about 173, in however many frames.
        momentum *= std::pow(kMomentumKeptPerSecond, dt);
        // An unmoved scroll means the clamp in ScrollTo holds it at an end, so the glide is
        // dropped there.
        if (std::abs(momentum) < kMomentumStop || scroll == before) {
            momentum = 0;
        }
    }
    // Catches a viewport that changed size in a frame without scrolling; otherwise it returns
    // early.
    UpdateRows();
}

// Every key the screen answers, in one place, so a focus ring can take them over.
void LevelSelect::HandleKeys() {
    struct KeyStep {
        engine::KeyCode key;
        ScrollStep step;
    };
    static constexpr KeyStep kKeys[] = {
        {engine::KeyCode::UpArrow, ScrollStep::RowUp},
        {engine::KeyCode::DownArrow, ScrollStep::RowDown},
        {engine::KeyCode::PageUp, ScrollStep::PageUp},
        {engine::KeyCode::PageDown, ScrollStep::PageDown},
        {engine::KeyCode::Home, ScrollStep::Top},
        {engine::KeyCode::End, ScrollStep::Bottom},
    };
    for (const KeyStep& k : kKeys) {
        if (engine::Input::GetKeyDown(k.key)) {
            momentum = 0;
            ScrollTo(ScrollAfter(grid, k.step, scroll, static_cast<int32_t>(cells.size()),
                                 ViewportHeight()));
        }
    }
}

void LevelSelect::HandlePointer(float dt) {
    // The first touch, or the mouse's left button where no finger is down.
    bool began = false, held = false;
    float y = 0;
    engine::Vec2 at{};
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        began = touch.phase == engine::TouchPhase::Began;
        held =
            touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
        at = touch.position;
    } else {
        began = engine::Input::GetMouseButtonDown(0);
        held = engine::Input::GetMouseButton(0);
        at = engine::Input::mousePosition();
    }
    y = at.y;
    if (began) {
        const engine::GameObject* obj = viewport.Get();
        // Only a press that begins inside the viewport counts. One that begins elsewhere is
        // ignored until the next press, even if it moves over the grid.
        pressing = obj != nullptr && obj->rectTransform()->ScreenRect().Contains(at);
        dragged = false;
        pressY = lastY = y;
        pressScroll = scroll;
        // A new press also catches a gliding grid and holds it where it is.
        velocity = momentum = 0;
        return;
    }
    if (!pressing) {
        return;
    }
    if (!held) {
        pressing = false;
        // Only a drag passes its speed on as momentum. `dragged` stays set after the release so
        // that Choose can refuse the tap that ends a drag; the next press clears it.
        momentum = dragged ? velocity : 0;
        return;
    }
    // A move of exactly 12 pixels is still a tap. Once past that the press remains a drag, even if
    // the finger comes back to where it began.
    if (!dragged && std::abs(y - pressY) > kDragSlop) {
        dragged = true;
    }
    if (dragged) {
        // A finger moving up pulls the grid up, towards its later levels.
        const float units = UnitsPerPixel();
        // Measured from where the press began, not added up frame by frame, so the grid stays
        // under the finger even after the clamp has held it at an end. From scroll 200, a finger
        // 40 pixels up at 0.5 units a pixel gives 220.
        ScrollTo(pressScroll + (y - pressY) * units);
        // A frame of no duration would divide by zero, so it leaves the velocity as it was.
        if (dt > 0) {
            // Blends the latest speed into the earlier ones so that one uneven frame does not
            // decide the glide. From rest, a steady 500 units a second reads 200 after one frame
            // and 320 after the next.
            velocity = 0.6f * velocity + 0.4f * (y - lastY) * units / dt;
        }
    }
    // Updated before the drag starts too, so the first velocity sample covers one frame's movement
    // and not the whole slop.
    lastY = y;
}

void LevelSelect::Choose(int32_t level) {
    if (!open || dragged || choosing) {
        return;
    }
    LevelManager* lm = LevelManager::Instance();
    const ChapterInfo* row = lm ? FindChapter(lm->chapters, chapter) : nullptr;
    if (row == nullptr) {
        return;
    }
    // Asks the level manager again instead of using `marks`, which is a copy taken when the screen
    // opened.
    const LevelMark mark = lm->MarkOf(chapter, level);
    if (mark == LevelMark::Locked) {
        const int32_t openUpTo = level_navigation::HighestOpenLevel(lm->LevelCountOf(chapter),
                                                                    lm->SavedLevelOf(chapter));
        if (Toast* toast = Toast::Instance()) {
            toast->Show(FillPlaces(Localization::Get("Notice_LevelLocked"),
                                   {std::to_string(level), std::to_string(openUpTo)}));
        }
        return;
    }
    // Blocks further taps while the cover comes in, so a second tap cannot change the level or
    // start another load. Open clears it.
    choosing = true;
    if (BoardPlay* made = BoardPlay::Instance()) {
        // The play mode, the game type and the level are all set before the cover starts, so they
        // are in place when the play scene loads.
        made->ChooseChapters();
    }
    if (GameManager* gm = GameManager::Instance()) {
        gm->SetSelectedGameType(row->type);
    }
    lm->SetSelectedLevelOf(chapter, level);
    // From here on this screen no longer answers back, so a back press cannot close it under the
    // cover.
    back.Reset();
    ShowCover(*this, false, [] { engine::SceneManager::LoadScene(scene_names::kPlay); });
}
