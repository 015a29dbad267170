// The draw list: world sprites in (layer, order, tree) order with everything invisible left
// out, and UI items with the layout alpha applied.
#include "engine/render_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/render_settings.h"
#include "engine/shapes.h"
#include "engine/sprite_renderer.h"

namespace {

using engine::GameObject;
using engine::SpriteRenderer;

// Fixture that fills a tree with sprites and reads back what the list gathers. gtest makes a new
// one for each test, so objects and layers do not carry over.
class RenderListTest : public testing::Test {
protected:
    RenderListTest() { engine.Render().SetSortingLayers({"Default", "Board", "Top"}); }

    // Makes an object with a 1 x 1 diamond and gives the sprite the object's name, which is how
    // Order() tells the items apart. The renderer is returned so that a test can change it
    // afterwards.
    SpriteRenderer* Add(const std::string& name, const std::string& layer, int order,
                        GameObject* parent = nullptr) {
        auto* r = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        r->sprite = engine::MakeDiamond(name, 1, 1, {});
        r->SetSortingLayerName(layer);
        r->sortingOrder = order;
        return r;
    }
    // Builds the list anew, so changes since the last call are seen, then names the world sprites
    // from first drawn to last. It follows each sprite pointer without a check, relying on the
    // list to leave out renderers that have none.
    std::vector<std::string> Order() {
        list.Build(engine);
        std::vector<std::string> names;
        for (const auto& item : list.World()) {
            names.push_back(item.sprite->name);
        }
        return names;
    }

    engine::Engine engine;
    engine::RenderList list;
};

// Sprites are added out of draw order, so insertion order alone cannot pass. Layer outranks order:
// "top" comes last despite its -5. "unknown layer" has order 0 in the first layer, ahead of
// "default" at 100. The three with order 1 on Board tie and keep tree order: `group` was created
// before "board1c", so its children come first.
TEST_F(RenderListTest, SortsByLayerThenOrderThenTreeOrder) {
    Add("top", "Top", -5);
    Add("board2", "Board", 2);
    Add("default", "Default", 100);
    GameObject* group = GameObject::Create("group");
    Add("board1a", "Board", 1, group);
    Add("board1b", "Board", 1, group);
    Add("board1c", "Board", 1);
    Add("unknown layer", "Nope", 0);  // draws with the first layer
    const std::vector<std::string> expected{"unknown layer", "default", "board1a", "board1b",
                                            "board1c",       "board2",  "top"};
    EXPECT_EQ(Order(), expected);
    EXPECT_EQ(Order(), expected) << "a second build gives the same list";
}

TEST_F(RenderListTest, LeavesOutWhatCannotBeSeen) {
    Add("shown", "Default", 0);
    Add("disabled", "Default", 0)->SetEnabled(false);
    Add("clear", "Default", 0)->color = engine::Rgba{1, 1, 1, 0};
    Add("no sprite", "Default", 0)->sprite = nullptr;
    GameObject* hidden = GameObject::Create("hidden");
    Add("under hidden", "Default", 0, hidden);
    // Hiding the parent has to be enough; the child's own renderer stays enabled.
    hidden->SetActive(false);
    EXPECT_EQ(Order(), std::vector<std::string>{"shown"});
}

// Camera size 5 on a 540 x 960 screen: the view spans x -2.8125 ... 2.8125, y -5 ... 5.
TEST_F(RenderListTest, LeavesOutSpritesOutsideTheCameraView) {
    engine.screenWidth = 540;
    engine.screenHeight = 960;
    GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->orthographicSize = 5;
    // A 1 x 1 sprite reaches 0.5 from its centre. At x 3.2 its left tip is at 2.7, inside 2.8125;
    // at -3.5 its right tip is at -3.0, outside. Scaled by 6 at y 7 it reaches down to 4, inside
    // 5; at y -5.8 its top is at -5.3, outside. The last row lies within the view but has no size.
    const struct {
        const char* name;
        engine::Vec3 pos;
        engine::Vec3 scale;
    } table[] = {
        {"centre", {0, 0, 0}, {1, 1, 1}},
        {"overlaps the right edge", {3.2f, 0, 0}, {1, 1, 1}},
        {"grown over the top edge", {0, 7, 0}, {6, 6, 1}},
        {"beyond the left edge", {-3.5f, 0, 0}, {1, 1, 1}},
        {"below the bottom", {0, -5.8f, 0}, {1, 1, 1}},
        {"scaled to nothing", {0, 1, 0}, {0, 0, 0}},
    };
    for (const auto& row : table) {
        SpriteRenderer* r = Add(row.name, "Default", 0);
        r->transform().SetPosition(row.pos);
        r->transform().SetLocalScale(row.scale);
    }
    const std::vector<std::string> expected{"centre", "overlaps the right edge",
                                            "grown over the top edge"};
    EXPECT_EQ(Order(), expected);
}

// A window skips frames whose signature matches the picture on screen, so every change that
// shows must change it, and a frame with nothing changed must keep it.
TEST_F(RenderListTest, SignatureChangesExactlyWhenThePictureDoes) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    SpriteRenderer* cell = Add("cell", "Default", 0);
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
    GameObject* label = GameObject::CreateUI("Label", canvas);
    label->rectTransform()->sizeDelta = {200, 50};
    auto* text = label->AddComponent<engine::Text>();
    text->text = "1";
    // The rows are applied in turn to one scene and are not undone, so each has to differ from the
    // state the earlier rows left. The lambdas capture by reference and run in the loop below.
    const struct {
        const char* change;
        std::function<void()> apply;
    } table[] = {
        {"a colour",
         [&] {
             cell->color = {0.5f, 0.5f, 0.5f, 1};
         }},
        {"a position",
         [&] {
             cell->transform().SetPosition({0.25f, 0, 0});
         }},
        {"a sprite", [&] { cell->sprite = engine::MakeCircle("dot", 0.5f, {}); }},
        {"a text", [&] { text->text = "2"; }},
        {"a UI position",
         [&] {
             label->rectTransform()->SetAnchoredPosition({10, 0});
         }},
        {"the camera",
         [&] {
             cam->transform().SetPosition({1, 0, -10});
         }},
        {"the background",
         [&] {
             cam->backgroundColor = {1, 0, 0, 1};
         }},
        {"the screen size", [&] { engine.screenWidth += 10; }},
        {"the safe-area insets", [&] { engine.safeArea.top += 10; }},
    };
    list.Build(engine);
    for (const auto& row : table) {
        const uint64_t before = list.Signature();
        // Builds again with nothing touched. Without this check, a signature that came out
        // different at each build would pass the comparison after the change.
        list.Build(engine);
        EXPECT_EQ(list.Signature(), before) << "nothing changed before " << row.change;
        row.apply();
        list.Build(engine);
        EXPECT_NE(list.Signature(), before) << row.change;
    }
}

// What cannot show must not make a frame look changed: a window scaled shut whose spinner
// keeps turning, or a coordinate going from 0 to -0, would redraw a still screen.
TEST_F(RenderListTest, SignatureStaysWhenNothingVisibleChanges) {
    GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    SpriteRenderer* cell = Add("cell", "Default", 0);
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
    GameObject* window = GameObject::CreateUI("Window", canvas);
    window->transform().SetLocalScale({0, 0, 1});
    GameObject* spinner = GameObject::CreateUI("Spinner", window);
    spinner->AddComponent<engine::Image>()->sprite = engine::MakeCircle("arc", 1, {});
    // At 100 degrees the cosine is negative, at 200 the sine is too. Times the window's zero
    // scale, a negative value gives -0, which equals 0 but has different bits, so a signature
    // taken over raw bits could change although nothing shows.
    const struct {
        const char* change;
        std::function<void()> apply;
    } table[] = {
        {"the hidden spinner turns into its second quadrant",
         [&] { spinner->transform().SetLocalRotation(100); }},
        {"the hidden spinner turns into its third quadrant",
         [&] { spinner->transform().SetLocalRotation(200); }},
        {"a position goes from 0 to -0",
         [&] {
             cell->transform().SetPosition({-0.0f, 0, 0});
         }},
    };
    list.Build(engine);
    EXPECT_TRUE(list.UI().empty()) << "a window scaled to nothing is not gathered";
    for (const auto& row : table) {
        const uint64_t before = list.Signature();
        row.apply();
        list.Build(engine);
        EXPECT_EQ(list.Signature(), before) << row.change;
    }
}

// A panel parked off the screen until it slides in costs its triangles every frame unless
// it is left out; one that still overlaps the edge must stay.
TEST_F(RenderListTest, LeavesOutUIWhollyOffTheScreen) {
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
    // 540 x 960 pixels show 1080 x 1920 canvas units; a 200-unit panel is 100 pixels wide.
    const struct {
        const char* where;
        // In canvas units from the centre. The canvas reaches 540 sideways and 960 up and down,
        // the panel 100 from its middle. At x 590 its left edge is at 490, still on screen; at 660
        // it is at 560, past the edge. At y -1080 its top is at -980, below the bottom.
        engine::Vec2 at;
        bool drawn;
    } table[] = {
        {"in the middle", {0, 0}, true},          {"across the right edge", {590, 0}, true},
        {"past the right edge", {660, 0}, false}, {"past the left edge", {-660, 0}, false},
        {"below the screen", {0, -1080}, false},  {"above the screen", {0, 1080}, false},
    };
    // An Image without a sprite draws a plain rectangle and one with a sprite draws that; both
    // kinds go through the same positions.
    for (const bool sprite : {false, true}) {
        for (const auto& row : table) {
            GameObject* panel = GameObject::CreateUI("Panel", canvas);
            panel->rectTransform()->sizeDelta = {200, 200};
            panel->rectTransform()->SetAnchoredPosition(row.at);
            auto* image = panel->AddComponent<engine::Image>();
            if (sprite) {
                image->sprite = engine::MakeCircle("disc", 1, {});
            }
            list.Build(engine);
            EXPECT_EQ(list.UI().size(), row.drawn ? 1u : 0u)
                << (sprite ? "sprite " : "face ") << row.where;
            // Takes this panel out of later builds, so that the next count is about the next panel
            // alone.
            panel->SetActive(false);
        }
    }
}

TEST_F(RenderListTest, ComposesWorldMatricesDownTheTree) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    SpriteRenderer* child = Add("child", "Default", 0, parent);
    child->transform().SetLocalPosition({1, 1, 0});
    list.Build(engine);
    ASSERT_EQ(list.World().size(), 1u);
    // Takes the point (0.5, 0) of the sprite through both transforms: the child's offset gives
    // (1.5, 1), the parent's scale (3, 2) and the parent's offset (13, 2).
    const engine::Vec3 p = list.World()[0].world.Apply({0.5f, 0, 0});
    EXPECT_FLOAT_EQ(p.x, 13);  // 10 + 2 * (1 + 0.5)
    EXPECT_FLOAT_EQ(p.y, 2);
}

// Five graphics are made and three are expected: "Empty" has no text and "Gone" has zero alpha.
// Label is a child of Panel, so the walk meets it before Icon. The group's 0.5 multiplies each
// graphic's own alpha: the panel's 0.8 becomes 0.4, and the label's 1 becomes 0.5.
TEST_F(RenderListTest, UIItemsCarryLayoutAlphaInWalkOrder) {
    GameObject* canvasObj = GameObject::Create("Canvas", nullptr, true);
    canvasObj->AddComponent<engine::Canvas>();
    canvasObj->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* panel = GameObject::CreateUI("Panel", canvasObj)->AddComponent<engine::Image>();
    panel->color = {0, 0, 1, 0.8f};
    auto* label = GameObject::CreateUI("Label", &panel->gameObject())->AddComponent<engine::Text>();
    label->text = "Hi";
    GameObject::CreateUI("Empty", canvasObj)->AddComponent<engine::Text>();
    auto* icon = GameObject::CreateUI("Icon", canvasObj)->AddComponent<engine::Image>();
    icon->sprite = engine::MakeCircle("dot", 1, {});
    GameObject::CreateUI("Gone", canvasObj)->AddComponent<engine::Image>()->color =
        engine::Rgba{1, 1, 1, 0};

    list.Build(engine);
    const auto ui = list.UI();
    ASSERT_EQ(ui.size(), 3u);
    EXPECT_EQ(ui[0].kind, engine::UIDrawKind::Rect);
    EXPECT_FLOAT_EQ(ui[0].color.a, 0.4f);
    EXPECT_EQ(ui[1].kind, engine::UIDrawKind::Text);
    EXPECT_EQ(ui[1].text, label);
    EXPECT_FLOAT_EQ(ui[1].color.a, 0.5f);
    EXPECT_EQ(ui[2].kind, engine::UIDrawKind::Sprite);
    EXPECT_EQ(ui[2].sprite, icon->sprite.get());
    // The centred 100 x 100 panel lands in the middle of the 540 x 960 window.
    const engine::Vec3 centre = ui[0].toScreen.Apply({0, 0, 0});
    EXPECT_FLOAT_EQ(centre.x, 270);
    EXPECT_FLOAT_EQ(centre.y, 480);
    EXPECT_FLOAT_EQ(ui[0].pixelsPerUnit, 0.5f);
}

// A board under a piece: every change, wherever in the tree it lands, must draw as a
// gathering that walks everything would; a frame in which only the piece moved walks the
// piece's path, not the board.
class KeptGatheringTest : public RenderListTest {
protected:
    // The base constructor has already named the layers, so "Top" is known when the layers below
    // it, Default and Board, are declared still. The piece's sprite is on Top, so moving it leaves
    // the still part alone. `reference` reads the same engine as `list` but keeps no subtrees, so
    // the two reach the same scene by different routes.
    KeptGatheringTest() {
        engine.screenWidth = 540;
        engine.screenHeight = 960;
        camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        engine.Render().SetStillLayersBelow("Top");
        board = GameObject::Create("board");
        for (int i = 0; i < kCells; ++i) {
            GameObject* cell = GameObject::Create("cell", board);
            // Ten cells to a row: cell 23 is in column 3 of row 2, at (0.6, 0.6).
            cell->transform().SetLocalPosition(
                {0.2f * static_cast<float>(i % 10), 0.3f * static_cast<float>(i / 10), 0});
            // The falling order makes the last cell draw first, so draw order runs against tree
            // order and kept subtrees still have to be sorted. The face sits on an object of its
            // own under the cell, which is why the tests reach a cell through its face's parent.
            faces.push_back(Add("face", "Board", -i, cell));
        }
        piece = GameObject::Create("piece");
        Add("piece", "Top", 0, piece);
        reference.keepSubtrees = false;
    }
    // The result of one gathering, compared as a whole. An item records its sprite, position, red
    // and layer; a difference in anything else can show only through the two signatures. Sprites
    // compare by pointer, which works because both lists read the same tree.
    struct Drawn {
        std::vector<std::tuple<const engine::Sprite*, float, float, float, int>> items;
        uint64_t signature = 0, still = 0;
        bool operator==(const Drawn&) const = default;
    };
    Drawn Gather() { return Gather(list); }
    // What a list that walks everything gathers: the reference.
    Drawn Walked() { return Gather(reference); }
    Drawn Gather(engine::RenderList& from) {
        from.Build(engine);
        Drawn d{{}, from.Signature(), from.StillSignature()};
        for (const auto& item : from.World()) {
            d.items.emplace_back(item.sprite, item.world.tx, item.world.ty, item.color.r,
                                 item.layer);
        }
        return d;
    }

    static constexpr int kCells = 40;
    engine::RenderList reference;
    engine::Camera* camera = nullptr;
    GameObject* board = nullptr;
    GameObject* piece = nullptr;
    std::vector<SpriteRenderer*> faces;
};

TEST_F(KeptGatheringTest, EveryChangeDrawsAsAFullWalkWould) {
    GameObject* spare = GameObject::Create("spare");
    // Rows use different cells, 3 to 13, so that one change does not mask another; cell 9's face
    // is hidden and then shown again. After "a cell ended" faces[13] points to a destroyed
    // renderer, so later rows must not touch it. Renaming the layers drops "Board", whose sprites
    // then draw with the first layer.
    const struct {
        const char* change;
        std::function<void()> apply;
    } table[] = {
        {"a cell's colour",
         [&] {
             faces[3]->color = engine::Rgba{0.5f, 0, 0, 1};
         }},
        {"a cell's sprite", [&] { faces[4]->sprite = engine::MakeCircle("dot", 0.2f, {}); }},
        {"a cell's order", [&] { faces[5]->sortingOrder = 100; }},
        {"a cell's layer", [&] { faces[6]->SetSortingLayerName("Top"); }},
        {"a cell switched off", [&] { faces[7]->SetEnabled(false); }},
        {"a cell moved",
         [&] {
             faces[8]->gameObject().transform().SetLocalPosition({1, 1, 0});
         }},
        {"the board moved",
         [&] {
             board->transform().SetLocalPosition({0.5f, 0, 0});
         }},
        {"the board turned", [&] { board->transform().SetLocalRotation(30); }},
        {"a cell's part hidden", [&] { faces[9]->gameObject().SetActive(false); }},
        {"the part shown again", [&] { faces[9]->gameObject().SetActive(true); }},
        {"a cell reordered", [&] { faces[10]->gameObject().parent()->SetSiblingIndex(0); }},
        {"a cell carried off", [&] { faces[11]->gameObject().SetParent(piece); }},
        {"a subtree moved under another",
         [&] { faces[12]->gameObject().parent()->SetParent(spare, false); }},
        {"a new cell", [&] { Add("new", "Board", 3, board); }},
        {"a cell ended", [&] { engine::Destroy(faces[13]->gameObject().parent()); }},
        {"the camera moved",
         [&] {
             camera->transform().SetPosition({1, 0, -10});
         }},
        {"the camera zoomed", [&] { camera->orthographicSize = 2; }},
        {"the layers renamed",
         [&] {
             engine.Render().SetSortingLayers({"Default", "Top"});
         }},
        {"the still part named again", [&] { engine.Render().SetStillLayersBelow("Top"); }},
    };
    // One kept gathering after another: each row's change lands on memos the rows before
    // left.
    Gather();
    for (const auto& row : table) {
        row.apply();
        engine.Step(0);  // ends what was destroyed
        EXPECT_EQ(Gather(), Walked()) << row.change;
        // Moves the piece alone, so the next gathering leans on what the one above kept.
        // list.Walked() is the number of objects the last build walked, unlike the fixture's
        // Walked(), which gathers: a count of 3 gives x = 0.3.
        piece->transform().SetLocalPosition({0.1f * static_cast<float>(list.Walked()), 0, 0});
        EXPECT_EQ(Gather(), Walked()) << "the piece moved after " << row.change;
    }
}

TEST_F(KeptGatheringTest, ACarriedPieceWalksItsOwnPathAndKeepsTheStillPart) {
    const Drawn before = Gather();
    // Has to be read before the next Gather(), which replaces the count. Nothing was kept before
    // the first build, so this one had the whole tree to walk.
    const size_t everything = list.Walked();
    piece->transform().SetLocalPosition({0.5f, 0.5f, 0});
    const Drawn after = Gather();
    // The piece and its sprite's object; the board and its cells are kept.
    EXPECT_LE(list.Walked(), 2u) << "of " << everything;
    EXPECT_EQ(after.still, before.still) << "the still part is unchanged";
    EXPECT_NE(after.signature, before.signature);
    // Gathers through `reference`, so the count and the kept subtrees of `list` stay as they are
    // for the next step.
    EXPECT_EQ(after, Walked());

    // A cell of the board the gathering before kept whole.
    faces[0]->color = engine::Rgba{0, 1, 0, 1};
    const Drawn changed = Gather();
    EXPECT_NE(changed.still, after.still) << "a cell's change shows in the still part";
    // The board, the cell and its face; every other cell is kept whole.
    EXPECT_LE(list.Walked(), 3u);
    EXPECT_EQ(changed, Walked());
}

}  // namespace
