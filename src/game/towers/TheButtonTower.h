#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/battle/BattleContext.h"
#include "game/config/MyTowerData.h"
#include "game/config/TowerKinds.h"
#include "game/foundation/ManagerInstance.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class BuyTowerButton;
class Tower;
class TweenAnimation;

// The battle's tower board, one per battle on the HUD. Its buy face builds the chosen
// kind on the placement the player tapped; its upgrade-or-sell face upgrades or sells
// the tower the player tapped. It spends and refunds the battle's coins and keeps the
// buttons in step with them. The battle controller opens the faces through its
// PlacementBoard face.
class TheButtonTower : public PlacementBoard {
public:
    using TOWER = TheEnumManager::TOWER;
    using TOWER_LEVEL = TheEnumManager::TOWER_LEVEL;

    enum class Properties : std::int32_t { Upgrade, Sell };
    enum class Board : std::int32_t { BuyTower, UpgradeOfSell, HideAll };

    static constexpr const char* kMaxText = "Max";
    static constexpr const char* kCantBuyLog = "CANT BUY THIS TOWER";

    // One kind on the buy face.
    struct CONFIG_BUTTON {
        engine::Ref<BuyTowerButton> buButtonBuyTower;
        TOWER eTowerKind = TOWER::tower_archer;
        // The table's level_1 record of the kind, filled when the board starts.
        MyTowerData _myTowerData;

        void Init() const;
        // The click of the kind's buy button.
        void BuyTower() const;
    };

    static TheButtonTower* Instance() { return ManagerInstance<TheButtonTower>::Get(); }

    // The skills, the HUD and the tower panel that the faces reach; set in the scene.
    BattleContext context;
    // In display order; set on the board.
    std::vector<CONFIG_BUTTON> LIST_BUTTON_BUY_TOWER;
    engine::Ref<engine::Button> buUpgradeTower;
    engine::Ref<engine::Button> buSellTower;
    engine::Ref<engine::GameObject> objBoardBuyTower;
    engine::Ref<engine::GameObject> objBoardUpradeTower;
    // The slide of the whole board.
    engine::Ref<TweenAnimation> m_slide;
    // Pictures of the upgrade button below level_4, and at level_4.
    std::string btnUpgrade = "button_upgrade";
    std::string btnMax = "button_max";

    // What the faces act on; they keep their last values while the board is hidden.
    // Kept in the running world's state, so a new world starts afresh.
    struct Shared {
        engine::Ref<Tower> SELECTED_TOWER;
        engine::Ref<engine::GameObject> OBJ_BUILD_POS;
    };
    static engine::Ref<Tower>& SELECTED_TOWER() { return engine::State<Shared>().SELECTED_TOWER; }
    static engine::Ref<engine::GameObject>& OBJ_BUILD_POS() {
        return engine::State<Shared>().OBJ_BUILD_POS;
    }

    void HideBoards() override;
    void ShowBuyBoard(engine::GameObject& placement) override;
    void ShowUpgradeOrSellBoard(engine::GameObject& tower) override;

    void ShowBoard(Board board, bool animate);
    bool IsShowing() const;
    static void SetSelectedTower(Tower& tower);
    static void SetTowerPosToBuild(engine::GameObject& placement);
    // The click of the upgrade and the sell button.
    void UpgradeTower(Properties properties);
    // Refreshes the upgrade-or-sell face from the coins (the argument is not read);
    // also the coin counter's change handler.
    void RefreshUpgradeButtonState(std::int32_t coinsNow);
    // The entry of the kind; the first entry when none matches. The list must not be empty.
    const CONFIG_BUTTON& GetButtonConfig(TOWER kind) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    void ShowFaces(bool buyFace, bool upgradeFace);
    // Opening a face ends a skill selection and closes the skill board.
    void CloseSkills() const;
    static void ParkBoardMark();
    // The Smock pool effect at a point, when the pool has one.
    static void ShowSmock(engine::Vector3 at);
    void SetUpgradeButtonUsable(bool usable, engine::Color textColour);
};

}  // namespace game
