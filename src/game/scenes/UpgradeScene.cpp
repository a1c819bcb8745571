/*
 * Builds the upgrade screen from tables, with one button per UPGRADE member. An upgrade that
 * belongs to a tower kind takes its icon and its place from that kind's row in the tower table;
 * the others take theirs from kOtherIcons and kLeftRows. The builder adds counters and buttons to
 * the canvas, creates the controller, and fills its references while it builds the panel below.
 * The star markers are separate templates, registered before the scene and known to the controller
 * by path.
 */
#include "game/scenes/UpgradeScene.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/SceneNames.h"
#include "game/config/TowerKindTable.h"
#include "game/config/UpgradeKinds.h"
#include "game/foundation/EnumNames.h"
#include "game/hud/BoardKinds.h"
#include "game/hud/TheBoardInfo.h"
#include "game/progression/ButtonUpgrade.h"
#include "game/progression/MainCode_Upgrade.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/SceneFrame.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using UPGRADE = TheEnumManager::UPGRADE;
using BOARD_INFO = TheEnumManager::BOARD_INFO;

// Taken from the table of names, so a new member is counted without a change here. Loops cast 0 to
// this count back to UPGRADE, which needs members numbered from 0 without gaps.
constexpr std::size_t kUpgradeCount = EnumNames<UPGRADE>::names.size();

// What an upgrade that is not a tower kind's improves; a kind's own upgrades show the
// kind's icon.
constexpr std::array<std::pair<UPGRADE, const char*>, 14> kOtherIcons{{
    {UPGRADE::Skill_MoreRangeForFireFromSky, "skill_fire_of_lord"},
    {UPGRADE::Skill_MoreRangeForMineOnRoad, "skill_mine_on_road"},
    {UPGRADE::Skill_MoreTimeForFreeze, "skill_freeze"},
    {UPGRADE::Reinforcement_2To3Man, "skill_guardian"},
    {UPGRADE::Reinforcement_MoreTimelife30Percent, "soldier"},
    {UPGRADE::Reinforcement_MoreTimelife50Percent, "soldier"},
    {UPGRADE::Reinforcement_MoreHp, "heart"},
    {UPGRADE::Enemy_ReduceMovementSpeedAll, "enemy_thug"},
    {UPGRADE::Enemy_ReduceMovementSpeed_Airforce, "enemy_airship"},
    {UPGRADE::Enemy_ReduceMovementSpeed_Infantry, "enemy_wolf"},
    {UPGRADE::Enemy_ReduceDamage, "enemy_bandit_sword"},
    {UPGRADE::Boss_ReduceMovementSpeed, "boss_bear"},
    {UPGRADE::Other_ReducePriceTowerToBuildForAllTower, "coin"},
    {UPGRADE::Other_MoreAttackSpeedForAllTower, "button_speed_2x"},
}};

// A kind may have no upgrades, so that is tested before its three members are read.
constexpr bool IsOwnUpgrade(const TowerKind& kind, UPGRADE upgrade) {
    return kind.upgrades && (upgrade == kind.upgrades->damage || upgrade == kind.upgrades->range ||
                             upgrade == kind.upgrades->priceToBuild);
}

// Empty for an upgrade that no tower kind owns. It is constexpr so that the check below can run
// while compiling.
constexpr std::optional<TheEnumManager::TOWER> KindOwning(UPGRADE upgrade) {
    for (const TowerKind& kind : tower_kinds::kRows) {
        if (IsOwnUpgrade(kind, upgrade)) {
            return kind.eTower;
        }
    }
    return std::nullopt;
}

// Null means the upgrade has no row in kOtherIcons; IconOf must not be handed that for an upgrade
// without a kind.
constexpr const char* OtherIconOf(UPGRADE upgrade) {
    for (const auto& [other, icon] : kOtherIcons) {
        if (other == upgrade) {
            return icon;
        }
    }
    return nullptr;
}

constexpr bool EveryUpgradeHasOneIcon() {
    for (std::size_t i = 0; i < kUpgradeCount; ++i) {
        const auto upgrade = static_cast<UPGRADE>(i);
        // The two sides are equal both when an upgrade has two sources for its icon and when it
        // has none, so one comparison rejects either case.
        if (KindOwning(upgrade).has_value() == (OtherIconOf(upgrade) != nullptr)) {
            return false;
        }
    }
    return true;
}
// Adding an upgrade without an icon stops the build here. IconOf relies on this, since a
// std::string must not be made from a null pointer.
static_assert(EveryUpgradeHasOneIcon(), "each upgrade has one icon: its tower kind's or its own");

std::string IconOf(UPGRADE upgrade) {
    const auto kind = KindOwning(upgrade);
    return kind ? TowerIcon(*kind) : OtherIconOf(upgrade);
}

// Reference pixels from the screen's centre.
constexpr Vector2 kButtonSize{72.0f, 72.0f};
// Buttons are 72 wide and high, so neighbours are 8 apart in both directions.
constexpr float kPitch = 80.0f;
constexpr float kFirstRowY = 118.0f;
// The centre of the first column. The longest row has five buttons, the last centred at -130 with
// its right edge at -94, just left of the tower block's labels, which begin at -86.
constexpr float kLeftBlockX = -450.0f;
constexpr float kTowerBlockX = 100.0f;
constexpr Vector2 kRowLabelSize{140.0f, 40.0f};
constexpr float kRowLabelGap = 6.0f;
constexpr int kRowLabelFont = 18;
constexpr float kCounterY = 196.0f;
// The number board, with its gold socket for an icon 26 px from the left.
constexpr Vector2 kCounterSize{178.0f, 56.0f};
// The board's left edge is at -89 from its centre, so the socket is at -63.
constexpr float kSocketX = -kCounterSize.x / 2.0f + 26.0f;
// The panel's top edge is at -182; the lowest row of buttons ends at -158, which leaves 24 between
// them.
constexpr Vector2 kPanelCentre{0.0f, -268.0f};
constexpr Vector2 kPanelSize{1248.0f, 172.0f};
constexpr Vector2 kMarkerSize{44.0f, 44.0f};

// The upgrades that are not a tower kind's: rows of the left block.
struct Row {
    // A row stands for count upgrades with consecutive numbers, starting at first. Reordering
    // UPGRADE therefore moves buttons, and a count that is too large would claim upgrades of
    // another row.
    const char* label;
    UPGRADE first;
    int count;
};
constexpr std::array<Row, 4> kLeftRows{{
    {"SKILLS", UPGRADE::Skill_MoreRangeForFireFromSky, 3},
    {"GUARDIANS", UPGRADE::Reinforcement_2To3Man, 4},
    {"ENEMIES", UPGRADE::Enemy_ReduceMovementSpeedAll, 5},
    {"ALL TOWERS", UPGRADE::Other_ReducePriceTowerToBuildForAllTower, 2},
}};
// One column per tower kind, rows in this order.
constexpr std::array<const char*, 3> kTowerRowLabels{"DAMAGE", "RANGE", "COST"};

// The one place where a marker's path is made: registration and controller both use it, so the two
// cannot drift apart.
std::string MarkerPath(const std::string& colour) {
    return "UI/StarMarker_" + colour;
}

int IndexOf(UPGRADE upgrade) {
    return static_cast<int>(upgrade);
}

// Rows go downwards from 0: row 2 is at 118 - 160 = -42.
float RowY(int row) {
    return kFirstRowY - kPitch * static_cast<float>(row);
}

// The kinds' columns stand in the order of their damage upgrades.
std::optional<Vector2> TowerUpgradePosition(UPGRADE upgrade) {
    for (const TowerKind& kind : tower_kinds::kRows) {
        if (!IsOwnUpgrade(kind, upgrade)) {
            continue;
        }
        const TowerKindUpgrades& own = *kind.upgrades;
        // The column is the number of kinds whose damage upgrade comes earlier, so the order of
        // the tower table does not matter. With two such kinds the column is 2 and x is 100 + 160
        // = 260.
        const auto column = std::ranges::count_if(tower_kinds::kRows, [&](const TowerKind& other) {
            return other.upgrades && other.upgrades->damage < own.damage;
        });
        // Must keep the order of kTowerRowLabels, or the buttons would stand beside the wrong
        // labels.
        const std::array<UPGRADE, 3> rows{own.damage, own.range, own.priceToBuild};
        // The search always succeeds, because IsOwnUpgrade has just matched one of these same
        // three.
        const auto row = std::ranges::find(rows, upgrade) - rows.begin();
        return Vector2{kTowerBlockX + kPitch * static_cast<float>(column),
                       RowY(static_cast<int>(row))};
    }
    return std::nullopt;
}

// Tower upgrades are placed first; the rest are looked up in the left block by their distance from
// the first upgrade of a row.
Vector2 ButtonPosition(UPGRADE upgrade) {
    if (const auto at = TowerUpgradePosition(upgrade)) {
        return *at;
    }
    const int index = IndexOf(upgrade);
    for (std::size_t row = 0; row < kLeftRows.size(); ++row) {
        // Negative for an upgrade before this row, and count or more for one after it. An upgrade
        // 2 past the first of row 0 is placed at x = -450 + 160 = -290, y = 118.
        const int column = index - IndexOf(kLeftRows[row].first);
        if (column >= 0 && column < kLeftRows[row].count) {
            return {kLeftBlockX + kPitch * static_cast<float>(column), RowY(static_cast<int>(row))};
        }
    }
    // Reached only by an upgrade in neither block. The compile-time check covers icons, not
    // places, so a new upgrade also needs room in kLeftRows or in a tower kind.
    return {};
}

engine::Image& AddPicture(GameObject& parent, const std::string& name, Vector2 at, Vector2 size,
                          const std::string& sprite) {
    auto& image = ui_widgets::AddWidget(parent, name, at, size).AddComponent<engine::Image>();
    image.SetSprite(sprite);
    // Pictures made here are decoration, and those on a button must let the pointer through to its
    // background.
    image.SetRaycastTarget(false);
    return image;
}

void AddRowLabel(GameObject& canvas, const std::string& text, float blockX, int row) {
    // The label's centre is 116 left of the first column's centre, which puts its right edge 10
    // short of the first button. Right alignment keeps that gap the same for short and long words.
    ui_widgets::AddCaption(
        canvas, "Row", {blockX - kPitch / 2.0f - kRowLabelGap - kRowLabelSize.x / 2.0f, RowY(row)},
        kRowLabelSize, text, kRowLabelFont)
        .SetAlignment(engine::Text::Alignment::MiddleRight);
}

// The frame with the icon on it, over a face: a button's and the panel's large copy.
engine::Image& AddFramedIcon(GameObject& background, Vector2 size, const std::string& icon) {
    engine::Image& frame = AddPicture(background, "Frame", {}, size, "upgrade_frame");
    // Sizes follow the face: on a button of 72 the icon is about 45 across and raised by about 6,
    // on the panel's copy of 132 about 82 and 11.
    engine::Image& picture =
        AddPicture(frame.gameObject(), "Icon", {0.0f, size.y * 0.08f}, size * 0.62f, icon);
    picture.SetPreserveAspect(true);
    // Returns the icon, not the frame, so the panel's controller can change the picture and leave
    // the frame alone.
    return picture;
}

void AddUpgradeButton(GameObject& group, UPGRADE upgrade) {
    GameObject& object =
        ui_widgets::AddWidget(group, ToLowerKey(upgrade), ButtonPosition(upgrade), kButtonSize);
    // The image that takes the pointer for the whole button, as frame, icon and signs all refuse
    // it.
    auto& background = object.AddComponent<engine::Image>();
    background.SetSprite("upgrade_background");
    AddFramedIcon(object, kButtonSize, IconOf(upgrade));
    ui_widgets::AddLabel(object, "txtPrice", {0.0f, -25.0f}, {60.0f, 22.0f}, "", 18);
    AddPicture(object, "PurchaseSign", {27.0f, 27.0f}, {30.0f, 30.0f}, "upgrade_purchase_sign");
    // It is 88 across on a button of 72, so it stands out by 8 on each side and just reaches the
    // neighbouring buttons. Hidden until the upgrade is selected.
    AddPicture(object, "SelectionSign", {}, {88.0f, 88.0f}, "upgrade_selection_sign")
        .gameObject()
        .SetActive(false);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);
    // The part is handed only its upgrade and its button, not the price label or the signs, so
    // check ButtonUpgrade before renaming or reordering those children.
    auto& part = object.AddComponent<ButtonUpgrade>();
    part.eUpgrade = upgrade;
    part.buButton = &button;
}

void AddButtons(GameObject& canvas) {
    for (std::size_t row = 0; row < kLeftRows.size(); ++row) {
        AddRowLabel(canvas, kLeftRows[row].label, kLeftBlockX, static_cast<int>(row));
    }
    for (std::size_t row = 0; row < kTowerRowLabels.size(); ++row) {
        AddRowLabel(canvas, kTowerRowLabels[row], kTowerBlockX, static_cast<int>(row));
    }
    // Child i is the button of UPGRADE member i.
    GameObject& group = ui_widgets::AddStretched(canvas, "GROUP_UPGRADE_BUTTON");
    // Positions do not depend on this order, but the children's indices do.
    for (std::size_t i = 0; i < kUpgradeCount; ++i) {
        AddUpgradeButton(group, static_cast<UPGRADE>(i));
    }
}

// Stars of each colour: spent on upgrades, of those won.
void AddCounters(GameObject& canvas) {
    constexpr std::array<std::pair<const char*, BOARD_INFO>, 3> kCounters{{
        {"star_white", BOARD_INFO::StarToUpgradeBoard_Normal},
        {"star_blue", BOARD_INFO::StarToUpgradeBoard_Hard},
        {"star_yellow", BOARD_INFO::StarToUpgradeBoard_Nightmate},
    }};
    // Starts one board and one gap left of the middle: with a step of 202, the three boards are
    // centred at -202, 0 and 202.
    float x = -kCounterSize.x - 24.0f;
    for (const auto& [star, kind] : kCounters) {
        GameObject& board = ui_widgets::AddWidget(canvas, "Counter_" + std::string(star),
                                                  {x, kCounterY}, kCounterSize);
        board.AddComponent<engine::Image>().SetSprite("board_number");
        board.GetComponent<engine::Image>()->SetRaycastTarget(false);
        AddPicture(board, "Star", {kSocketX, 0.0f}, {40.0f, 40.0f}, star);
        ui_widgets::AddLabel(board, "Value", {22.0f, 0.0f}, {120.0f, 44.0f}, "", 26);
        TheBoardInfo::AddTo(board, kind);
        x += kCounterSize.x + 24.0f;
    }
}

engine::Button& AddActionButton(GameObject& panel, const std::string& name, float x,
                                const std::string& sprite, const std::string& caption) {
    engine::Button& button = ui_widgets::AddButton(panel, name, {x, 0.0f}, {176.0f, 68.0f}, sprite,
                                                   caption, [] { /* bound by the controller */ });
    // The caption is set smaller to fit the button; if no label is found, the button stays as it
    // was made.
    if (auto* label = button.gameObject().GetComponentInChildren<engine::Text>(true)) {
        label->SetFontSize(26);
    }
    return button;
}

// Fills in the controller's references as it goes, so the controller must already exist. From left
// to right the parts span -604 to -472 (icon), -446 to 54 (texts), 59 to 237 (price), and 246 to
// 422 and 426 to 602 (buttons), inside a panel that reaches 624 to either side.
void BuildPanel(GameObject& canvas, MainCode_Upgrade& main) {
    GameObject& panel = ui_widgets::AddWidget(canvas, "Panel", kPanelCentre, kPanelSize);
    panel.AddComponent<engine::Image>().SetSprite("upgrade_panel");

    GameObject& background =
        AddPicture(panel, "MainBackground", {-538.0f, 0.0f}, {132.0f, 132.0f}, "upgrade_background")
            .gameObject();
    // The first upgrade's icon until it selects itself: an empty sprite would draw a white block.
    main.imaMainIcon = &AddFramedIcon(background, {132.0f, 132.0f}, IconOf(UPGRADE{}));

    // The texts start empty, since no upgrade is selected while the screen is being built.
    main.txtName =
        &ui_widgets::AddLabel(panel, "txtName", {-196.0f, 44.0f}, {500.0f, 44.0f}, "", 32);
    main.txtName->SetAlignment(engine::Text::Alignment::MiddleLeft);
    main.txtName->SetColor(ui_widgets::Ink());
    main.txtContent =
        &ui_widgets::AddLabel(panel, "txtContent", {-196.0f, -24.0f}, {500.0f, 84.0f}, "", 22);
    main.txtContent->SetAlignment(engine::Text::Alignment::UpperLeft);
    main.txtContent->SetColor(engine::Color::FromRGBA8(74, 52, 36));

    // The marker sits in the board's gold socket, the price on its dark strip.
    GameObject& price = ui_widgets::AddWidget(panel, "PriceBox", {148.0f, 0.0f}, kCounterSize);
    AddPicture(price, "Board", {}, kCounterSize, "board_number");
    // An empty holder of the same size as the marker templates, so a marker put into it fits the
    // socket exactly.
    main.starPlaceholder =
        &ui_widgets::AddWidget(price, "starPlaceholder", {kSocketX, 0.0f}, kMarkerSize);
    ui_widgets::AddLabel(price, "Price", {22.0f, 0.0f}, {120.0f, 50.0f}, "", 34);

    main.buUpgrade = &AddActionButton(panel, "buUpgrade", 334.0f, "button_green", "Buy");
    main.buReset = &AddActionButton(panel, "buReset", 514.0f, "button_red", "Take back");
}

void BuildUpgrade() {
    GameObject& canvas = BuildSceneFrame("UPGRADES", 292.0f, 46);
    AddCounters(canvas);
    AddButtons(canvas);

    GameObject& controller = GameObject::Create("MainCode_Upgrade");
    // Created before the back button and the panel, because both are stored in it.
    auto& main = controller.AddComponent<MainCode_Upgrade>();
    main.buBack =
        &ui_widgets::AddButton(canvas, "buBack", {-530.0f, 300.0f}, {190.0f, 70.0f}, "button_red",
                               "Back", [] { /* bound by the controller */ });
    BackKeyButton::Mark(*main.buBack);
    BuildPanel(canvas, main);
    main.bgColorNormal = engine::Color::FromRGBA8(236, 240, 246);
    main.bgColorHard = engine::Color::FromRGBA8(110, 170, 240);
    main.bgColorNightmare = engine::Color::FromRGBA8(255, 204, 64);
    // These are paths of templates, not sprites; each colour named here must also be registered in
    // RegisterUpgradeScene.
    main.starNormal = MarkerPath("white");
    main.starHard = MarkerPath("blue");
    main.starNightmare = MarkerPath("yellow");
    main.starNormalColor = engine::Color::FromRGBA8(244, 246, 250);
    main.starHardColor = engine::Color::FromRGBA8(140, 200, 255);
    main.starNightmareColor = engine::Color::FromRGBA8(255, 214, 90);
}

void RegisterMarker(const std::string& colour) {
    // The colour is captured by value, because the function given to the template is kept and runs
    // long after this call has returned.
    engine::RegisterTemplate(MarkerPath(colour), [colour](GameObject& root) {
        root.SetLayer(engine::Layer::UI);
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetSize(kMarkerSize);
        auto& star = root.AddComponent<engine::Image>();
        star.SetSprite("star_" + colour);
        star.SetRaycastTarget(false);
    });
}

}  // namespace

void RegisterUpgradeScene() {
    // The markers are registered ahead of the scene, so their paths are known by the time its
    // controller can ask for one.
    for (const char* colour : {"white", "blue", "yellow"}) {
        RegisterMarker(colour);
    }
    engine::SceneManager::Register(ToString(TheEnumManager::SCENE::Upgrade), BuildUpgrade);
}

}  // namespace game
