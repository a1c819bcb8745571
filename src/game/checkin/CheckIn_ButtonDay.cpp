/*
 * Paints one day tile from its gift number, the gift manager and the popup's controller. CheckIn
 * sets iIndex and isChecked first and then calls Init, which runs again for each week shown, so it
 * sets both the on and the off state of every part.
 */
#include "game/checkin/CheckIn_ButtonDay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/checkin/CheckIn.h"
#include "game/checkin/TheCheckInGiftManager.h"

namespace game {

bool CheckIn_ButtonDay::Init() {
    transform().SetLocalScale(engine::Vector3::one());
    if (txtTitle) {
        txtTitle->SetText("DAY " + std::to_string(iIndex + 1));
    }
    const TheCheckInGiftManager* gifts = TheCheckInGiftManager::Instance();
    // Without a gift manager the tile shows a default gift.
    const TheCheckInGiftManager::GIFT_ELE gift = gifts != nullptr
                                                     ? gifts->GetGift(static_cast<Gift>(iIndex))
                                                     : TheCheckInGiftManager::GIFT_ELE{};
    if (txtNumber) {
        txtNumber->SetText(std::to_string(gift.iValue));
    }
    if (imaIcon) {
        imaIcon->SetSprite(gift.sprIcon);
        if (engine::Transform* frame = imaIcon->transform().GetChild(0)) {
            // Also switches the frame off when the slot moves from a skill to another gift.
            frame->gameObject().SetActive(gift.eKindOfGift == KIND_OF_GIFT::Gifl_Is_Skill);
        }
    }
    if (focusGo) {
        focusGo->SetActive(isChecked);
    }

    const std::int32_t received = m_CheckIn ? m_CheckIn->iNumberOfGiftsReceived : 0;
    // Gifts are taken in order, so with 9 received the numbers 0 to 8 are taken and 9 is next.
    const bool taken = iIndex < received;
    if (checkUiObject) {
        checkUiObject->SetActive(taken);
    }
    std::string background;
    if (m_CheckIn) {
        background = taken ? m_CheckIn->dayPast : m_CheckIn->dayNext;
        // isChecked is set only while a gift waits, for the slot of the next gift.
        if (!taken && isChecked) {
            // Replaces the coming-day look and the "DAY n" title set above.
            background = m_CheckIn->dayNow;
            if (txtTitle) {
                txtTitle->SetText("TODAY");
            }
        }
    }
    // Looked up here: the popup may lay out its slots before they first wake.
    if (!_selfImage) {
        _selfImage = gameObject().GetComponent<engine::Image>();
    }
    if (_selfImage) {
        _selfImage->SetSprite(background);
    }
    return taken;
}

}  // namespace game
