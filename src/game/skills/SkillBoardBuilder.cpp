/*
 * Builds the skill board from the rows of the skill table and returns its manager. Build makes the
 * root with the manager on it, then BuildButton makes one widget per row and hands the ButtonSkill
 * its settings and the parts it will redraw. Clicks are not bound here: the manager does that in
 * its Start, from the list filled here.
 */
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
constexpr Vector2 kButtonSize = SkillBoardBuilder::kButtonSize;
constexpr Vector2 kIconSize{64.0f, 64.0f};
constexpr Vector2 kChargesAt{0.0f, -30.0f};
constexpr Vector2 kChargesSize{80.0f, 24.0f};
constexpr int kChargesFontSize = 18;

ButtonSkill& BuildButton(GameObject& board, const SkillKind& kind, float x) {
    // The skill's name serves twice, as the name of the widget and as the sprite of its icon.
    const std::string name = ToString(kind.eSkill);
    GameObject& object = ui_widgets::AddWidget(board, name, {x, 0.0f}, kButtonSize);
    auto& frame = object.AddComponent<engine::Image>();
    frame.SetSprite("skill_frame");
    object.AddComponent<engine::Button>();
    object.AddComponent<ButtonAnimation>();
    auto& button = object.AddComponent<ButtonSkill>();
    button.skill = kind.eSkill;
    // ButtonSkill::Update divides by this value, so the table's cool-downs must be above zero.
    button._cooldown = kind.fCooldown;
    button.circleZoneTemplate = SkillZoneTemplates::kCircleZone;
    button._frame = frame;

    ui_widgets::AddPicture(object, "Icon", {}, kIconSize, name);
    auto& timer = ui_widgets::AddPicture(object, "Cooldown", {}, kIconSize, "skill_cooldown");
    timer.SetFillMethod(engine::Image::FillMethod::Radial360);
    // Starts empty, as no skill is cooling down yet; ButtonSkill::Update sets the fill from then
    // on.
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
    rect.SetSize(kBoardSize);
    auto& manager = root.AddComponent<TheSkillManager>();

    // Left to right in SKILL order.
    const auto& skills = skill_kinds::kRows;
    // Centres the row on the root. With five buttons 92 apart, firstX is -92 * 4 / 2 = -184, and
    // the centres fall at -184, -92, 0, 92 and 184.
    const float firstX = -kButtonSpacing * static_cast<float>(skills.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const float x = firstX + kButtonSpacing * static_cast<float>(i);
        // The manager's Start reads this list once to make its map, so a button added after that
        // would get no click and no refresh.
        manager._skillBtns.push_back(BuildButton(root, skills[i], x));
    }
    return manager;
}

}  // namespace game
