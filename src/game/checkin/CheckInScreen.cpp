/*
 * Lays out the check-in popup inside a popup frame and ties its widgets to a CheckIn added to the
 * screen object. Build adds that controller before the day tiles, because each tile keeps a
 * reference to it, and fills the tab and day lists from left to right, the order CheckIn numbers
 * them by. The buttons get empty handlers here; CheckIn::Start adds the working ones. Last, the
 * menu is given a function that asks the popup's controller whether a gift waits.
 */
#include "game/checkin/CheckInScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/checkin/CheckIn.h"
#include "game/checkin/CheckInOffer.h"
#include "game/checkin/CheckIn_ButtonDay.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiWidgets.h"
#include "game/ui/animation/ButtonAnimation.h"
#include "game/ui/animation/ScaleAnimation.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;

// Offsets within the frame are taken from its centre with y upwards, so the label at 205, tabs at
// 140, days at -30 and CLAIM at -210 run from top to bottom.
constexpr Vector2 kFrameSize{1040.0f, 600.0f};
constexpr float kLabelY = 205.0f;
constexpr Vector2 kTabSize{170.0f, 56.0f};
constexpr float kTabsY = 140.0f;
// Five tabs of width 170 span 4 * 184 + 170 = 906, within the frame's 1040.
constexpr float kTabSpacing = 184.0f;
constexpr Vector2 kDaySize{128.0f, 190.0f};
constexpr float kDaysY = -30.0f;
// Seven tiles of width 128 span 6 * 138 + 128 = 956, which fits the frame too.
constexpr float kDaySpacing = 138.0f;
constexpr Vector2 kClaimSize{250.0f, 78.0f};
constexpr float kClaimY = -210.0f;
// Beside CLAIM, to its left; the amount just taken pops up on its right.
constexpr float kNextGiftX = 310.0f;
constexpr float kResultX = 250.0f;

const engine::Color kInk = ui_widgets::Ink();
const engine::Color kGold = engine::Color::FromRGBA8(0xf6, 0xe1, 0x9c);
const engine::Color kRedNote = engine::Color::FromRGBA8(0xe0, 0x2e, 0x22);

// Centre of item `index` of `count`, `spacing` apart.
float RowX(int index, int count, float spacing) {
    // Centres the row on 0: of 5 items 184 apart, index 0 lies at (0 - 2) * 184 = -368 and index 2
    // at 0.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * spacing;
}

engine::Text& AddInk(GameObject& parent, const std::string& name, Vector2 at, Vector2 size,
                     const std::string& text, int fontSize) {
    engine::Text& label = ui_widgets::AddLabel(parent, name, at, size, text, fontSize);
    label.SetColor(kInk);
    return label;
}

engine::Button& AddWeekTab(GameObject& frame, int week) {
    // The week is zero-based here, while the object's name and label count from 1.
    engine::Button& tab = ui_widgets::AddButton(frame, "Week_" + std::to_string(week + 1),
                                                {RowX(week, CheckIn::kWeeks, kTabSpacing), kTabsY},
                                                kTabSize, "checkin_day", "", [] {});
    // Added before the label, because CheckIn::ShowRedNote switches the tab's child 0. It sits
    // near the tab's upper right corner.
    engine::Image& marker = ui_widgets::AddPicture(
        tab.gameObject(), "RedNote", {kTabSize.x / 2.0f - 10.0f, kTabSize.y / 2.0f - 8.0f},
        {26.0f, 26.0f}, "effect_particle_dot");
    marker.SetColor(kRedNote);
    AddInk(tab.gameObject(), "Label", {0.0f, 0.0f}, kTabSize, "WEEK " + std::to_string(week + 1),
           22);
    return tab;
}

CheckIn_ButtonDay& AddDay(GameObject& frame, CheckIn& checkIn, int slot) {
    GameObject& tile =
        ui_widgets::AddWidget(frame, "Day_" + std::to_string(slot + 1),
                              {RowX(slot, CheckIn::kDaysPerWeek, kDaySpacing), kDaysY}, kDaySize);
    tile.AddComponent<engine::Image>().SetSprite("checkin_day");
    auto& day = tile.AddComponent<CheckIn_ButtonDay>();
    // Init reads the gift count and the background names through this reference; without it no
    // slot would count as taken.
    day.m_CheckIn = checkIn;
    // Larger than the tile by 28 both ways, so the glow reaches 14 past each edge.
    engine::Image& glow =
        ui_widgets::AddPicture(tile, "focusGo", {0.0f, 0.0f}, {156.0f, 218.0f}, "checkin_glow");
    day.focusGo = glow.gameObject();
    // The title, icon and amount start empty; CheckIn_ButtonDay::Init fills them for the week on
    // show.
    day.txtTitle = AddInk(tile, "txtTitle", {0.0f, 66.0f}, {120.0f, 34.0f}, "", 22);
    engine::Image& icon = ui_widgets::AddPicture(tile, "imaIcon", {0.0f, 6.0f}, {72.0f, 72.0f}, "");
    icon.SetPreserveAspect(true);
    // Has to be the icon's first child, since Init switches child 0 on for skill gifts. At 86
    // against 72 it stands out 7 on each side.
    ui_widgets::AddPicture(icon.gameObject(), "Frame", {0.0f, 0.0f}, {86.0f, 86.0f}, "skill_frame");
    day.imaIcon = icon;
    day.txtNumber = AddInk(tile, "txtNumber", {0.0f, -64.0f}, {120.0f, 40.0f}, "", 30);
    day.checkUiObject = ui_widgets::AddPicture(tile, "checkUiObject", {34.0f, -28.0f},
                                               {52.0f, 52.0f}, "upgrade_purchase_sign")
                            .gameObject();
    return day;
}

// The menu asks the controller on the popup layer each time, so a rebuilt screen is
// found too.
void OfferTheGiftToTheMenu() {
    // Captures nothing, so it does not depend on this screen staying alive. With no controller to
    // ask, the answer is no.
    CheckInOffer::Current().CheckToShowCheckInPopup = [] {
        CheckIn* checkIn = CheckIn::Find();
        return checkIn != nullptr && checkIn->CheckToShowCheckInPopup();
    };
}

}  // namespace

void CheckInScreen::Build(GameObject& screen) {
    GameObject& frame =
        PopupFrame::Build(screen, PopupFrame::TitleOf(PopupID::CheckIn), kFrameSize, "shop_frame");
    auto& checkIn = screen.AddComponent<CheckIn>();
    // Backgrounds of a taken day, today's gift and a coming day. CheckIn also uses the first and
    // the last for its week tabs.
    checkIn.dayPast = "checkin_day_taken";
    checkIn.dayNow = "checkin_day_today";
    checkIn.dayNext = "checkin_day";
    checkIn.claimBtnSprites = {"button_green", "button_grey"};

    // The 0 only holds the place until ButtonWeek writes the copied count.
    checkIn.label =
        AddInk(frame, "label", {0.0f, kLabelY}, {700.0f, 46.0f}, CheckIn::LabelText(0), 30);
    for (int week = 0; week < CheckIn::kWeeks; ++week) {
        checkIn.LIST_BUTTON_WEEK.emplace_back(AddWeekTab(frame, week));
    }
    for (int slot = 0; slot < CheckIn::kDaysPerWeek; ++slot) {
        checkIn.LIST_BUTTON_DAY.emplace_back(AddDay(frame, checkIn, slot));
    }

    engine::Button& claim = ui_widgets::AddButton(frame, "claim", {0.0f, kClaimY}, kClaimSize,
                                                  "button_green", "", [] {});
    // The caption is a child of its own, so CheckGift can swap the button's picture without
    // touching the word.
    ui_widgets::AddCaption(claim.gameObject(), "Label", {0.0f, 0.0f}, kClaimSize, "CLAIM", 32);
    claim.gameObject().AddComponent<ButtonAnimation>();
    checkIn.claim = claim;

    // Gold with the captions' dark rim: bare, it vanished into the parchment.
    engine::Text& result = ui_widgets::AddCaption(frame, "txtTextResuft", {kResultX, kClaimY},
                                                  {200.0f, 60.0f}, "", 44);
    result.SetColor(kGold);
    // Pops from small to full size, then vanishes.
    result.transform().SetLocalScale({0.4f, 0.4f, 1.0f});
    auto& pop = result.gameObject().AddComponent<ScaleAnimation>();
    pop._duration = 1.6f;
    pop._startToEndRatio = 0.25f;
    // Stays hidden until a claim, when ShowTextAnimation fills it and switches it on.
    result.gameObject().SetActive(false);
    checkIn.txtTextResuft = result;

    // Centred at -310 and 330 wide, the line ends at -145, 20 short of CLAIM's left edge at -125.
    checkIn.txtNextGift =
        AddInk(frame, "txtNextGift", {-kNextGiftX, kClaimY}, {330.0f, 60.0f}, "", 24);

    // Centred at (500, 280), 20 in from the frame's upper right corner; being 84 wide, it reaches
    // 22 past the edge.
    checkIn.buBack = ui_widgets::AddButton(
        frame, "buBack", {kFrameSize.x / 2.0f - 20.0f, kFrameSize.y / 2.0f - 20.0f}, {84.0f, 84.0f},
        "button_close", "", [] {});
    BackKeyButton::Mark(*checkIn.buBack);
    OfferTheGiftToTheMenu();
}

}  // namespace game
