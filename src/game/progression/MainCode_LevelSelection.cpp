/*
 * Sets up the level map from the player's saved stars. Start puts the scroll view at its
 * beginning, writes the totals, wires the back button and then calls Init, which decides for each
 * button whether it is won, open or hidden. Init also places the marker over an open level and
 * finally scrolls to the current one. A button's position among the group's children is its level
 * index throughout.
 */
#include "game/progression/MainCode_LevelSelection.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/progression/ButtonLevel.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/animation/ScrollMap.h"

namespace game {

namespace {

using DIFFICUFT = TheEnumManager::DIFFICUFT;

// Nightmate is tested first, so a win there counts even without one on Hard. With neither won the
// answer is Normal, which Init relies on having checked before it calls.
DIFFICUFT HardestWon(std::int32_t hard, std::int32_t nightmate) {
    if (nightmate >= 1) {
        return DIFFICUFT::Nightmate;
    }
    return hard >= 1 ? DIFFICUFT::Hard : DIFFICUFT::Normal;
}

}  // namespace

void MainCode_LevelSelection::Awake() {
    ManagerInstance<MainCode_LevelSelection>::Claim(*this);
}

void MainCode_LevelSelection::Start() {
    // Must come before Init, whose scroll to the current level replaces this position.
    if (m_ScrollRectLevel) {
        m_ScrollRectLevel->SetNormalizedPosition({0.0f, 1.0f});
    }
    if (txtTotalStar) {
        txtTotalStar->SetText(
            std::to_string(TheDataManager::THE_PLAYER_DATA().GetTotalStar(DIFFICUFT::Normal)));
    }
    if (buBack) {
        buBack->onClick().AddListener([] {
            if (TheUIManager* ui = TheUIManager::Instance()) {
                ui->LoadScene(TheEnumManager::SCENE::Menu, true);
            }
        });
    }
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    Init();
    ShowLevelsWon();
}

void MainCode_LevelSelection::ShowLevelsWon() {
    if (!txtLevelsWon) {
        return;
    }
    const ThePlayerData& player = TheDataManager::THE_PLAYER_DATA();
    // Counts each child of the group, even one without a ButtonLevel, since Buttons keeps a place
    // for it.
    const auto levels = static_cast<std::int32_t>(Buttons().size());
    std::int32_t won = 0;
    for (std::int32_t i = 0; i < levels; ++i) {
        // Only a win on Normal counts, so three such levels out of ten read "3 / 10 won".
        won += player.GetStar(i, DIFFICUFT::Normal) >= 1 ? 1 : 0;
    }
    txtLevelsWon->SetText(std::to_string(won) + " / " + std::to_string(levels) + " won");
}

std::vector<engine::Ref<ButtonLevel>> MainCode_LevelSelection::Buttons() const {
    std::vector<engine::Ref<ButtonLevel>> buttons;
    if (!GroupButtonLevel) {
        return buttons;
    }
    for (engine::Transform* child : GroupButtonLevel->transform().children()) {
        // A child without the component is kept as an empty entry. Dropping it would shift the
        // later buttons onto the wrong levels' stars.
        buttons.emplace_back(child->gameObject().GetComponent<ButtonLevel>());
    }
    return buttons;
}

void MainCode_LevelSelection::Init() {
    const ThePlayerData& player = TheDataManager::THE_PLAYER_DATA();
    const std::vector<engine::Ref<ButtonLevel>> buttons = Buttons();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        ButtonLevel* button = buttons[index].get();
        if (button == nullptr) {
            continue;
        }
        const auto i = static_cast<std::int32_t>(index);
        const std::int32_t normal = player.GetStar(i, DIFFICUFT::Normal);
        const std::int32_t hard = player.GetStar(i, DIFFICUFT::Hard);
        const std::int32_t nightmate = player.GetStar(i, DIFFICUFT::Nightmate);
        // With Normal stars of 3, 2, -1, -1, levels 0 and 1 show as won, level 2 is open and gets
        // the marker, and level 3 is hidden because level 2 has no star. The i == 0 test opens the
        // first level and keeps the lookup of i - 1 from going below zero.
        if (normal >= 1) {
            const DIFFICUFT shown = HardestWon(hard, nightmate);
            button->Init(i, player.GetStar(i, shown), shown, false);
        } else if (normal < 0 && (i == 0 || player.GetStar(i - 1, DIFFICUFT::Normal) >= 1)) {
            button->Init(i, normal, DIFFICUFT::Normal, false);
            // After the button's Init, because the marker's number is read from the iLevel set
            // there.
            PutMarkerAbove(*button);
        } else {
            button->Hide();
        }
    }
    ScrollToCurrentLevel(buttons);
}

void MainCode_LevelSelection::PutMarkerAbove(const ButtonLevel& button) {
    if (!objBoardYouAreHere) {
        return;
    }
    const auto& children = objBoardYouAreHere->transform().children();
    if (!children.empty()) {
        if (auto* number = children.front()->gameObject().GetComponent<engine::Text>()) {
            number->SetText(std::to_string(button.iLevel + 1));
        }
    }
    // Adding the height to the button's anchored position works only while marker and button are
    // positioned from the same origin.
    const auto* from = button.GetComponent<engine::RectTransform>();
    auto* marker = objBoardYouAreHere->GetComponent<engine::RectTransform>();
    if (from != nullptr && marker != nullptr) {
        marker->SetAnchoredPosition(from->anchoredPosition() +
                                    engine::Vector2{0.0f, kMarkerHeight * kPixelsPerWorldUnit});
    }
}

void MainCode_LevelSelection::ScrollToCurrentLevel(
    const std::vector<engine::Ref<ButtonLevel>>& buttons) {
    const std::int32_t current = TheDataManager::THE_PLAYER_DATA().iCurrentLevel;
    // The negative test comes before the cast, which would turn -1 into a huge index. An index
    // outside the map leaves the view at its beginning.
    if (!scrollMap || current < 0 || static_cast<std::size_t>(current) >= buttons.size() ||
        !buttons[static_cast<std::size_t>(current)]) {
        return;
    }
    if (const auto* target =
            buttons[static_cast<std::size_t>(current)]->GetComponent<engine::RectTransform>()) {
        scrollMap->SetPositionTo(*target);
    }
}

void MainCode_LevelSelection::ShowNumberOfLevelButton() {
    if (!GroupButtonLevel) {
        return;
    }
    // Numbers start at 1, matching the level index plus one that ButtonLevel shows. Children
    // without a ButtonLevel are still renamed and use up a number.
    std::int32_t number = 1;
    for (engine::Transform* child : GroupButtonLevel->transform().children()) {
        if (const ButtonLevel* button = child->gameObject().GetComponent<ButtonLevel>();
            button != nullptr && button->txtText) {
            button->txtText->SetText(std::to_string(number));
        }
        child->gameObject().SetName(std::to_string(number));
        ++number;
    }
}

}  // namespace game
