#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/UpgradeKinds.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UpgradeData;

// One upgrade on the upgrade screen. Its parts are found by position among its
// children: 0 the frame picture (whose child 0 is the icon), 1 the price text,
// 2 the purchase sign, 3 the selection sign; its own picture is the background,
// tinted in the colour of the stars that pay for it.
class ButtonUpgrade : public engine::Component {
public:
    using UPGRADE = TheEnumManager::UPGRADE;

    // The first upgrade selects itself this long after the screen starts.
    static constexpr float kFirstSelectionDelay = 0.1f;

    UPGRADE eUpgrade = UPGRADE::Skill_MoreRangeForFireFromSky;
    // The table's shared record, looked up at Start.
    std::shared_ptr<UpgradeData> m_UpgradeData;
    engine::Ref<engine::Button> buButton;

    // Shows the purchase sign when active.
    void SetStatus(bool _active);
    // Activates or deactivates the record (the caller saves), then shows it.
    void Upgrade(bool _active);
    // Makes this the screen's selection.
    void ThisButton();
    engine::Button* GetButton() const { return buButton.get(); }

    // The parts; null when the button is not laid out as expected.
    engine::Image* Background() const;
    engine::Image* Frame() const;
    engine::Image* Icon() const;
    engine::Text* PriceText() const;
    engine::GameObject* PurchaseSign() const;
    engine::GameObject* SelectionSign() const;

protected:
    void Start() override;

private:
    engine::GameObject* Part(int index) const;
};

}  // namespace game
