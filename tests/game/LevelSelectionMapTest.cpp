/*
 * Checks the level map against the player's record: which buttons are open, what stars and colours
 * they show, where the marker stands and how the map is scrolled. SetUp loads the menu so that the
 * record is read, a test then changes the shared player data, and OpenMap loads the map scene and
 * runs a frame. Stars set for a test therefore have to come before OpenMap, and the pointers from
 * Buttons are taken after it. Levels are indexed from 0 in the record but numbered from 1 on
 * screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/config/TheDataManager.h"
#include "game/config/ThePlatformManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/progression/ButtonLevel.h"
#include "game/progression/LevelMapLayout.h"
#include "game/progression/MainCode_LevelSelection.h"
#include "support/Harness.h"

namespace {

using game::ButtonLevel;
using game::MainCode_LevelSelection;
using game::TheDataManager;
using DIFFICUFT = game::TheEnumManager::DIFFICUFT;

// How many star pictures of the set show, or -1 when the set itself is hidden.
int ShownStars(const ButtonLevel& button, DIFFICUFT difficulty) {
    const engine::GameObject& set = *button.stars[static_cast<std::size_t>(difficulty)];
    // Returning -1 keeps a hidden set apart from a visible one whose slots are all empty, which
    // gives 0.
    if (!set.activeSelf()) {
        return -1;
    }
    int shown = 0;
    // The star pictures hang under the set's second child; a change to that hierarchy must be
    // matched here.
    for (engine::Transform* star : set.transform().children()[1]->children()) {
        shown += star->gameObject().activeSelf() ? 1 : 0;
    }
    return shown;
}

// Both signs are required: the icon's object is switched off, while the text is made fully
// transparent.
bool IsHidden(const ButtonLevel& button) {
    return !button.mainIcon->gameObject().activeSelf() && button.txtText->color().a == 0.0f;
}

class LevelSelectionMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is read at the first frame; what a test sets comes after it.
        harness_.LoadScene("Menu");
        harness_.Frames(1);
    }

    // The frame lets the scene's objects start before anything is inspected.
    void OpenMap() {
        harness_.LoadScene("LevelSelection");
        harness_.Frames(1);
    }

    // Returns the buttons in child order, so an index here is also the level index in the record.
    // A child without a ButtonLevel would give a null entry, which the first test rules out.
    std::vector<ButtonLevel*> Buttons() const {
        std::vector<ButtonLevel*> buttons;
        for (engine::Transform* child :
             MainCode_LevelSelection::Instance()->GroupButtonLevel->transform().children()) {
            buttons.push_back(child->gameObject().GetComponent<ButtonLevel>());
        }
        return buttons;
    }

    engine::Vector2 MarkerPosition() const {
        return MainCode_LevelSelection::Instance()
            ->objBoardYouAreHere->GetComponent<engine::RectTransform>()
            ->anchoredPosition();
    }
    // The number is taken from the marker's first child, which must carry the Text.
    std::string MarkerText() const {
        return MainCode_LevelSelection::Instance()
            ->objBoardYouAreHere->transform()
            .children()
            .front()
            ->gameObject()
            .GetComponent<engine::Text>()
            ->text();
    }

    testing_support::Harness harness_;
    // A reference to the game's own record, so what a test sets is what the map reads.
    game::ThePlayerData& player_ = TheDataManager::THE_PLAYER_DATA();
};

TEST_F(LevelSelectionMapTest, OneButtonPerLevelTemplateNumberedInOrder) {
    OpenMap();
    const std::vector<ButtonLevel*> buttons = Buttons();
    ASSERT_EQ(static_cast<int>(buttons.size()),
              game::ThePlatformManager::Instance()->TOTAL_LEVEL_IN_GAME);
    ASSERT_GT(buttons.size(), 2u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_NE(buttons[i], nullptr);
        EXPECT_EQ(buttons[i]->gameObject().name(), std::to_string(i + 1));
    }
}

TEST_F(LevelSelectionMapTest, ANewPlayerSeesOnlyLevelOneUnderTheMarker) {
    OpenMap();
    const std::vector<ButtonLevel*> buttons = Buttons();
    EXPECT_FALSE(buttons[0]->bLocked);
    EXPECT_FALSE(IsHidden(*buttons[0]));
    EXPECT_EQ(buttons[0]->mainIcon->sprite(), "level_button_new");
    EXPECT_EQ(ShownStars(*buttons[0], DIFFICUFT::Normal), 0);  // three empty slots
    // The open level that is not yet won has no number on its button; the marker above shows it.
    EXPECT_EQ(buttons[0]->txtText->text(), "");
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        EXPECT_TRUE(buttons[i]->bLocked) << i;
        EXPECT_TRUE(IsHidden(*buttons[i])) << i;
        // Locked buttons keep iLevel at 0 whatever their place in the list.
        EXPECT_EQ(buttons[i]->iLevel, 0) << i;
    }
    EXPECT_EQ(MarkerText(), "1");
    const engine::Vector2 button =
        buttons[0]->GetComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_FLOAT_EQ(MarkerPosition().x, button.x);
    // The marker stands 0.55 times 72, or 39.6 units, above the button.
    EXPECT_FLOAT_EQ(MarkerPosition().y, button.y + 0.55f * 72.0f);
}

TEST_F(LevelSelectionMapTest, WonLevelsShowTheStarsOfTheHardestDifficultyWon) {
    // Level index 1 has 2 stars on Normal and 1 on Hard, so the map must show Hard with 1: the
    // harder win decides, even with fewer stars.
    player_.SetStar(0, 3, DIFFICUFT::Normal);
    player_.SetStar(1, 2, DIFFICUFT::Normal);
    player_.SetStar(2, 3, DIFFICUFT::Normal);
    player_.SetStar(1, 1, DIFFICUFT::Hard);
    player_.SetStar(2, 2, DIFFICUFT::Hard);
    player_.SetStar(2, 1, DIFFICUFT::Nightmate);
    OpenMap();
    const std::vector<ButtonLevel*> buttons = Buttons();
    const MainCode_LevelSelection& map = *MainCode_LevelSelection::Instance();

    struct Case {
        std::size_t level;
        DIFFICUFT shown;
        int stars;
    };
    for (const Case& c : {Case{0, DIFFICUFT::Normal, 3}, Case{1, DIFFICUFT::Hard, 1},
                          Case{2, DIFFICUFT::Nightmate, 1}}) {
        const ButtonLevel& button = *buttons[c.level];
        const auto d = static_cast<std::size_t>(c.shown);
        EXPECT_FALSE(button.bLocked) << c.level;
        EXPECT_EQ(button.eDifficuft, c.shown) << c.level;
        EXPECT_EQ(button.txtText->text(), std::to_string(c.level + 1));
        // The sprite list is one entry ahead of the colour list, hence d + 1 here and d below.
        EXPECT_EQ(button.mainIcon->sprite(), map.LIST_SPRITE_OF_BUTTON_LEVEL[d + 1]) << c.level;
        EXPECT_EQ(button.levelColorBg->color(), map.LIST_COLORS_OF_LEVEL_BG[d]) << c.level;
        // Only the set of the shown difficulty may be visible; the other two must give -1.
        for (const DIFFICUFT other : {DIFFICUFT::Normal, DIFFICUFT::Hard, DIFFICUFT::Nightmate}) {
            EXPECT_EQ(ShownStars(button, other), other == c.shown ? c.stars : -1) << c.level;
        }
    }
    // The next level opens under the marker; the one after stays hidden.
    EXPECT_FALSE(buttons[3]->bLocked);
    EXPECT_EQ(MarkerText(), "4");
    EXPECT_TRUE(IsHidden(*buttons[4]));
    // The Normal stars give 3 + 2 + 3 = 8; adding those of Hard and Nightmate would make 12.
    EXPECT_EQ(map.txtTotalStar->text(), "8");
    // Won on Normal out of every level on the map; Hard and Nightmare add none.
    ASSERT_EQ(buttons.size(), 40u);
    EXPECT_EQ(map.txtLevelsWon->text(), "3 / 40 won");
}

TEST_F(LevelSelectionMapTest, TheMapScrollsToTheCurrentLevel) {
    for (int level = 0; level < 12; ++level) {
        player_.SetStar(level, 1, DIFFICUFT::Normal);
    }
    // Levels 0 to 11 are won, so 12 is the first one open but not won.
    player_.iCurrentLevel = 12;
    OpenMap();
    // The expected scroll is the button's x divided by the map's width, at most 1.
    const float width =
        game::level_map_layout::MapWidth(game::ThePlatformManager::Instance()->TOTAL_LEVEL_IN_GAME);
    const float x = game::level_map_layout::ButtonPosition(12).x;
    // The scroll view clamps what the map's formula asks for to its range.
    EXPECT_NEAR(MainCode_LevelSelection::Instance()->m_ScrollRectLevel->normalizedPosition().x,
                std::min(x / width, 1.0f), 1e-3f);
}

// The window shows the whole 1280×720 map screen scaled, with bars beside or above it, so
// its geometry is that of every window size (800×600 and 1280×400 alike). Wherever the
// map is scrolled, its pieces must cover the view, each meeting the next without a gap,
// and the fixed controls must stand whole inside it. (That the pieces' pictures reach
// their own edges at every raster size is the raster test's.)
TEST_F(LevelSelectionMapTest, ThePiecesCoverTheViewWithoutAGapAndNoControlIsCutOff) {
    for (int level = 0; level < 14; ++level) {
        player_.SetStar(level, 3, DIFFICUFT::Normal);
    }
    player_.iCurrentLevel = 14;
    OpenMap();
    constexpr float kViewWidth = engine::Camera::kReferenceWidth;
    constexpr float kViewHeight = engine::Camera::kReferenceHeight;

    engine::ScrollRect& scroll = *MainCode_LevelSelection::Instance()->m_ScrollRectLevel;
    engine::GameObject& map = scroll.content()->gameObject();
    for (const float along : {0.0f, 0.3f, 0.5f, 0.77f, 1.0f}) {
        scroll.SetNormalizedPosition({along, 0.0f});
        harness_.Frames(1);
        std::vector<engine::Rect> pieces;
        for (engine::Transform* child : map.transform().children()) {
            if (child->gameObject().name() == "Piece") {
                pieces.push_back(
                    child->gameObject().GetComponent<engine::RectTransform>()->screenRect());
            }
        }
        // front() and back() below need pieces to exist, and the checks rely on their child order
        // running from left to right.
        ASSERT_GE(pieces.size(), 3u);
        EXPECT_LE(pieces.front().x, 0.0f) << "scrolled to " << along;
        EXPECT_GE(pieces.back().x + pieces.back().width, kViewWidth) << "scrolled to " << along;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_LE(pieces[i].y, 0.0f) << "piece " << i;
            EXPECT_GE(pieces[i].y + pieces[i].height, kViewHeight) << "piece " << i;
            if (i > 0) {
                // A gap and an overlap both fail once they exceed 0.01.
                EXPECT_NEAR(pieces[i - 1].x + pieces[i - 1].width, pieces[i].x, 0.01f)
                    << "pieces " << i - 1 << " and " << i;
            }
        }
        // Checked again at each scroll position, since these controls must not be carried off with
        // the map.
        for (const char* control : {"buBack", "StarBoard", "LevelsWonBoard"}) {
            const engine::Rect rect =
                harness_.FindNamed(control)->GetComponent<engine::RectTransform>()->screenRect();
            EXPECT_TRUE(rect.x >= 0.0f && rect.y >= 0.0f && rect.x + rect.width <= kViewWidth &&
                        rect.y + rect.height <= kViewHeight)
                << control << " cut off, scrolled to " << along;
        }
    }
}

TEST_F(LevelSelectionMapTest, APressOnALockedLevelOnlyLogs) {
    OpenMap();
    // Starting from 5 makes the write visible: a press on a locked button still sets
    // iCurrentLevel, to the same 0 that locked buttons hold in iLevel.
    player_.iCurrentLevel = 5;
    Buttons()[3]->ButtonClick();
    EXPECT_EQ(player_.iCurrentLevel, 0);
    EXPECT_TRUE(harness_.Logged("LOCKED"));
}

}  // namespace
