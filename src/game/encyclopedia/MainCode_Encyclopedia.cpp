/*
 * Runs the encyclopedia screen: it wires the tabs, the tip buttons and the way back, gathers the
 * entry buttons from their containers and switches panels. A press on an entry arrives from the
 * entry's own component, which passes its data and its button; the button locates the picture to
 * copy and the marker to light. Awake claims the instance and fills the lists before Start opens
 * panel 0, because the first entry is taken from those lists and reports back through the
 * instance. Scene references that are not set are skipped.
 */
#include "game/encyclopedia/MainCode_Encyclopedia.h"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/EnemyData.h"
#include "game/config/MyTowerData.h"
#include "game/config/TheDataManager.h"
#include "game/encyclopedia/SkillInfo.h"
#include "game/encyclopedia/TowerInfo.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/TextCase.h"
#include "game/hud/BoardInfoTower.h"
#include "game/services/TheSound.h"
#include "game/ui/TheUIManager.h"

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

// Null when the parent has too few children, so callers can probe the expected layout without
// checking the count first.
engine::GameObject* Child(const engine::GameObject& parent, std::size_t index) {
    const auto& children = parent.transform().children();
    return index < children.size() ? &children[index]->gameObject() : nullptr;
}

// The icon of a tower or enemy entry: the first child of its child 0.
const engine::Image* TowerIconOf(const engine::Button& button) {
    const engine::GameObject* holder = Child(button.gameObject(), 0);
    const engine::GameObject* icon = holder != nullptr ? Child(*holder, 0) : nullptr;
    return icon != nullptr ? icon->GetComponent<engine::Image>() : nullptr;
}

// Through the Instance: the buttons are other objects and may outlive the controller.
template <class Action>
void WithInstance(Action action) {
    if (MainCode_Encyclopedia* main = MainCode_Encyclopedia::Instance()) {
        action(*main);
    }
}

}  // namespace

void MainCode_Encyclopedia::PlayClick() {
    TheSound::Play(TheSound::SOUND_IN_GAME::ui_click_next);
}

void MainCode_Encyclopedia::Awake() {
    // The tab and tip listeners and the entry components reach the controller through this
    // instance, so without the claim their presses would change nothing on screen.
    ManagerInstance<MainCode_Encyclopedia>::Claim(*this);
    if (buBack) {
        buBack->onClick().AddListener([] {
            if (TheUIManager* ui = TheUIManager::Instance()) {
                ui->LoadScene(TheEnumManager::SCENE::Menu, true);
            }
        });
    }
    // The position is captured by value and becomes the panel number, so the tabs must stand in
    // the same order as the panels.
    for (std::size_t i = 0; i < LIST_BUTTON_GROUP.size(); ++i) {
        if (LIST_BUTTON_GROUP[i]) {
            LIST_BUTTON_GROUP[i]->onClick().AddListener([i] {
                WithInstance(
                    [i](MainCode_Encyclopedia& main) { main.ShowPanel(static_cast<int>(i)); });
            });
        }
    }
    LIST_IMAGE_BUTTON_TOWERS.clear();
    LIST_IMAGE_BUTTON_ENEMIES.clear();
    LIST_IMAGE_BUTTON_SKILL.clear();
    // Containers are appended one after another, so the front of the list, which opens with the
    // towers panel, is the first child of the first container that has children.
    for (const engine::Ref<engine::GameObject>& container : tranParent_ButtonTower) {
        if (container) {
            AddButtonToList(LIST_IMAGE_BUTTON_TOWERS, *container);
        }
    }
    if (tranParent_ButtonEnemy) {
        AddButtonToList(LIST_IMAGE_BUTTON_ENEMIES, *tranParent_ButtonEnemy);
    }
    if (tranParent_ButtonSkill) {
        AddButtonToList(LIST_IMAGE_BUTTON_SKILL, *tranParent_ButtonSkill);
    }
}

void MainCode_Encyclopedia::Start() {
    ShowPanel(0);
    if (buNextTips) {
        buNextTips->onClick().AddListener(
            [] { WithInstance([](MainCode_Encyclopedia& main) { main.ButtonNextTip(); }); });
    }
    if (buBackTips) {
        buBackTips->onClick().AddListener(
            [] { WithInstance([](MainCode_Encyclopedia& main) { main.ButtonBackTip(); }); });
    }
}

void MainCode_Encyclopedia::AddButtonToList(std::vector<engine::Ref<engine::Button>>& list,
                                            const engine::GameObject& container) {
    for (const engine::Transform* child : container.transform().children()) {
        // A child without a Button still takes a place as an empty reference, which is why readers
        // of these lists test each element.
        list.emplace_back(child->gameObject().GetComponent<engine::Button>());
    }
}

// An index that matches no panel hides them all, gives the tabs the unselected look and shows no
// entry.
void MainCode_Encyclopedia::ShowPanel(int index) {
    PlayClick();
    for (std::size_t i = 0; i < LIST_PANEL_GROUP.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        if (LIST_PANEL_GROUP[i]) {
            LIST_PANEL_GROUP[i]->SetActive(chosen);
        }
        // The panel is switched before this test, so a panel without a tab still opens and closes.
        if (i >= LIST_BUTTON_GROUP.size() || !LIST_BUTTON_GROUP[i]) {
            continue;
        }
        const engine::GameObject& tab = LIST_BUTTON_GROUP[i]->gameObject();
        if (engine::GameObject* marker = Child(tab, 0)) {
            marker->SetActive(chosen);
        }
        if (engine::GameObject* label = Child(tab, 1)) {
            if (auto* text = label->GetComponent<engine::Text>()) {
                text->SetColor(chosen ? kSelectedTabColor : kOtherTabColor);
            }
        }
    }
    ShowFirstEntry(index);
}

// Fills the newly opened panel by running the first entry's own press method, so the information
// area and the markers change just as on a real press. If the first place is empty, the next entry
// is not tried.
void MainCode_Encyclopedia::ShowFirstEntry(int panel) {
    switch (panel) {
        case 0:
            if (!LIST_IMAGE_BUTTON_TOWERS.empty() && LIST_IMAGE_BUTTON_TOWERS.front()) {
                if (auto* tower = LIST_IMAGE_BUTTON_TOWERS.front()->GetComponent<TowerInfo>()) {
                    tower->ShowTowerInfo();
                }
            }
            break;
        case 1:
            if (!LIST_IMAGE_BUTTON_SKILL.empty() && LIST_IMAGE_BUTTON_SKILL.front()) {
                if (auto* skill = LIST_IMAGE_BUTTON_SKILL.front()->GetComponent<SkillInfo>()) {
                    skill->ShowSkillinfo();
                }
            }
            break;
        case 2:
            // Opening the tips page steps forward as well: from _index 0 with five tips, the first
            // opening shows index 1.
            ButtonNextTip();
            break;
        default:
            break;
    }
}

void MainCode_Encyclopedia::ShowTowerInfo(const MyTowerData& data, const engine::Button& button) {
    SetText(towerNameTitle, AsciiToUpper(data.strName));
    SetText(towerDescription, data.strContent + " - " + data.UnlockText());
    SetText(txtDamage, std::to_string(data.GetDamageToShow()));
    SetText(txtAttackSpeed, BoardInfoTower::NumberText(data.fAttackSpeed) + " s");
    SetText(txtRange, BoardInfoTower::NumberText(data.fRange) + " m");
    ShowEntryOnInfoPanel(button);
}

// Towers and enemies share the info panel: it shows the entry's own picture (an enemy's
// keeps its tint), and only that entry is lit on either list.
void MainCode_Encyclopedia::ShowEntryOnInfoPanel(const engine::Button& button) {
    // Both lists are passed because a button found in one is absent from the other: choosing an
    // enemy thereby clears the marker of the tower chosen before, and the reverse.
    ColorButtonWasChoose(button, LIST_IMAGE_BUTTON_TOWERS);
    ColorButtonWasChoose(button, LIST_IMAGE_BUTTON_ENEMIES);
    // An entry without an icon at the expected place leaves the previous picture standing.
    if (const engine::Image* icon = TowerIconOf(button); icon != nullptr && towerMainIcon) {
        towerMainIcon->SetSprite(icon->sprite());
        towerMainIcon->SetColor(icon->color());
    }
}

// Writes the same five labels as ShowTowerInfo, so no tower figure stays beside an enemy's name;
// the shooting speed goes where a tower's attack speed stands.
void MainCode_Encyclopedia::ShowEnemyInfo(const EnemyData& data, const engine::Button& button) {
    SetText(towerNameTitle, AsciiToUpper(data.strName));
    SetText(towerDescription, data.strContent);
    SetText(txtDamage, std::to_string(data.iDamage));
    SetText(txtAttackSpeed, BoardInfoTower::NumberText(data.fShootingSpeed) + " s");
    SetText(txtRange, BoardInfoTower::NumberText(data.fRange) + " m");
    ShowEntryOnInfoPanel(button);
}

void MainCode_Encyclopedia::ShowSkillInfo(SKILL skill, const std::string& icon,
                                          const engine::Button& button) {
    if (skillMainIcon) {
        skillMainIcon->SetSprite(icon);
    }
    if (const TheDataManager* data = TheDataManager::Instance()) {
        // The row key is the skill's enumeration name, so renaming a member breaks the lookup.
        // Without a row the title and description keep their earlier text, while the picture and
        // marker still change.
        if (const auto record = data->GetShopData(ToString(skill))) {
            SetText(skillNameTitle, record->strPackName);
            SetText(skillDescription, record->strContent);
        }
    }
    ColorButtonWasChoose(button, LIST_IMAGE_BUTTON_SKILL);
}

void MainCode_Encyclopedia::ColorButtonWasChoose(
    const engine::Button& target, const std::vector<engine::Ref<engine::Button>>& list) {
    for (const engine::Ref<engine::Button>& button : list) {
        if (!button) {
            continue;
        }
        if (engine::GameObject* marker = Child(button->gameObject(), 1)) {
            // Compared by address, so the target must be the listed component itself.
            marker->SetActive(button.get() == &target);
        }
    }
}

// Steps before testing the end: with five tips, 4 becomes 5 and wraps to 0. With no data or no
// tips the count is 0 and the index stays 0.
void MainCode_Encyclopedia::ButtonNextTip() {
    PlayClick();
    const TheDataManager* data = TheDataManager::Instance();
    const auto count = data != nullptr ? static_cast<std::int32_t>(data->LIST_TIPS.size()) : 0;
    ++_index;
    if (_index >= count) {
        _index = 0;
    }
    ShowTip();
}

void MainCode_Encyclopedia::ButtonBackTip() {
    PlayClick();
    const TheDataManager* data = TheDataManager::Instance();
    const auto count = data != nullptr ? static_cast<std::int32_t>(data->LIST_TIPS.size()) : 0;
    --_index;
    if (_index < 0) {
        // With five tips, 0 becomes -1 and wraps to 4; an empty list gives 0, so the index never
        // stays negative.
        _index = count > 0 ? count - 1 : 0;
    }
    ShowTip();
}

// Relies on the two callers having wrapped _index already.
void MainCode_Encyclopedia::ShowTip() {
    if (const TheDataManager* data = TheDataManager::Instance()) {
        SetText(txtTipsContent, data->GetTips(_index));
    }
}

}  // namespace game
