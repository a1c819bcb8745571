/*
 * Runs the daily gift popup on progress copied from the player record: the stored year and day
 * decide whether a gift waits, and the number of gifts taken is also the zero-based number of the
 * next one. Opening the popup or tapping a tab goes through ButtonWeek, which numbers the day
 * slots and then lets CheckGift mark the claimable one. GetGiftCheckIn tests that mark against
 * fresh progress, stores today's date, hands the gift out and repaints.
 */
#include "game/checkin/CheckIn.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/checkin/CheckIn_ButtonDay.h"
#include "game/checkin/TheCheckInGiftManager.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/services/TheSound.h"
#include "game/ui/Refusal.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/animation/RefusalShake.h"

namespace game {

namespace {

// Matches no slot once ButtonWeek has numbered them from 0 up. A slot not yet numbered holds -1 as
// well, so the numbering has to come before CheckGift.
constexpr int kNoGift = -1;

}  // namespace

CheckIn* CheckIn::Find() {
    const ThePopupManager* popups = ThePopupManager::Instance();
    engine::GameObject* screen = popups != nullptr ? popups->GetPopUp(PopupID::CheckIn) : nullptr;
    return screen != nullptr ? screen->GetComponent<CheckIn>() : nullptr;
}

std::string CheckIn::LabelText(std::int32_t received) {
    // The 35 is kWeeks times kDaysPerWeek written out, so it has to change with them.
    return "Daily Rewards  <color=#f6e19c>" + std::to_string(received) + " </color>/ 35";
}

engine::Date CheckIn::GetToday() {
    return engine::Calendar::Today();
}

void CheckIn::CopyProgress() {
    const ThePlayerData& player = TheDataManager::THE_PLAYER_DATA();
    iNumberOfGiftsReceived = player.iNumberOfGiftsReceived;
    iCurrentYear = player.iCurrentYear;
    iCurrentDayOfYear = player.iCurrentDayOfYear;
}

// Compared as dates, so a clock put back to an earlier year offers nothing.
bool CheckIn::GiftWaitsOnStoredDate() const {
    const engine::Date today = GetToday();
    // Day numbers restart each January, so they are compared only within one year: day 365 of one
    // year comes before day 1 of the next.
    if (iCurrentYear != today.year) {
        return iCurrentYear < today.year;
    }
    return iCurrentDayOfYear < engine::Calendar::DayOfYear(today);
}

// The day after the last gift; a new record's year 0 makes it long past.
engine::Date CheckIn::NextGiftDay() const {
    if (iCurrentYear <= 0) {
        return {};
    }
    // Adding the stored day number to 1 January lands one day past it: day 32, 1 February, gives 2
    // February.
    return engine::Calendar::AddDays({iCurrentYear, 1, 1}, iCurrentDayOfYear);
}

std::string CheckIn::NextGiftText() const {
    // Tested first, because on the day after the last gift the date alone would still say that one
    // waits.
    if (TrackFinished()) {
        return "All 35 gifts taken";
    }
    if (GiftWaitsOnStoredDate()) {
        // ClaimableHere reads the slot marked by CheckGift, so this text is right only after that
        // marking. With 9 gifts taken the week is 9 / 7 + 1 = 2.
        return ClaimableHere() ? "Today's gift is waiting"
                               : "Today's gift is in week " +
                                     std::to_string(iNumberOfGiftsReceived / kDaysPerWeek + 1);
    }
    const engine::Date due = NextGiftDay();
    // The usual case after a claim today. A clock put back leaves the due day further ahead, and
    // then the date is written out.
    if (engine::Calendar::DaysBetween(GetToday(), due) == 1) {
        return "Next gift tomorrow";
    }
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", due.year, due.month, due.day);
    return std::string("Next gift on ") + date;
}

// Copies the record first, so the menu can ask before the popup was ever opened. It looks at the
// date only; CheckGift tests for a finished track itself.
bool CheckIn::CheckToShowCheckInPopup() {
    CopyProgress();
    return GiftWaitsOnStoredDate();
}

bool CheckIn::TrackFinished() const {
    const TheCheckInGiftManager* gifts = TheCheckInGiftManager::Instance();
    // Without a gift manager the total is 0, so the track counts as finished and no slot is marked
    // claimable.
    const auto total = gifts != nullptr ? static_cast<std::int32_t>(gifts->LIST_GIFT.size()) : 0;
    return iNumberOfGiftsReceived >= total;
}

void CheckIn::Start() {
    // The click handlers keep this reference and test it before use, so a click after the
    // controller is gone does nothing.
    const engine::Ref<CheckIn> self(*this);
    if (claim) {
        claim->onClick().AddListener([self] {
            if (self) {
                self->GetGiftCheckIn();
            }
        });
    }
    if (buBack) {
        buBack->onClick().AddListener([] {
            if (ThePopupManager* popups = ThePopupManager::Instance()) {
                popups->Hide(PopupID::CheckIn);
            }
        });
    }
    for (std::size_t k = 0; k < LIST_BUTTON_WEEK.size(); ++k) {
        if (LIST_BUTTON_WEEK[k]) {
            // ButtonWeek counts weeks from 1, the list from 0.
            const auto week = static_cast<std::int32_t>(k) + 1;
            LIST_BUTTON_WEEK[k]->onClick().AddListener([self, week] {
                if (self) {
                    self->ButtonWeek(week);
                }
            });
        }
    }
}

void CheckIn::OnEnable() {
    // Reopened, it shows today's state, not the amount of a gift taken earlier.
    if (txtTextResuft) {
        txtTextResuft->gameObject().SetActive(false);
    }
    CopyProgress();
    // Opens on the week of the next gift: 6 taken gives week 1, 7 gives week 2.
    ButtonWeek(iNumberOfGiftsReceived / kDaysPerWeek + 1);
    ShowRedNote();
}

void CheckIn::ShowRedNote() {
    CopyProgress();
    // Zero-based, to compare with k. After 35 gifts it is 5, which matches none of five tabs, so
    // every marker goes off.
    const std::int32_t nextWeek = iNumberOfGiftsReceived / kDaysPerWeek;
    for (std::size_t k = 0; k < LIST_BUTTON_WEEK.size(); ++k) {
        if (!LIST_BUTTON_WEEK[k]) {
            continue;
        }
        if (engine::Transform* marker = LIST_BUTTON_WEEK[k]->transform().GetChild(0)) {
            marker->gameObject().SetActive(static_cast<std::int32_t>(k) == nextWeek);
        }
    }
}

void CheckIn::RefreshLabel() {
    if (label) {
        label->SetText(LabelText(iNumberOfGiftsReceived));
    }
}

void CheckIn::ButtonWeek(std::int32_t weekIndex) {
    TheSound::Play(SoundInGame::ui_click_next);
    // A finished track would ask for a sixth week: its last week stays shown.
    iIndexOfWeek = std::clamp(weekIndex, 1, kWeeks);
    for (std::size_t j = 0; j < LIST_BUTTON_DAY.size(); ++j) {
        if (LIST_BUTTON_DAY[j]) {
            // The third slot of week 3 gets (3 - 1) * 7 + 2 = 16, shown as day 17.
            LIST_BUTTON_DAY[j]->iIndex =
                (iIndexOfWeek - 1) * kDaysPerWeek + static_cast<std::int32_t>(j);
        }
    }
    RefreshLabel();
    for (std::size_t k = 0; k < LIST_BUTTON_WEEK.size(); ++k) {
        if (LIST_BUTTON_WEEK[k]) {
            if (auto* picture = LIST_BUTTON_WEEK[k]->gameObject().GetComponent<engine::Image>()) {
                // The tabs borrow the day tiles' pictures: dayNext for the shown week, dayPast for
                // the others.
                picture->SetSprite(iIndexOfWeek == static_cast<std::int32_t>(k) + 1 ? dayNext
                                                                                    : dayPast);
            }
        }
    }
    CheckGift();
}

// CLAIM stays pressable in every state, so a press that cannot claim is answered; it is
// lit only when today's gift is on the shown week.
void CheckIn::CheckGift() {
    // CheckToShowCheckInPopup also refreshes the copied progress, so it has to run before
    // TrackFinished and before the count is read below.
    const bool claimable = CheckToShowCheckInPopup() && !TrackFinished();
    const std::int32_t n = claimable ? iNumberOfGiftsReceived : kNoGift;
    // Emptied first, so a week without today's gift leaves no mark from the week shown before.
    _currentCheckBtn = {};
    for (const engine::Ref<CheckIn_ButtonDay>& day : LIST_BUTTON_DAY) {
        if (!day) {
            continue;
        }
        // Set before Init, which paints the slot from it.
        day->isChecked = n == day->iIndex;
        day->Init();
        if (day->isChecked) {
            _currentCheckBtn = day;
        }
    }
    // The mark is settled by now; the claim picture and NextGiftText both depend on it.
    if (claim) {
        if (auto* picture = claim->gameObject().GetComponent<engine::Image>()) {
            picture->SetSprite(claimBtnSprites[ClaimableHere() ? 0 : 1]);
        }
    }
    if (txtNextGift) {
        txtNextGift->SetText(NextGiftText());
    }
}

void CheckIn::GetGiftCheckIn() {
    // Read afresh, so a mark made earlier counts only while its slot is still the next gift and
    // the date still allows a claim.
    CopyProgress();
    // The line beside CLAIM says why: today's gift is on another week, or already taken.
    if (!_currentCheckBtn || _currentCheckBtn->iIndex != iNumberOfGiftsReceived ||
        !GiftWaitsOnStoredDate()) {
        if (claim) {
            Refuse(claim->gameObject(), SoundInGame::ui_can_not);
        }
        if (txtNextGift) {
            RefusalShake::Play(txtNextGift->gameObject());
        }
        return;
    }
    TheSound::Play(SoundInGame::ui_coin);
    const engine::Date today = GetToday();
    ThePlayerData& player = PlayerRecord::Change();
    // With today's date stored, GiftWaitsOnStoredDate turns down a second press on the same day.
    player.iCurrentYear = today.year;
    player.iCurrentDayOfYear = engine::Calendar::DayOfYear(today);

    const auto gift = static_cast<Gift>(iNumberOfGiftsReceived);
    std::int32_t value = 0;
    if (TheCheckInGiftManager* gifts = TheCheckInGiftManager::Instance()) {
        gifts->ReturnGift(gift);
        value = gifts->GetGiftValue(gift);
    }
    ShowTextAnimation("+" + std::to_string(value));
    // Raises only the copy, for the label; CheckGift copies the record again.
    ++iNumberOfGiftsReceived;
    RefreshLabel();
    CheckGift();
}

void CheckIn::ShowTextAnimation(const std::string& _text) {
    if (!txtTextResuft) {
        return;
    }
    txtTextResuft->SetText(_text);
    // Switched off first, so a text still on screen from an earlier claim is shown anew and pops
    // again.
    txtTextResuft->gameObject().SetActive(false);
    txtTextResuft->gameObject().SetActive(true);
}

}  // namespace game
