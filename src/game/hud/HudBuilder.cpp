#include "game/hud/HudBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/BoardInfoTower.h"
#include "game/hud/TheBoardInfo.h"
#include "game/hud/UIGameplay.h"
#include "game/skills/SkillBoardBuilder.h"
#include "game/skills/TheSkillManager.h"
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

// Reference pixels.
constexpr float kMargin = 10.0f;
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kBottomLeft{0.0f, 0.0f};
constexpr Vector2 kTopCentre{0.5f, 1.0f};
constexpr Vector2 kBoardSize{150.0f, 52.0f};
constexpr Vector2 kWaveBoardSize{220.0f, 52.0f};
constexpr Vector2 kBoardIconSize{40.0f, 40.0f};
constexpr int kBoardFontSize = 24;
constexpr Vector2 kRoundButtonSize{72.0f, 72.0f};
constexpr Vector2 kSkillButtonSize{84.0f, 84.0f};
constexpr Vector2 kBannerSize{420.0f, 90.0f};
constexpr Vector2 kTowerPanelSize{260.0f, 180.0f};
// The skill board slides out of the left edge.
constexpr float kSkillBoardSlide = -140.0f;

void Pin(GameObject& widget, Vector2 corner, Vector2 offset) {
    auto* rect = widget.GetComponent<engine::RectTransform>();
    rect->SetAnchors(corner, corner);
    rect->SetPivot(corner);
    rect->SetAnchoredPosition(offset);
}

// A number board: panel, icon at its left end and the value beside it.
GameObject& AddBoard(GameObject& hud, BOARD_INFO kind, Vector2 offset, Vector2 size,
                     const std::string& icon) {
    GameObject& board = ui_widgets::AddWidget(hud, ToString(kind), {}, size);
    Pin(board, kTopLeft, offset);
    board.AddComponent<engine::Image>().SetSprite("board_number");
    if (kind == BOARD_INFO::GemBoard || kind == BOARD_INFO::CoinBoard) {
        board.AddComponent<engine::Button>();  // opens the shop
    }
    const float iconX = -size.x / 2.0f + kBoardIconSize.x / 2.0f + 6.0f;
    if (!icon.empty()) {
        AddPicture(board, "Icon", {iconX, 0.0f}, kBoardIconSize, icon);
    }
    const float labelLeft = icon.empty() ? 0.0f : kBoardIconSize.x;
    ui_widgets::AddLabel(board, "Value", {labelLeft / 2.0f, 0.0f}, {size.x - labelLeft, size.y}, "",
                         kBoardFontSize);
    TheBoardInfo::AddTo(board, kind);
    return board;
}

engine::Button& AddCornerButton(GameObject& hud, const std::string& name, Vector2 corner,
                                Vector2 offset, Vector2 size, const std::string& sprite) {
    engine::Button& button = ui_widgets::AddButton(hud, name, {}, size, sprite, "", [] {});
    Pin(button.gameObject(), corner, offset);
    button.gameObject().AddComponent<ButtonAnimation>();
    return button;
}

engine::Text& AddFigure(GameObject& panel, const std::string& caption, const std::string& name,
                        float y) {
    engine::Text& captionLabel =
        ui_widgets::AddCaption(panel, name + "Caption", {-50.0f, y}, {140.0f, 28.0f}, caption, 18);
    captionLabel.SetAlignment(engine::Text::Alignment::MiddleLeft);
    engine::Text& value = ui_widgets::AddCaption(panel, name, {70.0f, y}, {100.0f, 28.0f}, "", 20);
    value.SetAlignment(engine::Text::Alignment::MiddleRight);
    return value;
}

void BuildTowerPanel(GameObject& hud) {
    GameObject& panel = ui_widgets::AddWidget(hud, "BoardInfoTower", {}, kTowerPanelSize);
    Pin(panel, kTopLeft, {kMargin, -(kMargin * 2.0f + kBoardSize.y)});
    panel.AddComponent<engine::Image>().SetSprite("board_panel");
    auto& info = panel.AddComponent<BoardInfoTower>();
    info.iImageIconTower = AddPicture(panel, "Icon", {-90.0f, 55.0f}, {56.0f, 56.0f}, "");
    info.txtTowerName =
        ui_widgets::AddCaption(panel, "Name", {30.0f, 62.0f}, {180.0f, 28.0f}, "", 20);
    info.txtLevel = AddFigure(panel, "LEVEL", "Level", 32.0f);
    info.txtDamage = AddFigure(panel, "DAMAGE", "Damage", 2.0f);
    info.txtRange = AddFigure(panel, "RANGE", "Range", -28.0f);
    info.txtSpeedAttack = AddFigure(panel, "SPEED", "Speed", -58.0f);
}

// The button that opens the skill board stands in the corner and the board above it.
void BuildSkillBoardButton(GameObject& hud, engine::Ref<engine::GameObject>& objBoardSkill) {
    engine::Transform* board = hud.transform().Find(SkillBoardBuilder::kBoardName);
    engine::Button& open = AddCornerButton(hud, "Button_Skills", kBottomLeft, {kMargin, kMargin},
                                           kSkillButtonSize, "button_round");
    // Children 0 to 2: the icon, the caption and the background the skills light up.
    AddPicture(open.gameObject(), "Icon", {0.0f, 6.0f}, {52.0f, 52.0f}, "skill_fire_of_lord");
    ui_widgets::AddCaption(open.gameObject(), "Label", {0.0f, -30.0f}, {84.0f, 22.0f}, "SKILLS",
                           16);
    AddPicture(open.gameObject(), "Background", {}, kSkillButtonSize, "skill_frame_selected")
        .gameObject()
        .SetActive(false);
    if (board == nullptr) {
        return;
    }
    GameObject& boardObject = board->gameObject();
    if (auto* skills = boardObject.GetComponent<TheSkillManager>()) {
        skills->openSkillsBtn = open;
    }
    boardObject.GetComponent<engine::RectTransform>()->SetAnchoredPosition(
        {kMargin, kMargin * 2.0f + kSkillButtonSize.y});
    auto& slide = boardObject.AddComponent<TweenAnimation>();
    slide._startWithOutState = false;
    slide._offset = {kSkillBoardSlide, 0.0f, 0.0f};
    objBoardSkill = boardObject;
}

}  // namespace

UIGameplay& HudBuilder::Build(GameObject& hudCanvas) {
    // Only its widgets take taps; the rest of the screen belongs to the field.
    GameObject& root = ui_widgets::AddStretched(hudCanvas, "UIGameplay");
    engine::Ref<engine::Button> buFaster;
    engine::Ref<engine::GameObject> objBoardSkill;

    const float row = -kMargin;
    AddBoard(hudCanvas, BOARD_INFO::HeartBoard, {kMargin, row}, kBoardSize, "heart");
    AddBoard(hudCanvas, BOARD_INFO::CoinBoard, {kMargin * 2.0f + kBoardSize.x, row}, kBoardSize,
             "coin");
    AddBoard(hudCanvas, BOARD_INFO::WaveBoard, {kMargin * 3.0f + kBoardSize.x * 2.0f, row},
             kWaveBoardSize, "");
    BuildTowerPanel(hudCanvas);

    AddCornerButton(hudCanvas, "buSetting", kTopRight, {-kMargin, -kMargin}, kRoundButtonSize,
                    "icon_settings")
        .onClick()
        .AddListener([] { TheUIManager::ShowPopup(PopupID::Setting); });
    buFaster = AddCornerButton(hudCanvas, "buFaster", kTopRight,
                               {-(kMargin * 2.0f + kRoundButtonSize.x), -kMargin}, {108.0f, 72.0f},
                               UIGameplay::kNormalSprite);

    GameObject& banner = ui_widgets::AddWidget(hudCanvas, "objLastWave", {}, kBannerSize);
    Pin(banner, kTopCentre, {0.0f, -(kMargin * 2.0f + kBoardSize.y)});
    auto& bannerImage = banner.AddComponent<engine::Image>();
    bannerImage.SetSprite("banner_last_wave");
    bannerImage.SetRaycastTarget(false);
    ui_widgets::AddCaption(banner, "Label", {0.0f, 4.0f}, {kBannerSize.x - 60.0f, 60.0f},
                           UIGameplay::kLastWaveText, 40);
    BuildSkillBoardButton(hudCanvas, objBoardSkill);

    // Added last, so that it starts after the skill board's slide has taken the
    // board's shown place: the overlay's start closes the board.
    auto& overlay = root.AddComponent<UIGameplay>();
    overlay.buFaster = buFaster;
    overlay.objBoardSkill = objBoardSkill;
    overlay.objLastWave = banner;
    return overlay;
}

}  // namespace game
