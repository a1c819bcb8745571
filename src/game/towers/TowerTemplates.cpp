/*
 * Builds the object tree of each buildable tower and registers one builder per kind under its
 * template path. A builder first calls AddTower, which lays the shared base and adds the tower
 * component, then adds the level pictures and the parts that stand on them. References to those
 * children go into the component's fields as they are created, so some steps depend on earlier
 * ones. kBuilders pairs kinds with builders, and a compile-time check compares it with
 * kBuildableTowers.
 */
#include "game/towers/TowerTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralClips.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/LevelBuilder.h"
#include "game/battle/TheItems.h"
#include "game/battle/TimeLife.h"
#include "game/config/TowerKindTable.h"
#include "game/towers/TowerArcher.h"
#include "game/towers/TowerElectric.h"
#include "game/towers/TowerGunner.h"
#include "game/towers/TowerMagic.h"
#include "game/towers/TowerPoision.h"
#include "game/towers/TowerRocketLaucher.h"
#include "game/towers/TowerStone.h"
#include "game/towers/projectiles/TheElectric.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using TOWER = TheEnumManager::TOWER;
using Heights = std::array<float, 4>;

// The parts that stand on a tower share its z and draw over it; flashes over them.
constexpr int kPartOrder = 1;
constexpr int kFlashOrder = 2;
// The range circle lies just behind its tower.
constexpr float kRangeCircleDepth = 0.01f;
constexpr float kMuzzleFlashSeconds = 0.12f;
// Muzzle flashes stand this far from the gunner toward their direction.
constexpr float kMuzzleFlashReach = 0.25f;
constexpr float kArcherRecoilSeconds = 0.3f;
constexpr float kArcherRecoil = 0.06f;
constexpr engine::Color kSpark{0.7f, 0.85f, 1.0f, 1.0f};
// The same colour as kSpark with zero alpha, so a spark fades out without shifting its hue.
constexpr engine::Color kSparkFaded{0.7f, 0.85f, 1.0f, 0.0f};
constexpr engine::Color kLightningCore{0.95f, 0.97f, 1.0f, 1.0f};
constexpr float kLightningWidth = 0.12f;

engine::SpriteRenderer& AddSprite(GameObject& object, const std::string& sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
}

// The offset is local to the parent: a part nested in the mount follows when the tower moves the
// mount to another level's height. With z 0 the child keeps its parent's depth, which leaves the
// sorting order to decide what draws on top.
GameObject& AddChild(GameObject& parent, const std::string& name, Vector2 offset) {
    GameObject& child = parent.CreateChild(name);
    child.transform().SetLocalPosition({offset.x, offset.y, 0.0f});
    return child;
}

// A part drawn over the tower (a pod, a rack, a figure).
GameObject& AddPart(GameObject& parent, const std::string& name, Vector2 offset,
                    const std::string& sprite) {
    GameObject& part = AddChild(parent, name, offset);
    AddSprite(part, sprite, kPartOrder);
    return part;
}

// Array indices count from 0 but picture names count from 1: index 0 gets the suffix "_1".
Tower::LevelSprites LevelSpritesOf(TOWER kind) {
    Tower::LevelSprites sprites;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        sprites[i] = ToString(kind) + "_" + std::to_string(i + 1);
    }
    return sprites;
}

// One picture for every level, swapped on the child "Render".
void AddLevelSprite(GameObject& root, TOWER kind, Tower::LevelSprites& sprites,
                    engine::Ref<engine::SpriteRenderer>& render) {
    sprites = LevelSpritesOf(kind);
    render = &AddSprite(root.CreateChild("Render"), sprites[0], 0);
}

// One body per level, "Level_1" to "Level_4"; the tower shows the one of its level.
void AddLevelBodies(GameObject& root, TOWER kind, Tower::LevelBodies& bodies) {
    const Tower::LevelSprites sprites = LevelSpritesOf(kind);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        GameObject& body = root.CreateChild("Level_" + std::to_string(i + 1));
        AddSprite(body, sprites[i], 0);
        // Only the first body starts active, so an untouched tower shows level_1. Whatever hangs
        // under a body, such as the emitters of the thunder tower, is hidden and shown along with
        // it.
        body.SetActive(i == 0);
        bodies[i] = &body;
    }
}

// The mount at the level_1 deck; the tower moves it to its level's.
GameObject& AddMount(GameObject& root, Tower& tower, float x, const Heights& heights) {
    // Only heights[0] is applied here, and the whole table goes to the tower for the later levels.
    // The archer's mount, for example, starts at 1.04 and has 1.33 as its level_4 height.
    GameObject& mount = AddChild(root, "Mount", {x, heights[0]});
    tower.m_objMount = &mount;
    tower.LIST_MOUNT_HEIGHT = heights;
    return mount;
}

// Kind and its enum value are passed separately, so each builder must give a matching pair. The
// base is built first because the tower keeps a reference to its range circle.
template <class Kind>
Kind& AddTower(GameObject& root, TOWER kind) {
    GameObject& circle = TowerTemplates::BuildBase(root);
    auto& tower = root.AddComponent<Kind>();
    tower.eTower = kind;
    tower.m_objCricleRange = &circle;
    return tower;
}

// The figure carries a single recoil clip. Its state name is the constant of TowerArcher, so a
// rename there reaches the clip too.
engine::Animator& AddArcher(GameObject& slot, const std::string& name, const char* sprite) {
    GameObject& figure = AddPart(slot, name, {0.0f, 0.0f}, sprite);
    return figure.AddComponent<engine::Animator>(
        std::vector<engine::AnimationClip>{engine::ProceduralClips::Recoil(
            TowerArcher::kAttackState, kArcherRecoilSeconds, kArcherRecoil)});
}

void BuildArcher(GameObject& root) {
    auto& tower = AddTower<TowerArcher>(root, TOWER::tower_archer);
    AddLevelSprite(root, TOWER::tower_archer, tower.LIST_TOWER_SPRITE, tower.sprTowerRender);
    GameObject& mount = AddMount(root, tower, 0.0f, {1.04f, 1.15f, 1.22f, 1.33f});
    // Slot 0 in the middle; slots 1 and 2, manned from level_3, on the raised sides.
    constexpr std::array<Vector2, TowerArcher::kSlots> kSlots = {
        Vector2{0.0f, 0.0f}, Vector2{-0.39f, 0.09f}, Vector2{0.39f, 0.09f}};
    // The points are gathered by slot index and dealt out to the three named fields after the
    // loop: slot 0 becomes m_StartBullet1, slot 2 m_StartBullet3.
    std::array<engine::Ref<GameObject>, TowerArcher::kSlots> points;
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        GameObject& slot = AddChild(mount, "Slot_" + std::to_string(i), kSlots[i]);
        tower._frontArchers[i] = &AddArcher(slot, "Front", "archer_front");
        tower._backArchers[i] = &AddArcher(slot, "Back", "archer_back");
        // The offsets add up along the tree: at level_1 the point of slot 1 lies at x -0.39 and y
        // 1.04 + 0.09 + 0.05 = 1.18 from the root.
        points[i] = &AddChild(slot, "FiringPoint", {0.0f, 0.05f});
    }
    tower.m_StartBullet1 = points[0];
    tower.m_StartBullet2 = points[1];
    tower.m_StartBullet3 = points[2];
}

void BuildMagic(GameObject& root) {
    auto& tower = AddTower<TowerMagic>(root, TOWER::tower_magic);
    AddLevelSprite(root, TOWER::tower_magic, tower.LIST_TOWER_SPRITE, tower.sprTowerRender);
    GameObject& mount = AddMount(root, tower, 0.0f, {1.10f, 1.22f, 1.35f, 1.47f});
    // Both names are set before the caster is created, since the part takes its first picture from
    // m_spriteWitch_normal.
    tower.m_spriteWitch_normal = "magic_caster_normal";
    tower.m_spriteWitch_attack = "magic_caster_attack";
    GameObject& caster = AddPart(mount, "Caster", {0.0f, 0.0f}, tower.m_spriteWitch_normal);
    // The tower turns its caster by 180 toward targets on the right: the picture,
    // drawn facing right, is mirrored so that the unturned caster faces left. The
    // staff's orb, the firing point, turns with it.
    auto& picture = *caster.GetComponent<engine::SpriteRenderer>();
    picture.SetFlipX(true);
    tower.m_WitchSpriterRenderer = &picture;
    // The negative x fits the mirrored picture, whose orb is on the left; a half turn of the
    // caster carries the point to x 0.15.
    tower.m_tranStartBullet = &AddChild(caster, "FiringPoint", {-0.15f, 0.40f});
}

// The orb, and on its own child the line that TheElectric switches on and off.
TheElectric& AddEmitter(GameObject& body, Vector2 offset) {
    GameObject& orb = AddPart(body, "Emitter", offset, "thunder_emitter");
    GameObject& line = orb.CreateChild("Lightning");
    auto& renderer = line.AddComponent<engine::LineRenderer>();
    // The line narrows from 0.12 to 0.06 while its colour runs from kLightningCore to kSpark.
    renderer.SetWidth(kLightningWidth, kLightningWidth * 0.5f);
    renderer.SetColors(kLightningCore, kSpark);
    renderer.SetSortingOrder(kFlashOrder);
    auto& electric = line.AddComponent<TheElectric>();
    // The line starts hidden, but the orb stays visible because it is the parent and not the same
    // object.
    line.SetActive(false);
    return electric;
}

// With rateOverTime at 0, the sparks come from the one burst of 16 at time 0. They live 0.15 to
// 0.3 seconds at 1.5 to 3.5 units per second, so each starts out with a reach between 0.225 and
// 1.05 units.
engine::ParticleSettings StrikeSparks() {
    return engine::ParticleSettings{.duration = TowerElectric::kStrikeSeconds,
                                    .looping = false,
                                    .rateOverTime = 0.0f,
                                    .bursts = {{0.0f, 16}},
                                    .shape = engine::ParticleShape::Circle,
                                    .radius = 0.15f,
                                    .startLifetime = {0.15f, 0.3f},
                                    .startSpeed = {1.5f, 3.5f},
                                    .startSize = 0.18f,
                                    .endSize = 0.05f,
                                    .startColor = kSpark,
                                    .endColor = kSparkFaded,
                                    .sprite = "effect_spark"};
}

void BuildElectric(GameObject& root) {
    auto& tower = AddTower<TowerElectric>(root, TOWER::tower_thunder);
    AddLevelBodies(root, TOWER::tower_thunder, tower.LIST_TOWER_LEVEL);
    // One emitter on each of the first three levels, twin coils on level_4.
    constexpr Heights kEmitterHeights = {1.17f, 1.28f, 1.39f, 1.50f};
    // Each emitter is a child of its level's body, which makes it appear and vanish with that
    // level. AddLevelBodies must therefore have filled LIST_TOWER_LEVEL before this loop
    // dereferences it.
    for (std::size_t level = 0; level < 3; ++level) {
        tower.LIST_ELECTRIC_LEVEL[level] =
            &AddEmitter(*tower.LIST_TOWER_LEVEL[level], {0.0f, kEmitterHeights[level]});
    }
    // LIST_ELECTRIC_LEVEL has more entries than there are levels: indices 3 and 4 both belong to
    // level_4, so an index into it is not simply a level index.
    GameObject& top = *tower.LIST_TOWER_LEVEL[3];
    tower.LIST_ELECTRIC_LEVEL[3] = &AddEmitter(top, {-0.31f, kEmitterHeights[3]});
    tower.LIST_ELECTRIC_LEVEL[4] = &AddEmitter(top, {0.31f, kEmitterHeights[3]});

    // The strike hangs on the root and not on a level body, so one object serves all levels and a
    // change of body does not hide it. It stays off until something activates it.
    GameObject& strike = root.CreateChild("Strike");
    strike.AddComponent<engine::ParticleSystem>(StrikeSparks());
    AddSprite(AddChild(strike, "Flash", {0.0f, 0.0f}), "effect_circle_light", kFlashOrder)
        .SetSize({0.7f, 0.0f});
    strike.SetActive(false);
    tower.m_objThunder = &strike;
}

void BuildRocketLaucher(GameObject& root) {
    auto& tower = AddTower<TowerRocketLaucher>(root, TOWER::tower_rocket_laucher);
    AddLevelBodies(root, TOWER::tower_rocket_laucher, tower.LIST_TOWER_LEVEL);
    GameObject& mount = AddMount(root, tower, 0.0f, {0.86f, 0.94f, 1.03f, 1.11f});
    GameObject& pod = AddPart(mount, "Pod", {0.0f, 0.0f}, "rocket_pod");
    // The tubes belong to the pod, which sits at the mount's origin and rises with it: at level_1
    // Tube_3 lies 0.86 + 0.46 = 1.32 above the root.
    tower.m_tranBulletPos1 = &AddChild(pod, "Tube_1", {0.24f, 0.21f});
    tower.m_tranBulletPos2 = &AddChild(pod, "Tube_2", {0.17f, 0.33f});
    tower.m_tranBulletPos3 = &AddChild(pod, "Tube_3", {0.11f, 0.46f});
}

// Direction of each flash, in the order of TowerGunner::FIRE, in degrees.
constexpr std::array<float, 5> kFlashDirections = {40.0f, -30.0f, -90.0f, -150.0f, 140.0f};

// Cosine and sine turn the angle, counted from the positive x axis, into an offset of length 0.25:
// index 0 (40 degrees) gives about (0.19, 0.16), index 2 (-90 degrees) gives (0, -0.25). The
// object itself is not turned. The index also selects the picture, so directions and pictures must
// keep the same order.
GameObject& AddMuzzleFlash(GameObject& gunner, std::size_t index) {
    const float radians = kFlashDirections[index] * std::numbers::pi_v<float> / 180.0f;
    GameObject& flash =
        AddChild(gunner, "Fire_" + std::to_string(index),
                 {kMuzzleFlashReach * std::cos(radians), kMuzzleFlashReach * std::sin(radians)});
    AddSprite(flash, "muzzle_flash_" + std::to_string(index), kFlashOrder);
    flash.AddComponent<TimeLife>().fTimelife = kMuzzleFlashSeconds;
    flash.SetActive(false);
    return flash;
}

void BuildGunner(GameObject& root) {
    auto& tower = AddTower<TowerGunner>(root, TOWER::tower_gunmen);
    AddLevelSprite(root, TOWER::tower_gunmen, tower.LIST_TOWER_SPRITE, tower.sprTowerRender);
    GameObject& mount = AddMount(root, tower, 0.0f, {0.99f, 1.11f, 1.24f, 1.36f});
    GameObject& gunner = AddPart(mount, "Gunner", {0.0f, 0.0f}, "gunner");
    // The second argument is a position in kFlashDirections, and the numbers in the field names
    // are not its angles: objFire_45 gets index 1, which is -30 degrees.
    tower.objFire_0 = &AddMuzzleFlash(gunner, 0);
    tower.objFire_45 = &AddMuzzleFlash(gunner, 1);
    tower.objFire_90 = &AddMuzzleFlash(gunner, 2);
    tower.objFire_135 = &AddMuzzleFlash(gunner, 3);
    tower.objFire_180 = &AddMuzzleFlash(gunner, 4);
}

void BuildPoision(GameObject& root) {
    auto& tower = AddTower<TowerPoision>(root, TOWER::tower_poison);
    AddLevelBodies(root, TOWER::tower_poison, tower.LIST_TOWER_LEVEL);
    GameObject& mount = AddMount(root, tower, 0.0f, {0.97f, 1.08f, 1.19f, 1.31f});
    GameObject& rack = AddPart(mount, "Rack", {0.0f, 0.0f}, "poison_rack");
    // At level_1 the flasks start 0.97 + 0.30 = 1.27 above the root, at level_4 1.31 + 0.30 =
    // 1.61.
    tower.m_tranBulletPos = &AddChild(rack, "FiringPoint", {0.0f, 0.30f});
}

void BuildStone(GameObject& root) {
    auto& tower = AddTower<TowerStone>(root, TOWER::tower_cannonner);
    AddLevelBodies(root, TOWER::tower_cannonner, tower.LIST_TOWER_LEVEL);
    GameObject& mount = AddMount(root, tower, 0.06f, {0.64f, 0.72f, 0.81f, 0.89f});
    GameObject& cannon = AddPart(mount, "Cannon", {0.0f, 0.0f}, "cannon_barrel");
    // The mount's sideways shift counts too: the muzzle lies at x 0.06 + 0.43 = 0.49, and at y
    // 0.64 + 0.26 = 0.90 on level_1.
    tower.m_StartBullet = &AddChild(cannon, "Muzzle", {0.43f, 0.26f});
}

// A plain function pointer keeps the entry a literal type, so the table can be constexpr and be
// examined at compile time.
struct KindBuilder {
    TOWER kind;
    void (*build)(GameObject&);
};

// The template of every kind the player builds; the barracks has its own (SoldierTemplates).
constexpr std::array<KindBuilder, kBuildableTowers.size()> kBuilders{{
    {TOWER::tower_archer, BuildArcher},
    {TOWER::tower_magic, BuildMagic},
    {TOWER::tower_thunder, BuildElectric},
    {TOWER::tower_rocket_laucher, BuildRocketLaucher},
    {TOWER::tower_gunmen, BuildGunner},
    {TOWER::tower_poison, BuildPoision},
    {TOWER::tower_cannonner, BuildStone},
}};

// The size of kBuilders proves nothing by itself, because an initialiser with too few entries is
// accepted and the rest is zeroed. Hence each kind is counted: 0 means its builder is absent, 2
// that it is listed twice.
constexpr bool BuildsEachBuildableKindOnce() {
    for (const TOWER kind : kBuildableTowers) {
        if (std::ranges::count(kBuilders, kind, &KindBuilder::kind) != 1) {
            return false;
        }
    }
    return true;
}
static_assert(BuildsEachBuildableKindOnce(), "every buildable tower kind needs its template");

}  // namespace

GameObject& TowerTemplates::BuildBase(GameObject& root) {
    root.AddComponent<engine::CircleCollider2D>().SetRadius(LevelBuilder::kTapRadius);
    root.AddComponent<TheItems>(TheItems::ITEMS::Tower);
    GameObject& circle = root.CreateChild("RangeCircle");
    // The depth is set through z, where a positive value lies farther back, and not through a
    // sorting order as for the parts.
    circle.transform().SetLocalPosition({0.0f, 0.0f, kRangeCircleDepth});
    circle.AddComponent<engine::SpriteRenderer>(std::string("range_circle"));
    circle.AddComponent<TimeLife>().fTimelife = kRangeCircleSeconds;
    return circle;
}

// Hands over the builder functions, not finished towers, so this has to run before a tower is
// created from one of these paths.
void TowerTemplates::RegisterAll() {
    for (const KindBuilder& builder : kBuilders) {
        engine::RegisterTemplate(Tower::TemplatePath(builder.kind), builder.build);
    }
}

}  // namespace game
