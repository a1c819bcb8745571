/*
 * Ties one button on the upgrade screen to its upgrade record. Start looks the record up, shows
 * whether it is active, writes its price and takes the colours from the screen. A click only hands
 * the button to the screen as the selection; the record changes when Upgrade is called. The
 * picture and text accessors go through Part, which finds children by position.
 */
#include "game/progression/ButtonUpgrade.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/config/UpgradeData.h"
#include "game/progression/MainCode_Upgrade.h"

namespace game {

namespace {

// The values are child positions passed to Part, so their order must match the button's layout.
enum Part : int { kFrame, kTextGrey, kPurchaseSign, kSelectionSign };

}  // namespace

void ButtonUpgrade::Start() {
    if (buButton) {
        buButton->onClick().AddListener([this] { ThisButton(); });
    }
    if (const TheDataManager* data = TheDataManager::Instance()) {
        m_UpgradeData = data->GetUpgradeData(eUpgrade);
    }
    // Without a record the button keeps its built look, but its click listener is already in
    // place.
    if (m_UpgradeData == nullptr) {
        return;
    }
    SetStatus(m_UpgradeData->isActived);
    // Only this one upgrade selects itself; ThisButton looks the screen up again when the delay
    // has passed.
    if (eUpgrade == UPGRADE::Skill_MoreRangeForFireFromSky) {
        Invoke("ThisButton", kFirstSelectionDelay, [this] { ThisButton(); });
    }
    if (engine::Text* price = PriceText()) {
        price->SetText(std::to_string(m_UpgradeData->GetPriceStar()));
    }
    const MainCode_Upgrade* screen = MainCode_Upgrade::Instance();
    // The price is already written by now, so only the colours depend on the screen.
    if (screen == nullptr) {
        return;
    }
    const MainCode_Upgrade::KindLook look = screen->LookOf(m_UpgradeData->GetStarKind());
    if (engine::Text* price = PriceText()) {
        price->SetColor(look.priceColor);
    }
    if (engine::Image* background = Background()) {
        background->SetColor(look.bgColor);
    }
}

void ButtonUpgrade::SetStatus(bool _active) {
    if (engine::GameObject* sign = PurchaseSign()) {
        sign->SetActive(_active);
    }
}

void ButtonUpgrade::Upgrade(bool _active) {
    if (m_UpgradeData != nullptr) {
        m_UpgradeData->Active(_active, PlayerRecord::Change());
    }
    // Follows the requested state even when there is no record to change.
    SetStatus(_active);
}

void ButtonUpgrade::ThisButton() {
    if (MainCode_Upgrade* screen = MainCode_Upgrade::Instance()) {
        screen->SetUpgrade(*this);
    }
}

engine::GameObject* ButtonUpgrade::Part(int index) const {
    const engine::Transform& self = gameObject().transform();
    // A missing child gives null, which the accessors pass on to their callers.
    return index < self.childCount() ? &self.GetChild(index)->gameObject() : nullptr;
}

engine::Image* ButtonUpgrade::Background() const {
    return GetComponent<engine::Image>();
}

engine::Image* ButtonUpgrade::Frame() const {
    engine::GameObject* frame = Part(kFrame);
    return frame != nullptr ? frame->GetComponent<engine::Image>() : nullptr;
}

engine::Image* ButtonUpgrade::Icon() const {
    engine::GameObject* frame = Part(kFrame);
    // The icon is the frame's child, not the button's, so both levels must exist.
    if (frame == nullptr || frame->transform().childCount() == 0) {
        return nullptr;
    }
    return frame->transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
}

engine::Text* ButtonUpgrade::PriceText() const {
    engine::GameObject* price = Part(kTextGrey);
    return price != nullptr ? price->GetComponent<engine::Text>() : nullptr;
}

engine::GameObject* ButtonUpgrade::PurchaseSign() const {
    return Part(kPurchaseSign);
}

engine::GameObject* ButtonUpgrade::SelectionSign() const {
    return Part(kSelectionSign);
}

}  // namespace game
