/*
 * Checks 2D picking, shape overlap and the delivery of trigger and mouse-down callbacks. Picking
 * tests build a scene and ask Physics2D at once, without running a frame. Callback tests attach
 * Recorder components, let the harness run frames or tap, and compare the log with the expected
 * lines. That log belongs to the fixture, so one vector shows the order of calls across objects.
 * The shape tests need no scene and work on ColliderShape values directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "support/Harness.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Layer;
using engine::Physics2D;
using engine::Vector2;
using engine::Vector3;

// Writes "<object>:down" and "<object><<other>" lines to a shared log.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    // Optional hook that runs after the line has been logged, so a hook that switches the other
    // object off still leaves the entry that led to it.
    std::function<void(Collider2D&)> onTrigger;

protected:
    void OnMouseDown() override { log_.push_back(gameObject().name() + ":down"); }
    void OnTriggerStay2D(Collider2D& other) override {
        log_.push_back(gameObject().name() + "<" + other.gameObject().name());
        if (onTrigger) {
            onTrigger(other);
        }
    }

private:
    std::vector<std::string>& log_;
};

class PhysicsTest : public testing::Test {
protected:
    // The size is the full width and height, so {2, 2} at the origin reaches from -1 to 1 on both
    // axes. Where several colliders cover a point, the smaller z is picked.
    GameObject& Box(const std::string& name, Vector3 position, Vector2 size,
                    Layer layer = Layer::Default) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        object.AddComponent<BoxCollider2D>().SetSize(size);
        return object;
    }
    GameObject& Circle(const std::string& name, Vector3 position, float radius,
                       Layer layer = Layer::Default) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        object.AddComponent<CircleCollider2D>().SetRadius(radius);
        return object;
    }
    static std::string PickedAt(Vector2 point, int mask = Physics2D::kAllLayers) {
        const Collider2D* picked = Physics2D::OverlapPoint(point, mask);
        return picked != nullptr ? picked->gameObject().name() : "none";
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }

    testing_support::Harness harness{false};
    std::vector<std::string> log;
};

TEST_F(PhysicsTest, OverlapPointPicksTheNearestActiveColliderInTheMask) {
    Box("ground", {0, 0, 100}, {20, 12});
    Box("placement", {0, 0, 0}, {2, 2});
    Circle("tower", {0.5f, 0, 0}, 0.5f);  // same depth, created later: drawn on top
    // At (-0.5, 0) the enemy's z of -1 beats the placement's 0, so it wins unless the mask leaves
    // out its layer; the tower starts at x 0 and does not reach that point.
    Circle("enemy", {-0.5f, 0, -1}, 0.4f, Layer::IgnoreRaycast);
    // This box and the next have the smallest z, so they would win at their own points if they
    // took part; the table expects the ground behind them instead.
    Box("inactive", {5, 3, -5}, {1, 1}).SetActive(false);
    Box("disabled", {-5, -3, -5}, {1, 1}).GetComponent<BoxCollider2D>()->SetEnabled(false);

    const int notIgnored = ~Physics2D::LayerBit(Layer::IgnoreRaycast);
    const struct {
        Vector2 point;
        int mask;
        const char* expected;
    } cases[] = {
        {{8, 5}, Physics2D::kAllLayers, "ground"},
        {{0, 0.9f}, Physics2D::kAllLayers, "placement"},
        {{0.6f, 0}, Physics2D::kAllLayers, "tower"},
        {{-0.5f, 0}, Physics2D::kAllLayers, "enemy"},
        {{-0.5f, 0}, notIgnored, "placement"},
        {{-0.5f, 0}, Physics2D::LayerBit(Layer::IgnoreRaycast), "enemy"},
        {{8, 5}, Physics2D::LayerBit(Layer::UI), "none"},
        {{5, 3}, Physics2D::kAllLayers, "ground"},
        {{-5, -3}, Physics2D::kAllLayers, "ground"},
        {{30, 0}, Physics2D::kAllLayers, "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PickedAt(c.point, c.mask), c.expected)
            << "at (" << c.point.x << ", " << c.point.y << ") mask " << c.mask;
    }
}

TEST_F(PhysicsTest, ShapesFollowTheWorldTransformOfTheirObject) {
    GameObject& scaledParent = GameObject::Create("parent");
    scaledParent.transform().SetLocalScale({2, 2, 1});
    GameObject& scaled = scaledParent.CreateChild("scaled");
    scaled.transform().SetLocalPosition({1, 0, 0});  // world centre (2, 0), half extent 1
    scaled.AddComponent<BoxCollider2D>();

    GameObject& rotated = Box("rotated", {0, 5, 0}, {2, 0.2f});
    // The bar now runs along y = x + 5. Both (0.6, 5.6) and (0.6, 4.4) lie within its upright
    // bounds, which reach about 0.78 from the centre, but only the first is on the bar.
    rotated.transform().SetEulerAngles({0, 0, 45});

    GameObject& tall = Circle("tall", {-5, 0, 0}, 0.5f);
    tall.transform().SetLocalScale({1, 3, 1});  // radius 1.5 by the larger scale
    // The offset is scaled as well: 1 times 3 puts the centre at (-5, 3) and the top at 4.5,
    // between the probes 4.4 and 4.6. The hit at (-3.6, 3), 1.4 to the side, shows a circle and
    // not a stretched ellipse.
    tall.GetComponent<CircleCollider2D>()->SetOffset({0, 1});

    const struct {
        Vector2 point;
        const char* expected;
    } cases[] = {
        {{2.9f, 0.9f}, "scaled"}, {{3.1f, 0}, "none"},   {{0.6f, 5.6f}, "rotated"},
        {{0.6f, 4.4f}, "none"},   {{-5, 4.4f}, "tall"},  {{-5, 4.6f}, "none"},
        {{-3.6f, 3}, "tall"},     {{-5, -0.4f}, "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PickedAt(c.point), c.expected) << "at (" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST_F(PhysicsTest, ZeroScaledObjectsAreNeverPicked) {
    Box("ground", {0, 0, 100}, {20, 12});
    // Collapses the box to the very point that is probed, in front of the ground, so a test that
    // counts touching as a hit would pick it.
    Box("popping", {0, 0, 0}, {1, 1}).transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(PickedAt({0, 0}), "ground");
}

// Bounds that touch are not enough: rotated boxes and box corners need the exact test.
TEST(ColliderShapeTest, OverlapsOnlyWhereTheOutlinesMeet) {
    using engine::ColliderShape;
    const float h = 0.70710678f;  // half-diagonal of a unit square turned by 45 degrees
    // A box is given by one corner and its two edge vectors. Here the edges run up right and up
    // left from the lowest corner.
    const auto Diamond = [h](Vector2 centre) {
        return ColliderShape::Box(centre + Vector2{0, -h}, {h, h}, {-h, h});
    };
    const ColliderShape unitBox = ColliderShape::Box({0, 0}, {1, 0}, {0, 1});
    // Diamonds at (0, 0) and (1, 1) have overlapping bounds, but along the diagonal their centres
    // are 1.41 apart and each reaches only 0.5; at (0.6, 0.6) the distance is 0.85 and they meet.
    // The circle at (1.3, 1.3) is 0.42 from the corner (1, 1), just more than its radius of 0.4.
    const struct {
        const char* what;
        ColliderShape a, b;
        bool overlaps;
    } cases[] = {
        {"diamonds side by side", Diamond({0, 0}), Diamond({1, 1}), false},
        {"diamonds pressed together", Diamond({0, 0}), Diamond({0.6f, 0.6f}), true},
        {"circle off a box corner", unitBox, ColliderShape::Circle({1.3f, 1.3f}, 0.4f), false},
        {"circle on a box edge", unitBox, ColliderShape::Circle({1.3f, 0.5f}, 0.4f), true},
        {"circle inside a box", unitBox, ColliderShape::Circle({0.5f, 0.5f}, 0.1f), true},
        {"circles apart", ColliderShape::Circle({0, 0}, 1), ColliderShape::Circle({2.1f, 0}, 1),
         false},
        {"box squashed flat", ColliderShape::Box({0, 0}, {1, 0}, {0, 0}), unitBox, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.what;
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.what << " (swapped)";
    }
}

TEST_F(PhysicsTest, TriggerStayReachesBothSidesEveryFrameTheyOverlap) {
    GameObject& zone = Circle("zone", {0, 0, 0}, 1.0f);
    zone.GetComponent<CircleCollider2D>()->SetTrigger(true);
    GameObject& enemy = Box("enemy", {1.2f, 0, 0}, {1, 1});
    GameObject& wall = Box("wall", {2.0f, 0, 0}, {1, 1});  // touches the enemy, not the zone
    for (GameObject* object : {&zone, &enemy, &wall}) {
        object->AddComponent<Recorder>(log);
    }

    harness.Frames(3);
    EXPECT_EQ(Count("zone<enemy"), 3);
    EXPECT_EQ(Count("enemy<zone"), 3);
    // Two sides times three frames gives 6, so the total leaves no room for enemy and wall lines.
    EXPECT_EQ(log.size(), 6u) << "two solid colliders never report each other";

    log.clear();
    enemy.transform().SetPosition({5, 0, 0});
    harness.Frames(1);
    EXPECT_TRUE(log.empty());

    // Moved back into the zone first, so only the inactive state can explain the empty log.
    enemy.transform().SetPosition({0.5f, 0, 0});
    enemy.SetActive(false);
    harness.Frames(1);
    EXPECT_TRUE(log.empty()) << "inactive colliders do not overlap";
}

TEST_F(PhysicsTest, TwoTriggersReportEachOtherOncePerFrame) {
    // A braced list is evaluated left to right, so a is created before b, which the expected order
    // relies on.
    for (GameObject* object : {&Circle("a", {0, 0, 0}, 1.0f), &Circle("b", {0.5f, 0, 0}, 1.0f)}) {
        object->GetComponent<CircleCollider2D>()->SetTrigger(true);
        object->AddComponent<Recorder>(log);
    }
    harness.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a<b", "b<a"}));
}

// Pairs are reported in the creation order of their colliders, whichever side is the
// trigger, so that callbacks run in the same order whatever the mix of triggers.
TEST_F(PhysicsTest, PairsAreReportedInCreationOrderWithTriggersOnEitherSide) {
    for (const char* name : {"e1", "A", "e2", "B"}) {
        GameObject& object = Circle(name, {0, 0, 0}, 1.0f);
        object.GetComponent<CircleCollider2D>()->SetTrigger(std::isupper(name[0]) != 0);
        object.AddComponent<Recorder>(log);
    }
    harness.Frames(1);
    // Of the six pairs only e1 with e2 is missing, as neither is a trigger. In each of the other
    // five the collider created first is called first, even when, as with A and e2, it is the
    // trigger.
    EXPECT_EQ(log, (std::vector<std::string>{"e1<A", "A<e1", "e1<B", "B<e1", "A<e2", "e2<A", "A<B",
                                             "B<A", "e2<B", "B<e2"}));
}

TEST_F(PhysicsTest, ACallbackThatDeactivatesTheOtherSideEndsThePairForTheFrame) {
    GameObject& zone = Circle("zone", {0, 0, 0}, 1.0f);
    zone.GetComponent<CircleCollider2D>()->SetTrigger(true);
    GameObject& enemy = Circle("enemy", {0.5f, 0, 0}, 0.5f);
    // Switching the enemy off here must stop both calls still due for this pair: the zone's second
    // Recorder and the enemy's own. In the second frame the enemy is inactive, so one line remains
    // in all.
    zone.AddComponent<Recorder>(log).onTrigger = [](Collider2D& other) {
        other.gameObject().SetActive(false);
    };
    zone.AddComponent<Recorder>(log);  // a later component of the same object
    enemy.AddComponent<Recorder>(log);

    harness.Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"zone<enemy"});
}

TEST_F(PhysicsTest, ATapCallsOnMouseDownOnEveryComponentOfThePickedObject) {
    GameObject& camera = GameObject::Create("camera");
    camera.transform().SetPosition({3, 1, -10});
    camera.AddComponent<engine::Camera>();
    Box("ground", {0, 0, 100}, {40, 20}).AddComponent<Recorder>(log);
    GameObject& placement = Box("placement", {4, 2, 0}, {1, 1});
    placement.AddComponent<Recorder>(log);
    placement.AddComponent<Recorder>(log);
    // Covers the tapped point in front of the placement, so its silence shows that taps pass over
    // the IgnoreRaycast layer.
    Circle("enemy", {4, 2, -1}, 1.0f, Layer::IgnoreRaycast).AddComponent<Recorder>(log);

    harness.TapWorld(4, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"placement:down", "placement:down"}));

    log.clear();
    harness.TapWorld(-3, -3);
    EXPECT_EQ(log, std::vector<std::string>{"ground:down"});
}

TEST_F(PhysicsTest, AHeldPointerPressesOnlyOnce) {
    Box("placement", {0, 0, 0}, {1, 1}).AddComponent<Recorder>(log);
    // Only a press is queued and no release, so the pointer stays down through all five frames and
    // just one call may result.
    harness.platform().QueuePointerDown(engine::Camera::main().WorldToScreenPoint({0, 0}));
    harness.Frames(5);
    EXPECT_EQ(log, std::vector<std::string>{"placement:down"});
}

}  // namespace
