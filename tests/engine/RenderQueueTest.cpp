/*
 * Builds small scenes in a harness and compares the names of the objects the render queue would
 * draw, in drawing order. AddShowing gives an object one renderer with visible content, and
 * DrawOrder collects the current scene into a new queue and turns its items into names. Since each
 * DrawOrder call starts from an empty queue, a test can move or toggle objects between two calls
 * and see the effect of that change alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::LineRenderer;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::Renderer;
using engine::SpriteRenderer;
using engine::TextMesh;

enum class Kind { Sprite, Line, Particles, Text };

// A renderer of the given kind with something to show, on a new object.
Renderer& AddShowing(GameObject& object, Kind kind) {
    switch (kind) {
        case Kind::Sprite:
            return object.AddComponent<SpriteRenderer>("tree_1");
        case Kind::Line: {
            auto& line = object.AddComponent<LineRenderer>();
            // Two points are needed here: the skip test below uses a line with one point as a
            // renderer with nothing to show.
            line.SetPoints({{0, 0}, {1, 1}});
            return line;
        }
        case Kind::Particles: {
            // With playOnAwake off the system does not start by itself, so its content comes from
            // the Emit call.
            auto& particles = object.AddComponent<ParticleSystem>(
                ParticleSettings{.playOnAwake = false, .startLifetime = 10.0f});
            particles.Emit(3);
            return particles;
        }
        case Kind::Text: {
            auto& text = object.AddComponent<TextMesh>();
            text.SetText("-12");
            return text;
        }
    }
    // The four kinds above all return inside the switch. This covers the path a compiler must
    // assume for an enum value outside the list.
    return object.AddComponent<SpriteRenderer>();
}

// Object names of what the queue draws, back to front.
std::vector<std::string> DrawOrder(testing_support::Harness& harness) {
    engine::RenderQueue queue;
    queue.Collect(harness.runtime());
    std::vector<std::string> names;
    for (const engine::WorldDrawItem& item : queue.world()) {
        // Each item holds a pointer to one of several renderer types in a variant. The generic
        // lambda is instantiated for each of them, so a renderer type added to the variant must
        // also offer gameObject().
        std::visit([&](const auto* r) { names.push_back(r->gameObject().name()); }, item.renderer);
    }
    return names;
}

TEST(RenderQueueTest, DrawsFarToNearThenBySortingOrderThenByCreation) {
    testing_support::Harness harness(false);
    // Listed in creation order with the kinds mixed, so grouping by kind would fail. Depth decides
    // first: "far" at z 100 leads although others have higher and lower sorting orders, and
    // "nearest" at -2.5 comes last despite its -9. The four at z 1 then go by sorting order -3, 0,
    // 0, 5, and the two zeros keep their creation order.
    const struct {
        const char* name;
        Kind kind;
        float z;
        int sortingOrder;
    } created[] = {
        {"near", Kind::Sprite, -2.0f, 0},         {"front_of_mid", Kind::Text, 1.0f, 5},
        {"mid_first", Kind::Sprite, 1.0f, 0},     {"far", Kind::Line, 100.0f, -50},
        {"mid_second", Kind::Particles, 1.0f, 0}, {"back_of_mid", Kind::Sprite, 1.0f, -3},
        {"nearest", Kind::Particles, -2.5f, -9},
    };
    for (const auto& c : created) {
        GameObject& object = GameObject::Create(c.name);
        object.transform().SetPosition({0, c.z, c.z});
        AddShowing(object, c.kind).SetSortingOrder(c.sortingOrder);
    }
    EXPECT_EQ(DrawOrder(harness),
              (std::vector<std::string>{"far", "back_of_mid", "mid_first", "mid_second",
                                        "front_of_mid", "near", "nearest"}));
}

TEST(RenderQueueTest, AChildSortsByItsWorldZSoAWorldTextTravelsWithItsOwner) {
    testing_support::Harness harness(false);
    GameObject& enemy = GameObject::Create("enemy");
    AddShowing(enemy, Kind::Sprite);
    GameObject& label = enemy.CreateChild("label");
    AddShowing(label, Kind::Text).SetSortingOrder(10);
    GameObject& tree = GameObject::Create("tree");
    tree.transform().SetPosition({0, 1, 1});
    AddShowing(tree, Kind::Sprite);

    // Only the parent moves. At z 2 both enemy and label lie behind the tree at z 1; at z 0 both
    // lie in front. They share a world z, so the label's sorting order of 10 puts it after its
    // owner.
    enemy.transform().SetPosition({0, 2, 2});
    EXPECT_EQ(DrawOrder(harness), (std::vector<std::string>{"enemy", "label", "tree"}));
    enemy.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(DrawOrder(harness), (std::vector<std::string>{"tree", "enemy", "label"}));
}

TEST(RenderQueueTest, SkipsInactiveObjectsDisabledRenderersAndRenderersWithNothingToShow) {
    testing_support::Harness harness(false);
    // Objects to deactivate are gathered first and switched off after the loop, once their
    // renderers have content. The particle systems therefore lose particles they really had.
    std::vector<GameObject*> hidden;
    std::vector<Renderer*> disabled;
    for (const Kind kind : {Kind::Sprite, Kind::Line, Kind::Particles, Kind::Text}) {
        AddShowing(GameObject::Create("shown"), kind);
        disabled.push_back(&AddShowing(GameObject::Create("disabled"), kind));
        disabled.back()->SetEnabled(false);
        GameObject& inactive = GameObject::Create("inactive");
        AddShowing(inactive, kind);
        GameObject& hiddenParent = GameObject::Create("hidden parent");
        AddShowing(hiddenParent.CreateChild("under an inactive parent"), kind);
        hidden.insert(hidden.end(), {&inactive, &hiddenParent});
    }
    for (GameObject* object : hidden) {
        object->SetActive(false);
    }
    // One renderer of each type without content: no sprite name, a single point, no emitted
    // particles and no text.
    GameObject& empty = GameObject::Create("empty");
    empty.AddComponent<SpriteRenderer>();
    empty.AddComponent<LineRenderer>().SetPoints({{1, 1}});
    empty.AddComponent<ParticleSystem>(ParticleSettings{.playOnAwake = false});
    empty.AddComponent<TextMesh>();

    EXPECT_EQ(DrawOrder(harness), std::vector<std::string>(4, "shown"));

    // Nothing is cached: what comes back is drawn again, except the three hidden
    // particle systems, which cleared their particles when they were disabled.
    for (GameObject* object : hidden) {
        object->SetActive(true);
    }
    for (Renderer* renderer : disabled) {
        renderer->SetEnabled(true);
    }
    // Four kinds times four objects make 16 renderers, less the three emptied particle systems,
    // gives 13. The four on "empty" still do not count.
    EXPECT_EQ(DrawOrder(harness).size(), 13u);
}

}  // namespace
