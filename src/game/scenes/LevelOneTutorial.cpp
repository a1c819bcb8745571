/*
 * Builds the guided tutorial for one level from that level's own data, so hints and pointers
 * follow the map's real placements, road and wave mark. Build reads the level, gives up before
 * creating anything if a needed part is missing, and then adds the steps as numbered children of
 * one tutorial object. Each step is handed the hint, pointer or target it needs. Hints live on the
 * HUD canvas and pointers in the world, and both start hidden.
 */
#include "game/scenes/LevelOneTutorial.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/LevelTemplates.h"
#include "game/tutorial/PointerBob.h"
#include "game/tutorial/TS_ChooseSkill.h"
#include "game/tutorial/TS_ChooseTower.h"
#include "game/tutorial/TS_ClickOnPlacement.h"
#include "game/tutorial/TS_OpenSkillBoard.h"
#include "game/tutorial/TS_StartWave.h"
#include "game/tutorial/TS_UseSkill.h"
#include "game/tutorial/TS_WaitBeforeSkills.h"
#include "game/tutorial/TutorialGame.h"
#include "game/tutorial/TutorialHint.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The hint: a wide band under the top boards, gold-rimmed, light text on near-black.
// Room for two lines (the ways back to a closed board are long sentences) that still
// leaves the hand over the middle placement in sight.
constexpr Vector2 kHintSize{900.0f, 80.0f};
constexpr float kHintRim = 3.0f;
// Measured from the top edge of the canvas to the top edge of the band, because AddHint anchors
// and pivots the band at its top centre.
constexpr float kHintFromTop = 74.0f;
constexpr int kHintFontSize = 28;
constexpr engine::Color kHintRimColour{0.949f, 0.714f, 0.188f, 1.0f};
constexpr engine::Color kHintBacking{0.086f, 0.063f, 0.047f, 0.9f};
constexpr engine::Color kHintInk{1.0f, 0.97f, 0.88f, 1.0f};
// The part of the map a pointer may stand on without leaving the screen.
constexpr float kVisibleHalfWidth = 8.0f;
// With the half width this makes an area 16 by 8.4 world units centred on the origin.
constexpr float kVisibleHalfHeight = 4.2f;
// Spacing of the samples along a road, in world units. A smaller step finds the screen edge more
// exactly but tests more points.
constexpr float kRoadWalkStep = 0.05f;

// Layers three widgets: the rim fills the whole band, the backing covers all but its border, and
// the label lies on top. The TutorialHint sits on the rim, so switching that one object shows or
// hides them together.
TutorialHint& AddHint(GameObject& hudCanvas, const std::string& name, const std::string& text) {
    GameObject& rim = ui_widgets::AddWidget(hudCanvas, name, {0.0f, -kHintFromTop}, kHintSize);
    auto* rect = rim.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    auto& rimImage = rim.AddComponent<engine::Image>();
    rimImage.SetColor(kHintRimColour);
    // A hint explains; it never takes a tap away from what it talks about.
    rimImage.SetRaycastTarget(false);
    // The rim is taken off both sides: 900 by 80 becomes 894 by 74, leaving 3 units of gold all
    // round. The label is another 24 narrower, 870, which keeps text off the border.
    const Vector2 inner{kHintSize.x - 2.0f * kHintRim, kHintSize.y - 2.0f * kHintRim};
    engine::Image& backing = ui_widgets::AddPicture(rim, "Backing", {}, inner, "");
    backing.SetColor(kHintBacking);
    engine::Text& label =
        ui_widgets::AddLabel(rim, "Text", {}, {inner.x - 24.0f, inner.y}, text, kHintFontSize);
    label.SetColor(kHintInk);
    auto& hint = rim.AddComponent<TutorialHint>();
    hint.txtHint = label;
    rim.SetActive(false);
    return hint;
}

// A hand whose fingertip is at the object's point, bobbing above it.
GameObject& AddPointer(const std::string& name) {
    // Two objects, because the outer one holds the position while the bobbing runs on the child.
    // Placing the pointer and animating it then never overwrite each other.
    GameObject& pointer = GameObject::Create(name);
    GameObject& hand = pointer.CreateChild("Hand");
    auto& sprite = hand.AddComponent<engine::SpriteRenderer>("tutorial_hand");
    sprite.SetPivot({0.5f, 0.0f});
    hand.AddComponent<PointerBob>();
    pointer.SetActive(false);
    return pointer;
}

// An object with no picture that serves as a position. Its z repeats y, so {2, -1} becomes {2, -1,
// -1}; the wave pointer's position is formed the same way.
GameObject& AddMarker(const std::string& name, Vector2 at) {
    GameObject& marker = GameObject::Create(name);
    marker.transform().SetPosition({at.x, at.y, at.y});
    return marker;
}

// The limits themselves count as visible: x = 8 passes, x = 8.05 does not.
bool Visible(Vector2 at) {
    return std::abs(at.x) <= kVisibleHalfWidth && std::abs(at.y) <= kVisibleHalfHeight;
}

// Roads run on past the edge of the screen; the point shown as the road's end is
// the last one still on screen.
Vector2 VisibleRoadEnd(const std::vector<Vector2>& road) {
    // An empty road gives the origin. Build checks that the level has a road, not that the road
    // has points.
    if (road.empty()) {
        return {};
    }
    // Segments are taken from the last backwards, each walked from its far end towards the road's
    // start, so the first visible sample is the one nearest the end. For a road from (0, 0) to
    // (10, 0) the walk starts at x = 10 and stops after about 2 units, near x = 8.
    for (std::size_t i = road.size() - 1; i > 0; --i) {
        const Vector2 to = road[i];
        const Vector2 from = road[i - 1];
        const float length = Vector2::Distance(from, to);
        for (float walked = 0.0f; walked <= length; walked += kRoadWalkStep) {
            // The divisor never drops below one step, so two equal points give 0 / 0.05 = 0
            // instead of dividing zero by zero.
            const Vector2 at = to + (from - to) * (walked / std::max(length, kRoadWalkStep));
            if (Visible(at)) {
                return at;
            }
        }
    }
    // Reached when no sample is on screen, and also for a road of a single point, which has no
    // segment to walk.
    return road.front();
}

// Creates the step on a child object of its own and returns it, so that the caller can fill in the
// fields which differ from step to step.
template <class Step>
Step& AddStep(GameObject& tutorial, const std::string& name, int index) {
    auto& step = tutorial.CreateChild(name).AddComponent<Step>();
    step._index = index;
    return step;
}

}  // namespace

void LevelOneTutorial::Build(GameObject& hudCanvas) {
    // The read can come back empty or hold another kind of level; both end as a null pointer here.
    // All checks come before the first object is created, so a refused level leaves no half-built
    // tutorial. The placement count must exceed kPlacementIndex: an index of 2 would need at least
    // three placements.
    const auto read = LevelTemplates::ReadLevel(kLevelNumber);
    const LevelDefinition* level = read ? std::get_if<LevelDefinition>(&*read) : nullptr;
    if (level == nullptr || level->ROADS.empty() || level->MARK_GROUP.empty() ||
        static_cast<int>(level->TowerPos.size()) <= kPlacementIndex) {
        return;
    }
    GameObject& root = GameObject::Create("TutorialGame");
    root.AddComponent<TutorialGame>();
    GameObject& placement =
        AddMarker("TutorialPlacement", level->TowerPos[static_cast<std::size_t>(kPlacementIndex)]);
    GameObject& mapEnd = AddMarker("MapEndPoint", VisibleRoadEnd(level->ROADS.front()));
    // Counts up with each AddStep, giving the seven steps 0 to 6 in the order written. A step
    // inserted between two others shifts the numbers after it without further edits.
    int index = 0;

    auto& click = AddStep<TS_ClickOnPlacement>(root, "TS_ClickOnPlacement", index++);
    click._textHelper =
        AddHint(hudCanvas, "HintClickOnPlacement", "Tap an empty placement to build a tower");
    click._pointer = AddPointer("PointerPlacement");
    click._placementTarget = placement;

    // Gets a hint but no pointer from here, like the two skill board steps below.
    auto& tower = AddStep<TS_ChooseTower>(root, "TS_ChooseTower", index++);
    tower._textHelper = AddHint(hudCanvas, "HintChooseTower", "Choose the archer tower");

    auto& wave = AddStep<TS_StartWave>(root, "TS_StartWave", index++);
    wave._textHelper =
        AddHint(hudCanvas, "HintStartWave", "Tap the wave mark to call the first wave");
    GameObject& wavePointer = AddPointer("PointerWave");
    const Vector2 mark = level->MARK_GROUP.front().pos;
    // The first wave mark is already known from the level data, so this pointer is placed now. It
    // is switched off afterwards, so it starts hidden whatever the placing call did to it.
    TutorialStep::ShowPointerAbove(wavePointer, {mark.x, mark.y, mark.y});
    wavePointer.SetActive(false);
    wave._pointer = wavePointer;

    // A pause with neither hint nor pointer; its length is its only setting.
    AddStep<TS_WaitBeforeSkills>(root, "TS_WaitBeforeSkills", index++)._waitSeconds =
        kWaitBeforeSkillsSeconds;

    auto& board = AddStep<TS_OpenSkillBoard>(root, "TS_OpenSkillBoard", index++);
    board._textHelper = AddHint(hudCanvas, "HintOpenSkillBoard", "Open the skill board");

    auto& choose = AddStep<TS_ChooseSkill>(root, "TS_ChooseSkill", index++);
    choose._textHelper = AddHint(hudCanvas, "HintChooseSkill", "Choose the guardian skill");

    auto& use = AddStep<TS_UseSkill>(root, "TS_UseSkill", index++);
    // Links back to the step before, which must therefore be created first.
    use._chooseSkillStep = choose;
    use._textHelper =
        AddHint(hudCanvas, "HintUseSkill", "Tap the road by the leading enemy to send guardians");
    // The last visible point of the first road, giving this step an on-screen end of the road to
    // work with.
    use._mapEndPoint = mapEnd;
    use._pointer = AddPointer("PointerUseSkill");
}

}  // namespace game
