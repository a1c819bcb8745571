/*
 * Covers the popup manager's single instance and the way it announces popups. ShowPopup is a
 * static call that stores the popup's id and posts an event, so a listener learns that something
 * opened and asks the manager which one it was.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/TheUIManager.h"
#include "support/Harness.h"

namespace {

using game::PopupID;
using game::TheUIManager;

// Its handler takes no arguments and just counts calls, which is enough to tell one post from none
// or two.
class PopupWatcher : public engine::Component {
public:
    void OnOpenUIPopup() { ++opened; }
    int opened = 0;
};

TEST(TheUIManager, FirstInstanceStaysAndADuplicateDestroysItself) {
    testing_support::Harness harness(false);
    harness.runtime().RegisterScene(
        "Menu", [] { engine::GameObject::Create("TheUIManager").AddComponent<TheUIManager>(); });
    harness.LoadScene("Menu");
    engine::Ref<TheUIManager> first(TheUIManager::Instance());
    ASSERT_TRUE(first);

    // Coming back to the scene that holds it brings a second copy.
    harness.runtime().RequestScene("Menu");
    // The scene change is only requested above, so frames have to run before the second copy
    // exists and has removed itself.
    harness.Frames(2);

    EXPECT_TRUE(first);
    EXPECT_EQ(TheUIManager::Instance(), first.get());
    EXPECT_EQ(harness.runtime().roots().size(), 1u);
}

TEST(TheUIManager, ShowPopupRecordsItAndPostsOpenUIPopup) {
    testing_support::Harness harness(false);
    engine::GameObject::Create("TheUIManager").AddComponent<TheUIManager>();
    auto& watcher = engine::GameObject::Create("watcher").AddComponent<PopupWatcher>();
    // The handler must be registered before ShowPopup, or the post would pass without being
    // counted.
    game::TheEventManager::RegisterEvent(game::EventID::OPEN_UI_POPUP,
                                         game::MakeHandler(&watcher, &PopupWatcher::OnOpenUIPopup));

    TheUIManager::ShowPopup(PopupID::Shop);

    EXPECT_TRUE(TheUIManager::IsShowing(PopupID::Shop));
    EXPECT_FALSE(TheUIManager::IsShowing(PopupID::Victory));
    EXPECT_EQ(TheUIManager::popUp(), PopupID::Shop);
    EXPECT_EQ(watcher.opened, 1);
}

}  // namespace
