/*
 * Keeps a set of soldier slots filled by a repeating timer. GetDataTowerConfig sizes the slots,
 * Init picks the rally point and starts the timer, and BornSoldier fills whatever slots are empty
 * at a tick. Init takes the training time from m_myTowerData, so the configuration has to be
 * loaded first.
 */
#include "game/towers/TowerSoldier.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/towers/Soldier.h"

namespace game {

namespace {

// Every active object of the tag, depth first from the roots in creation order.
void CollectTagged(engine::GameObject& object, const std::string& tag,
                   std::vector<engine::Vector2>& found) {
    // An inactive object also hides its children from the search.
    if (!object.activeSelf()) {
        return;
    }
    if (object.tag() == tag) {
        found.push_back(object.transform().position());
    }
    for (engine::Transform* child : object.transform().children()) {
        CollectTagged(child->gameObject(), tag, found);
    }
}

std::vector<engine::Vector2> TaggedPositions(const std::string& tag) {
    std::vector<engine::Vector2> found;
    for (engine::GameObject* root : engine::SceneRoots()) {
        CollectTagged(*root, tag, found);
    }
    return found;
}

}  // namespace

void TowerSoldier::GetDataTowerConfig() {
    Tower::GetDataTowerConfig();
    // Must come before the assign, which drops the references to the old soldiers. Loading the
    // configuration again therefore removes the soldiers in the field.
    DestroyTower();
    // A negative count would become a huge size once cast, so it is raised to 0 first.
    LIST_SOLDIER.assign(static_cast<std::size_t>(std::max(0, m_myTowerData.iNumberOfSoldier)),
                        nullptr);
}

void TowerSoldier::Init() {
    ChooseRallyPoint();
    StartTraining();
}

void TowerSoldier::ChooseRallyPoint() {
    // Without a road nearby the soldiers hold the ground in front of the barracks
    // rather than march to the middle of the map.
    _targetPos = CurrentPos2D();
    for (const engine::Vector2 point : TaggedPositions(kRoadTag)) {
        if (engine::Vector2::Distance(point, CurrentPos2D()) < kRallyRadius) {
            // Later points overwrite earlier ones, so the last one in range wins, not the nearest.
            _targetPos = point;
        }
    }
}

void TowerSoldier::StartTraining() {
    // The timer goes on while the slots are full; a tick then changes nothing.
    InvokeRepeating(kTrainingTimer, kFirstTraining,
                    static_cast<float>(m_myTowerData.iTimeOfTranning), [this] { BornSoldier(); });
}

void TowerSoldier::BornSoldier() {
    const std::string& path = LIST_SOLDIER_TEMPLATE.at(static_cast<std::size_t>(eTowerLevel));
    for (engine::Ref<Soldier>& slot : LIST_SOLDIER) {
        if (slot != nullptr) {
            continue;
        }
        engine::GameObject* object = engine::Instantiate(path, vCurrentPos);
        Soldier* soldier = object != nullptr ? object->GetComponent<Soldier>() : nullptr;
        if (soldier == nullptr) {
            // Ends this tick; slots still empty are tried again at the next one.
            return;
        }
        slot = soldier;
        // Both axes are drawn separately, so home points scatter over a square around the rally
        // point.
        const float x = engine::Random::Range(-kRallySpread, kRallySpread);
        const float y = engine::Random::Range(-kRallySpread, kRallySpread);
        soldier->SetHomePoint(_targetPos + engine::Vector2{x, y});
    }
}

void TowerSoldier::UpgradeSoldier() {
    // The period is fixed when the timer starts, so a restart is needed for a changed training
    // time to count.
    CancelInvoke(kTrainingTimer);
    StartTraining();
    for (const engine::Ref<Soldier>& slot : LIST_SOLDIER) {
        Soldier* soldier = slot.get();
        // Living soldiers rise one step from their own level and stop at level_4.
        if (soldier != nullptr && soldier->eTowerLevel < TOWER_LEVEL::level_4) {
            soldier->eTowerLevel =
                static_cast<TOWER_LEVEL>(static_cast<int>(soldier->eTowerLevel) + 1);
            soldier->GetDataTowerConfig();
        }
    }
}

void TowerSoldier::SetTowerRender(int _level, bool /*_animate*/) {
    ShowLevelSprite(sprTowerRender, LIST_TOWER_SPRITE, _level);
}

// Destroys the soldiers but leaves the slots as they are; GetDataTowerConfig resets them itself.
void TowerSoldier::DestroyTower() {
    for (const engine::Ref<Soldier>& slot : LIST_SOLDIER) {
        if (Soldier* soldier = slot.get()) {
            engine::Destroy(&soldier->gameObject());
        }
    }
}

}  // namespace game
