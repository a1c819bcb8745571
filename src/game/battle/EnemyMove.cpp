/*
 * Moves the enemy along its road one frame at a time. SetRoad picks the road, Init restarts the
 * walk at point 0, and Update then calls Move while the game is Playing and the enemy is Moving.
 * Move steps toward vTargetPos, advances iIndexTheRoad on arrival and, after the last point,
 * reports the end through SetStatus(CompleteMission). SetRoad must come before Init, which without
 * a road makes the enemy's current position its target.
 */
#include "game/battle/EnemyMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/Enemy.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheRoad.h"
#include "game/foundation/TheGameStatusManager.h"

namespace game {

namespace {

// Compared with a squared distance, so arrival means closer than 0.00001 units.
constexpr float kArrivedSquared = 1e-10f;
constexpr float kMirrored = 180.0f;

engine::Vector3 OnGround(engine::Vector2 point) {
    return {point.x, point.y, 0.0f};
}

}  // namespace

void EnemyMove::Awake() {
    m_enemy = GetComponent<Enemy>();
    if (transform().childCount() > 0) {
        m_TranRender = &transform().GetChild(0)->gameObject();
    }
}

void EnemyMove::Update() {
    if (TheGameStatusManager::CurrentStatus(TheGameStatusManager::GAME_STATUS::Playing) &&
        m_enemy && m_enemy->isStatus(Enemy::STATUS::Moving)) {
        Move();
    }
}

void EnemyMove::SetRoad(TheRoad* _road) {
    if (_road == nullptr) {
        const TheLevel* level = TheLevel::Instance();
        if (level != nullptr && !level->LIST_THE_ROAD.empty()) {
            _road = level->LIST_THE_ROAD.front().get();
        }
    }
    m_theRoad = _road;
    if (_road != nullptr) {
        transform().SetPosition(OnGround(_road->FirstPos()));
    }
}

void EnemyMove::Init() {
    iIndexTheRoad = 0;
    // The speed is copied here, so m_enemyData must hold this life's stats before Init runs.
    fSpeed = m_enemy ? m_enemy->m_enemyData.fMoveSpeed : 0.0f;
    TheRoad* road = m_theRoad.get();
    vTargetPos = road != nullptr ? OnGround(road->GetPos(0)) : OnGround(transform().position());
    transform().SetPosition(vTargetPos);
}

void EnemyMove::Move() {
    TheRoad* road = m_theRoad.get();
    if (road == nullptr) {
        return;
    }
    vCurrentPos = transform().position();
    const float step = engine::Time::deltaTime() * fSpeed;
    const engine::Vector2 target = vTargetPos;
    const engine::Vector2 next = engine::Vector2::MoveTowards(vCurrentPos, target, step);
    const engine::Vector2 gap = target - next;
    if (gap.x * gap.x + gap.y * gap.y < kArrivedSquared) {
        // With 4 points the index runs from 0 to 3: reaching point 2 moves on to 3, and reaching 3
        // ends the walk. Init places the enemy on point 0, so the first step already moves on to
        // 1.
        if (iIndexTheRoad < road->iTotalPos - 1) {
            ++iIndexTheRoad;
            vTargetPos = OnGround(road->GetPos(iIndexTheRoad));
            Rotation();
        } else {
            // The enemy has retired to its pool's parking place: leave it there.
            if (Enemy* enemy = m_enemy.get()) {
                enemy->SetStatus(Enemy::STATUS::CompleteMission);
            }
            return;
        }
    }
    transform().SetPosition({next.x, next.y, next.y});
}

void EnemyMove::Rotation() {
    SetMirrored(vCurrentPos.x > vTargetPos.x);
}

void EnemyMove::SetMirrored(bool mirrored) {
    if (engine::GameObject* render = m_TranRender.get()) {
        render->transform().SetLocalEulerAngles({0.0f, mirrored ? kMirrored : 0.0f, 0.0f});
    }
}

}  // namespace game
