/*
 * Exercises a component singleton that creates its own object on first use, from that first access
 * to its removal. The tests go through static calls to one shared slot, so each test that touches
 * it builds its own Harness and relies on the slot being empty again once the previous harness is
 * gone. Destruction is checked in two steps: the slot changes at once, while the object itself is
 * looked at only after a frame has run. The last test covers the type-name helper separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/foundation/Singleton.h"
#include "support/Harness.h"

namespace {

class TestManager : public game::Singleton<TestManager> {
public:
    int initCount = 0;
    bool inited() const { return _inited; }

protected:
    void Init() override {
        Singleton::Init();
        ++initCount;
    }
};

// Looks at root objects only, so an object parented under another is not found. With no roots the
// loop is skipped and the answer is false.
bool ObjectNamed(const engine::Runtime& runtime, const std::string& name) {
    for (const engine::GameObject* root : runtime.roots()) {
        if (root->name() == name) {
            return true;
        }
    }
    return false;
}

TEST(Singleton, InstanceCreatesOneObjectNamedAfterTheType) {
    testing_support::Harness harness(false);
    TestManager& first = TestManager::Instance();
    EXPECT_EQ(&TestManager::Instance(), &first);
    EXPECT_EQ(first.gameObject().name(), "TestManager");
    EXPECT_EQ(first.initCount, 1);
    EXPECT_TRUE(first.inited());
    EXPECT_EQ(harness.runtime().roots().size(), 1u);
}

TEST(Singleton, SecondOneLogsAndDestroysItsOwnObject) {
    testing_support::Harness harness(false);
    TestManager& first = TestManager::Instance();
    engine::Ref<engine::GameObject> duplicate(engine::GameObject::Create("Duplicate"));
    duplicate->AddComponent<TestManager>();

    EXPECT_TRUE(harness.Logged("Two singletons at a time!"));
    harness.Frames(1);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(&TestManager::Instance(), &first);
}

TEST(Singleton, DestroyEmptiesTheSlotAtOnce) {
    testing_support::Harness harness(false);
    // The Ref is taken before Destroy so that the old object can still be asked about afterwards;
    // it turns false once that object is gone.
    engine::Ref<TestManager> first(TestManager::Instance());
    TestManager::Destroy();
    TestManager& second = TestManager::Instance();

    harness.Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(&TestManager::Instance(), &second);
    EXPECT_FALSE(harness.Logged("Two singletons at a time!"));
}

TEST(Singleton, SlotIsEmptyAfterTheObjectDies) {
    engine::Ref<TestManager> previous;
    {
        // The inner block ends the first harness before the second one starts, so the two runtimes
        // never overlap.
        testing_support::Harness harness(false);
        previous = &TestManager::Instance();
    }
    testing_support::Harness harness(false);
    EXPECT_FALSE(previous);
    EXPECT_EQ(TestManager::Instance().gameObject().name(), "TestManager");
}

TEST(Singleton, DontDestroyOnLoadDecidesWhetherItSurvivesASceneChange) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        testing_support::Harness harness(false);
        harness.runtime().RegisterScene("First", [keep] {
            // Scene data is set before Awake, which waits for the scene build to end.
            auto& manager = engine::GameObject::Create("FromScene").AddComponent<TestManager>();
            manager._dontDestroyOnLoad = keep;
        });
        harness.runtime().RegisterScene("Second", [] {});
        harness.LoadScene("First");
        // Instance() would create an object named TestManager if the slot were empty, so the name
        // FromScene proves that the scene's own component filled it.
        ASSERT_EQ(TestManager::Instance().gameObject().name(), "FromScene");

        harness.runtime().RequestScene("Second");
        harness.Frames(1);
        EXPECT_EQ(ObjectNamed(harness.runtime(), "FromScene"), keep);
    }
}

TEST(UnqualifiedTypeName, DropsTheNamespaces) {
    EXPECT_EQ(game::UnqualifiedTypeName(typeid(TestManager)), "TestManager");
    // Only the qualifier in front of the outer name is dropped; the template argument keeps its
    // namespace.
    EXPECT_EQ(game::UnqualifiedTypeName(typeid(game::Singleton<TestManager>)),
              "Singleton<(anonymous namespace)::TestManager>");
    EXPECT_EQ(game::UnqualifiedTypeName(typeid(int)), "int");
}

}  // namespace
