// The left-handed layout: the listed controls mirror across the screen's middle (anchors,
// pivot and x), mirroring back restores the first layout exactly, and the layout follows the
// stored option at its start and every change of it.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/rect_transform.h"
#include "engine_io/temp_dir.h"
#include "support/engine_fixture.h"
#include "ui/mirrored_layout.h"
#include "ui/option_manager.h"

namespace {

// Keeps the stored options in a temporary directory, so each test starts from an empty store.
class MirroredLayoutTest : public EngineFixture {
protected:
    MirroredLayoutTest() { engine::PlayerPrefs::Open(dir.Path() / "data"); }
    // Closes the store while its directory still exists: a destructor's body runs before its
    // members, dir among them, are destroyed.
    ~MirroredLayoutTest() override { engine::PlayerPrefs::Close(); }

    engine::GameObject* Control(engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 at) {
        engine::GameObject* obj = engine::GameObject::CreateUI("Control", canvas);
        engine::RectTransform* r = obj->rectTransform();
        // Both anchors are the same point, so the control keeps its size and its position is an
        // offset from that point.
        r->SetAnchors(anchor, anchor);
        r->pivot = pivot;
        r->SetAnchoredPosition(at);
        return obj;
    }
    static void ExpectLayout(const engine::GameObject& obj, engine::Vec2 anchor, engine::Vec2 pivot,
                             engine::Vec2 at) {
        const engine::RectTransform* r = obj.rectTransform();
        EXPECT_EQ(r->anchorMin.get(), anchor);
        EXPECT_EQ(r->anchorMax.get(), anchor);
        EXPECT_EQ(r->pivot.get(), pivot);
        EXPECT_EQ(r->anchoredPosition(), at);
    }

    TempDir dir;
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas", nullptr);
};

TEST_F(MirroredLayoutTest, MirrorsAcrossTheMiddleAndBackAndFollowsTheOption) {
    auto* options = engine::GameObject::Create("Options")->AddComponent<OptionManager>();
    // Stored before the layout component exists, so the layout has to read it at its own start and
    // cannot rely on a change being announced.
    options->Set(option_values::kLeftHanded, true);
    engine::GameObject* left = Control({0, 0}, {0.5f, 0.5f}, {160, 110});
    // A pivot off the centre is needed to see the pivot mirrored: 0.25 becomes 1 - 0.25 = 0.75,
    // while the left control's 0.5 maps onto itself.
    engine::GameObject* right = Control({1, 0}, {0.25f, 0.5f}, {-160, 110});
    auto* layout = canvas->AddComponent<MirroredLayout>();
    layout->mirrored = {engine::Ref<engine::GameObject>(left),
                        engine::Ref<engine::GameObject>(right)};
    engine.Step(1.0 / 60);
    EXPECT_TRUE(layout->IsMirrored()) << "stored before the screen was built";
    ExpectLayout(*left, {1, 0}, {0.5f, 0.5f}, {-160, 110});
    ExpectLayout(*right, {0, 0}, {0.75f, 0.5f}, {160, 110});

    // No frame is stepped after this, so the layout has to follow within the Set call.
    options->Set(option_values::kLeftHanded, false);
    EXPECT_FALSE(layout->IsMirrored());
    ExpectLayout(*left, {0, 0}, {0.5f, 0.5f}, {160, 110});
    ExpectLayout(*right, {1, 0}, {0.25f, 0.5f}, {-160, 110});
    options->Set(option_values::kTileMarks, true);
    EXPECT_FALSE(layout->IsMirrored()) << "another option leaves it alone";
}

}  // namespace
