#include "game/skills/SkillBoardBuilder.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/SkillKindTable.h"
#include "game/skills/ButtonSkill.h"
#include "game/skills/SkillZoneTemplates.h"
#include "game/skills/TheSkillManager.h"
#include "game/ui/UiWidgets.h"
#include "game/ui/animation/ButtonAnimation.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using SKILL = TheEnumManager::SKILL;

// Reference pixels.
constexpr float kMargin = 10.0f;
constexpr Vector2 kButtonSize{84.0f, 84.0f};
constexpr float kButtonSpacing = 92.0f;
constexpr Vector2 kIconSize{64.0f, 64.0f};
constexpr Vector2 kChargesAt{0.0f, -30.0f};
constexpr Vector2 kChargesSize{80.0f, 24.0f};
constexpr int kChargesFontSize = 18;

ButtonSkill& BuildButton(GameObject& board, const SkillKind& kind, float y) {
    const std::string name = ToString(kind.eSkill);
    GameObject& object = ui_widgets::AddWidget(board, name, {0.0f, y}, kButtonSize);
    auto& frame = object.AddComponent<engine::Image>();
    frame.SetSprite("skill_frame");
    object.AddComponent<engine::Button>();
    object.AddComponent<ButtonAnimation>();
    auto& button = object.AddComponent<ButtonSkill>();
    button.skill = kind.eSkill;
    button._cooldown = kind.fCooldown;
    button.circleZoneTemplate = SkillZoneTemplates::kCircleZone;
    button._frame = frame;

    ui_widgets::AddPicture(object, "Icon", {}, kIconSize, name);
    auto& timer = ui_widgets::AddPicture(object, "Cooldown", {}, kIconSize, "skill_cooldown");
    timer.SetFillMethod(engine::Image::FillMethod::Radial360);
    timer.SetFillAmount(0.0f);
    button._timerImg = timer;
    button._selectionSign =
        &ui_widgets::AddPicture(object, "Selected", {}, kButtonSize, "skill_frame_selected")
             .gameObject();
    button._storeText =
        ui_widgets::AddLabel(object, "Charges", kChargesAt, kChargesSize, "", kChargesFontSize);
    return button;
}

}  // namespace

TheSkillManager& SkillBoardBuilder::Build(GameObject& hudCanvas) {
    GameObject& root = hudCanvas.CreateChild(kBoardName);
    root.SetLayer(engine::Layer::UI);
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    const auto& skills = skill_kinds::kRows;
    rect.SetSize({kButtonSize.x, kButtonSpacing * static_cast<float>(skills.size())});
    rect.SetAnchoredPosition({kMargin, kMargin});
    auto& manager = root.AddComponent<TheSkillManager>();

    // Bottom to top in SKILL order.
    const float firstY = -kButtonSpacing * static_cast<float>(skills.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const float y = firstY + kButtonSpacing * static_cast<float>(i);
        manager._skillBtns.push_back(BuildButton(root, skills[i], y));
    }
    return manager;
}

}  // namespace game
