/*
 * Builds the battle HUD's widgets on a given canvas and wires them together. Build adds the
 * boards, the tower panel, the corner buttons, the banner, the skill button and the wave preview
 * in turn, and Pin places the corner widgets by the numbers in hud_layout. The skill board is not
 * made here but found by name under the canvas, so it has to be there first. UIGameplay and
 * BattleKeys join the root at the end and receive the widgets they drive.
 */
#include "game/hud/HudBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/BattleKeys.h"
#include "game/hud/BoardInfoTower.h"
#include "game/hud/HudLayout.h"
#include "game/hud/TheBoardInfo.h"
#include "game/hud/UIGameplay.h"
#include "game/hud/WavePreview.h"
#include "game/skills/SkillBoardBuilder.h"
#include "game/skills/TheSkillManager.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/TheUIManager.h"
#include "game/ui/UiWidgets.h"
#include "game/ui/animation/ButtonAnimation.h"
#include "game/ui/animation/TweenAnimation.h"

namespace game {

namespace {

using ui_widgets::AddPicture;

using engine::GameObject;
using engine::Vector2;
using BOARD_INFO = TheEnumManager::BOARD_INFO;

using hud_layout::Pinned;

// Reference pixels.
constexpr Vector2 kBoardIconSize{40.0f, 40.0f};
constexpr int kBoardFontSize = 24;
// The skill row slides up out of the bottom edge.
constexpr Vector2 kSkillBoardSlide{0.0f, -140.0f};

// Anchors and pivot share one corner, so the offset runs from the canvas corner to the same corner
// of the widget. The heart board, with corner (0, 1) and offset (10, -10), stands 10 pixels from
// the left edge and 10 below the top. The widget must already have a RectTransform.
void Pin(GameObject& widget, const Pinned& where) {
    auto* rect = widget.GetComponent<engine::RectTransform>();
    rect->SetAnchors(where.corner, where.corner);
    rect->SetPivot(where.corner);
    rect->SetSize(where.size);
    rect->SetAnchoredPosition(where.offset);
}

// A number board: panel, icon at its left end and the value beside it.
GameObject& AddBoard(GameObject& hud, BOARD_INFO kind, const Pinned& where,
                     const std::string& icon) {
    const Vector2 size = where.size;
    GameObject& board = ui_widgets::AddWidget(hud, ToString(kind), {}, {});
    Pin(board, where);
    board.AddComponent<engine::Image>().SetSprite("board_number");
    if (kind == BOARD_INFO::GemBoard || kind == BOARD_INFO::CoinBoard) {
        board.AddComponent<engine::Button>();  // opens the shop
    }
    // Positions count from the board's centre. On a board 150 wide this gives -75 + 20 + 6 = -49,
    // which leaves 6 pixels between the board's left edge and the icon.
    const float iconX = -size.x / 2.0f + kBoardIconSize.x / 2.0f + 6.0f;
    if (!icon.empty()) {
        AddPicture(board, "Icon", {iconX, 0.0f}, kBoardIconSize, icon);
    }
    // The label takes the width right of the icon's share. At 150 wide with an icon it is 110 wide
    // and centred at 20, so it ends at the right edge, 75; without an icon it is centred and fills
    // the board.
    const float labelLeft = icon.empty() ? 0.0f : kBoardIconSize.x;
    ui_widgets::AddLabel(board, "Value", {labelLeft / 2.0f, 0.0f}, {size.x - labelLeft, size.y}, "",
                         kBoardFontSize);
    TheBoardInfo::AddTo(board, kind);
    return board;
}

// The click callback passed here is empty. A caller that wants an action adds its listener to the
// returned button, as Build does for the pause button.
engine::Button& AddCornerButton(GameObject& hud, const std::string& name, const Pinned& where,
                                const std::string& sprite) {
    engine::Button& button = ui_widgets::AddButton(hud, name, {}, where.size, sprite, "", [] {});
    Pin(button.gameObject(), where);
    button.gameObject().AddComponent<ButtonAnimation>();
    return button;
}

// The caption spans x from -120 to 8 and the value from 8 to 120, so the two meet without
// overlapping. The value starts empty; the returned label is what BoardInfoTower fills in later.
engine::Text& AddFigure(GameObject& panel, const std::string& caption, const std::string& name,
                        float y) {
    engine::Text& captionLabel =
        ui_widgets::AddCaption(panel, name + "Caption", {-56.0f, y}, {128.0f, 28.0f}, caption, 14);
    captionLabel.SetAlignment(engine::Text::Alignment::MiddleLeft);
    engine::Text& value = ui_widgets::AddCaption(panel, name, {64.0f, y}, {112.0f, 28.0f}, "", 18);
    value.SetAlignment(engine::Text::Alignment::MiddleRight);
    return value;
}

void BuildTowerPanel(GameObject& hud) {
    GameObject& panel = ui_widgets::AddWidget(hud, "BoardInfoTower", {}, {});
    Pin(panel, hud_layout::kTowerPanel);
    panel.AddComponent<engine::Image>().SetSprite("board_panel");
    auto& info = panel.AddComponent<BoardInfoTower>();
    // The icon has no sprite yet; ShowContent sets it with the figures when a tower is shown.
    info.iImageIconTower = AddPicture(panel, "Icon", {-90.0f, 55.0f}, {56.0f, 56.0f}, "");
    info.txtTowerName =
        ui_widgets::AddCaption(panel, "Name", {30.0f, 62.0f}, {180.0f, 28.0f}, "", 20);
    // The rows stand 30 pixels apart and are 28 high, which leaves 2 pixels between them.
    info.txtLevel = AddFigure(panel, "LEVEL", "Level", 32.0f);
    info.txtDamage = AddFigure(panel, "DAMAGE", "Damage", 2.0f);
    info.txtRange = AddFigure(panel, "RANGE", "Range", -28.0f);
    // Seconds between two attacks: smaller is faster, so it is not called a speed.
    info.txtSpeedAttack = AddFigure(panel, "ATTACK EVERY", "Speed", -58.0f);
}

// The button that opens the skill board stands in the corner and the board above it.
void BuildSkillBoardButton(GameObject& hud, engine::Ref<engine::GameObject>& objBoardSkill) {
    engine::Transform* board = hud.transform().Find(SkillBoardBuilder::kBoardName);
    engine::Button& open =
        AddCornerButton(hud, "Button_Skills", hud_layout::kSkillButton, "button_round");
    // Children 0 to 2: the icon, the caption and the background the skills light up.
    AddPicture(open.gameObject(), "Icon", {0.0f, 6.0f}, {52.0f, 52.0f}, "skill_fire_of_lord");
    ui_widgets::AddCaption(open.gameObject(), "Label", {0.0f, -30.0f}, {84.0f, 22.0f}, "SKILLS",
                           16);
    AddPicture(open.gameObject(), "Background", {}, hud_layout::kSkillButton.size,
               "skill_frame_selected")
        .gameObject()
        .SetActive(false);
    // Without a skill board the button still stands in its corner, but objBoardSkill stays empty
    // and so does the overlay's reference to it.
    if (board == nullptr) {
        return;
    }
    GameObject& boardObject = board->gameObject();
    // The skill manager gets the button itself, as the picture it lights up is one of the button's
    // children.
    if (auto* skills = boardObject.GetComponent<TheSkillManager>()) {
        skills->openSkillsBtn = open;
    }
    Pin(boardObject, hud_layout::kSkillBoard);
    auto& slide = boardObject.AddComponent<TweenAnimation>();
    slide._startWithOutState = false;
    slide._offset = kSkillBoardSlide;
    objBoardSkill = boardObject;
}

}  // namespace

UIGameplay& HudBuilder::Build(GameObject& hudCanvas) {
    // Only its widgets take taps; the rest of the screen belongs to the field.
    GameObject& root = ui_widgets::AddStretched(hudCanvas, "UIGameplay");
    // Both are filled while the widgets are built and kept here because the overlay that needs
    // them is added last.
    engine::Ref<engine::Button> buFaster;
    engine::Ref<engine::GameObject> objBoardSkill;

    AddBoard(hudCanvas, BOARD_INFO::HeartBoard, hud_layout::kHeartBoard, "heart");
    AddBoard(hudCanvas, BOARD_INFO::CoinBoard, hud_layout::kCoinBoard, "coin");
    AddBoard(hudCanvas, BOARD_INFO::WaveBoard, hud_layout::kWaveBoard, "");
    BuildTowerPanel(hudCanvas);

    engine::Button& pause =
        AddCornerButton(hudCanvas, "buSetting", hud_layout::kSettingsButton, "icon_settings");
    pause.onClick().AddListener([] { TheUIManager::ShowPopup(PopupID::Setting); });
    // Makes this the button that the back key presses, so Escape opens the settings as a tap does.
    BackKeyButton::Mark(pause);
    buFaster = AddCornerButton(hudCanvas, "buFaster", hud_layout::kFasterButton,
                               UIGameplay::kNormalSprite);

    // The banner's offset is -(10 * 2 + 52) = -72, so its top lies 72 pixels down, clear of the
    // number boards, which end at 62.
    const Vector2 bannerSize = hud_layout::kLastWaveBanner.size;
    GameObject& banner = ui_widgets::AddWidget(hudCanvas, "objLastWave", {}, bannerSize);
    Pin(banner, hud_layout::kLastWaveBanner);
    auto& bannerImage = banner.AddComponent<engine::Image>();
    bannerImage.SetSprite("banner_last_wave");
    // The banner's picture is no target for taps while it shows.
    bannerImage.SetRaycastTarget(false);
    ui_widgets::AddCaption(banner, "Label", {0.0f, 4.0f}, {bannerSize.x - 60.0f, 60.0f},
                           UIGameplay::kLastWaveText, 40);
    BuildSkillBoardButton(hudCanvas, objBoardSkill);
    // Over every other widget: it stands beside a wave mark wherever that lies.
    WavePreview::Build(hudCanvas);

    // Added last, so that it starts after the skill board's slide has taken the
    // board's shown place: the overlay's start closes the board.
    auto& overlay = root.AddComponent<UIGameplay>();
    overlay.buFaster = buFaster;
    auto& keys = root.AddComponent<BattleKeys>();
    // The keys hold the same two buttons that the player taps, so a key and a tap run the same
    // listeners.
    keys.buPause = pause;
    keys.buFaster = buFaster;
    overlay.objBoardSkill = objBoardSkill;
    overlay.objLastWave = banner;
    return overlay;
}

}  // namespace game
