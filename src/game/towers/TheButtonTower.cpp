/*
 * Turns taps on the battle's tower board into purchases, upgrades and sales, and shows or hides
 * its two faces. A caller first stores the tapped placement or tower in the shared handles, then
 * opens a face; the button clicks later read those handles to know what to act on. Start launches
 * a coroutine that waits for the level, fills and wires the buttons, and subscribes to the coin
 * counter. From then on each coin change refreshes the upgrade face. Buying ends by swapping the
 * placement for a tower, selling by swapping the tower for a new placement.
 */
#include "game/towers/TheButtonTower.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/Handler.h"
#include "game/foundation/TheEventManager.h"
#include "game/services/TheSound.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/Tower.h"
#include "game/ui/Refusal.h"
#include "game/ui/animation/ButtonAnimation.h"
#include "game/ui/animation/TweenAnimation.h"

namespace game {

namespace {

using ITEMS_POOLING = TheEnumManager::ITEMS_POOLING;

engine::Text* LabelOf(const engine::Button& button) {
    return button.gameObject().GetComponentInChildren<engine::Text>(true);
}

// A missing button, or one without a text below it, is passed over silently, so callers need no
// checks of their own.
void SetLabel(const engine::Ref<engine::Button>& button, const std::string& text) {
    if (engine::Text* label = button ? LabelOf(*button) : nullptr) {
        label->SetText(text);
    }
}

}  // namespace

void TheButtonTower::HideBoards() {
    ShowBoard(Board::HideAll, true);
}

void TheButtonTower::ShowBuyBoard(engine::GameObject& placement) {
    SetTowerPosToBuild(placement);
    ShowBoard(Board::BuyTower, true);
}

// An object without a Tower component changes nothing: the earlier selection and the face now
// shown both stay.
void TheButtonTower::ShowUpgradeOrSellBoard(engine::GameObject& towerObject) {
    if (Tower* tower = towerObject.GetComponent<Tower>()) {
        SetSelectedTower(*tower);
        ShowBoard(Board::UpgradeOfSell, true);
    }
}

void TheButtonTower::Awake() {
    ManagerInstance<TheButtonTower>::Claim(*this);
}

// Only the board that Instance() returns is wired up. A second one would otherwise add its own
// click listeners and coin subscription.
void TheButtonTower::Start() {
    if (Instance() == this) {
        StartCoroutine(StartUp());
    }
}

// The handler is made from the same object and method as in StartUp, which is what identifies the
// subscription to remove. The level can already be gone when a battle is torn down, hence the null
// test.
void TheButtonTower::OnDestroy() {
    if (TheLevel* level = TheLevel::Instance(); level != nullptr && Instance() == this) {
        level->iOriginalCoin.UnsubscribeOnChanged(
            MakeHandler(this, &TheButtonTower::RefreshUpgradeButtonState));
    }
}

engine::Routine TheButtonTower::StartUp() {
    // Everything below may assume a level, above all the subscription to its coins, which
    // dereferences Instance() without a test. The wait is skipped when the level already exists.
    if (TheLevel::Instance() == nullptr) {
        co_await engine::WaitUntil{[] { return TheLevel::Instance() != nullptr; }};
    }
    TheDataManager* data = TheDataManager::Instance();
    if (data != nullptr) {
        data->SetUnlockTower();
    }
    // The click listeners hold this handle and test it on each click, because a button may outlive
    // the board.
    const engine::Ref<TheButtonTower> self(this);
    for (std::size_t i = 0; i < LIST_BUTTON_BUY_TOWER.size(); ++i) {
        CONFIG_BUTTON& entry = LIST_BUTTON_BUY_TOWER[i];
        if (data != nullptr) {
            if (const auto record = data->GetTowerData(entry.eTowerKind, TOWER_LEVEL::level_1)) {
                // Copied before Init, which hands the record to the button. A kind without a
                // level_1 row keeps the default record.
                entry._myTowerData = *record;
            }
        }
        entry.Init();
        if (BuyTowerButton* buy = entry.buButtonBuyTower.get(); buy != nullptr && buy->Button) {
            // Captures the index and not a reference to the entry, since a reference would dangle
            // if the vector were ever reallocated.
            buy->Button->onClick().AddListener([self, i] {
                if (self) {
                    self->LIST_BUTTON_BUY_TOWER.at(i).BuyTower();
                }
            });
        }
    }
    if (buUpgradeTower) {
        buUpgradeTower->onClick().AddListener([self] {
            if (self) {
                self->UpgradeTower(Properties::Upgrade);
            }
        });
    }
    if (buSellTower) {
        buSellTower->onClick().AddListener([self] {
            if (self) {
                self->UpgradeTower(Properties::Sell);
            }
        });
    }
    TheLevel::Instance()->iOriginalCoin.SubscribeOnChanged(
        MakeHandler(this, &TheButtonTower::RefreshUpgradeButtonState));
    // Hides at once, without the slide, so that the battle does not open with the board moving
    // out.
    ShowBoard(Board::HideAll, false);
}

void TheButtonTower::CONFIG_BUTTON::Init() const {
    if (buButtonBuyTower) {
        buButtonBuyTower->Init(_myTowerData);
    }
}

// Tests run from free to costly: a level and a placement must exist, then the kind must be
// unlocked, and only then are coins taken. A refused click therefore costs nothing and leaves the
// placement and the open board as they were.
void TheButtonTower::CONFIG_BUTTON::BuyTower() const {
    TheLevel* level = TheLevel::Instance();
    engine::GameObject* placement = OBJ_BUILD_POS().get();
    if (level == nullptr || placement == nullptr) {
        return;
    }
    if (!TheDataManager::THE_PLAYER_DATA().CheckUnlockTower(eTowerKind)) {
        if (buButtonBuyTower) {
            Refuse(buButtonBuyTower->gameObject(), SoundInGame::ui_click_back,
                   _myTowerData.UnlockText());
        }
        return;
    }
    const std::int32_t price = _myTowerData.iPriceToBuy;
    if (!level->TrySpend(price)) {
        engine::Debug::Log(kCantBuyLog);
        return;
    }
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);

    // Copied while the placement still exists; it is destroyed further down.
    const engine::Vector3 at = placement->transform().position();
    engine::GameObject* tower = nullptr;
    if (const TheObjPoolingManager* pools = TheObjPoolingManager::Instance()) {
        tower = engine::Instantiate(pools->GetTower(eTowerKind), at);
    }
    // The tower's position can differ from the placement's in depth, since Tower::Awake sets z to
    // y. The placement's point is used when there is no tower.
    ShowSmock(tower != nullptr ? tower->transform().position() : at);
    engine::Destroy(placement);

    if (TheButtonTower* board = Instance()) {
        board->ShowBoard(Board::HideAll, true);
    }
    TheSound::Play(SoundInGame::tower_build);
}

// With a slide, hiding is not immediate: the faces stay active until PlayOut reports its end, so
// IsShowing() still answers true while the board moves out. Without a slide, or with animate
// false, they go inactive before this returns.
void TheButtonTower::ShowBoard(Board board, bool animate) {
    if (board == Board::HideAll) {
        if (animate && m_slide) {
            m_slide->PlayOut([self = engine::Ref<TheButtonTower>(this)] {
                if (self) {
                    self->ShowFaces(false, false);
                }
            });
        } else {
            ShowFaces(false, false);
        }
        ParkBoardMark();
        return;
    }
    if (animate && m_slide) {
        m_slide->PlayIn();
    }
    CloseSkills();
    // HideAll has already returned, so what is not the buy face is the upgrade-or-sell face, and
    // exactly one of them is turned on.
    const bool buyFace = board == Board::BuyTower;
    // Has to precede the refresh below, which returns early while the upgrade button is inactive
    // in the hierarchy and would leave the previous tower's prices on the face.
    ShowFaces(buyFace, !buyFace);
    if (buyFace) {
        TheEventManager::PostEvent(EventID::SHOW_BUY_TOWER_BOARD);
    } else if (const TheLevel* level = TheLevel::Instance()) {
        RefreshUpgradeButtonState(level->iOriginalCoin.Value());
    }
}

void TheButtonTower::SetSelectedTower(Tower& tower) {
    SELECTED_TOWER() = &tower;
}

void TheButtonTower::SetTowerPosToBuild(engine::GameObject& placement) {
    OBJ_BUILD_POS() = &placement;
}

bool TheButtonTower::IsShowing() const {
    return (objBoardBuyTower && objBoardBuyTower->activeSelf()) ||
           (objBoardUpradeTower && objBoardUpradeTower->activeSelf());
}

void TheButtonTower::ShowFaces(bool buyFace, bool upgradeFace) {
    if (objBoardBuyTower) {
        objBoardBuyTower->SetActive(buyFace);
    }
    if (objBoardUpradeTower) {
        objBoardUpradeTower->SetActive(upgradeFace);
    }
}

void TheButtonTower::CloseSkills() const {
    if (context.skills && context.skills->IsSkillSelected()) {
        context.skills->DeselectSkill();
    }
    if (context.hud) {
        context.hud->HideSkillBoard();
    }
}

void TheButtonTower::ParkBoardMark() {
    if (const MainCode_Gameplay* controller = MainCode_Gameplay::Instance();
        controller != nullptr && controller->m_BoardMark) {
        controller->m_BoardMark->transform().SetPosition(MainCode_Gameplay::kParkedPosition);
    }
}

void TheButtonTower::ShowSmock(engine::Vector3 at) {
    TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    engine::GameObject* smock =
        pools != nullptr ? pools->GetObj(ITEMS_POOLING::Smock).GetItem() : nullptr;
    if (smock != nullptr) {
        // Placed before it is activated, so that the effect does not start at the spot of its last
        // use.
        smock->transform().SetPosition(at);
        smock->SetActive(true);
    }
}

// Runs on every coin change, so it leaves early when no tower is selected or the upgrade button is
// not on screen. With a price of 120 and 100 coins, the label reads "120", the button is disabled
// and the text takes the short-of-coins colour.
void TheButtonTower::RefreshUpgradeButtonState(std::int32_t /*coinsNow*/) {
    Tower* tower = SELECTED_TOWER().get();
    if (tower == nullptr || !buUpgradeTower || !buUpgradeTower->gameObject().activeInHierarchy()) {
        return;
    }
    SetLabel(buSellTower, std::to_string(tower->m_myTowerData.iValueOfSell));

    const bool atMax = tower->eTowerLevel == TOWER_LEVEL::level_4;
    // The coin picture is found by position: it must remain the first child of the upgrade button.
    if (engine::Transform* coin = buUpgradeTower->transform().GetChild(0)) {
        coin->gameObject().SetActive(!atMax);
    }
    if (auto* picture = buUpgradeTower->GetComponent<engine::Image>()) {
        picture->SetSprite(atMax ? btnMax : btnUpgrade);
    }
    if (atMax) {
        SetLabel(buUpgradeTower, kMaxText);
        // The button is disabled here too, but keeps the normal text colour, because coins are not
        // what is lacking.
        SetUpgradeButtonUsable(false, BuyTowerButton::kSocketText);
        return;
    }
    const std::int32_t price = tower->m_myTowerData.iPriceToUpgrade;
    SetLabel(buUpgradeTower, std::to_string(price));
    const TheLevel* level = TheLevel::Instance();
    const bool affordable = level != nullptr && level->CanAfford(price);
    SetUpgradeButtonUsable(
        affordable, affordable ? BuyTowerButton::kSocketText : BuyTowerButton::kSocketTextShort);
}

// Dereferences buUpgradeTower without a test; the caller has to make sure that it is set, as
// RefreshUpgradeButtonState does.
void TheButtonTower::SetUpgradeButtonUsable(bool usable, engine::Color textColour) {
    buUpgradeTower->SetInteractable(usable);
    if (auto* animation = buUpgradeTower->GetComponent<ButtonAnimation>()) {
        animation->SetEnabled(usable);
    }
    if (engine::Text* label = LabelOf(*buUpgradeTower)) {
        label->SetColor(textColour);
    }
}

void TheButtonTower::UpgradeTower(Properties properties) {
    Tower* tower = SELECTED_TOWER().get();
    if (tower == nullptr) {
        return;
    }
    if (properties == Properties::Upgrade) {
        if (tower->eTowerLevel != TOWER_LEVEL::level_4) {
            ShowSmock(tower->transform().position());
            tower->UpgradeTower();
        }
        if (const TheLevel* level = TheLevel::Instance()) {
            // The payment happens before the tower's level rises, so a refresh set off by the coin
            // change can still show the old level's price. This one runs after the upgrade and
            // shows the new level.
            RefreshUpgradeButtonState(level->iOriginalCoin.Value());
        }
        if (context.towerInfo) {
            context.towerInfo->ShowTowerInfo(tower->gameObject());
        }
        return;
    }
    // The sale needs the tower's place, kind of map and stats, so the position is copied and the
    // new placement put there before SellTower destroys the tower.
    const engine::Vector3 at = tower->transform().position();
    const TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    if (const TheLevel* level = TheLevel::Instance(); pools != nullptr && level != nullptr) {
        engine::Instantiate(pools->GetTowerPosObj(level->eKindOfMap), at);
    }
    tower->SellTower();
    ShowBoard(Board::HideAll, true);
    if (context.towerInfo) {
        context.towerInfo->Hide();
    }
}

// The reference points into the list and holds only as long as the list is not changed.
const TheButtonTower::CONFIG_BUTTON& TheButtonTower::GetButtonConfig(TOWER kind) const {
    const auto found =
        std::find_if(LIST_BUTTON_BUY_TOWER.begin(), LIST_BUTTON_BUY_TOWER.end(),
                     [kind](const CONFIG_BUTTON& entry) { return entry.eTowerKind == kind; });
    return found != LIST_BUTTON_BUY_TOWER.end() ? *found : LIST_BUTTON_BUY_TOWER.front();
}

}  // namespace game
