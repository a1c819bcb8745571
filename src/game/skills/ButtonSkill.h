#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/config/SkillKinds.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonAnimation;

// One skill on the skill board. It shows the charges left (the player's stock, or
// "∞" for the guardian), empties a cool-down overlay after each use and is
// clickable only while the skill can be cast. The skill manager binds its click.
class ButtonSkill : public engine::Component {
public:
    using SKILL = TheEnumManager::SKILL;

    static constexpr const char* kUnlimitedText = "∞";
    static constexpr const char* kEmptyText = "Empty";
    static constexpr engine::Color kFrameWithCharges{112.0f / 255.0f, 127.0f / 255.0f,
                                                     164.0f / 255.0f, 1.0f};
    static constexpr engine::Color kFrameEmpty{200.0f / 255.0f, 90.0f / 255.0f, 80.0f / 255.0f,
                                               1.0f};
    // Far enough in the past that every skill is ready when a battle starts.
    static constexpr float kNeverActivated = -100.0f;

    SKILL skill = SKILL::Null;                // set on the button
    std::string circleZoneTemplate;           // marker left where the skill is cast
    float _activationTime = kNeverActivated;  // game seconds of the last use
    engine::Ref<engine::Button> _btn;
    engine::Ref<ButtonAnimation> _anim;
    engine::Ref<engine::Text> _storeText;
    engine::Ref<engine::GameObject> _selectionSign;
    engine::Ref<engine::Image> _timerImg;  // filled from 1 down to 0 while cooling down
    engine::Ref<engine::Image> _frame;
    float _cooldown = 10.0f;  // seconds after a use; positive

    void Init();
    // The button, found (Init) on first use; null on an object without one.
    engine::Button* Button();
    bool IsReady() const;
    // Whether the skill's charges are never spent (the guardians').
    bool IsUnlimited() const;
    // Charges left; unlimited ones read 1 and ignore writes.
    std::int32_t Stored() const;
    void SetStored(std::int32_t charges);
    // Shows or hides the selection sign; selecting posts SKILL_SELECTED.
    void SetSelection(bool selected);
    // A use: posts SKILL_USED and starts the cool-down.
    void OnActivate();
    void Refresh();
    void SetInteractive(bool on);

protected:
    void Update() override;

private:
    bool initialised_ = false;
};

}  // namespace game
