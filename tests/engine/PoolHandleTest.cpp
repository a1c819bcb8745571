// Handles to objects of a pool: a use ends when the object goes back to its pool,
// and the handles of that use end with it; the pool's own handles, the parts the
// object wired to itself as it was built and the engine's bookkeeping do not.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Wires itself to its object's child as it is built, and runs what a test asks
// for as it is switched off.
class Part : public engine::Component {
public:
    Ref<GameObject> child;
    std::function<void()> onDisable;

protected:
    void Awake() override { child = &transform().GetChild(0)->gameObject(); }
    void OnDisable() override {
        if (onDisable) {
            onDisable();
        }
    }
};

class PoolHandleTest : public ::testing::Test {
protected:
    PoolHandleTest() {
        item_ = GameObject::Create("item");
        item_->CreateChild("child");
        part_ = &item_->AddComponent<Part>();
        // What a pool does with a fresh copy: switched off, joined, kept for good.
        item_->SetActive(false);
        item_->JoinPool();
        pool_ = Ref<GameObject>::ForLife(item_.get());
    }

    GameObject& HandOut() {
        pool_->SetActive(true);
        return *pool_;
    }

    testing_support::Harness harness_{false};
    Ref<GameObject> item_;
    Ref<Part> part_;
    Ref<GameObject> pool_;
};

TEST_F(PoolHandleTest, AUsesHandlesReadNullOnceItWentBackAndWasHandedOutAgain) {
    GameObject& item = HandOut();
    const Ref<GameObject> object = &item;
    const Ref<Part> component = item.GetComponent<Part>();
    const Ref<engine::Component> asBase = component;
    const Ref<GameObject> child = &item.transform().GetChild(0)->gameObject();
    ASSERT_TRUE(object && component && asBase && child);

    item.SetActive(false);
    GameObject& again = HandOut();
    ASSERT_EQ(&again, &item) << "the same object, for its next use";

    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(component, nullptr);
    EXPECT_EQ(asBase, nullptr);
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(pool_.get(), &item) << "the pool keeps its object";
    const Ref<GameObject> now = &again;
    EXPECT_EQ(now.get(), &item) << "a handle of the new use works";
    const Ref<engine::Component> copied = Ref<Part>(again.GetComponent<Part>());
    EXPECT_TRUE(copied);
}

TEST_F(PoolHandleTest, AHandleTakenWhileTheObjectRestsIsForItsNextUseOnly) {
    const Ref<GameObject> resting = pool_.get();
    GameObject& item = HandOut();
    EXPECT_TRUE(resting);
    item.SetActive(false);
    EXPECT_EQ(resting, nullptr);
}

TEST_F(PoolHandleTest, PartsWiredAsTheObjectWasBuiltLastEveryUse) {
    for (int use = 0; use < 3; ++use) {
        HandOut().SetActive(false);
    }
    EXPECT_TRUE(item_) << "taken before the object joined its pool";
    ASSERT_TRUE(part_);
    EXPECT_EQ(part_->child.get(), &pool_->transform().GetChild(0)->gameObject());
}

TEST_F(PoolHandleTest, TheReturnsOwnOnDisableStillSeesTheEndingUse) {
    GameObject& item = HandOut();
    const Ref<GameObject> holder = &item;
    bool seenInOnDisable = false;
    part_->onDisable = [&] { seenInOnDisable = holder != nullptr; };
    item.SetActive(false);
    EXPECT_TRUE(seenInOnDisable);
    EXPECT_EQ(holder, nullptr);
}

TEST_F(PoolHandleTest, TimersAndDestroysOutlastAReturn) {
    GameObject& item = HandOut();
    int calls = 0;
    part_->Invoke("later", 0.05f, [&calls] { ++calls; });
    item.SetActive(false);
    harness_.Advance(0.1f);
    EXPECT_EQ(calls, 1) << "named calls keep running while their object rests";

    HandOut();
    engine::Destroy(&item);
    item.SetActive(false);
    harness_.Frames(1);
    EXPECT_EQ(pool_, nullptr) << "destroyed although it went back first";
}

TEST(PoolHandleOutsideAPool, DeactivationAloneEndsNoHandle) {
    testing_support::Harness harness(false);
    GameObject& object = GameObject::Create("plain");
    const Ref<GameObject> handle = &object;
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(handle.get(), &object);
}

}  // namespace
