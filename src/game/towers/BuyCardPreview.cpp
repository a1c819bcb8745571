/*
 * Shows what a tower would reach and do while the pointer rests on its card, before it is bought.
 * Each frame Update asks CardUnderPointer for a record and the buy board for the chosen building
 * place; with both, Show puts a range circle on the place and fills in the stats, otherwise Hide
 * takes both away. Nothing is remembered between frames except the circle object.
 */
#include "game/towers/BuyCardPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/MyTowerData.h"
#include "game/foundation/NumberText.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/ui/ThePopupManager.h"

namespace game {

namespace {
// Just behind the placement, as a tower's own circle lies behind the tower.
constexpr float kCircleDepth = 0.01f;
}  // namespace

std::string BuyCardPreview::StatsText(const MyTowerData& record) {
    return record.strName + ":  damage " + std::to_string(record.GetDamageToShow()) + "   range " +
           ShortestDecimal(record.fRange) + "   attacks every " +
           ShortestDecimal(record.fAttackSpeed) + " s";
}

const MyTowerData* BuyCardPreview::CardUnderPointer() const {
    const TheButtonTower* buyBoard = board.get();
    const ThePopupManager* popups = ThePopupManager::Instance();
    // A hidden board or an open popup means no card, even if the pointer lies within a card's
    // rectangle.
    if (buyBoard == nullptr || !buyBoard->objBoardBuyTower ||
        !buyBoard->objBoardBuyTower->activeInHierarchy() ||
        (popups != nullptr && popups->IsShowing())) {
        return nullptr;
    }
    const engine::Vector2 pointer = engine::Input::mousePosition();
    for (const TheButtonTower::CONFIG_BUTTON& entry : buyBoard->LIST_BUTTON_BUY_TOWER) {
        const BuyTowerButton* card = entry.buButtonBuyTower.get();
        const auto* rect = card != nullptr ? card->GetComponent<engine::RectTransform>() : nullptr;
        if (rect != nullptr && rect->screenRect().Contains(pointer)) {
            // Points at the board's own record, not a copy. Update uses it within the same frame
            // and does not keep it.
            return &entry._myTowerData;
        }
    }
    return nullptr;
}

void BuyCardPreview::Update() {
    const MyTowerData* record = CardUnderPointer();
    const engine::GameObject* placement = TheButtonTower::OBJ_BUILD_POS().get();
    if (record == nullptr || placement == nullptr) {
        Hide();
        return;
    }
    Show(*record, *placement);
}

void BuyCardPreview::Show(const MyTowerData& record, const engine::GameObject& placement) {
    // Made on the first showing only; later ones move, scale and switch on the same object.
    if (!circle_) {
        engine::GameObject& circle = engine::GameObject::Create("BuyCardRange");
        circle.AddComponent<engine::SpriteRenderer>(std::string("range_circle"));
        circle_ = circle;
    }
    engine::Vector3 at = placement.transform().position();
    at.z += kCircleDepth;
    circle_->transform().SetPosition(at);
    // The range is used directly as the scale, so a range of 2.5 draws the circle sprite at 2.5
    // times its size.
    circle_->transform().SetLocalScale({record.fRange, record.fRange, record.fRange});
    circle_->SetActive(true);
    if (txtStats) {
        txtStats->SetText(StatsText(record));
    }
    if (objStats) {
        objStats->SetActive(true);
    }
}

void BuyCardPreview::Hide() {
    if (circle_) {
        circle_->SetActive(false);
    }
    if (objStats) {
        objStats->SetActive(false);
    }
}

void BuyCardPreview::OnDisable() {
    // Update does not run on a disabled component, so without this a circle shown in the last
    // frame would stay on the map.
    Hide();
}

}  // namespace game
