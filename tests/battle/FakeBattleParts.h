#pragma once

// Stand-ins for the boards, the skills and the HUD of the battle screen: each writes
// down what it was asked, in one list, so that a test sees what a tap or a board
// asks of the others and in which order.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/battle/BattleContext.h"

namespace test_fixtures {

using CallLog = std::vector<std::string>;

inline std::string PointText(engine::Vector2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return text;
}

class FakePlacementBoard : public game::PlacementBoard {
public:
    CallLog* log = nullptr;
    void HideBoards() override { log->push_back("HideAllBoards"); }
    void ShowBuyBoard(engine::GameObject& o) override {
        log->push_back("ShowBuyBoard " + o.name());
    }
    void ShowUpgradeOrSellBoard(engine::GameObject& o) override {
        log->push_back("ShowUpgradeOrSellBoard " + o.name());
    }
};

class FakeTowerInfoPanel : public game::TowerInfoPanel {
public:
    CallLog* log = nullptr;
    void ShowTowerInfo(engine::GameObject& o) override {
        log->push_back("ShowTowerInfo " + o.name());
    }
    void Hide() override { log->push_back("HideTowerInfo"); }
};

class FakeSkillCaster : public game::SkillCaster {
public:
    CallLog* log = nullptr;
    bool selected = false;
    void ActivateSkill(engine::Vector2 p) override {
        log->push_back("ActivateSkill " + PointText(p));
    }
    bool IsSkillSelected() const override { return selected; }
    void DeselectSkill() override { log->push_back("DeselectSkill"); }
};

class FakeBattleHud : public game::BattleHud {
public:
    CallLog* log = nullptr;
    void HideSkillBoard() override { log->push_back("HideSkillBoard"); }
};

// A tower stand-in as a tap reaches it.
class FakeFieldTower : public game::FieldTower {
public:
    CallLog* log = nullptr;
    void ShowCircle() override { log->push_back("ShowRangeCircle " + gameObject().name()); }
};

// The four stand-ins on one object of the running scene, writing into `log`, which
// must outlive them.
inline game::BattleContext FakeBattleContext(CallLog& log, bool skillSelected = false) {
    engine::GameObject& parts = engine::GameObject::Create("FakeBattleParts");
    auto& board = parts.AddComponent<FakePlacementBoard>();
    auto& info = parts.AddComponent<FakeTowerInfoPanel>();
    auto& skills = parts.AddComponent<FakeSkillCaster>();
    auto& hud = parts.AddComponent<FakeBattleHud>();
    board.log = info.log = skills.log = hud.log = &log;
    skills.selected = skillSelected;
    return {.board = board, .towerInfo = info, .skills = skills, .hud = hud};
}

}  // namespace test_fixtures
