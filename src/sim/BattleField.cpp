/*
 * Reads the running battle and hands it out as plain lists, counts and points. The constructor
 * copies the roads and sorts them into used and unused once, while the other queries look at the
 * level, the pools or the scene anew at each call. Placements and towers are found by walking the
 * active scene objects, and enemies come from the pool manager's list. The searches for bare
 * ground and for the densest group are built on those lists.
 */
#include "sim/BattleField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheItems.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/battle/TheRoad.h"
#include "game/battle/TheStartingWaveMark.h"
#include "game/config/EnemyData.h"
#include "game/config/TheDataManager.h"
#include "game/config/TowerKindTable.h"
#include "game/towers/Tower.h"

namespace sim {

namespace {

using engine::Vector2;

// Roads are measured in steps this long: fine enough for a tower's reach.
constexpr float kRoadStep = 0.1f;
// Enemies outside this box are off screen or under the HUD along the edges.
constexpr float kTappableX = 7.0f;
// Both limits are measured from the centre, so the box is 14 wide and 7.6 high.
constexpr float kTappableY = 3.8f;

// Visits a parent before its children; an inactive object cuts off everything below it.
template <class Visit>
void VisitActive(engine::GameObject& object, const Visit& visit) {
    if (!object.activeInHierarchy()) {
        return;
    }
    visit(object);
    for (engine::Transform* child : object.transform().children()) {
        VisitActive(child->gameObject(), visit);
    }
}

// The visitor runs in the middle of the walk over roots and children, so it should only read and
// not create or destroy objects.
template <class Visit>
void VisitField(const Visit& visit) {
    for (engine::GameObject* root : engine::Runtime::Current().roots()) {
        VisitActive(*root, visit);
    }
}

}  // namespace

// The split into used and unused roads holds for the wave at construction; a later wave needs a
// new BattleField.
BattleField::BattleField() {
    const game::TheLevel* level = game::TheLevel::Instance();
    if (level == nullptr) {
        return;
    }
    for (const auto& road : level->LIST_THE_ROAD) {
        // An unset road still gets an empty entry, which keeps the indices in inUse_ and others_
        // valid for roads_.
        roads_.push_back(road ? road->LIST_POS : Polyline{});
    }
    for (std::size_t i = 0; i < level->LIST_THE_ROAD.size(); ++i) {
        const auto& wave = level->LIST_ROAD_OF_THIS_WAVE;
        const bool used =
            std::find(wave.begin(), wave.end(), level->LIST_THE_ROAD[i]) != wave.end();
        (used ? inUse_ : others_).push_back(i);
    }
    // When the wave names none of the level's roads, all of them count as in use and others_ is
    // left empty.
    if (inUse_.empty()) {
        std::swap(inUse_, others_);
    }
}

std::vector<Vector2> BattleField::EmptyPlacements() const {
    std::vector<Vector2> placements;
    VisitField([&](engine::GameObject& object) {
        const auto* item = object.GetComponent<game::TheItems>();
        if (item != nullptr && item->m_items == game::TheItems::ITEMS::PointBuilding) {
            placements.push_back(object.transform().position());
        }
    });
    return placements;
}

std::vector<engine::Ref<game::Tower>> BattleField::Towers() const {
    std::vector<engine::Ref<game::Tower>> towers;
    VisitField([&](engine::GameObject& object) {
        auto* tower = object.GetComponent<game::Tower>();
        // Towers of a kind outside kBuildableTowers are left out.
        if (tower != nullptr &&
            std::find(game::kBuildableTowers.begin(), game::kBuildableTowers.end(),
                      tower->eTower) != game::kBuildableTowers.end()) {
            towers.emplace_back(tower);
        }
    });
    return towers;
}

std::vector<engine::Ref<game::Enemy>> BattleField::Enemies() const {
    std::vector<engine::Ref<game::Enemy>> enemies;
    if (const auto* pools = game::TheObjPoolingManager::Instance()) {
        for (const auto& enemy : pools->LIST_ENEMY_IN_GAMEPLAY) {
            // The list can hold dead references and inactive enemies, and both are passed over.
            if (enemy && enemy->gameObject().activeInHierarchy()) {
                enemies.push_back(enemy);
            }
        }
    }
    return enemies;
}

std::vector<Vector2> BattleField::ShownMarks() const {
    std::vector<Vector2> marks;
    if (const game::TheLevel* level = game::TheLevel::Instance()) {
        for (const auto& mark : level->LIST_STARTING_MARK) {
            if (mark && mark->gameObject().activeInHierarchy()) {
                marks.push_back(mark->transform().position());
            }
        }
    }
    return marks;
}

std::int32_t BattleField::Coins() const {
    const game::TheLevel* level = game::TheLevel::Instance();
    return level != nullptr ? level->iOriginalCoin.Value() : 0;
}

std::int32_t BattleField::Wave() const {
    const game::TheLevel* level = game::TheLevel::Instance();
    return level != nullptr ? level->iCurrentWave : 0;
}

std::vector<BattleField::ENEMY> BattleField::KindsOfTheWave() const {
    std::vector<ENEMY> kinds;
    const game::TheLevel* level = game::TheLevel::Instance();
    if (level == nullptr || level->LIST_CONFIG_ENEMY_FOR_LEVEL.empty()) {
        return kinds;
    }
    const auto& list = level->LIST_CONFIG_ENEMY_FOR_LEVEL;
    // Waves count from 1, so a value of 0 is read as the first wave.
    const int wave = std::max(1, level->iCurrentWave);
    const int slots = std::max(1, level->iNUM_OF_ROAD_OF_THIS_WAVE);
    for (int slot = 0; slot < slots; ++slot) {
        // Each road slot takes the next entry and wraps at the end of the list: with four entries
        // and two slots, wave 3 gives entries 2 and 3, and wave 4 gives entries 3 and 0.
        kinds.push_back(list[static_cast<std::size_t>(wave - 1 + slot) % list.size()]);
    }
    return kinds;
}

// This is a share of road slots, not of enemies: one flying kind on two roads gives 0.5.
float BattleField::AirShareOfTheWave() const {
    return ShareThatFlies(KindsOfTheWave());
}

float BattleField::AirShareOfTheLevel() {
    const game::TheLevel* level = game::TheLevel::Instance();
    return level != nullptr ? ShareThatFlies(level->LIST_CONFIG_ENEMY_FOR_LEVEL) : 0.0f;
}

float BattleField::ShareThatFlies(const std::vector<ENEMY>& kinds) {
    // An empty list returns early, which avoids dividing by zero.
    if (kinds.empty()) {
        return 0.0f;
    }
    const auto flying = std::count_if(kinds.begin(), kinds.end(), &BattleField::Flies);
    return static_cast<float>(flying) / static_cast<float>(kinds.size());
}

// Returns the length of road within range of the point, by cutting each segment into equal steps
// and adding the length of those whose midpoint is in reach. A road with fewer than two points
// gives 0.
float BattleField::Coverage(Vector2 at, float range, const Polyline& road) {
    float covered = 0.0f;
    for (std::size_t i = 1; i < road.size(); ++i) {
        const Vector2 a = road[i - 1];
        const Vector2 b = road[i];
        const float length = Vector2::Distance(a, b);
        // Rounding down makes steps of at least kRoadStep on longer segments: a length of 0.25
        // gives 2 steps of 0.125. Shorter segments still get one step.
        const int steps = std::max(1, static_cast<int>(length / kRoadStep));
        for (int s = 0; s < steps; ++s) {
            const float t = (static_cast<float>(s) + 0.5f) / static_cast<float>(steps);
            const Vector2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            if (Vector2::Distance(p, at) <= range) {
                covered += length / static_cast<float>(steps);
            }
        }
    }
    return covered;
}

// Tries a grid of 21 by 11 points and returns the one whose nearest placement, tower or mark is
// farthest away.
Vector2 BattleField::BareGround() const {
    std::vector<Vector2> taken = EmptyPlacements();
    for (const auto& tower : Towers()) {
        taken.push_back(tower->transform().position());
    }
    if (const game::TheLevel* level = game::TheLevel::Instance()) {
        for (const auto& mark : level->LIST_STARTING_MARK) {
            // Hidden marks count as taken here, unlike in ShownMarks.
            if (mark) {
                taken.push_back(mark->transform().position());
            }
        }
    }
    Vector2 best{0.0f, 0.0f};
    float bestClearance = -1.0f;
    // Inside the middle of the field, away from the HUD along its edges.
    for (float x = -5.0f; x <= 5.0f; x += 0.5f) {
        for (float y = -2.5f; y <= 2.5f; y += 0.5f) {
            // With nothing taken the clearance stays at 100 everywhere, and the first point, (-5,
            // -2.5), is returned.
            float clearance = 100.0f;
            for (const Vector2 p : taken) {
                clearance = std::min(clearance, Vector2::Distance(p, {x, y}));
            }
            // The strict comparison keeps the earliest point on a tie, and the start value of -1
            // lets the first point in even at zero clearance.
            if (clearance > bestClearance) {
                bestClearance = clearance;
                best = {x, y};
            }
        }
    }
    return best;
}

// Tries each enemy's position as the centre and counts the enemies within the radius, comparing
// every pair. A count of 0 means that no centre was found, and the point returned with it is only
// a placeholder.
std::pair<Vector2, int> BattleField::DensestGroup(float radius) const {
    const auto enemies = Enemies();
    std::pair<Vector2, int> best{{0.0f, 0.0f}, 0};
    for (const auto& centre : enemies) {
        const Vector2 c = centre->CurrentPos();
        // Only the centre must lie inside the box; neighbours outside it still count.
        if (std::abs(c.x) > kTappableX || std::abs(c.y) > kTappableY) {
            continue;
        }
        int near = 0;
        for (const auto& other : enemies) {
            // The centre is compared with itself too, so a lone enemy counts as 1.
            near += Vector2::Distance(other->CurrentPos(), c) <= radius ? 1 : 0;
        }
        if (near > best.second) {
            best = {c, near};
        }
    }
    return best;
}

bool BattleField::Flies(ENEMY kind) {
    const game::TheDataManager* data = game::TheDataManager::Instance();
    const auto record =
        data != nullptr ? data->GetEnemyData(game::TheEnumManager::EnemyRowKey(kind)) : nullptr;
    // Without a data manager or a record for the kind, the enemy is taken to walk.
    return record != nullptr && record->bIsAirForece;
}

bool BattleField::Unlocked(TOWER kind) {
    return game::TheDataManager::THE_PLAYER_DATA().CheckUnlockTower(kind);
}

}  // namespace sim
