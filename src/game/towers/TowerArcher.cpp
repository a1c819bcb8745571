/*
 * Aims and fires for a tower with up to three archers. A target search picks the front or back
 * figure slot by slot, turns it toward the enemy, and leaves it in _archers, where the shooting
 * code later finds whom to animate. An attack runs as routines: Shot starts one Arrow per manned
 * slot, and Arrow waits out the wind-up before it looks the target up again and launches.
 */
#include "game/towers/TowerArcher.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/battle/Enemy.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/services/TheSound.h"
#include "game/towers/projectiles/BulletBezier.h"

namespace game {

namespace {

constexpr engine::Vector3 kFacingRight{0.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kFacingLeft{0.0f, 180.0f, 0.0f};

void SetShown(const engine::Ref<engine::Animator>& figure, bool shown) {
    if (const engine::Animator* animator = figure.get()) {
        animator->gameObject().SetActive(shown);
    }
}

}  // namespace

void TowerArcher::Init() {
    _archers = _frontArchers;
    // The level plays no part here: only slot 0 is visible afterwards, and the other slots appear
    // once ChangeArcher runs for them with all slots manned.
    for (int i = 0; i < kSlots; ++i) {
        SetShown(_backArchers[i], false);
        SetShown(_frontArchers[i], i == 0);
    }
}

void TowerArcher::ChangeArcher(bool front, int index) {
    SetShown(_backArchers[index], !front);
    SetShown(_frontArchers[index], front);
    _archers[index] = front ? _frontArchers[index] : _backArchers[index];
    // _archers is set even for an unmanned slot whose figures are both hidden here, which is why
    // FaceTarget checks that a figure is active before turning it.
    if (index > 0 && !AllSlotsManned()) {
        SetShown(_frontArchers[index], false);
        SetShown(_backArchers[index], false);
    }
}

void TowerArcher::FindCurrentEnemy() {
    KeepOrFindTarget();
    for (int slot = 0; slot < kSlots; ++slot) {
        const Enemy* target = CURRENT_ENEMY.get();
        if (target == nullptr) {
            return;
        }
        const engine::Vector2 targetPos = target->CurrentPos();
        const engine::Animator* front = _frontArchers[slot].get();
        if (front == nullptr) {
            continue;
        }
        // The front figure's height decides even while the back one is showing. An enemy at y 1
        // below an archer at y 2 gets the front figure. ChangeArcher must come first, since
        // FaceTarget turns whatever _archers then holds.
        ChangeArcher(targetPos.y < front->transform().position().y, slot);
        FaceTarget(slot, targetPos);
    }
}

void TowerArcher::FaceTarget(int slot, engine::Vector2 targetPos) {
    const engine::Animator* figure = _archers[slot].get();
    if (figure == nullptr || !figure->gameObject().activeInHierarchy()) {
        return;
    }
    engine::Transform& turn = figure->transform();
    turn.SetLocalEulerAngles(targetPos.x < turn.position().x ? kFacingLeft : kFacingRight);
}

void TowerArcher::Attack(Enemy& _enemy) {
    if (MainCode_Gameplay::IsSafetyRange(_enemy.CurrentPos())) {
        StartCoroutine(Shot(&_enemy));
    }
}

engine::Routine TowerArcher::Shot(engine::Ref<Enemy> target) {
    // Counted once per attack, so an upgrade during a burst adds no arrows to it.
    const int manned = AllSlotsManned() ? kSlots : 1;
    for (int slot = 0; slot < manned; ++slot) {
        TheSound::Play(SoundInGame::attack_archer);
        StartCoroutine(Arrow(FiringPoint(slot), target, slot));
        // Three archers start at 0, 0.2 and 0.4 seconds; a single one has no successor to wait
        // for.
        if (manned > 1) {
            co_await engine::WaitForSeconds{kBurstGap};
        }
    }
}

engine::Routine TowerArcher::Arrow(engine::Vector2 start, engine::Ref<Enemy> target, int slot) {
    if (engine::Animator* archer = _archers[slot].get()) {
        archer->Play(kAttackState);
    }
    co_await engine::WaitForSeconds{animationTime};
    if (Enemy* enemy = target.get()) {
        if (BulletBezier* arrow =
                LaunchArcBullet(ITEMS_POOLING::Bullet_TowerArcher, start, *enemy)) {
            _bullet = &arrow->gameObject();
        }
    }
}

engine::Vector2 TowerArcher::FiringPoint(int slot) const {
    const std::array<const engine::Ref<engine::GameObject>*, kSlots> points = {
        &m_StartBullet1, &m_StartBullet2, &m_StartBullet3};
    const engine::Vector3 point = (*points[slot])->transform().position();
    return {point.x, point.y};
}

void TowerArcher::SetTowerRender(int _level, bool _animate) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // The manned check reads eTowerLevel and not _level, so eTowerLevel must already hold the
        // new level for slots 1 and 2 to appear.
        ChangeArcher(true, slot);
    }
    ShowLevelSprite(sprTowerRender, LIST_TOWER_SPRITE, _level);
    ShowLevel(_level, _animate);
}

}  // namespace game
