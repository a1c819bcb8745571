/*
 * Builds the level map as a tree of objects whenever the scene's registered builder runs. The
 * number of levels is read first, because it sets the map's width, and everything on the map
 * depends on that width: layout positions count from the map's corner, so half the map's size is
 * taken off to turn them into offsets from its centre. Scenery, dots, buttons and marker join the
 * scrolled map in drawing order, while the boards and the back button hang on the canvas and stay
 * put. The controller gets its references last and is then told to show the level buttons.
 */
#include "game/scenes/LevelSelectionScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/config/SceneNames.h"
#include "game/config/ThePlatformManager.h"
#include "game/foundation/EnumNames.h"
#include "game/progression/ButtonLevel.h"
#include "game/progression/LevelMapLayout.h"
#include "game/progression/MainCode_LevelSelection.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/UiWidgets.h"
#include "game/ui/animation/Pulse.h"
#include "game/ui/animation/ScrollMap.h"

namespace game {

namespace {

using ui_widgets::AddPicture;

namespace layout = level_map_layout;
using DIFFICUFT = TheEnumManager::DIFFICUFT;

constexpr engine::Vector2 kButtonSize{96.0f, 96.0f};
constexpr engine::Vector2 kStarSize{30.0f, 30.0f};
// As wide as one star, so with centres at -30, 0 and 30 the three stand side by side without
// overlapping.
constexpr float kStarSpacing = 30.0f;
// Measured from the button's centre: half a button is 48, so the row of stars is centred 4 beyond
// the lower edge.
constexpr float kStarsBelow = -52.0f;
// Centre to centre; a dot is 14 wide, which leaves gaps of 10.
constexpr float kDotSpacing = 24.0f;
// No dot under a button's rim.
constexpr float kDotClearance = 56.0f;
// Star pictures by difficulty: the star colours follow the difficulties by number.
constexpr std::array<const char*, 3> kStarSprites{"star_white", "star_blue", "star_yellow"};

// Gives 0 when there is no platform manager: the map then has no buttons and no dots, but the
// boards and the back button are still built.
std::int32_t LevelCount() {
    ThePlatformManager* platform = ThePlatformManager::Instance();
    if (platform == nullptr) {
        return 0;
    }
    // A map loaded before the manager's first frame counts the templates itself.
    if (platform->TOTAL_LEVEL_IN_GAME == 0) {
        platform->CountTotalLevel();
    }
    return platform->TOTAL_LEVEL_IN_GAME;
}

// Three empty slots, then the three stars over them (the set's second child).
engine::GameObject& AddStarSet(engine::GameObject& button, DIFFICUFT difficulty) {
    engine::GameObject& set = ui_widgets::AddWidget(button, "Stars_" + ToString(difficulty),
                                                    {0.0f, kStarsBelow}, {100.0f, 36.0f});
    engine::GameObject& slots = ui_widgets::AddWidget(set, "Slots", {0.0f, 0.0f}, {100.0f, 36.0f});
    engine::GameObject& pictures =
        ui_widgets::AddWidget(set, "Stars", {0.0f, 0.0f}, {100.0f, 36.0f});
    for (int i = 0; i < ButtonLevel::kStarsPerSet; ++i) {
        // The middle star sits a little higher, like a crown.
        const engine::Vector2 at{kStarSpacing * static_cast<float>(i - 1), i == 1 ? -6.0f : 0.0f};
        AddPicture(slots, "Slot", at, kStarSize, "star_empty");
        // The difficulty is the index into the sprites and is not checked, so it must number 0 to
        // 2.
        AddPicture(pictures, "Star", at, kStarSize,
                   kStarSprites[static_cast<std::size_t>(difficulty)]);
    }
    // Each set starts hidden. A button's three sets share one spot and would cover each other, so
    // whoever shows one must keep the other two off.
    set.SetActive(false);
    return set;
}

// The index counts from 0 and only decides the position. ButtonLevel is not given it here, so the
// order of the group's children is what still tells the levels apart; buttons must be added in
// level order.
void AddLevelButton(engine::GameObject& group, std::int32_t index, engine::Vector2 centreOffset) {
    engine::GameObject& object = ui_widgets::AddWidget(
        group, "Level", layout::ButtonPosition(index) - centreOffset, kButtonSize);
    auto& level = object.AddComponent<ButtonLevel>();
    engine::Image& icon =
        AddPicture(object, "mainIcon", {0.0f, 0.0f}, kButtonSize, "level_button_new");
    // The button's own object gets no image here, so the icon has to be what receives the pointer.
    icon.SetRaycastTarget(true);
    level.mainIcon = &icon;
    // A child of the icon, so the rim is drawn over it and moves and scales with it.
    level.levelColorBg = &AddPicture(icon.gameObject(), "levelColorBg", {0.0f, 0.0f}, kButtonSize,
                                     "level_button_rim");
    level.txtText = &ui_widgets::AddLabel(object, "txtText", {0.0f, 2.0f}, {80.0f, 60.0f}, "", 36);
    // The enum's value is also the slot in stars, so the three difficulties need distinct numbers
    // within that array.
    for (const DIFFICUFT difficulty : {DIFFICUFT::Normal, DIFFICUFT::Hard, DIFFICUFT::Nightmate}) {
        level.stars[static_cast<std::size_t>(difficulty)] = &AddStarSet(object, difficulty);
    }
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&icon);
    level.buThis = &button;
}

// Dots from each button to the next, stopping short of both rims.
void AddPath(engine::GameObject& map, std::int32_t levelCount, engine::Vector2 centreOffset) {
    engine::GameObject& path = ui_widgets::AddStretched(map, "Path");
    for (std::int32_t i = 0; i + 1 < levelCount; ++i) {
        const engine::Vector2 from = layout::ButtonPosition(i);
        const engine::Vector2 to = layout::ButtonPosition(i + 1);
        const engine::Vector2 step = to - from;
        const float length = std::hypot(step.x, step.y);
        // For buttons 200 apart the dots fall at 56, 80, 104 and 128; the next, 152, is past the
        // limit of 144. Buttons 112 or less apart get no dots.
        for (float along = kDotClearance; along < length - kDotClearance; along += kDotSpacing) {
            // The loop is entered only when length is above 112, so this never divides by zero.
            const float t = along / length;
            AddPicture(path, "Dot", from + engine::Vector2{step.x * t, step.y * t} - centreOffset,
                       {14.0f, 14.0f}, "map_path_dot");
        }
    }
}

// The centre position and the text 1 are only starting values, since the player's level is not
// known here.
engine::GameObject& AddMarker(engine::GameObject& map) {
    engine::GameObject& marker =
        ui_widgets::AddWidget(map, "objBoardYouAreHere", {0.0f, 0.0f}, {72.0f, 96.0f});
    // Its tip is its point, so it swells up from the spot it marks.
    marker.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.0f});
    auto& board = marker.AddComponent<engine::Image>();
    board.SetSprite("map_marker");
    // Taps on the marker must reach the level button underneath it.
    board.SetRaycastTarget(false);
    // Ink on the marker's cream plate.
    ui_widgets::AddLabel(marker, "txtLevel", {0.0f, 14.0f}, {60.0f, 44.0f}, "1", 30)
        .SetColor(ui_widgets::Ink());
    auto& pulse = marker.AddComponent<Pulse>();
    pulse._frequency = 1.6f;
    pulse._magnitude = 1.12f;
    return marker;
}

void BuildLevelSelection() {
    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    // Popups opened over the map need this scene's camera; with no popup manager the map is built
    // all the same.
    if (ThePopupManager* popups = ThePopupManager::Instance()) {
        popups->SetCameraForPopupCanvas(camera);
    }
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.SetLayer(engine::Layer::UI);
    canvas.AddComponent<engine::Canvas>();

    const std::int32_t levelCount = LevelCount();
    const engine::Vector2 mapSize{layout::MapWidth(levelCount), layout::kHeight};
    // Half the map: subtracting it turns a position counted from the map's corner into one counted
    // from its centre, where widgets are anchored.
    const engine::Vector2 centreOffset{mapSize.x / 2.0f, mapSize.y / 2.0f};

    engine::GameObject& view = ui_widgets::AddStretched(canvas, "ScrollView");
    // Clips the map to the view, as the map can be far wider than the screen.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetVertical(false);
    engine::GameObject& map = ui_widgets::AddWidget(view, "Map", {0.0f, 0.0f}, mapSize);
    auto& mapRect = *map.GetComponent<engine::RectTransform>();
    // Anchor and pivot both lie at the left middle, so offset 0 puts the map's left edge on the
    // view's left edge and a longer map grows to the right.
    mapRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    mapRect.SetPivot({0.0f, 0.5f});
    scroll.SetContent(&mapRect);
    for (std::int32_t piece = 0; piece < layout::PieceCount(levelCount); ++piece) {
        // The 0.5 gives the piece's centre rather than its left edge. On a map exactly three
        // pieces wide, the centres are one piece width left of the middle, at the middle, and one
        // width right.
        const float x = layout::kPieceWidth * (static_cast<float>(piece) + 0.5f) - centreOffset.x;
        // The pieces take the drag that scrolls the map.
        AddPicture(map, "Piece", {x, 0.0f}, {layout::kPieceWidth, layout::kHeight},
                   layout::PieceSprite(piece))
            .SetRaycastTarget(true);
    }
    // Later children are drawn on top: the dots must come after the scenery and before the
    // buttons, and the marker after both.
    AddPath(map, levelCount, centreOffset);
    engine::GameObject& group = ui_widgets::AddStretched(map, "GroupButtonLevel");
    for (std::int32_t i = 0; i < levelCount; ++i) {
        AddLevelButton(group, i, centreOffset);
    }
    engine::GameObject& marker = AddMarker(map);

    // A child of the canvas, not of the map, so it does not scroll away.
    engine::GameObject& starBoard =
        ui_widgets::AddWidget(canvas, "StarBoard", {480.0f, 300.0f}, {200.0f, 72.0f});
    AddPicture(starBoard, "Board", {0.0f, 0.0f}, {200.0f, 72.0f}, "board_number");
    AddPicture(starBoard, "Star", {-60.0f, 0.0f}, {44.0f, 44.0f}, "star_white");
    engine::Text& total =
        ui_widgets::AddLabel(starBoard, "txtTotalStar", {24.0f, 0.0f}, {120.0f, 56.0f}, "0", 34);

    engine::GameObject& wonBoard =
        ui_widgets::AddWidget(canvas, "LevelsWonBoard", {220.0f, 300.0f}, {260.0f, 72.0f});
    AddPicture(wonBoard, "Board", {0.0f, 0.0f}, {260.0f, 72.0f}, "board_number");
    // The board's round slot holds an icon, as the star board's does, and the count sits
    // beside it.
    AddPicture(wonBoard, "Marker", {-94.0f, 2.0f}, {34.0f, 44.0f}, "map_marker");
    engine::Text& won =
        ui_widgets::AddLabel(wonBoard, "txtLevelsWon", {26.0f, 0.0f}, {190.0f, 56.0f}, "", 30);

    engine::Button& back =
        ui_widgets::AddButton(canvas, "buBack", {-520.0f, 296.0f}, {200.0f, 72.0f}, "button_red",
                              "Back", [] { /* bound by the controller's Start */ });

    engine::GameObject& controller = engine::GameObject::Create("MainCode_LevelSelection");
    auto& scrollMap = controller.AddComponent<ScrollMap>();
    scrollMap._scroll = &scroll;
    scrollMap._map = &mapRect;
    // ShowNumberOfLevelButton runs at the end of this function, so a new field that it reads must
    // be set above that call.
    auto& main = controller.AddComponent<MainCode_LevelSelection>();
    main.GroupButtonLevel = &group;
    main.m_ScrollRectLevel = &scroll;
    main.buBack = &back;
    BackKeyButton::Mark(back);
    main.txtTotalStar = &total;
    main.txtLevelsWon = &won;
    // The first picture is the one each button is built with; the other three follow the order of
    // the difficulties.
    main.LIST_SPRITE_OF_BUTTON_LEVEL = {"level_button_new", "level_button_normal",
                                        "level_button_hard", "level_button_nightmate"};
    // White, blue and yellow, in the same order as kStarSprites, so a button's rim and its stars
    // can agree in colour.
    main.LIST_COLORS_OF_LEVEL_BG = {engine::Color::FromRGBA8(236, 240, 246),
                                    engine::Color::FromRGBA8(90, 160, 235),
                                    engine::Color::FromRGBA8(255, 200, 40)};
    main.objBoardYouAreHere = &marker;
    main.scrollMap = &scrollMap;
    main.ShowNumberOfLevelButton();
}

}  // namespace

// Only hands over the builder under the scene's name; no object is created until the scene is
// built.
void RegisterLevelSelectionScene() {
    engine::SceneManager::Register(ToString(TheEnumManager::SCENE::LevelSelection),
                                   BuildLevelSelection);
}

}  // namespace game
