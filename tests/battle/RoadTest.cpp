/*
 * Checks how a road turns its child objects into points and answers queries about them. The
 * fixture builds a road with four children and runs one frame, after which the tests read the
 * stored points and ask for positions by index. Queries add a random offset, so they are checked
 * against a band and not for exact values. A road without children is built separately and must
 * answer with its own position.
 */
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/TheRoad.h"
#include "support/Harness.h"

namespace {

using game::TheRoad;

// A road of four points, each a child of the road, read at the road's first frame.
class RoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& object = engine::GameObject::Create("ROAD_0");
        road_ = &object.AddComponent<TheRoad>();
        for (int i = 0; i < 4; ++i) {
            object.CreateChild("P").transform().SetPosition(kPoints[i]);
        }
        // Has to come last: the points are read at the first frame, so a child added after it
        // would not be in the list.
        harness_.Frames(1);
    }

    static constexpr engine::Vector2 kPoints[] = {
        {-9.0f, 1.0f}, {-3.0f, 1.0f}, {0.0f, -2.0f}, {9.0f, -2.0f}};

    testing_support::Harness harness_{false};
    engine::Ref<TheRoad> road_;
};

TEST_F(RoadTest, ReadsItsPointsInChildOrderAtItsFirstFrame) {
    ASSERT_EQ(road_->iTotalPos, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(road_->LIST_POS[static_cast<std::size_t>(i)], kPoints[i]) << "point " << i;
    }
    EXPECT_EQ(road_->FirstPos(), kPoints[0]);
}

TEST_F(RoadTest, GetPosClampsTheIndexAndOffsetsWithinTheBand) {
    struct Case {
        std::int32_t index;
        int point;
    };
    // Indexes below 0 give the first point and indexes above 3 the last, so -2 reads point 0 and
    // both 4 and 7 read point 3.
    const Case cases[] = {{-2, 0}, {0, 0}, {1, 1}, {3, 3}, {4, 3}, {7, 3}};
    for (const Case& c : cases) {
        float widestX = 0.0f;
        float widestY = 0.0f;
        for (int draw = 0; draw < 200; ++draw) {
            const engine::Vector2 pos = road_->GetPos(c.index);
            const engine::Vector2 offset = pos - kPoints[c.point];
            ASSERT_LE(std::fabs(offset.x), TheRoad::kOffsetX) << "index " << c.index;
            ASSERT_LE(std::fabs(offset.y), TheRoad::kOffsetY) << "index " << c.index;
            // The largest offset seen is kept, so an offset that is constant, or much too small,
            // fails the lower bounds after the loop.
            widestX = std::fmax(widestX, std::fabs(offset.x));
            widestY = std::fmax(widestY, std::fabs(offset.y));
        }
        // Every call draws fresh offsets that spread over the whole band.
        EXPECT_GT(widestX, 0.3f) << "index " << c.index;
        EXPECT_GT(widestY, 0.8f) << "index " << c.index;
    }
}

TEST(RoadWithoutPoints, AnswersItsOwnPosition) {
    testing_support::Harness harness(false);
    engine::GameObject& object = engine::GameObject::Create("ROAD_0");
    object.transform().SetPosition({2.0f, 3.0f, 0.0f});
    TheRoad& road = object.AddComponent<TheRoad>();
    harness.Frames(1);
    EXPECT_EQ(road.iTotalPos, 0);
    // Exact equality: without points no offset is added.
    EXPECT_EQ(road.GetPos(0), engine::Vector2(2.0f, 3.0f));
}

}  // namespace
