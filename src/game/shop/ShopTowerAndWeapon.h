#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/MyTowerData.h"
#include "game/config/TowerKinds.h"
#include "game/foundation/ManagerInstance.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The Towers page: tower kinds unlocked early for gems. A row opens the purchase board
// for its kind; buying is the same unlock that winning levels gives, brought forward,
// and it is saved at once.
class ShopTowerAndWeapon : public engine::Component {
public:
    using TOWER = TheEnumManager::TOWER;

    static constexpr const char* kInfoText = "Check encyclopedia to see stats";

    // One row of the page.
    struct TRACK_TOWER {
        TOWER eTower = TOWER::tower_archer;
        // The kind's level_1 record.
        std::shared_ptr<MyTowerData> m_MyTower;
        engine::Ref<engine::Text> txtTitle;
        engine::Ref<engine::Text> txtContent;
        engine::Ref<engine::Button> buButtonBuy;
        engine::Ref<engine::Button> buShowInfo;
        // The unlocked mark.
        engine::Ref<engine::GameObject> objReady;

        void Init();
        void ShowBoardToBuy();
        void ShowInfo();
    };

    static ShopTowerAndWeapon* Instance() {
        return ManagerInstance<ShopTowerAndWeapon>::Slot().get();
    }

    // The purchase board, its buy button (its text is the price) and its close button.
    engine::Ref<engine::GameObject> objScreenBuy;
    engine::Ref<engine::Button> buBuyTowerWithGem;
    engine::Ref<engine::Button> buClose;
    // The kind on the board: its name and picture.
    engine::Ref<engine::Text> txtBoardName;
    engine::Ref<engine::Image> imgBoardIcon;
    std::shared_ptr<MyTowerData> MY_TOWER_DATA;
    std::vector<TRACK_TOWER> LIST_TOWER;

    void ShowInfo();
    void BuyTowerWithGem();
    void CloseButtonBuytTower();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBoard(const std::shared_ptr<MyTowerData>& tower);
    void HideBoard();
    void InitRows();
};

}  // namespace game
