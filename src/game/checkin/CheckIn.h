#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/Calendar.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CheckIn_ButtonDay;

// The daily check-in popup: five week tabs over seven day slots, and the claim button
// that takes today's gift. One gift per local calendar day, in track order; a missed
// day only delays the next gift.
class CheckIn : public engine::Component {
public:
    static constexpr int kDaysPerWeek = 7;
    static constexpr int kWeeks = 5;

    engine::Ref<engine::Button> buBack;
    // Each tab's first child is its marker (the week of the next gift).
    std::vector<engine::Ref<engine::Button>> LIST_BUTTON_WEEK;
    std::vector<engine::Ref<CheckIn_ButtonDay>> LIST_BUTTON_DAY;
    std::int32_t iIndexOfWeek = 1;
    // Copies of the player record's progress, refreshed before every decision.
    std::int32_t iNumberOfGiftsReceived = 0;
    std::int32_t iCurrentYear = 0;
    std::int32_t iCurrentDayOfYear = 0;
    // Pops up each time it is shown.
    engine::Ref<engine::Text> txtTextResuft;
    engine::Ref<engine::Text> label;
    std::string dayPast;
    std::string dayNow;
    std::string dayNext;
    // Enabled, disabled.
    std::array<std::string, 2> claimBtnSprites;
    engine::Ref<engine::Button> claim;
    engine::Ref<CheckIn_ButtonDay> _currentCheckBtn;
    // Says when the next gift is due, or where today's waits.
    engine::Ref<engine::Text> txtNextGift;

    // The controller on the popup layer's CheckIn screen; null without one.
    static CheckIn* Find();
    static std::string LabelText(std::int32_t received);

    static engine::Date GetToday();
    // Whether a gift waits: the last one was taken on an earlier calendar day.
    bool CheckToShowCheckInPopup();
    void ButtonWeek(std::int32_t weekIndex);
    void ShowRedNote();
    void CheckGift();
    void GetGiftCheckIn();
    void ShowTextAnimation(const std::string& _text);
    std::string NextGiftText() const;
    // Whether today's gift is on the shown week, so CLAIM is lit.
    bool ClaimableHere() const { return static_cast<bool>(_currentCheckBtn); }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void CopyProgress();
    bool TrackFinished() const;
    bool GiftWaitsOnStoredDate() const;
    engine::Date NextGiftDay() const;
    void RefreshLabel();
};

}  // namespace game
