#include "sim/Strategies.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/config/TowerKindTable.h"
#include "game/skills/ButtonSkill.h"
#include "game/skills/TheSkillManager.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/towers/Tower.h"
#include "sim/BattleField.h"
#include "sim/PlayerHands.h"
#include "sim/RoadReach.h"
#include "sim/TowerFigures.h"

namespace sim {

namespace {

using engine::Vector2;
using TOWER = game::TheEnumManager::TOWER;
using TOWER_LEVEL = game::TheEnumManager::TOWER_LEVEL;
using SKILL = game::TheEnumManager::SKILL;

// Longer than a board's or the skill board's slide: buttons are clicked at rest.
constexpr float kSlideSeconds = 0.35f;
// A placement this close to a road of the wave (in road length within a typical
// reach) counts as near it.
constexpr float kUsefulCoverage = 0.5f;
constexpr float kTypicalRange = 2.6f;
// Roads the coming wave does not walk still matter for the waves after it.
constexpr float kOtherRoadsWeight = 1.0f / 3.0f;
constexpr int kMovesPerDecision = 6;
constexpr float kAntiAirShare = 0.5f;
// Skills are cast at the biggest bunch of enemies within this radius.
constexpr float kGroupRadius = 1.5f;

std::optional<TOWER_LEVEL> NextLevel(TOWER_LEVEL level) {
    if (level == TOWER_LEVEL::level_4) {
        return std::nullopt;
    }
    return static_cast<TOWER_LEVEL>(static_cast<int>(level) + 1);
}

// What a kind is worth against the coming wave: a kind that cannot hit fliers
// loses their share.
float WaveShare(const TowerFigures& figures, TOWER kind, float airShare) {
    return figures.HitsAir(kind) ? 1.0f : 1.0f - airShare;
}

// What a player learns of a battle at its start and keeps: the towers' figures
// and the road each spot reaches.
class Memory {
public:
    // Read at the first decision, once the battle's tables are loaded and scaled.
    const TowerFigures& towers() {
        if (!towers_) {
            towers_.emplace();
        }
        return *towers_;
    }
    RoadReach& reach() { return reach_; }

private:
    std::optional<TowerFigures> towers_;
    RoadReach reach_;
};

class NoTowers : public Strategy {
public:
    // The first wave waits for a tap; the later ones come on their countdowns.
    void Act(PlayerHands& hands) override {
        const BattleField field;
        if (field.Wave() <= 1) {
            moves::CallTheWave(hands, field);
        }
    }
};

class Greedy : public Strategy {
public:
    void Act(PlayerHands& hands) override {
        for (int move = 0; move < kMovesPerDecision && BuyOrUpgrade(hands); ++move) {
        }
        const BattleField field;
        moves::CastSkills(hands, field, 3);
        moves::CallTheWave(hands, field);
    }

private:
    bool BuyOrUpgrade(PlayerHands& hands) {
        const BattleField field;
        const TowerFigures& figures = memory_.towers();
        std::optional<Vector2> spot;
        float bestCoverage = kUsefulCoverage;
        for (const Vector2 p : field.EmptyPlacements()) {
            const float coverage = memory_.reach().Of(field, p, kTypicalRange, field.RoadsInUse());
            if (coverage > bestCoverage) {
                bestCoverage = coverage;
                spot = p;
            }
        }
        if (spot) {
            const float airShare = field.AirShareOfTheWave();
            std::optional<TOWER> cheapest;
            for (const TOWER kind : game::kBuildableTowers) {
                if (BattleField::Unlocked(kind) && WaveShare(figures, kind, airShare) > 0.5f &&
                    (!cheapest || figures.BuildPrice(kind) < figures.BuildPrice(*cheapest))) {
                    cheapest = kind;
                }
            }
            if (!cheapest || field.Coins() < figures.BuildPrice(*cheapest)) {
                return false;
            }
            moves::Build(hands, field, *cheapest, *spot);
            return true;
        }
        const game::Tower* cheapest = nullptr;
        for (const auto& tower : field.Towers()) {
            const Vector2 at = tower->transform().position();
            if (NextLevel(tower->eTowerLevel) &&
                memory_.reach().Of(field, at, kTypicalRange, field.RoadsInUse()) > 0.0f &&
                (cheapest == nullptr ||
                 tower->m_myTowerData.iPriceToUpgrade < cheapest->m_myTowerData.iPriceToUpgrade)) {
                cheapest = tower.get();
            }
        }
        if (cheapest == nullptr || field.Coins() < cheapest->m_myTowerData.iPriceToUpgrade) {
            return false;
        }
        moves::Upgrade(hands, field, *cheapest);
        return true;
    }

    Memory memory_;
};

class Planner : public Strategy {
public:
    void Act(PlayerHands& hands) override {
        for (int move = 0; move < kMovesPerDecision && SpendOnTheBestMove(hands); ++move) {
        }
        const BattleField field;
        moves::CastSkills(hands, field, 5);
        moves::CallTheWave(hands, field);
    }

private:
    struct Move {
        float worth = 0.0f;  // added damage on the roads per coin
        std::int32_t price = 0;
        std::optional<TOWER> build;
        Vector2 at;
        engine::Ref<game::Tower> upgrade;
    };

    // A level with fliers sends whole waves of them: while less than half of the towers'
    // damage can hit them, a kind that cannot is worth nothing.
    static bool ShortOfAntiAir(const BattleField& field, const TowerFigures& figures) {
        if (BattleField::AirShareOfTheLevel() <= 0.0f) {
            return false;
        }
        float air = 0.0f;
        float all = 0.0f;
        for (const auto& tower : field.Towers()) {
            const float dps = figures.EffectiveDps(tower->eTower, tower->eTowerLevel);
            all += dps;
            air += figures.HitsAir(tower->eTower) ? dps : 0.0f;
        }
        return air <= kAntiAirShare * all;
    }

    float RoadDamage(const BattleField& field, float airShare, TOWER kind, TOWER_LEVEL level,
                     Vector2 at) {
        const TowerFigures& figures = memory_.towers();
        const float range = figures.Range(kind, level);
        const float reach =
            memory_.reach().Of(field, at, range, field.RoadsInUse()) +
            kOtherRoadsWeight * memory_.reach().Of(field, at, range, field.OtherRoads());
        return figures.EffectiveDps(kind, level) * WaveShare(figures, kind, airShare) * reach;
    }

    std::optional<Move> BestMove(const BattleField& field) {
        const TowerFigures& figures = memory_.towers();
        // A tower stands for the rest of the level: one that cannot hit fliers idles
        // through the level's flier waves as well as the coming one's. Rated by the
        // coming wave alone, the white set's cheaper cannons filled a map whose third
        // wave was gliders.
        const float airShare =
            std::max(field.AirShareOfTheWave(), BattleField::AirShareOfTheLevel());
        std::optional<Move> best;
        const bool shortOfAntiAir = ShortOfAntiAir(field, figures);
        auto consider = [&](Move move) {
            const TOWER kind = move.build ? *move.build : move.upgrade->eTower;
            if (shortOfAntiAir && !figures.HitsAir(kind)) {
                return;
            }
            if (move.price > 0 && move.worth > 0.0f && (!best || move.worth > best->worth)) {
                best = move;
            }
        };
        // Placements are scarce: a build is rated by what its placement gives once the kind
        // is fully upgraded, per coin of that whole path. Rated by its first level alone, a
        // discount on the cheapest kind filled the map with towers too weak to max out.
        for (const Vector2 p : field.EmptyPlacements()) {
            for (const TOWER kind : game::kBuildableTowers) {
                if (!BattleField::Unlocked(kind)) {
                    continue;
                }
                const float damage = RoadDamage(field, airShare, kind, TOWER_LEVEL::level_4, p);
                const std::int32_t path = figures.PriceToTheTop(kind);
                consider({damage / static_cast<float>(std::max(1, path)),
                          figures.BuildPrice(kind),
                          kind,
                          p,
                          {}});
            }
        }
        for (const auto& tower : field.Towers()) {
            const std::optional<TOWER_LEVEL> next = NextLevel(tower->eTowerLevel);
            if (!next) {
                continue;
            }
            const Vector2 at = tower->transform().position();
            const float gain = RoadDamage(field, airShare, tower->eTower, *next, at) -
                               RoadDamage(field, airShare, tower->eTower, tower->eTowerLevel, at);
            const std::int32_t price = tower->m_myTowerData.iPriceToUpgrade;
            consider(
                {gain / static_cast<float>(std::max(1, price)), price, std::nullopt, at, tower});
        }
        return best;
    }

    bool SpendOnTheBestMove(PlayerHands& hands) {
        const BattleField field;
        const std::optional<Move> best = BestMove(field);
        if (!best || field.Coins() < best->price) {
            return false;
        }
        if (best->build) {
            moves::Build(hands, field, *best->build, best->at);
        } else if (best->upgrade) {
            moves::Upgrade(hands, field, *best->upgrade);
        }
        return true;
    }

    Memory memory_;
};

}  // namespace

std::unique_ptr<Strategy> Strategy::Named(const std::string& name) {
    if (name == "none") {
        return std::make_unique<NoTowers>();
    }
    if (name == "greedy") {
        return std::make_unique<Greedy>();
    }
    if (name == "planner") {
        return std::make_unique<Planner>();
    }
    return nullptr;
}

const std::vector<std::string>& Strategy::Names() {
    static const std::vector<std::string> names{"none", "greedy", "planner"};
    return names;
}

namespace moves {

void Build(PlayerHands& hands, const BattleField& field, TOWER kind, Vector2 at) {
    hands.TapWorld(at);
    hands.Wait(kSlideSeconds);
    game::TheButtonTower* board = game::TheButtonTower::Instance();
    if (board == nullptr) {
        return;
    }
    const auto& buy = board->GetButtonConfig(kind).buButtonBuyTower;
    if (buy && buy->Button) {
        hands.Click(*buy->Button);
        hands.Wait(kSlideSeconds);
    } else {
        hands.TapWorld(field.BareGround());
    }
}

void Upgrade(PlayerHands& hands, const BattleField& field, const game::Tower& tower) {
    const Vector2 at = tower.transform().position();
    hands.TapWorld(at);
    hands.Wait(kSlideSeconds);
    if (game::TheButtonTower* board = game::TheButtonTower::Instance();
        board != nullptr && board->buUpgradeTower) {
        hands.Click(*board->buUpgradeTower);
        hands.Wait(kSlideSeconds);
    }
    hands.TapWorld(field.BareGround());  // closes the board
    hands.Wait(kSlideSeconds);
}

void CallTheWave(PlayerHands& hands, const BattleField& field) {
    const std::vector<Vector2> marks = field.ShownMarks();
    if (!marks.empty()) {
        hands.TapWorld(marks.front());
    }
}

void CastSkills(PlayerHands& hands, const BattleField& field, int smallestGroup) {
    game::TheSkillManager* skills = game::TheSkillManager::Instance();
    if (skills == nullptr) {
        return;
    }
    // The enemies move only while a cast takes its frames.
    std::pair<Vector2, int> group = field.DensestGroup(kGroupRadius);
    for (const SKILL skill : {SKILL::skill_guardian, SKILL::skill_freeze, SKILL::skill_fire_of_lord,
                              SKILL::skill_mine_on_road, SKILL::skill_poison}) {
        game::ButtonSkill* button = skills->GetButton(skill);
        if (group.second < smallestGroup || button == nullptr || !button->IsReady() ||
            button->Stored() <= 0 || button->Button() == nullptr) {
            continue;
        }
        if (skills->openSkillsBtn && !skills->gameObject().activeSelf()) {
            hands.Click(*skills->openSkillsBtn);
            hands.Wait(kSlideSeconds);
        }
        hands.Click(*button->Button());
        hands.Frames(1);
        hands.TapWorld(group.first);
        hands.Wait(kSlideSeconds);
        group = field.DensestGroup(kGroupRadius);
    }
}

}  // namespace moves

}  // namespace sim
