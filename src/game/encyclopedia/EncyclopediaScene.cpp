/*
 * Builds the encyclopedia scene in code: a frame, a Back button, three tabs and one panel for each
 * tab. BuildEncyclopedia first creates the MainCode_Encyclopedia controller, then the panel
 * builders store the widgets they make in its fields. Each tower, enemy or skill button carries an
 * info component that holds its kind. The entries come from kBoardTowers, the enemy kinds that
 * have data, and kSkills, so a new kind needs no list changed here. Positions are fixed offsets,
 * so the sizes and pitches below depend on one another.
 */
#include "game/encyclopedia/EncyclopediaScene.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/EnemyKinds.h"
#include "game/battle/EnemyTemplates.h"
#include "game/config/SceneNames.h"
#include "game/config/SkillKindTable.h"
#include "game/config/TheDataManager.h"
#include "game/config/TowerKindTable.h"
#include "game/encyclopedia/EnemyInfo.h"
#include "game/encyclopedia/MainCode_Encyclopedia.h"
#include "game/encyclopedia/SkillInfo.h"
#include "game/encyclopedia/TowerInfo.h"
#include "game/foundation/EnumNames.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/SceneFrame.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

using ui_widgets::AddPicture;

using engine::GameObject;
using engine::Vector2;
using ENEMY = TheEnumManager::ENEMY;
using Alignment = engine::Text::Alignment;

// Reference pixels from the screen's centre.
constexpr float kTabY = 188.0f;
// The selection marker is 18 wider than a tab, so 254; at a spacing of 260 the markers of
// neighbouring tabs stay 6 apart.
constexpr float kTabSpacing = 260.0f;
constexpr Vector2 kTabSize{236.0f, 64.0f};
constexpr std::array<const char*, 3> kTabLabels{"TOWERS", "SKILLS", "TIPS"};
constexpr Vector2 kEntriesCentre{-288.0f, -105.0f};
constexpr Vector2 kEntriesSize{680.0f, 490.0f};
constexpr Vector2 kInfoCentre{348.0f, -105.0f};
constexpr Vector2 kInfoSize{560.0f, 490.0f};
constexpr Vector2 kEntrySize{80.0f, 80.0f};
constexpr Vector2 kEntryIconSize{62.0f, 62.0f};
// Reaches 48 from the entry's centre, which is just where the next entry's plate begins: pitch 88
// less half a plate, 40.
constexpr Vector2 kEntryMarkerSize{96.0f, 96.0f};
constexpr float kEntryPitch = 88.0f;
constexpr int kEnemyColumns = 7;
// Seven columns of 88 make 616, which fits the 680 wide board; a height of 270 holds three rows of
// 88 with 6 to spare.
constexpr Vector2 kEnemyViewSize{kEntryPitch * kEnemyColumns, 270.0f};
constexpr Vector2 kSkillSize{112.0f, 112.0f};
constexpr float kSkillPitch = 124.0f;
constexpr Vector2 kPlateSize{170.0f, 170.0f};

const engine::Color kInk = ui_widgets::Ink();
const engine::Color kBrown = engine::Color::FromRGBA8(74, 52, 36);

engine::Text& AddInkLabel(GameObject& parent, const std::string& name, Vector2 at, Vector2 size,
                          const std::string& text, int fontSize, engine::Color colour) {
    engine::Text& label = ui_widgets::AddLabel(parent, name, at, size, text, fontSize);
    label.SetColor(colour);
    return label;
}

GameObject& AddBoard(GameObject& panel, const std::string& name, Vector2 at, Vector2 size) {
    return AddPicture(panel, name, at, size, "popup_frame").gameObject();
}

// Child 0 the selection marker, child 1 the label.
engine::Button& AddTab(GameObject& canvas, std::size_t index) {
    // Tab 1 sits in the middle, so the three tabs land at x = -260, 0 and 260. The 1.0f is the
    // middle index and has to change with the number of labels.
    const float x = kTabSpacing * (static_cast<float>(index) - 1.0f);
    GameObject& object = ui_widgets::AddWidget(canvas, std::string("Tab_") + kTabLabels[index],
                                               {x, kTabY}, kTabSize);
    auto& plate = object.AddComponent<engine::Image>();
    plate.SetSprite("board_panel");
    AddPicture(object, "Selected", {}, kTabSize + Vector2{18.0f, 18.0f}, "encyclopedia_tab_marker");
    ui_widgets::AddLabel(object, "Label", {}, kTabSize, kTabLabels[index], 28);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&plate);
    return button;
}

// An entry on its plate: child 0 the frame holding the icon, child 1 the selection marker.
engine::Button& AddEntry(GameObject& container, const std::string& name, Vector2 at,
                         const std::string& icon, engine::Color tint) {
    GameObject& object = ui_widgets::AddWidget(container, name, at, kEntrySize);
    auto& plate = object.AddComponent<engine::Image>();
    plate.SetSprite("encyclopedia_entry");
    engine::Image& frame = AddPicture(object, "Frame", {}, kEntrySize, "upgrade_frame");
    // The icon is a child of the frame, not of the entry, which keeps the selection marker at
    // child index 1.
    engine::Image& picture = AddPicture(frame.gameObject(), "Icon", {}, kEntryIconSize, icon);
    picture.SetPreserveAspect(true);
    picture.SetColor(tint);
    AddPicture(object, "Selected", {}, kEntryMarkerSize, "encyclopedia_entry_selected")
        .gameObject()
        .SetActive(false);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&plate);
    return button;
}

// Offset that centres a row on its parent: 7 items at pitch 88 run from x = -264 to 264, and an
// even count leaves the centre between two items. The count must be at least 1, because count - 1
// is unsigned and wraps around at 0.
Vector2 RowPosition(std::size_t index, std::size_t count, float pitch) {
    return {pitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f), 0.0f};
}

// One row of the buildable towers in board order. The seven entries take 7 * 88 = 616 of the
// container's 620, so an eighth would no longer fit at this pitch.
GameObject& AddTowerEntries(GameObject& board) {
    GameObject& container =
        ui_widgets::AddWidget(board, "tranParent_ButtonTower", {0.0f, 140.0f}, {620.0f, 88.0f});
    const auto& kinds = kBoardTowers;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::string name = ToString(kinds[i]);
        engine::Button& button =
            AddEntry(container, name, RowPosition(i, kinds.size(), kEntryPitch),
                     TowerIcon(kinds[i]), engine::Color::white());
        button.gameObject().AddComponent<TowerInfo>().eTower = kinds[i];
    }
    return container;
}

// Without a data manager every kind counts as having no row, so the enemy grid comes out empty
// instead of the build failing. If the table is still empty after the read, the next call reads it
// again.
bool HasTableRow(ENEMY enemy) {
    TheDataManager* data = TheDataManager::Instance();
    if (data == nullptr) {
        return false;
    }
    // A scene built before the manager's first frame reads the table itself.
    if (data->ENEMY_CONFIG.empty()) {
        data->ReadFileCSV_EnemyConfig();
    }
    return data->GetEnemyData(TheEnumManager::EnemyRowKey(enemy)) != nullptr;
}

// Keeps the look that was loaded to decide whether the kind is shown, so the grid does not load it
// a second time.
struct EnemyEntry {
    ENEMY enemy;
    EnemyLook look;
};

// Every kind with a table row and a look, in ENEMY order.
std::vector<EnemyEntry> ShownEnemies() {
    std::vector<EnemyEntry> shown;
    // The cast relies on ENEMY values running from 0 in the same order as the names.
    for (std::size_t i = 0; i < EnumNames<ENEMY>::names.size(); ++i) {
        const auto enemy = static_cast<ENEMY>(i);
        if (!HasTableRow(enemy)) {
            continue;
        }
        // A result holding any other alternative than EnemyLook leaves the kind out without a
        // message. The row test comes first, so no look is loaded for a kind that has no row.
        if (auto look = EnemyTemplates::LoadLook(enemy); std::holds_alternative<EnemyLook>(look)) {
            shown.push_back({enemy, std::get<EnemyLook>(std::move(look))});
        }
    }
    return shown;
}

// The enemies in a scrolled grid, each drawn with its own body and tint.
GameObject& AddEnemyEntries(GameObject& board) {
    GameObject& view =
        ui_widgets::AddWidget(board, "ScrollEnemies", {0.0f, -76.0f}, kEnemyViewSize);
    view.AddComponent<engine::RectMask2D>();
    // Clear, but it takes the drags that start between two entries.
    view.AddComponent<engine::Image>().SetColor(engine::Color::clear());
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);

    const std::vector<EnemyEntry> enemies = ShownEnemies();
    // Rounds up to whole rows: 15 enemies give (15 + 6) / 7 = 3 rows, 14 give 2, and none give 0
    // rows and a content height of 0.
    const std::size_t rows = (enemies.size() + kEnemyColumns - 1) / kEnemyColumns;
    const float height = kEntryPitch * static_cast<float>(rows);
    GameObject& container =
        ui_widgets::AddWidget(view, "tranParent_ButtonEnemy", {}, {kEnemyViewSize.x, height});
    auto& content = *container.GetComponent<engine::RectTransform>();
    // Anchor and pivot both sit at the top middle, so the content hangs from the view's upper edge
    // and extra rows extend downwards.
    content.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    scroll.SetContent(&content);

    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const std::size_t row = i / kEnemyColumns;
        // Positions count from the content's centre, hence the start at half the height: 3 rows
        // are 264 high, and their entries lie at y = 88, 0 and -88. The column always uses the
        // full column count, so a short last row fills from the left instead of being centred.
        const Vector2 at{RowPosition(i % kEnemyColumns, kEnemyColumns, kEntryPitch).x,
                         height / 2.0f - kEntryPitch * (static_cast<float>(row) + 0.5f)};
        const EnemyEntry& entry = enemies[i];
        engine::Button& button =
            AddEntry(container, ToString(entry.enemy), at, entry.look.sprite, entry.look.tint);
        // Stores the ENEMY value, not the grid position i; the two differ as soon as an earlier
        // kind has been left out.
        button.gameObject().AddComponent<EnemyInfo>().iIndex =
            static_cast<std::int32_t>(entry.enemy);
    }
    // Starts the grid at its first row. The position is relative to the content, so it is set
    // after the content has its size and anchors.
    scroll.SetNormalizedPosition({0.0f, 1.0f});
    return container;
}

// The big icon on its plate, the name and the description; returns the icon.
engine::Image& AddInfoHeader(GameObject& board, float iconY, engine::Ref<engine::Text>& name,
                             engine::Ref<engine::Text>& description, float nameY,
                             float descriptionY, Vector2 descriptionSize) {
    GameObject& plate =
        AddPicture(board, "MainPlate", {0.0f, iconY}, kPlateSize, "encyclopedia_entry")
            .gameObject();
    engine::Image& icon = AddPicture(plate, "MainIcon", {}, kPlateSize * 0.78f, "");
    icon.SetPreserveAspect(true);
    // Both texts go back through the reference parameters, which the callers bind to the
    // controller's own fields; only the icon is the return value. They start empty, as does the
    // icon's sprite.
    name = &AddInkLabel(board, "Name", {0.0f, nameY}, {500.0f, 44.0f}, "", 32, kInk);
    description =
        &AddInkLabel(board, "Description", {0.0f, descriptionY}, descriptionSize, "", 21, kBrown);
    description->SetAlignment(Alignment::UpperCenter);
    return icon;
}

// Makes a caption with its value below it and returns only the value. All figures on a board use
// the same two object names, so the returned reference is what tells one value from another.
// Columns are 170 wide, so at x = -170, 0 and 170 they meet without overlapping.
engine::Text& AddFigure(GameObject& board, float x, const std::string& caption) {
    AddInkLabel(board, "Caption", {x, -140.0f}, {170.0f, 26.0f}, caption, 17, kBrown);
    return AddInkLabel(board, "Value", {x, -178.0f}, {170.0f, 44.0f}, "", 32, kInk);
}

// Towers and enemies share this panel and its single information board: the enemies get a
// container of their own, but no separate icon, name or figures.
GameObject& BuildTowersPanel(GameObject& canvas, MainCode_Encyclopedia& main) {
    GameObject& panel = ui_widgets::AddStretched(canvas, "PanelTowers");
    GameObject& entries = AddBoard(panel, "Entries", kEntriesCentre, kEntriesSize);
    AddInkLabel(entries, "Towers", {0.0f, 196.0f}, {300.0f, 30.0f}, "Towers", 22, kBrown);
    main.tranParent_ButtonTower = {&AddTowerEntries(entries)};
    AddInkLabel(entries, "Enemies", {0.0f, 80.0f}, {300.0f, 30.0f}, "Enemies", 22, kBrown);
    // The grid shows three rows at a time.
    AddInkLabel(entries, "Hint", {190.0f, 80.0f}, {200.0f, 30.0f}, "drag for more", 16, kBrown)
        .SetAlignment(Alignment::MiddleRight);
    main.tranParent_ButtonEnemy = &AddEnemyEntries(entries);

    GameObject& info = AddBoard(panel, "Information", kInfoCentre, kInfoSize);
    main.towerMainIcon = &AddInfoHeader(info, 140.0f, main.towerNameTitle, main.towerDescription,
                                        22.0f, -52.0f, {490.0f, 92.0f});
    main.txtDamage = &AddFigure(info, -170.0f, "DAMAGE");
    main.txtAttackSpeed = &AddFigure(info, 0.0f, "ATTACK SPEED");
    main.txtRange = &AddFigure(info, 170.0f, "RANGE");
    return panel;
}

// Skill buttons are put together here rather than by AddEntry, because the icon itself is the
// button's target graphic and there is no plate behind it. The information board carries no
// figures, which leaves room for a taller description than on the towers panel.
GameObject& BuildSkillsPanel(GameObject& canvas, MainCode_Encyclopedia& main) {
    GameObject& panel = ui_widgets::AddStretched(canvas, "PanelSkills");
    GameObject& entries = AddBoard(panel, "Entries", kEntriesCentre, kEntriesSize);
    AddInkLabel(entries, "Skills", {0.0f, 196.0f}, {300.0f, 30.0f}, "Skills", 22, kBrown);
    GameObject& container =
        ui_widgets::AddWidget(entries, "tranParent_ButtonSkill", {0.0f, 20.0f}, {620.0f, 130.0f});
    for (std::size_t i = 0; i < kSkills.size(); ++i) {
        // The icon is the button's own picture; the silver ring and the marker lie over it.
        const std::string name = ToString(kSkills[i]);
        GameObject& object = ui_widgets::AddWidget(
            container, name, RowPosition(i, kSkills.size(), kSkillPitch), kSkillSize);
        auto& icon = object.AddComponent<engine::Image>();
        // The skill's enum name doubles as its sprite name, so renaming a member means renaming
        // the sprite too.
        icon.SetSprite(name);
        // Frame first, then marker, gives the same child order as AddEntry: the marker is child 1
        // and starts hidden.
        AddPicture(object, "Frame", {}, kSkillSize, "skill_frame");
        AddPicture(object, "Selected", {}, kSkillSize * 1.08f, "skill_frame_selected")
            .gameObject()
            .SetActive(false);
        object.AddComponent<engine::Button>().SetTargetGraphic(&icon);
        object.AddComponent<SkillInfo>().eSkill = kSkills[i];
    }
    main.tranParent_ButtonSkill = &container;

    GameObject& info = AddBoard(panel, "Information", kInfoCentre, kInfoSize);
    main.skillMainIcon = &AddInfoHeader(info, 120.0f, main.skillNameTitle, main.skillDescription,
                                        0.0f, -100.0f, {490.0f, 160.0f});
    return panel;
}

GameObject& BuildTipsPanel(GameObject& canvas, MainCode_Encyclopedia& main) {
    GameObject& panel = ui_widgets::AddStretched(canvas, "PanelTips");
    GameObject& board = AddBoard(panel, "Board", {0.0f, -70.0f}, {900.0f, 360.0f});
    AddInkLabel(board, "Heading", {0.0f, 120.0f}, {600.0f, 40.0f}, "Did you know?", 28, kBrown);
    // The text starts empty, and the two buttons below get handlers that do nothing; the
    // controller reaches all three through the fields set here.
    main.txtTipsContent =
        &AddInkLabel(board, "txtTipsContent", {0.0f, -10.0f}, {780.0f, 200.0f}, "", 32, kInk);
    main.buBackTips = &ui_widgets::AddButton(panel, "buBackTips", {-150.0f, -300.0f},
                                             {220.0f, 72.0f}, "button_blue", "Previous",
                                             [] { /* bound by the controller's Start */ });
    main.buNextTips = &ui_widgets::AddButton(panel, "buNextTips", {150.0f, -300.0f},
                                             {220.0f, 72.0f}, "button_green", "Next",
                                             [] { /* bound by the controller's Start */ });
    return panel;
}

void BuildEncyclopedia() {
    GameObject& canvas = BuildSceneFrame("ENCYCLOPEDIA", 292.0f, 46);
    // Created before the tabs and panels, because their builders write straight into this
    // component.
    auto& main = GameObject::Create("MainCode_Encyclopedia").AddComponent<MainCode_Encyclopedia>();
    main.buBack =
        &ui_widgets::AddButton(canvas, "buBack", {-530.0f, 300.0f}, {190.0f, 70.0f}, "button_red",
                               "Back", [] { /* bound by the controller */ });
    BackKeyButton::Mark(*main.buBack);
    for (std::size_t i = 0; i < kTabLabels.size(); ++i) {
        main.LIST_BUTTON_GROUP.emplace_back(&AddTab(canvas, i));
    }
    // Same order as kTabLabels, so one index means the same tab in both lists. A braced list is
    // evaluated left to right, so the panels are also created in this order.
    main.LIST_PANEL_GROUP = {&BuildTowersPanel(canvas, main), &BuildSkillsPanel(canvas, main),
                             &BuildTipsPanel(canvas, main)};
}

}  // namespace

// Hands over the builder function rather than a finished scene, so this has to run before the
// scene is requested by name.
void RegisterEncyclopediaScene() {
    engine::SceneManager::Register(ToString(TheEnumManager::SCENE::Encyclopedia),
                                   BuildEncyclopedia);
}

}  // namespace game
