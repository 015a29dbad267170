// The drag protocol of TouchableObject over both input paths, the arrow keys, and picking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "core/input/select_object.h"
#include "core/input/touchable_object.h"
#include "engine/physics2d.h"

namespace {

// Records which handlers a touchable object calls as input frames are fed in, so that tests can
// compare the exact sequence. For began, moved and ended, Recorder logs the name and then passes
// the call to the base class, so the normal drag handling still runs; the stationary and arrow
// handlers only log. Tests send mouse, touch or key frames through the fixture and empty the log
// with Take between steps, while the picking test works on a built board instead.
class Recorder : public Tamsel::Touchable::TouchableObject {
public:
    std::vector<std::string> calls;

    using TouchableObject::BeginTouchPos;
    using TouchableObject::IsDragging;
    using TouchableObject::PrevTouchPos;

protected:
    void OnTouchBegan(engine::Vec2 p) override {
        calls.push_back("began");
        TouchableObject::OnTouchBegan(p);
    }
    void OnTouchMoved(engine::Vec2 p) override {
        calls.push_back("moved");
        TouchableObject::OnTouchMoved(p);
    }
    void OnTouchEnded(engine::Vec2 p) override {
        calls.push_back("ended");
        TouchableObject::OnTouchEnded(p);
    }
    void OnTouchStationary(engine::Vec2) override { calls.push_back("stationary"); }
    void OnArrowUp() override { calls.push_back("up"); }
    void OnArrowUpLeft() override { calls.push_back("upleft"); }
    void OnArrowUpRight() override { calls.push_back("upright"); }
    void OnArrowDown() override { calls.push_back("down"); }
    void OnArrowDownLeft() override { calls.push_back("downleft"); }
    void OnArrowDownRight() override { calls.push_back("downright"); }
    void OnArrowLeft() override { calls.push_back("left"); }
    void OnArrowRight() override { calls.push_back("right"); }
};

// Adds nothing to SelectObject: it exists to be found by picking without being a tile.
class Marker : public Tamsel::Touchable::SelectObject {};

class TouchInputTest : public BoardFixture {
protected:
    Recorder* MakeRecorder() {
        return engine::GameObject::Create("Recorder")->AddComponent<Recorder>();
    }
    // Swapping leaves the recorder's log empty, so the next check sees only the calls made since
    // this one.
    std::vector<std::string> Take(Recorder* r) {
        std::vector<std::string> out;
        out.swap(r->calls);
        return out;
    }
};

using Calls = std::vector<std::string>;

TEST_F(TouchInputTest, MouseHeldStillIsStationaryAndAFractionIsAMove) {
    Recorder* r = MakeRecorder();
    Press({100, 100});
    EXPECT_EQ(Take(r), Calls{"began"});
    EXPECT_TRUE(r->IsDragging());
    // Frames at the press position still report: two frames, two stationary calls.
    Move({100, 100});
    Move({100, 100});
    EXPECT_EQ(Take(r), (Calls{"stationary", "stationary"}));
    // A quarter of a unit is already a move, so a dead zone of that size or more would break this.
    Move({100.25f, 100});
    EXPECT_EQ(Take(r), Calls{"moved"});
    EXPECT_EQ(r->PrevTouchPos(), (engine::Vec2{100.25f, 100}));
    // The begin position stays at the press while the previous position follows the pointer.
    EXPECT_EQ(r->BeginTouchPos(), (engine::Vec2{100, 100}));
    Release({100.25f, 100});
    EXPECT_EQ(Take(r), Calls{"ended"});
    EXPECT_FALSE(r->IsDragging());
    EXPECT_EQ(r->PrevTouchPos(), (engine::Vec2{0, 0}));
    // A release without a drag is ignored.
    Release({5, 5});
    EXPECT_TRUE(Take(r).empty());
}

TEST_F(TouchInputTest, OnlyTheFirstTouchDrivesAndACancelEnds) {
    UseTouch(true);
    Recorder* r = MakeRecorder();
    Frame([](engine::InputState& in) { in.TouchEvent(0, {10, 10}, engine::TouchPhase::Began); });
    // The second finger gets no began of its own; this frame logs stationary because finger 0 has
    // not moved.
    Frame([](engine::InputState& in) { in.TouchEvent(1, {50, 50}, engine::TouchPhase::Began); });
    EXPECT_EQ(Take(r), (Calls{"began", "stationary"}));
    Frame([](engine::InputState& in) { in.TouchEvent(0, {12, 10}, engine::TouchPhase::Moved); });
    // A cancel goes through the ended handler, so a drag that is broken off does not stay open.
    Frame([](engine::InputState& in) { in.TouchEvent(0, {12, 10}, engine::TouchPhase::Canceled); });
    EXPECT_EQ(Take(r), (Calls{"moved", "ended"}));
    EXPECT_FALSE(r->IsDragging());
}

// Keys pressed in one frame and the single handler they must reach.
struct ArrowCase {
    std::vector<engine::KeyCode> keys;
    const char* handler;
};

TEST_F(TouchInputTest, ArrowKeysMapToTheirHandlersAndSwallowTheFrame) {
    Recorder* r = MakeRecorder();
    r->EnableArrowInput = true;
    using K = engine::KeyCode;
    // A pair reaches its diagonal handler alone, without a further call for up or left. The last
    // case presses both sides with up, and left wins.
    const std::vector<ArrowCase> cases{
        {{K::UpArrow, K::LeftArrow}, "upleft"},
        {{K::UpArrow, K::RightArrow}, "upright"},
        {{K::UpArrow}, "up"},
        {{K::DownArrow, K::LeftArrow}, "downleft"},
        {{K::DownArrow, K::RightArrow}, "downright"},
        {{K::DownArrow}, "down"},
        {{K::LeftArrow}, "left"},
        {{K::RightArrow}, "right"},
        {{K::UpArrow, K::LeftArrow, K::RightArrow}, "upleft"},
    };
    for (const ArrowCase& c : cases) {
        Frame([&](engine::InputState& in) {
            for (K k : c.keys) {
                in.Key(k, true);
            }
            // A press in the same frame is lost.
            in.MouseMove({10, 10});
            in.MouseButton(0, true);
        });
        // Exactly one entry is allowed, so a began from the mouse press would fail here as well.
        EXPECT_EQ(Take(r), Calls{c.handler});
        Frame([&](engine::InputState& in) {
            for (K k : c.keys) {
                in.Key(k, false);
            }
            in.MouseButton(0, false);
        });
        // Whatever the release frame logged is dropped, so each case starts with an empty log and
        // nothing held.
        Take(r);
    }
}

TEST_F(TouchInputTest, PickingReturnsOnlyTiles) {
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}}));
    engine::GameObject* obj = engine::GameObject::Create("Marker");
    obj->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    obj->AddComponent<Marker>();
    obj->transform().SetPosition({-3, -3, 0});
    Frames(1);
    const engine::Camera* cam = engine::Camera::main();
    // Finding one object here proves that the marker is under the point, so the null on the next
    // line means it was rejected for not being a tile, not that it was missed.
    EXPECT_EQ(board->SelectObjects(cam, ScreenOf(engine::Vec3{-3, -3, 0})).size(), 1u);
    EXPECT_EQ(board->SelectObject(cam, ScreenOf(engine::Vec3{-3, -3, 0})), nullptr);
    EXPECT_EQ(board->SelectObject(cam, ScreenOf(Tile(1)->transform().position())), Tile(1));
}

}  // namespace
