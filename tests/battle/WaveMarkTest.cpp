/*
 * Drives the wave marks of a small level on simulated time and checks what the player sees and is
 * paid: when a mark appears, what its count reads, which presses call the wave and what an early
 * call earns. Each test builds a LevelTestScene from a FixtureLevel, advances its clock, taps or
 * waits, then reads the running level through static LevelTestScene helpers. Scenes built inside a
 * loop end with their pass, so no case inherits the marks or coins of the one before.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/TheUIManager.h"
#include "support/LevelTestScene.h"

namespace {

using level_test::ENEMY;
using level_test::FixtureLevel;
using level_test::LevelTestScene;

// The number of kinds matters as well as the kinds: the early-call bonus divides by it, so a
// fourth kind would turn the expected 33 coins into 100 / 4 = 25.
const std::vector<ENEMY> kThreeKinds{ENEMY::enemy_bad, ENEMY::enemy_bone, ENEMY::enemy_bug};

std::string CountText(std::size_t mark) {
    return LevelTestScene::Mark(mark).m_textMesh->text();
}

// Also false when the mark itself is hidden, so a false result speaks about the number only once
// the mark is known to be shown.
bool CountShown(std::size_t mark) {
    return LevelTestScene::Mark(mark).m_textMesh->gameObject().activeInHierarchy();
}

// Counts the taps the marks report.
class TouchCounter : public engine::Component {
public:
    int touches = 0;
    void OnTouch() { ++touches; }

protected:
    // Paired with OnDisable, which names the same object and method. The registration carries this
    // component's address, so it has to be withdrawn before the component goes.
    void OnEnable() override {
        game::TheEventManager::RegisterEvent(game::EventID::TOUCH_WAVE_MARK,
                                             {this, &TouchCounter::OnTouch});
    }
    void OnDisable() override {
        game::TheEventManager::RemoveEvent(game::EventID::TOUCH_WAVE_MARK,
                                           {this, &TouchCounter::OnTouch});
    }
};

TEST(WaveMark, TheFirstWaveShowsNoNumberAndWaitsForATapThatPaysNothing) {
    LevelTestScene scene(FixtureLevel({{-6.0f, 0.0f}}, kThreeKinds, 3));
    auto& touches = engine::GameObject::Create("Touches").AddComponent<TouchCounter>();
    // The two advances bracket one second: no mark at 0.98 s, a mark at 1.02 s.
    scene.harness().Advance(0.98f);
    EXPECT_TRUE(LevelTestScene::ShownMarks().empty());
    scene.harness().Advance(0.04f);
    ASSERT_EQ(LevelTestScene::ShownMarks(), std::vector<std::size_t>{0});
    EXPECT_FALSE(CountShown(0));

    // Three times the ten seconds a later wave's mark counts down, so a mark with a hidden
    // countdown would be gone by now.
    scene.harness().Advance(30.0f);
    EXPECT_EQ(LevelTestScene::ShownMarks(), std::vector<std::size_t>{0}) << "no countdown";

    scene.TapMark(0);
    EXPECT_EQ(touches.touches, 1);
    EXPECT_TRUE(LevelTestScene::ShownMarks().empty());
    EXPECT_EQ(LevelTestScene::Level().iOriginalCoin.Value(), 100);
}

// Only a quick press and release on the mark calls the wave: a longer hold is a look
// at its preview, a press that slides off is taken back, and a press on a popup over
// the field belongs to the popup.
TEST(WaveMark, APressCallsTheWaveOnlyWhenItIsAQuickTapOnTheMark) {
    struct Case {
        const char* what;
        float heldSeconds;
        engine::Vector2 releasedAt;  // world point
        bool popupOpen;
        bool calls;
    };
    const engine::Vector2 mark{-6.0f, 0.0f};
    // The last three rows each change one condition of the first, so a failing row names the
    // condition that broke.
    const Case cases[] = {
        {"a quick tap", 0.1f, mark, false, true},
        {"a hold", game::TheStartingWaveMark::kQuickTapSeconds + 0.1f, mark, false, false},
        {"a press slid off", 0.1f, {-3.0f, 2.0f}, false, false},
        {"a tap on a popup", 0.1f, mark, true, false},
    };
    for (const Case& c : cases) {
        LevelTestScene scene(FixtureLevel({mark}, kThreeKinds, 3));
        auto& touches = engine::GameObject::Create("Touches").AddComponent<TouchCounter>();
        // Marks appear at one second, so the mark is already up when the press lands.
        scene.harness().Advance(1.1f);
        if (c.popupOpen) {
            game::TheUIManager::ShowPopup(game::PopupID::Setting);
            scene.harness().Advance(0.5f);
        }
        auto& platform = scene.harness().platform();
        // The platform takes screen points while the cases are written in world points, hence the
        // conversion through the main camera.
        platform.QueuePointerDown(engine::Camera::main().WorldToScreenPoint(mark));
        scene.harness().Advance(c.heldSeconds);
        platform.QueuePointerUp(engine::Camera::main().WorldToScreenPoint(c.releasedAt));
        // The release is only queued, so frames must run before its effect can be read.
        scene.harness().Frames(2);
        EXPECT_EQ(touches.touches, c.calls ? 1 : 0) << c.what;
        EXPECT_EQ(LevelTestScene::ShownMarks().empty(), c.calls) << c.what;
    }
}

TEST(WaveMark, ALaterWaveCountsDownTenToOneThenStartsWithoutBonus) {
    struct Case {
        float timeScale;
        float realSeconds;  // from shown to hidden
    };
    for (const Case c : {Case{1.0f, 10.0f}, Case{2.0f, 5.0f}}) {
        LevelTestScene scene(FixtureLevel({{-6.0f, 0.0f}}, kThreeKinds, 5));
        LevelTestScene::SkipToWave(3);
        engine::Time::SetTimeScale(c.timeScale);
        ASSERT_TRUE(scene.harness().AdvanceUntil(
            [] { return !LevelTestScene::ShownMarks().empty(); }, 2.0f));
        EXPECT_TRUE(CountShown(0));
        EXPECT_GT(LevelTestScene::Mark(0).m_textMesh->outline().a, 0.0f)
            << "white alone is lost on the light road";

        std::vector<std::string> texts;
        // Measured on the unscaled clock because the countdown follows game time: at scale 2 its
        // ten game seconds last five real ones.
        const float shownAt = engine::Time::unscaledTime();
        scene.harness().AdvanceUntil(
            [&] {
                // Tested before the text is read, so nothing is recorded from a mark that has
                // already been hidden.
                if (LevelTestScene::ShownMarks().empty()) {
                    return true;
                }
                // A text is kept only when it differs from the last one, which reduces the polled
                // frames to the sequence of numbers, whatever the frame rate.
                if (texts.empty() || texts.back() != CountText(0)) {
                    texts.push_back(CountText(0));
                }
                return false;
            },
            12.0f);
        const float hiddenAfter = engine::Time::unscaledTime() - shownAt;
        EXPECT_NEAR(hiddenAfter, c.realSeconds, 0.05f) << "time scale " << c.timeScale;
        const std::vector<std::string> expected{"",  "10", "9", "8", "7", "6",
                                                "5", "4",  "3", "2", "1"};
        EXPECT_EQ(texts, expected) << "time scale " << c.timeScale;

        // The wave sets out half a second (game time) later, and nobody is paid.
        scene.harness().Advance(1.0f / c.timeScale + 0.05f);
        // Wave 3 has a single slot of 20 enemies. They are counted half a second after the wave
        // sets out, so the wait above covers a full game second.
        EXPECT_EQ(LevelTestScene::Level().iTotalNumberEnemyOfWave, 20);
        EXPECT_EQ(LevelTestScene::Level().iOriginalCoin.Value(), 100);
        // The scale is set through a static call, not on the scene, so it is put back before the
        // next pass and later tests.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST(WaveMark, CallingTheThirdWaveEarlyPaysThePriceShareAndShowsIt) {
    LevelTestScene scene(FixtureLevel({{-6.0f, 1.5f}}, kThreeKinds, 5));
    // A minimal gift with its text on a child object. It has to be registered, and its name given
    // to the pool, before the tap that creates the gift.
    engine::Runtime::Current().RegisterTemplate("Test/CoinGift", [](engine::GameObject& root) {
        root.CreateChild("Text").AddComponent<engine::TextMesh>();
    });
    game::TheObjPoolingManager::Instance()->objCoinGift = "Test/CoinGift";
    LevelTestScene::SkipToWave(3);
    scene.harness().Advance(3.0f);  // part of the countdown gone: the bonus does not care

    scene.TapMark(0);
    // 100 coins at the start, 100 / 3 kinds = 33 for the call.
    EXPECT_EQ(LevelTestScene::Level().iOriginalCoin.Value(), 133);
    engine::GameObject* gift = nullptr;
    for (engine::GameObject* root : engine::Runtime::Current().roots()) {
        if (root->name() == "CoinGift") {
            gift = root;
        }
    }
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->transform().position(), engine::Vector3(-6.0f, 1.5f, 1.5f));
    EXPECT_EQ(gift->GetComponentInChildren<engine::TextMesh>()->text(), "+33");
}

// Runs once with a tap and once with the countdowns left to expire, since both ways of starting
// the wave meet two marks.
TEST(WaveMark, TwoMarksOfOneWaveStartItOnce) {
    for (const bool tap : {true, false}) {
        LevelTestScene scene(FixtureLevel({{-6.0f, 3.0f}, {-6.0f, -3.0f}}, kThreeKinds, 8));
        LevelTestScene::SkipToWave(6);  // two slots, one on each road
        scene.harness().Advance(1.1f);
        ASSERT_EQ(LevelTestScene::ShownMarks().size(), 2u);
        if (tap) {
            scene.TapMark(1);  // hides both
        } else {
            scene.harness().Advance(10.0f);  // both end their countdowns in one frame
        }
        ASSERT_TRUE(LevelTestScene::ShownMarks().empty()) << (tap ? "tap" : "countdown");
        scene.harness().Advance(1.1f);
        EXPECT_EQ(LevelTestScene::Level().iTotalNumberEnemyOfWave, 40)
            << (tap ? "tap" : "countdown") << ": one wave of 2 x 20";
    }
}

}  // namespace
