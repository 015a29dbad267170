// PagedWindow: the header's places are taken on the first fit; every fit lays the rest out anew.
#include "ui/windows/paged_window.h"

#include <algorithm>
#include <string>

#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/rect_transform.h"

namespace {

void PlaceAt(engine::GameObject& obj, float y) {
    engine::RectTransform* rt = obj.rectTransform();
    rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}

}  // namespace

// Distances are measured down from the panel's top, with y = 0 at its centre: in a panel 400 tall,
// an object at y 170 is 30 below the top, and a fit to 300 puts it at 150 - 30 = 120.
void PagedWindow::TakeHeader() {
    tookHeader = true;
    for (const auto& ref : header) {
        if (engine::GameObject* obj = ref.Get()) {
            headerFromTop.emplace_back(
                ref, panelSize.y / 2 - obj->rectTransform()->anchoredPosition().y);
        }
    }
}

void PagedWindow::Fit(float maxHeight) {
    engine::RectTransform* frame = rectTransform();
    if (frame == nullptr) {
        return;
    }
    // Must come before anything moves, as the built positions match panelSize only until the first
    // layout.
    if (!tookHeader) {
        TakeHeader();
    }
    // Read before pageStarts is rebuilt below, or the place the player had reached would be lost.
    const size_t firstShown = pageStarts.empty() ? 0 : pageStarts[static_cast<size_t>(page)];

    float footerHeight = 0;
    for (const Row& row : footer) {
        if (const engine::GameObject* obj = row.object.Get(); obj && obj->activeSelf()) {
            footerHeight += row.height;
        }
    }
    float allRows = 0;
    float tallestRow = 0;
    for (const Row& row : rows) {
        allRows += row.height;
        tallestRow = std::max(tallestRow, row.height);
    }
    const float fixed = headerHeight + footerHeight + bottomMargin;
    const float room = maxHeight - 2 * rim - fixed;

    pageStarts.assign(1, 0);
    pageHeight = allRows;
    if (allRows > room) {
        // At least one row a page, however short the screen: a row is never cut.
        const float pageRoom = std::max(room - pageBarHeight, tallestRow);
        pageHeight = 0;
        float filled = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            // Three rows of 100 with room 250 and a bar of 40 give pageRoom 210: rows 0 and 1 fill
            // 200, row 2 would make 300 and starts the second page, so pageStarts is {0, 2} and
            // pageHeight 200.
            if (filled > 0 && filled + rows[i].height > pageRoom) {
                pageStarts.push_back(i);
                filled = 0;
            }
            filled += rows[i].height;
            pageHeight = std::max(pageHeight, filled);
        }
    }
    const bool paged = pageStarts.size() > 1;
    panelHeight = fixed + pageHeight + (paged ? pageBarHeight : 0);
    page = 0;
    // Picks the last page starting at or before firstShown: with starts 0, 3 and 6 and row 4 shown
    // first, page 1.
    for (size_t p = 0; p < pageStarts.size(); ++p) {
        if (pageStarts[p] <= firstShown) {
            page = static_cast<int>(p);
        }
    }

    const float top = panelHeight / 2;
    for (const auto& [ref, fromTop] : headerFromTop) {
        if (engine::GameObject* obj = ref.Get()) {
            PlaceAt(*obj, top - fromTop);
        }
    }
    // Measured from the tallest page, not the current one, so the bar and footer stay put as pages
    // turn.
    float y = top - headerHeight - pageHeight;
    if (engine::GameObject* bar = pageBar.Get()) {
        bar->SetActive(paged);
        PlaceAt(*bar, y - pageBarHeight / 2);
    }
    y -= paged ? pageBarHeight : 0;
    for (const Row& row : footer) {
        if (engine::GameObject* obj = row.object.Get(); obj && obj->activeSelf()) {
            PlaceAt(*obj, y - row.height / 2);
            y -= row.height;
        }
    }
    // Needs panelHeight, pageStarts and page settled, as it places the rows from all three.
    ShowPage();

    frame->sizeDelta = engine::Vec2{frame->sizeDelta->x, panelHeight + 2 * rim};
    // The art is asked for by the panel inside the rim, whereas the frame's own size above
    // includes it.
    frameSprites.Apply(gameObject(), frameArt, panelSize.x, panelHeight);
}

void PagedWindow::FitToScreen() {
    const engine::Canvas* canvas = engine::CanvasOf(gameObject());
    // Without a canvas the built height, rim included, is the limit.
    Fit(canvas ? canvas->CanvasRect().height - 2 * screenMargin : panelSize.y + 2 * rim);
}

void PagedWindow::ShowPage() {
    const size_t first = pageStarts.empty() ? 0 : pageStarts[static_cast<size_t>(page)];
    const size_t end = static_cast<size_t>(page + 1) < pageStarts.size()
                           ? pageStarts[static_cast<size_t>(page + 1)]
                           : rows.size();
    float y = panelHeight / 2 - headerHeight;
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* obj = rows[i].object.Get();
        if (obj == nullptr) {
            continue;
        }
        const bool shown = i >= first && i < end;
        obj->SetActive(shown);
        if (shown) {
            PlaceAt(*obj, y - rows[i].height / 2);
            y -= rows[i].height;
        }
    }
    if (engine::Text* label = pageLabel.Get()) {
        label->text = std::to_string(page + 1) + " / " + std::to_string(PageCount());
    }
}

// % keeps the sign of a negative value, hence the added count: from page 0 of 3, a step of -1
// gives -1, then 2.
void PagedWindow::TurnPage(int step) {
    const int count = PageCount();
    if (count <= 1) {
        return;
    }
    // Round the pages, so either button reaches every page.
    page = ((page + step) % count + count) % count;
    ShowPage();
}

void PagedWindow::Update() {
    if (!takesKeys || PageCount() <= 1) {
        return;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) {
        TurnPage(1);
    } else if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) {
        TurnPage(-1);
    }
}
