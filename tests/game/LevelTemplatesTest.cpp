/*
 * Checks how levels get from a template path to built objects, in three steps. A shipped level is
 * instantiated and its tree compared with the fields of its controller, then taps are resolved
 * against its colliders after one frame. Next, levels written to a temporary folder are
 * registered, to see which path a refused or absent level number leads to. Last, the two tower
 * placement templates are built and told apart by sprite. The resource roots and the scene are
 * shared process state, so the harness is created first in each test.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/battle/LevelTemplates.h"
#include "game/battle/TheItems.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheRoad.h"
#include "game/battle/TheStartingWaveMark.h"
#include "sim/BattleSession.h"
#include "support/Harness.h"

namespace {

using game::LevelTemplates;
using game::TheItems;
using ITEMS = game::TheEnumManager::ITEMS;

// Looks at direct children only and returns the first match, so an object nested deeper is not
// found. A miss throws with both names in the message, which fails the test and lets callers use
// the reference without a null check.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.transform().children()) {
        if (child->gameObject().name() == name) {
            return child->gameObject();
        }
    }
    throw std::runtime_error("no child " + name + " under " + parent.name());
}

// An object without the component yields -1, so a missing component shows as a failed comparison
// and not as a null access.
ITEMS ItemOf(const engine::GameObject& object) {
    const auto* item = object.GetComponent<TheItems>();
    return item != nullptr ? item->m_items : static_cast<ITEMS>(-1);
}

// The expected numbers restate the data of level 1, so a change to that level has to be made here
// as well.
TEST(LevelTemplates, TheFirstLevelBuildsTheTreeTheBattleExpects) {
    testing_support::Harness harness;
    ASSERT_EQ(LevelTemplates::PathToLoad(1), "Levels/LEVEL_1");
    engine::GameObject* root = engine::Instantiate("Levels/LEVEL_1");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "LEVEL_1");

    const auto* level = root->GetComponent<game::TheLevel>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->iOriginalHeart, 20);
    EXPECT_EQ(level->iBasePriceForTowerPos, 250);
    EXPECT_EQ(level->iMAX_WAVE_CONFIG, 6);
    EXPECT_TRUE(level->OBJ_BOSS.empty());
    EXPECT_EQ(level->LIST_CONFIG_ENEMY_FOR_LEVEL.size(), 2u);
    // The addresses are compared, so the controller must refer to the very object in this tree,
    // not to another one with the same name.
    EXPECT_EQ(level->GROUP_ROADS.get(), &Child(*root, "ROADS"));
    EXPECT_EQ(level->GROUP_STARTING_MARK.get(), &Child(*root, "MARK_GROUP"));

    // One road of six points, one mark for it, found by the controller.
    ASSERT_EQ(level->LIST_THE_ROAD.size(), 1u);
    // The size check above stops the test before [0] could read from an empty list.
    EXPECT_EQ(level->LIST_THE_ROAD[0]->transform().children().size(), 6u);
    ASSERT_EQ(level->LIST_STARTING_MARK.size(), 1u);
    const game::TheStartingWaveMark& mark = *level->LIST_STARTING_MARK[0];
    EXPECT_FALSE(mark.gameObject().activeSelf()) << "marks wait for their wave";
    EXPECT_EQ(mark.fTime, 11.0f);
    EXPECT_TRUE(mark.m_textMesh);
    EXPECT_NE(mark.GetComponent<engine::CircleCollider2D>(), nullptr);
    EXPECT_EQ(ItemOf(mark.gameObject()), ITEMS::StartingWaveMark);

    engine::GameObject& towerPos = Child(*root, "TowerPos");
    EXPECT_EQ(towerPos.transform().children().size(), 11u);
    for (engine::Transform* placement : towerPos.transform().children()) {
        EXPECT_EQ(ItemOf(placement->gameObject()), ITEMS::PointBuilding);
        EXPECT_EQ(placement->gameObject().GetComponent<engine::SpriteRenderer>()->sprite(),
                  "tower_pos_grass");
    }

    engine::GameObject& ground = Child(*root, "Background");
    EXPECT_EQ(ItemOf(ground), ITEMS::Background);
    EXPECT_EQ(ground.transform().position().z, 100.0f);
    EXPECT_EQ(ground.GetComponent<engine::SpriteRenderer>()->sprite(), "ground_GlassMap");

    // At the first frame the placements take the depth rule; a tap on one picks it
    // before the ground, and a tap on the bare field picks the ground.
    harness.Frames(1);
    // Read after the frame, because z is set to y only then. A placement at y = -2 ends with z =
    // -2, while the ground was built at z = 100, so the two colliders under the tap differ in
    // depth.
    const engine::Vector3 first = towerPos.transform().children()[0]->position();
    EXPECT_EQ(first.z, first.y);
    EXPECT_EQ(&engine::Physics2D::OverlapPoint({first.x, first.y})->gameObject(),
              &towerPos.transform().children()[0]->gameObject());
    // This point has to stay free of placements; moving one there in the level data would make the
    // tap pick it.
    EXPECT_EQ(&engine::Physics2D::OverlapPoint({8.5f, -4.8f})->gameObject(), &ground);
}

// Level files in a folder of their own, one per test process: ctest runs this test
// and the shuffled run of its area at the same time.
class LevelFolder {
public:
    // The folder exists before the roots name it.
    LevelFolder() {
        std::filesystem::create_directories(folder_.path() / "Levels");
        engine::Resources::SetRoots({folder_.path()});
    }
    // The body runs before folder_ is destroyed, so the roots stop naming the folder while it
    // still exists.
    ~LevelFolder() { engine::Resources::SetRoots({}); }
    // A copy going out of scope would reset the roots while the first object still relies on them.
    LevelFolder(const LevelFolder&) = delete;
    LevelFolder& operator=(const LevelFolder&) = delete;

    // Number 2 becomes Levels/LEVEL_2.json. The stream is a temporary that closes at the end of
    // the statement, so the text is on disk when the method returns.
    void Write(int number, const std::string& text) const {
        std::ofstream(folder_.path() / "Levels" / ("LEVEL_" + std::to_string(number) + ".json"))
            << text;
    }

private:
    sim::TemporaryFolder folder_;
};

// A small level that registration accepts: one road of two points and one mark, so the two counts
// agree, and no tower placements.
constexpr const char* kGoodLevel = R"({
  "iMAX_WAVE_CONFIG": 1, "LIST_CONFIG_ENEMY_FOR_LEVEL": ["enemy_bad"],
  "ROADS": [[[-10, 0], [10, 0]]], "MARK_GROUP": [[-8, 0]], "TowerPos": []
})";

TEST(LevelTemplates, ABrokenLevelIsReportedAndPlaysTheFirstLevel) {
    testing_support::Harness harness(false);
    LevelFolder folder;
    folder.Write(1, kGoodLevel);
    folder.Write(2, R"({
  "iMAX_WAVE_CONFIG": 1, "LIST_CONFIG_ENEMY_FOR_LEVEL": ["enemy_bad"],
  "ROADS": [[[-10, 0], [10, 0]]], "MARK_GROUP": [], "TowerPos": []
})");
    folder.Write(3, kGoodLevel);

    // Registration reads the files, so it has to follow the three writes.
    const std::vector<std::string> refused = LevelTemplates::RegisterAll().refused;
    const std::string expected =
        "Levels/LEVEL_2.json: MARK_GROUP: 0 marks for 1 roads (one mark per road)";
    // Comparing the whole list also proves that levels 1 and 3 were accepted.
    EXPECT_EQ(refused, std::vector<std::string>{expected});
    EXPECT_TRUE(harness.Logged(expected));

    EXPECT_EQ(LevelTemplates::PathToLoad(1), "Levels/LEVEL_1");
    EXPECT_EQ(LevelTemplates::PathToLoad(2), "Levels/LEVEL_1");
    EXPECT_EQ(LevelTemplates::PathToLoad(3), "Levels/LEVEL_3") << "later levels still load";
    EXPECT_EQ(LevelTemplates::PathToLoad(4), "Levels/LEVEL_1") << "no such level";
}

TEST(LevelTemplates, ASoldTowerLeavesThePlacementOfTheMapLook) {
    testing_support::Harness harness;
    // Both templates must give the same kind of item; only the sprite differs between the map
    // looks.
    for (const auto& [path, sprite] :
         {std::pair{LevelTemplates::kTowerPosOfGlassMaps, "tower_pos_grass"},
          std::pair{LevelTemplates::kTowerPosOfSnowMaps, "tower_pos_snow"}}) {
        engine::GameObject* placement = engine::Instantiate(path);
        ASSERT_NE(placement, nullptr) << path;
        EXPECT_EQ(ItemOf(*placement), ITEMS::PointBuilding);
        EXPECT_EQ(placement->GetComponent<engine::SpriteRenderer>()->sprite(), sprite);
    }
}

}  // namespace
