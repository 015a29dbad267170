// The title letters: the first move of 25 units up or down with its random timing, the fade-in,
// the endless jump from where the move ended, and Stop and Reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/random_source.h"
#include "flow/title_element.h"
#include "flow/title_group.h"
#include "support/engine_fixture.h"

namespace {

// Builds a row of six title letters with a seeded random source, plays their animation by stepping
// frames, and compares positions and label alpha with the layout table below. SetUp creates a
// TitleGroup whose elements stand in table order, so index i means the same letter in the table,
// in Pos and in Target. Random delays and durations differ per seed, so the tests check bounds
// rather than exact frames. Time passes just through Frames and Seconds, so a test must step far
// enough for the phase it looks at.
struct Letter {
    engine::Vec2 origin;
    bool isUpper;
    bool hasLabel;
};

// Upper and lower letters alternate, and the last two have no label, so the code paths without a
// Text child run as well. The y origins differ, which shows up a move made to a fixed height
// instead of relative to the origin.
constexpr Letter kLetters[] = {
    {{-300, 0}, true, true},  {{-150, 40}, false, true}, {{0, -30}, true, true},
    {{150, 10}, false, true}, {{300, 0}, true, false},   {{450, 5}, false, false},
};

class TitleTest : public EngineFixture, public ::testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override {
        // Seeded before anything is built or played, so a failing seed gives the same timings
        // again.
        engine::Random::InitState(GetParam());
        engine.BeginBuild();
        engine::GameObject* root = engine::GameObject::CreateUI("Title", nullptr);
        group = root->AddComponent<TitleGroup>();
        for (const Letter& l : kLetters) {
            engine::GameObject* obj = engine::GameObject::CreateUI("Element", root);
            obj->rectTransform()->SetAnchoredPosition(l.origin);
            obj->AddComponent<TitleElement>()->isUpper = l.isUpper;
            if (l.hasLabel) {
                auto* text =
                    engine::GameObject::CreateUI("Label", obj)->AddComponent<engine::Text>();
                // Starts opaque and coloured, so the alpha of 0 found later must come from
                // Initialize, and a lost colour would be noticed.
                text->color = {0.2f, 0.4f, 0.6f, 1};
            }
        }
        engine.EndBuild();
        // Runs after the whole tree is built, because it records each letter's origin and looks up
        // its label.
        group->Initialize();
    }
    TitleElement& At(size_t i) { return *group->Elements().at(i).Get(); }
    engine::Vec2 Pos(size_t i) { return At(i).Rect()->anchoredPosition(); }
    // Resting height after the first move: letter 0 goes from 0 up to 25, letter 1 from 40 down to
    // 15.
    float Target(size_t i) { return kLetters[i].origin.y + (kLetters[i].isUpper ? 25.0f : -25.0f); }

    TitleGroup* group = nullptr;
};

constexpr size_t kCount = std::size(kLetters);

TEST_P(TitleTest, InitializeReadsTheLayoutAndHidesTheLabels) {
    ASSERT_EQ(group->Elements().size(), kCount);
    for (size_t i = 0; i < kCount; ++i) {
        EXPECT_EQ(At(i).OriginPos(), kLetters[i].origin);
        EXPECT_EQ(Pos(i), kLetters[i].origin);
        if (kLetters[i].hasLabel) {
            ASSERT_NE(At(i).Inner(), nullptr);
            EXPECT_FLOAT_EQ(At(i).Inner()->color->a, 0);
            EXPECT_FLOAT_EQ(At(i).Inner()->color->b, 0.6f) << "only alpha changes";
        } else {
            EXPECT_EQ(At(i).Inner(), nullptr);
        }
    }
}

TEST_P(TitleTest, FirstMoveEndsTwentyFiveUnitsAwayWithItsRandomTiming) {
    SCOPED_TRACE(::testing::Message() << "seed " << GetParam());
    group->Play();
    // -1 means not seen yet; frames count from 1, so a recorded value cannot be mistaken for it.
    std::vector<int> started(kCount, -1);
    std::vector<int> faded(kCount, -1);
    std::vector<engine::Vec2> beforeFade(kCount);
    std::vector<engine::Vec2> previous(kCount);
    for (size_t i = 0; i < kCount; ++i) {
        previous[i] = Pos(i);
    }
    // 170 frames leave room beyond the latest fade accepted below, 31 + 120 + 1 = 152.
    for (int frame = 1; frame <= 170; ++frame) {
        Frames(1);
        for (size_t i = 0; i < kCount; ++i) {
            if (started[i] < 0 && Pos(i) != kLetters[i].origin) {
                started[i] = frame;
            }
            const engine::Text* label = At(i).Inner();
            if (label && faded[i] < 0 && label->color->a > 0) {
                faded[i] = frame;
                // Takes the position of the frame before the fade was seen, since the idle jump
                // starts together with the fade and may already have lifted the letter.
                beforeFade[i] = previous[i];
            }
            // Updated after the fade check, so during that check it still holds the last frame's
            // position.
            previous[i] = Pos(i);
        }
    }
    for (size_t i = 0; i < kCount; ++i) {
        SCOPED_TRACE(::testing::Message() << "element " << i);
        // Delay between 0.1 and 0.5 s (one frame of slack for where the delay ends).
        EXPECT_GE(started[i], 6);
        EXPECT_LE(started[i], 31);
        // Without a label there is no fade to mark the end of the move, and faded stays at -1.
        if (!kLetters[i].hasLabel) {
            continue;
        }
        // The move ends after its delay plus 1 to 2 s; the fade and jump begin right after.
        EXPECT_GE(faded[i], 6 + 60);
        EXPECT_LE(faded[i], 31 + 120 + 1);
        EXPECT_FLOAT_EQ(beforeFade[i].x, kLetters[i].origin.x);
        EXPECT_NEAR(beforeFade[i].y, Target(i), 1e-3f) << "the move lands on its target";
    }
}

TEST_P(TitleTest, IdleJumpsStartFromTheMovedPlaceAndNeverReturnToTheOrigin) {
    SCOPED_TRACE(::testing::Message() << "seed " << GetParam());
    group->Play();
    Seconds(2.6);  // every first move is over: delay <= 0.5 s, duration <= 2 s
    // Opposite extremes, so the first sample replaces both.
    std::vector<float> low(kCount, std::numeric_limits<float>::max());
    std::vector<float> high(kCount, std::numeric_limits<float>::lowest());
    std::vector<float> offsetsAtOneMoment;
    // Two of the longest cycles (3 s), so every element lands at least twice.
    for (int frame = 0; frame < 2 * 180 + 10; ++frame) {
        Frames(1);
        for (size_t i = 0; i < kCount; ++i) {
            EXPECT_FLOAT_EQ(Pos(i).x, kLetters[i].origin.x);
            low[i] = std::min(low[i], Pos(i).y);
            high[i] = std::max(high[i], Pos(i).y);
            // Samples the letters in one and the same frame, measured from their own resting
            // heights, so layout differences do not count as different timing.
            if (frame == 100) {
                offsetsAtOneMoment.push_back(Pos(i).y - Target(i));
            }
        }
    }
    for (size_t i = 0; i < kCount; ++i) {
        SCOPED_TRACE(::testing::Message() << "element " << i);
        // Sampled once a frame, a landing is seen within a small step of the ground.
        EXPECT_NEAR(low[i], Target(i), 1.5f) << "each jump lands where the move ended";
        // The peak is measured from the moved place; measured from the origin it would be 25 units
        // off.
        EXPECT_NEAR(high[i] - Target(i), TitleElement::kJumpHeight, 0.5f);
        if (kLetters[i].isUpper) {
            EXPECT_GT(low[i], kLetters[i].origin.y);
        } else {
            // A lower letter rests 25 below its origin and must stay below it even at the top of a
            // jump, so the jump height has to be less than that distance.
            EXPECT_LT(high[i], kLetters[i].origin.y);
        }
        if (const engine::Text* label = At(i).Inner()) {
            EXPECT_FLOAT_EQ(label->color->a, 1);
        }
    }
    // Each element drew its own timing, so they are not in step.
    const auto [mn, mx] = std::minmax_element(offsetsAtOneMoment.begin(), offsetsAtOneMoment.end());
    // Letters jumping in step would share one offset and leave a spread near zero.
    EXPECT_GT(*mx - *mn, 1.0f);
}

TEST_P(TitleTest, StopFreezesEverythingAndResetReturnsToTheLayout) {
    group->Play();
    // First moves end between 1.1 and 2.5 s, so at 1.8 s a letter may still be moving or already
    // be jumping, depending on its draw.
    Seconds(1.8);
    group->Stop();
    std::vector<engine::Vec2> held;
    std::vector<float> alphas;
    for (size_t i = 0; i < kCount; ++i) {
        held.push_back(Pos(i));
        // A missing label is stored as 0 to keep the indexes of alphas in line with the letters.
        alphas.push_back(At(i).Inner() ? At(i).Inner()->color->a : 0);
    }
    Seconds(1);
    for (size_t i = 0; i < kCount; ++i) {
        EXPECT_EQ(Pos(i), held[i]) << "element " << i;
        if (At(i).Inner()) {
            EXPECT_FLOAT_EQ(At(i).Inner()->color->a, alphas[i]);
        }
    }

    group->Reset();
    // 40 frames outlast the longest start delay of 30, so a move still waiting to start would
    // show.
    Frames(40);
    for (size_t i = 0; i < kCount; ++i) {
        EXPECT_EQ(Pos(i), kLetters[i].origin);
        if (At(i).Inner()) {
            EXPECT_FLOAT_EQ(At(i).Inner()->color->a, 0);
        }
    }
}

TEST_P(TitleTest, ResetDuringTheFadeKeepsTheLabelHidden) {
    group->Play();
    // Until the first label has begun to fade in.
    for (int n = 0; n < 200 && At(0).Inner()->color->a == 0; ++n) {
        Frames(1);
    }
    ASSERT_GT(At(0).Inner()->color->a, 0);
    // Resets the single element rather than the group, right after its fade has begun.
    At(0).Reset();
    // A fade still running would raise the alpha again within this second.
    Seconds(1);
    EXPECT_FLOAT_EQ(At(0).Inner()->color->a, 0) << "the fade was stopped";
}

// Each seed runs every TEST_P above with its own set of delays and durations.
INSTANTIATE_TEST_SUITE_P(Seeds, TitleTest, ::testing::Values(1u, 7u, 2024u));

using TitleElementAlone = EngineFixture;

TEST_F(TitleElementAlone, OriginIsZeroUntilInitialize) {
    engine::GameObject* obj = engine::GameObject::CreateUI("Element", nullptr);
    obj->rectTransform()->SetAnchoredPosition({40, 50});
    auto* element = obj->AddComponent<TitleElement>();
    EXPECT_EQ(element->OriginPos(), (engine::Vec2{0, 0}));
    EXPECT_EQ(element->Rect(), nullptr);
    element->Play();  // before Initialize: nothing to move
    // Longer than the greatest delay plus move, 2.5 s, so a move that had started would be
    // finished and visible.
    Seconds(3);
    EXPECT_EQ(obj->rectTransform()->anchoredPosition(), (engine::Vec2{40, 50}));
}

}  // namespace
