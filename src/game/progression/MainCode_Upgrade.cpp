/*
 * Drives the upgrade screen around one piece of shared state, the selected upgrade button.
 * SetUpgrade changes that selection and fills in the texts, price and star marker, while the buy
 * and take-back presses act on whatever is selected at that moment. Both presses check first, then
 * change the upgrade, have the tower configuration read again, refresh the tints through SetStatus
 * and post UPDATE_BOARD_INFO. References to widgets are tested before use, so a layout lacking one
 * of them loses just that part of the display.
 */
#include "game/progression/MainCode_Upgrade.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/config/UpgradeData.h"
#include "game/foundation/TextCase.h"
#include "game/foundation/TheEventManager.h"
#include "game/progression/ButtonUpgrade.h"
#include "game/services/TheSound.h"
#include "game/ui/Refusal.h"
#include "game/ui/TheUIManager.h"

namespace game {

namespace {

using SOUND_IN_GAME = TheSound::SOUND_IN_GAME;

constexpr engine::Color kFullColour{1.0f, 1.0f, 1.0f, 1.0f};
// Still pressable: only the look says the press would do nothing.
constexpr engine::Color kDimmed{0.5f, 0.5f, 0.5f, 0.5f};

// Tints the Image on the button's own object. A missing button, or one without an Image, is passed
// over.
void SetColour(const engine::Ref<engine::Button>& button, engine::Color colour) {
    if (!button) {
        return;
    }
    if (auto* image = button->GetComponent<engine::Image>()) {
        image->SetColor(colour);
    }
}

// Climbs exactly one level. Gives null at the root or when the parent has no Image, so SetStatus
// can chain two calls, icon to frame and frame to background, with a check between them.
engine::Image* ImageOfParent(const engine::Image& image) {
    const engine::Transform* parent = image.gameObject().transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void MainCode_Upgrade::Awake() {
    ManagerInstance<MainCode_Upgrade>::Claim(*this);
}

// Wires the three buttons, blanks the texts and sets the first tints. The listeners capture
// nothing and look up their target when pressed, so none of them holds a pointer to this
// component.
void MainCode_Upgrade::Start() {
    if (buBack) {
        buBack->onClick().AddListener([] {
            if (TheUIManager* ui = TheUIManager::Instance()) {
                ui->LoadScene(TheEnumManager::SCENE::Menu, true);
            }
        });
    }
    // Through the Instance: the buttons may outlive this component by a frame.
    if (buReset) {
        buReset->onClick().AddListener([] {
            if (MainCode_Upgrade* screen = Instance()) {
                screen->ButtonReset();
            }
        });
    }
    if (buUpgrade) {
        buUpgrade->onClick().AddListener([] {
            if (MainCode_Upgrade* screen = Instance()) {
                screen->ButtonUpgrade();
            }
        });
    }
    for (const engine::Ref<engine::Text>& text : {txtName, txtContent}) {
        if (text) {
            text->SetText("");
        }
    }
    if (engine::Text* price = PriceText()) {
        price->SetText("");
    }
    SetStatus();
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
}

// Blue gives the Hard look and yellow the Nightmare look; white leaves the switch and shares the
// final return, which also catches a value outside the enum. With no default case, a compiler can
// warn when a new colour is added without a look.
MainCode_Upgrade::KindLook MainCode_Upgrade::LookOf(STAR eStar) const {
    switch (eStar) {
        case STAR::blue:
            return {bgColorHard, starHard, starHardColor};
        case STAR::yellow:
            return {bgColorNightmare, starNightmare, starNightmareColor};
        case STAR::white:
            break;
    }
    return {bgColorNormal, starNormal, starNormalColor};
}

// Goes up from the star placeholder to its parent, then down to the child called "Price". The
// lookup is by name and runs on each call, so renaming that object makes this return null and the
// price is then skipped without an error.
engine::Text* MainCode_Upgrade::PriceText() const {
    if (!starPlaceholder) {
        return nullptr;
    }
    const engine::Transform* holder = starPlaceholder->transform().parent();
    const engine::Transform* price = holder != nullptr ? holder->Find("Price") : nullptr;
    return price != nullptr ? price->gameObject().GetComponent<engine::Text>() : nullptr;
}

void MainCode_Upgrade::SetUpgrade(game::ButtonUpgrade& _buttonUpgrade) {
    TheSound::Play(SOUND_IN_GAME::ui_click_next);
    // The old sign goes off before the new one comes on. Pressing the button already selected
    // therefore leaves its sign lit; in the opposite order it would end up dark.
    if (m_ButtonUpgrade) {
        if (engine::GameObject* sign = m_ButtonUpgrade->SelectionSign()) {
            sign->SetActive(false);
        }
    }
    m_ButtonUpgrade = &_buttonUpgrade;
    SetStatus();
    if (engine::GameObject* sign = _buttonUpgrade.SelectionSign()) {
        sign->SetActive(true);
    }
    const UpgradeData* upgrade = _buttonUpgrade.m_UpgradeData.get();
    // Without data there is no name or price to show, and SetStatus has already dimmed both
    // buttons.
    if (upgrade == nullptr) {
        return;
    }
    if (txtName) {
        txtName->SetText(AsciiToUpper(upgrade->strName));
    }
    if (txtContent) {
        txtContent->SetText(upgrade->strContent);
    }
    // One look supplies both price colour and marker, so they always agree: a yellow upgrade
    // priced 3 shows "3" in starNightmareColor beside the starNightmare marker.
    const KindLook look = LookOf(upgrade->GetStarKind());
    if (engine::Text* price = PriceText()) {
        price->SetText(std::to_string(upgrade->GetPriceStar()));
        price->SetColor(look.priceColor);
    }
    ShowMarker(look);
}

void MainCode_Upgrade::ShowMarker(const KindLook& look) {
    if (!starPlaceholder) {
        return;
    }
    // The children are gathered first, so that the loop which hides and destroys them does not
    // walk the child list while changing it.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* marker : starPlaceholder->transform().children()) {
        old.push_back(&marker->gameObject());
    }
    for (engine::GameObject* marker : old) {
        // Destroy only marks: hide the old marker now so one frame never shows two.
        marker->SetActive(false);
        engine::Destroy(marker);
    }
    // A template that yields no object leaves the placeholder empty. Otherwise the marker is put
    // at the placeholder's own origin.
    if (engine::GameObject* marker =
            engine::Instantiate(look.marker, {}, {}, starPlaceholder.get())) {
        marker->transform().SetLocalPosition({});
    }
}

// At most one of the two buttons is at full colour: take-back for an active upgrade, buy for an
// inactive one, neither without a selection. The buy tint says nothing about affording the price;
// ButtonUpgrade tests that on the press.
void MainCode_Upgrade::SetStatus() {
    const bool selected = m_ButtonUpgrade && m_ButtonUpgrade->m_UpgradeData != nullptr;
    const bool active = selected && m_ButtonUpgrade->m_UpgradeData->isActived;
    SetColour(buReset, selected && active ? kFullColour : kDimmed);
    SetColour(buUpgrade, selected && !active ? kFullColour : kDimmed);
    if (!selected || !imaMainIcon) {
        return;
    }
    if (const engine::Image* icon = m_ButtonUpgrade->Icon()) {
        imaMainIcon->SetSprite(icon->sprite());
    }
    // The large frame and background copy the selected button's own, each only when both source
    // and target exist. A missing frame also rules out the background, since that is reached
    // through it.
    engine::Image* frame = ImageOfParent(*imaMainIcon);
    if (const engine::Image* own = m_ButtonUpgrade->Frame(); frame != nullptr && own != nullptr) {
        frame->SetSprite(own->sprite());
    }
    engine::Image* background = frame != nullptr ? ImageOfParent(*frame) : nullptr;
    if (const engine::Image* own = m_ButtonUpgrade->Background();
        background != nullptr && own != nullptr) {
        background->SetColor(own->color());
    }
}

void MainCode_Upgrade::ButtonUpgrade() {
    TheDataManager* data = TheDataManager::Instance();
    if (!m_ButtonUpgrade || m_ButtonUpgrade->m_UpgradeData == nullptr || data == nullptr) {
        return;
    }
    UpgradeData& upgrade = *m_ButtonUpgrade->m_UpgradeData;
    // Example: 12 stars earned in the matching difficulty with 9 already used leave 3 spendable. A
    // price of 3 is accepted, because only a smaller balance is refused; a price of 4 is turned
    // down with a message naming the colour.
    const STAR colour = upgrade.GetStarKind();
    // Each colour is paid with the stars of the difficulty of the same number.
    const std::int32_t spendable = TheDataManager::THE_PLAYER_DATA().GetTotalStar(
                                       static_cast<TheEnumManager::DIFFICUFT>(colour)) -
                                   data->GetTotalStarWasUsed(colour);
    if (spendable < upgrade.GetPriceStar()) {
        if (buUpgrade) {
            Refuse(buUpgrade->gameObject(), SOUND_IN_GAME::ui_can_not,
                   "Not enough " + ToString(colour) + " stars");
        }
        return;
    }
    TheSound::Play(SOUND_IN_GAME::ui_upgrade_upgrade);
    // The purchase is recorded before anything is refreshed: SetStatus reads isActived for its
    // tints, so calling it earlier would show the state from before the purchase.
    upgrade.Active(true, PlayerRecord::Change());
    data->ReadFileCSV_TowerConfig();
    m_ButtonUpgrade->SetStatus(true);
    SetStatus();
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
}

// Mirrors ButtonUpgrade but needs no star arithmetic. A refusal here plays the sound without a
// message.
void MainCode_Upgrade::ButtonReset() {
    TheDataManager* data = TheDataManager::Instance();
    if (!m_ButtonUpgrade || m_ButtonUpgrade->m_UpgradeData == nullptr || data == nullptr) {
        return;
    }
    // Nothing to take back: the dimmed button says why.
    if (!m_ButtonUpgrade->m_UpgradeData->isActived) {
        if (buReset) {
            Refuse(buReset->gameObject(), SOUND_IN_GAME::ui_can_not);
        }
        return;
    }
    TheSound::Play(SOUND_IN_GAME::ui_upgrade_reset);
    // Goes through the selected button, where buying calls the upgrade's Active directly and then
    // updates the button with SetStatus(true).
    m_ButtonUpgrade->Upgrade(false);
    data->ReadFileCSV_TowerConfig();
    SetStatus();
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
}

}  // namespace game
