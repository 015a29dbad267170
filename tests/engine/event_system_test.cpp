// The pointer and the UI: what is under a still pointer follows the layout frame by frame
// (the check is made on demand), and a press and release over one control clicks it.
#include "engine/event_system.h"

#include <gtest/gtest.h>

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/rect_transform.h"
#include "engine/selectable.h"
#include "support/engine_fixture.h"

namespace {

// The tests place image controls on a canvas, feed the mouse through the input state one frame at
// a time and check what the event system reports or dispatches. PointAt sends a position with a
// button state and StayAt a position alone, so together they script a press, a hold and a release.
// CountingClick sits on the control under test and counts the clicks that reach it.
struct CountingClick : engine::Component, engine::PointerClickHandler {
    CountingClick() : engine::Component(false) {}
    void OnPointerClick() override { ++clicks; }
    int clicks = 0;
};

class EventSystemTest : public EngineFixture {
protected:
    EventSystemTest() {
        // At 9:16 the game area is the whole window, so no side band shifts the pointer positions.
        engine.FitWindow(540, 960, {});
        canvas = engine::GameObject::Create("Canvas", nullptr, true)
                     ->AddComponent<engine::Canvas>()
                     ->gameObject()
                     .rectTransform();
    }
    // A 100 x 100 control at `centre` (canvas units from the bottom left).
    engine::GameObject* Control(const char* name, engine::Vec2 centre) {
        engine::GameObject* obj = engine::GameObject::CreateUI(name, &canvas->gameObject());
        // With both anchors on the parent's bottom left corner, the anchored position is measured
        // from that corner and sizeDelta is the size itself.
        obj->rectTransform()->SetAnchors({0, 0}, {0, 0});
        obj->rectTransform()->sizeDelta = {100, 100};
        obj->rectTransform()->SetAnchoredPosition(centre);
        // The Image is what the pointer hits; with its raycastTarget off the control no longer
        // counts as being under the pointer.
        obj->AddComponent<engine::Image>();
        return obj;
    }
    // The button state goes in with every call, so passing false after a call with true is the
    // release.
    void PointAt(engine::Vec2 p, bool pressed) {
        engine.Input().BeginFrame();
        engine.Input().MouseMove(p);
        engine.Input().MouseButton(0, pressed);
        engine.Step(1.0 / 60.0);
    }
    void StayAt(engine::Vec2 p) {
        engine.Input().BeginFrame();
        engine.Input().MouseMove(p);
        engine.Step(1.0 / 60.0);
    }
    // Pointer positions are taken from the laid-out screen rectangle, since anchored positions are
    // in canvas units, which need not be pixels.
    static engine::Vec2 Centre(const engine::GameObject* obj) {
        return obj->rectTransform()->ScreenRect().Center();
    }
    engine::RectTransform* canvas = nullptr;
};

TEST_F(EventSystemTest, WhatLiesUnderAStillPointerFollowsTheLayout) {
    engine::GameObject* panel = Control("Panel", {400, 400});
    const engine::GameObject* mark = Control("Mark", {100, 100});
    const engine::Vec2 at = Centre(mark);
    // Mark only supplies a screen position, so it must not be hit itself or the first check would
    // find it.
    mark->GetComponent<engine::Image>()->raycastTarget = false;
    StayAt(at);
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI());
    // The panel slides under the pointer, which has not moved.
    panel->rectTransform()->SetAnchoredPosition({100, 100});
    StayAt(at);
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI());
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI()) << "asked twice in a frame";
    panel->GetComponent<engine::Image>()->raycastTarget = false;
    StayAt(at);
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI()) << "not a raycast target any more";
    // Switched back on first, so that only the inactive object can explain the last false.
    panel->GetComponent<engine::Image>()->raycastTarget = true;
    panel->SetActive(false);
    StayAt(at);
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI()) << "switched off";
}

TEST_F(EventSystemTest, APressAndReleaseOverOneControlClicksItOnce) {
    engine::GameObject* button = Control("Button", {100, 100});
    auto* click = button->AddComponent<CountingClick>();
    const engine::Vec2 on = Centre(button);
    const engine::Vec2 other = Centre(Control("Elsewhere", {400, 400}));
    // In line with Button but 200 above the centre of Elsewhere, so neither control is under it.
    const engine::Vec2 nothing{on.x, other.y + 200};
    const struct {
        const char* label;
        // Moving 5 to the right and 5 down stays on the control, so a small slip between press and
        // release still counts as a click.
        engine::Vec2 press, release;
        int clicks;
    } cases[] = {{"on the control", on, on + engine::Vec2{5, -5}, 1},
                 {"released elsewhere", on, other, 0},
                 {"pressed elsewhere", other, on, 0},
                 {"on nothing", nothing, nothing, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // One control serves all four cases, so the count must start again from 0.
        click->clicks = 0;
        PointAt(c.press, true);
        StayAt(c.press);
        PointAt(c.release, false);
        // A resting frame after the release gives a late or repeated click the chance to show up
        // in the count.
        StayAt(c.release);
        EXPECT_EQ(click->clicks, c.clicks);
    }
}

}  // namespace
